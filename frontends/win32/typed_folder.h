#pragma once
// The folder that a text typed into the folder picker names. A drive-relative text would stand
// for a folder that the user never sees: the current folder of the process on that drive, or on
// the current drive. So it is read against what the user sees instead.

#include <string>
#include <string_view>

namespace brelquin {

// The typed text as a path from a root: a full path (`C:\photos`, `\\server\share`) as it is; a
// drive with no separator after it (`C:`, `C:photos`) from that drive's root; a path from the root
// (`\photos`) from the root of `shownFolder`, the folder that the picker shows. Empty for a
// relative name, which the picker itself reads, and for a path from the root while the picker
// shows no folder of the file system.
std::wstring typedFolderPath(std::wstring_view typed, std::wstring_view shownFolder);

}  // namespace brelquin
