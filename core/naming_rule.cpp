#include "core/naming_rule.h"

#include <string>
#include <vector>

#include "core/text_ops.h"

namespace brelquin {
namespace {

// The entry's new text, or nothing when it keeps its text; `unchanged` is set when its name part
// already is the number text.
MaybeText renamed(std::string_view entry, std::string_view dotExtension, char separator,
                  long long number, bool& unchanged) {
    unchanged = false;
    const long long dot = findTextFromEnd(entry, dotExtension, LetterCase::IgnoreAscii);
    if (dot == -1) return std::nullopt;
    long long slash = findTextFromEnd(entry, std::string_view(&separator, 1), LetterCase::Exact);
    // The extension in a folder name is no extension of the file.
    if (dot < slash) return std::nullopt;
    // A bare file name: its name part starts at its first byte.
    if (slash == -1) slash = 0;

    const std::string numberText = integerToText(number);
    const long long numberLength = static_cast<long long>(textLength(numberText));
    const long long nameLength = dot - slash - 1;
    if (middleOfText(entry, slash + 1, numberLength) == numberText && nameLength == numberLength) {
        unchanged = true;
        return std::nullopt;
    }
    return replacePartOfText(entry, slash + 1, nameLength, numberText);
}

}  // namespace

NamingOutcome applyNamingRule(const TextList& currentFiles, std::string_view extension,
                              std::int32_t startNumber, char separator) {
    const std::string dotExtension = concat({".", extension});
    const long long count = entryCount(currentFiles);
    std::vector<MaybeText> entries;
    entries.reserve(currentFiles.size());
    long long unchangedCount = 0;
    long long number = startNumber;
    for (long long k = 1; k <= count; ++k, ++number) {
        bool unchanged = false;
        MaybeText newText =
            renamed(currentFiles.entry(k), dotExtension, separator, number, unchanged);
        if (unchanged) ++unchangedCount;
        // An entry that keeps its text is copied as it is, an absent one staying absent.
        if (!newText && currentFiles.isPresent(k)) newText = currentFiles.entry(k);
        entries.push_back(std::move(newText));
    }
    return {TextList(std::move(entries)), unchangedCount};
}

}  // namespace brelquin
