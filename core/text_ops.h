#pragma once
// The byte-based text operations of the naming rule, over UTF-8 texts.
//
// Positions are 1-based byte positions and lengths count bytes; a search that finds nothing gives
// -1. Only ASCII letters are folded for case, so every result is the one that the same rules give
// for the same names in a double-byte code page.

#include <cstdint>
#include <string>
#include <string_view>

namespace brelquin {

enum class LetterCase { Exact, IgnoreAscii };

// The 1-based position of the last occurrence of `sought` that begins where a character begins and
// lies wholly inside `text`, or -1. A multi-byte character cut off by the end of the text ends the
// scan: no occurrence begins in it. An empty `sought` is never found.
long long findTextFromEnd(std::string_view text, std::string_view sought, LetterCase letters);

// At most `length` bytes from position `start` on, cut at the end of the text; empty when `start`
// is outside the text or `length` is 0 or less.
std::string middleOfText(std::string_view text, long long start, long long length);

// `start` is moved into 1 .. length of text + 1; from there up to `length` bytes are removed (none
// when `length` is 0 or less) and `replacement` takes their place.
std::string replacePartOfText(std::string_view text, long long start, long long length,
                              std::string_view replacement);

// Leading white space, one optional sign, then decimal digits up to the first other character; 0
// without digits. Full-width forms U+FF01-U+FF5E count as ASCII 0x21-0x7E and U+3000 as a space.
// Values beyond the 32-bit range are clamped to it.
std::int32_t toInteger(std::string_view text);

// Plain decimal: a minus sign for negatives, no leading zeros, no grouping.
std::string integerToText(long long value);

// As "%.13g" writes it: a whole number below 10^13 shows without a decimal point.
std::string realToText(double value);

}  // namespace brelquin
