#pragma once
// Renaming a file by full paths without replacing another file, and never by a copy.

#include <string>

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace brelquin {

// True when the file now has the new path. Fails, changing nothing, when another file has the new
// path, the file does not exist or is no longer a file or a symbolic link, or the system refuses;
// equal paths succeed without change when the file exists. Paths longer than the system's path
// limit are taken too. On file systems without the no-replace rename it takes two steps: a crash or
// an unforeseen refusal between them can leave a second name or an empty file under the new name,
// and a file that another program puts over that empty file just before the rename is replaced
// (file_rename_posix.cpp says when).
bool renameWithoutReplacing(const std::string& from, const std::string& to);

// The renames made while a batch lives (a pass) share what they learn of each folder's file
// system, so that they ask it once: on Linux and macOS, whether it makes hard links where one was
// refused (file_rename_posix.cpp). Batches may nest; the answers go with the outermost.
// On Windows they read the system's long-path setting once.
class RenameBatch {
  public:
    RenameBatch();
    ~RenameBatch();
    RenameBatch(const RenameBatch&) = delete;
    RenameBatch& operator=(const RenameBatch&) = delete;
};

#ifdef _WIN32
// Whether Windows' long paths are on (LongPathsEnabled under
// HKLM\SYSTEM\CurrentControlSet\Control\FileSystem is 1). While they are off, Explorer and most
// programs cannot open a path of 260 characters or more, so a rename that would take a path from
// under 260 characters to 260 or more fails; a path that is already longer renames as any other.
bool systemLongPathsSetting();
using LongPathsSetting = bool (*)();
// Puts `setting` in place of the system's and returns the one that was in place.
LongPathsSetting replaceLongPathsSetting(LongPathsSetting setting);
#else
// What the rename needs to know of a directory entry.
struct FileStatus {
    mode_t mode = 0;  // type and permission bits, as in st_mode
    uid_t owner = 0;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    nlink_t links = 0;        // names that the file has
    bool appendOnly = false;  // names may be added to it (a folder) or data appended, none removed
    bool immutable = false;
};

// The system calls behind the rename on Linux and macOS. Each answers as the system call does: 0
// (or a descriptor), or -1 with errno set. A folder argument is an open folder or AT_FDCWD, and the
// name is looked up in it. A test puts its own calls in place to take the paths that real file
// systems rarely take: a file system that refuses the no-replace flag or hard links, a refused
// unlink.
struct RenameSystemCalls {
    int (*renameNoReplace)(int fromFolder, const char* from, int toFolder, const char* to);
    // Replaces what has the new name; used only onto the rename's own empty reservation.
    int (*renameReplacing)(int fromFolder, const char* from, int toFolder, const char* to);
    int (*link)(int fromFolder, const char* from, int toFolder, const char* to);  // never follows
    int (*unlink)(int folder, const char* name);
    // Never follows a symbolic link in the last place; an empty name asks for the open file
    // `folder` itself.
    int (*status)(int folder, const char* name, FileStatus* status);
    // A new empty file, open for writing; fails with EEXIST when anything has the name.
    int (*createExclusive)(int folder, const char* name);
    // Whether names may be added to and removed from the folder, as access(W_OK | X_OK) answers.
    int (*mayChangeFolder)(int folder, const char* name);
    uid_t (*effectiveUser)();
    // Closes a descriptor that createExclusive gave; on a FUSE file system this waits for the
    // server.
    int (*closeFile)(int fd);
};

// The calls of the running system.
RenameSystemCalls systemRenameCalls();

// Puts `calls` in place and returns the ones that were in place.
RenameSystemCalls replaceRenameCalls(RenameSystemCalls calls);
#endif

}  // namespace brelquin
