#pragma once
// The program's texts are UTF-8; Win32 takes UTF-16. Every call converts at its edge, here.

#include <string>
#include <string_view>

namespace brelquin {

// Bytes that are not UTF-8 become U+FFFD, so that the text still shows.
std::wstring wide(std::string_view utf8);

// Lone surrogates become U+FFFD.
std::string utf8(std::wstring_view wide);

// A path from the system in UTF-8, without losing a lone surrogate (which a file name may hold):
// it keeps its own three-byte form, which is not UTF-8, so that the rename refuses the path
// instead of finding a file whose name shows U+FFFD in its place.
std::string pathUtf8(std::wstring_view wide);

}  // namespace brelquin
