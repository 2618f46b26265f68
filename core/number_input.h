#pragma once
// The whole-number input of the start-number box, the same in every front end.

#include <string>
#include <string_view>

namespace brelquin {

// The characters that typing may put into the box: "0" to "9" and "-". Pasted text is not filtered.
constexpr bool acceptedInNumberBox(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'-';
}

// What the box shows once it loses the focus: leading white space, an optional sign and the digits
// after it (full-width forms read as their ASCII counterparts), clamped to the 32-bit range, in
// plain decimal; the empty text for 0.
std::string wholeNumberText(std::string_view text);

}  // namespace brelquin
