#pragma once
// Windows: the form of a full path that the wide file calls take at any length, beyond the 260
// characters of the plain form, whatever the system's long-path setting.

#ifdef _WIN32
#include <string>

namespace brelquin {

// "C:\a\b" becomes "\\?\C:\a\b" and "\\server\share\a" becomes "\\?\UNC\server\share\a", and
// nothing else changes: every name is taken by its exact characters, trailing dots and spaces,
// "." and ".." and device names included, as the dialogs' full paths give them. A path already in
// that form (or a device path "\\.\…") and one that is not a full path are taken as they are.
// Only for the calls: what the user sees stays as the dialogs gave it.
std::wstring longPathForm(const std::wstring& path);

}  // namespace brelquin
#endif
