#pragma once
#include <windows.h>

#include <string>

namespace brelquin {

// The shell's folder picker: folders only, a field to type a name, `title` above the tree. The
// chosen folder's path; empty on a cancel or for a folder outside the file system.
std::string chooseFolder(HWND owner, const std::string& title);

}  // namespace brelquin
