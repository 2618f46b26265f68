#pragma once
// Renaming a file by full paths without ever replacing another file: atomic, never a copy.

#include <string>

namespace brelquin {

// True when the file now has the new path. Fails, changing nothing, when another file has the new
// path, the file does not exist, or the system refuses; equal paths succeed without change when
// the file exists.
bool renameWithoutReplacing(const std::string& from, const std::string& to);

#ifndef _WIN32
// The system calls behind the rename on Linux and macOS. Each answers as the system call does: 0,
// or -1 with errno set. A test puts its own in place to take the paths that real file systems
// rarely take (a file system that refuses the no-replace flag, a failing unlink).
struct RenameSystemCalls {
    int (*renameNoReplace)(const char* from, const char* to);  // renameat2 / renamex_np
    int (*link)(const char* from, const char* to);             // a hard link; never follows
    int (*unlink)(const char* path);
};

// The calls of the running system.
RenameSystemCalls systemRenameCalls();

// Puts `calls` in place and returns the ones that were in place.
RenameSystemCalls replaceRenameCalls(RenameSystemCalls calls);
#endif

}  // namespace brelquin
