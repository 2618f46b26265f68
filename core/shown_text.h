#pragma once
// What the boxes and the log show of a text that comes from outside, such as a path: one line of
// its own, whatever characters it holds. The lists and the renames keep the exact bytes.

#include <string>
#include <string_view>

namespace brelquin {

// The text with each character that would break its line shown as a visible stand-in: LF, VT, FF
// and CR as their symbols of the Control Pictures block (U+240A, U+240B, U+240C, U+240D), NEL
// (U+0085) as the symbol for newline there (U+2424), and the two separators that the block has no
// symbol for as the marks that editors show for them: U+2028 LINE SEPARATOR as U+21B5 (the
// return arrow) and U+2029 PARAGRAPH SEPARATOR as U+00B6 (the pilcrow). Their bytes are looked for
// wherever they stand, also just after bytes that are not UTF-8, where a decoder reads them as
// these characters too; all other bytes stay as they are.
std::string shownOnOneLine(std::string_view text);
// The same, appended to `shown`: no text of its own for each of many lines.
void appendShownOnOneLine(std::string& shown, std::string_view text);

}  // namespace brelquin
