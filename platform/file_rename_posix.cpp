// The no-replace rename on Linux and macOS. The Windows one is in file_rename_windows.cpp.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include "platform/file_rename.h"

namespace brelquin {
namespace {

int noReplaceRename(const char* from, const char* to) {
#if defined(__APPLE__)
    return renamex_np(from, to, RENAME_EXCL);
#else
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#endif
}

// linkat without AT_SYMLINK_FOLLOW links a symbolic link itself, as a rename would move it.
int hardLink(const char* from, const char* to) {
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int removeName(const char* path) {
    return unlink(path);
}

RenameSystemCalls calls{noReplaceRename, hardLink, removeName};

// The file system (or an old kernel) does not offer the atomic no-replace rename at all.
bool flagRefused(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

bool exists(const char* path) {
    struct stat info;
    return lstat(path, &info) == 0;
}

// A hard link under the new name fails when that name is taken, so it never replaces a file either;
// then the old name goes. If it cannot go, the new name goes again, so that a failure leaves the
// file under its old name only.
bool renameByLink(const char* from, const char* to) {
    if (calls.link(from, to) != 0) return false;
    if (calls.unlink(from) == 0) return true;
    const int error = errno;
    calls.unlink(to);
    errno = error;
    return false;
}

}  // namespace

RenameSystemCalls systemRenameCalls() {
    return {noReplaceRename, hardLink, removeName};
}

RenameSystemCalls replaceRenameCalls(RenameSystemCalls replacement) {
    const RenameSystemCalls previous = calls;
    calls = replacement;
    return previous;
}

bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    // A path with a zero byte would name another file than the text shows.
    if (from.find('\0') != std::string::npos || to.find('\0') != std::string::npos) return false;
    // The no-replace rename answers EEXIST for a file's own path.
    if (from == to) return exists(from.c_str());
    if (calls.renameNoReplace(from.c_str(), to.c_str()) == 0) return true;
    if (!flagRefused(errno)) return false;
    return renameByLink(from.c_str(), to.c_str());
}

}  // namespace brelquin

#endif  // _WIN32
