#pragma once
// The naming rule: each file's name part, the bytes between its last separator and its last "."
// with the extension, becomes its number, counted up from the start number along the list.

#include <cstdint>
#include <string_view>

#include "core/path_separator.h"
#include "core/text_list.h"

namespace brelquin {

struct NamingOutcome {
    TextList newNames;             // one entry per current file, in the same order
    long long unchangedCount = 0;  // entries whose name part already is their number
};

// Entry k gets the number start + k - 1, computed in 64 bits so that it never wraps. An entry left
// as it is: one whose name part already is its number (counted as unchanged), one without "." and
// the extension (letters in any ASCII case), and one where that "." and extension lie in front of
// the last separator, in a folder name. An entry without any separator is a bare file name.
NamingOutcome applyNamingRule(const TextList& currentFiles, std::string_view extension,
                              std::int32_t startNumber, char separator = kPathSeparator);

}  // namespace brelquin
