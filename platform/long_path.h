#pragma once
// Windows: the form of a full path that the wide file calls take at any length, beyond the 260
// characters of the plain form, whatever the system's long-path setting.

#ifdef _WIN32
#include <string>

namespace brelquin {

// "C:\a\b" becomes "\\?\C:\a\b" and "\\server\share\a" becomes "\\?\UNC\server\share\a", after the
// system has made the path whole as the plain calls would ("/" to "\", "." and ".." taken out);
// a path already in that form (or a device path "\\.\…") is taken as it is. Only for the calls:
// what the user sees stays as the dialogs gave it.
std::wstring longPathForm(const std::wstring& path);

}  // namespace brelquin
#endif
