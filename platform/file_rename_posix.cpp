// The no-replace rename on Linux and macOS. The Windows one is in file_rename_windows.cpp.

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#if !defined(__APPLE__)
#include <sys/sysmacros.h>
#endif

#include "platform/file_rename.h"
#include "platform/folder_entry_name.h"
#include "platform/held_folder.h"

namespace brelquin {
namespace {

int noReplaceRename(int fromFolder, const char* from, int toFolder, const char* to) {
#if defined(__APPLE__)
    return renameatx_np(fromFolder, from, toFolder, to, RENAME_EXCL);
#else
    return renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE);
#endif
}

int replacingRename(int fromFolder, const char* from, int toFolder, const char* to) {
    return renameat(fromFolder, from, toFolder, to);
}

// linkat without AT_SYMLINK_FOLLOW links a symbolic link itself, as a rename would move it.
int hardLink(int fromFolder, const char* from, int toFolder, const char* to) {
    return linkat(fromFolder, from, toFolder, to, 0);
}

int removeName(int folder, const char* name) {
    return unlinkat(folder, name, 0);
}

int entryStatus(int folder, const char* name, FileStatus* status) {
#if defined(__APPLE__)
    struct stat info;
    if ((*name ? fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) : fstat(folder, &info)) != 0)
        return -1;
    *status = {info.st_mode,
               info.st_uid,
               info.st_dev,
               info.st_ino,
               info.st_size,
               info.st_nlink,
               (info.st_flags & (UF_APPEND | SF_APPEND)) != 0,
               (info.st_flags & (UF_IMMUTABLE | SF_IMMUTABLE)) != 0};
#else
    // statx tells the append-only and immutable attributes without opening the file, which a
    // symbolic link or a file without read permission would not allow.
    struct statx info;
    const unsigned wanted =
        STATX_TYPE | STATX_MODE | STATX_UID | STATX_INO | STATX_SIZE | STATX_NLINK;
    if (statx(folder, name, *name ? AT_SYMLINK_NOFOLLOW : AT_EMPTY_PATH, wanted, &info) != 0)
        return -1;
    *status = {info.stx_mode,
               info.stx_uid,
               makedev(info.stx_dev_major, info.stx_dev_minor),
               info.stx_ino,
               static_cast<off_t>(info.stx_size),
               static_cast<nlink_t>(info.stx_nlink),
               (info.stx_attributes & STATX_ATTR_APPEND) != 0,
               (info.stx_attributes & STATX_ATTR_IMMUTABLE) != 0};
#endif
    return 0;
}

int createExclusive(int folder, const char* name) {
    return openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int mayChangeFolder(int folder, const char* name) {
    return faccessat(folder, name, W_OK | X_OK, AT_EACCESS);
}

uid_t effectiveUser() {
    return geteuid();
}

int closeFile(int fd) {
    return close(fd);
}

constexpr RenameSystemCalls kSystemCalls{noReplaceRename, replacingRename, hardLink,
                                         removeName,      entryStatus,     createExclusive,
                                         mayChangeFolder, effectiveUser,   closeFile};
RenameSystemCalls calls = kSystemCalls;

// An open folder, closed at the end of the scope. AT_FDCWD stands for the working folder.
class Folder {
  public:
    Folder() = default;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        if (fd_ >= 0) close(fd_);
    }
    // Takes over `fd`, a descriptor that was opened elsewhere (or -1).
    void adopt(int fd) { fd_ = fd; }
    int fd() const { return fd_; }

  private:
    int fd_ = AT_FDCWD;
};

// The part of a path before its last name, without the slashes that end it; "/" for the root.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    const std::size_t end = path.find_last_not_of('/', slash);
    return end == std::string::npos ? "/" : path.substr(0, end + 1);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Opens a folder whose path may be longer than the system takes in one call, in pieces that it
// does take; symbolic links on the way are followed as in any path.
int openFolder(const std::string& path) {
#if defined(O_PATH)
    const int mode = O_PATH | O_DIRECTORY | O_CLOEXEC;
#elif defined(O_SEARCH)
    const int mode = O_SEARCH | O_DIRECTORY | O_CLOEXEC;
#else
    const int mode = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    int folder = AT_FDCWD;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = path.size();
        if (end - start >= PATH_MAX) {
            end = path.rfind('/', start + PATH_MAX - 1);
            if (end == std::string::npos || end <= start) {
                if (folder != AT_FDCWD) close(folder);
                errno = ENAMETOOLONG;
                return -1;
            }
        }
        const int next = openat(folder, path.substr(start, end - start).c_str(), mode);
        const int error = errno;
        if (folder != AT_FDCWD) close(folder);
        if (next < 0) {
            errno = error;
            return -1;
        }
        folder = next;
        start = path.find_first_not_of('/', end);
        if (start == std::string::npos) return folder;
    }
}

// A path as the calls take it: a name looked up in a folder.
struct Place {
    int folder = AT_FDCWD;
    std::string name;
    std::string folderPath;  // the path of the name's folder itself, looked up in `folder`
};

// A path that the system takes whole is looked up from the working folder, which costs no open;
// for a longer one its folder is opened into `opened`.
std::optional<Place> placeOf(const std::string& path, Folder& opened) {
    // With "/." the folder's own last name is followed when it is a symbolic link.
    if (path.size() < PATH_MAX) return Place{AT_FDCWD, path, folderOf(path) + "/."};
    opened.adopt(openFolder(folderOf(path)));
    if (opened.fd() < 0) return std::nullopt;
    return Place{opened.fd(), nameOf(path), "."};
}

bool isFileOrLink(const FileStatus& status) {
    return S_ISREG(status.mode) || S_ISLNK(status.mode);
}

bool sameFile(const FileStatus& a, const FileStatus& b) {
    return a.device == b.device && a.inode == b.inode;
}

bool sameFolder(const Place& a, const Place& b) {
    return a.folder == b.folder && a.folderPath == b.folderPath;
}

// The file system (or an old kernel) does not offer the no-replace rename at all.
bool flagRefused(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// The file system may have no hard links (FAT and exFAT through FUSE, which answer EPERM). EPERM
// is also the answer of protected hard links (fs.protected_hardlinks) for a file of another owner:
// that is a refusal of this file, not of links, so it counts only where it cannot be that, for
// the file's owner and for root; for them it is then asked of the file system (linksMade()).
bool linksRefused(int error, const FileStatus& file) {
    if (error == EPERM) {
        const uid_t user = calls.effectiveUser();
        return user == 0 || file.owner == user;
    }
    return error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

// A folder by its file system's identity: the same folder under any path.
using FolderId = std::pair<dev_t, ino_t>;
// Whether hard links are made in a folder, as far as it is known: for the renames of one batch
// (RenameBatch) while it lives, else for one rename.
using LinkAnswers = std::map<FolderId, bool>;
std::optional<LinkAnswers> batchAnswers;
int openBatches = 0;

// A question to ask of a folder, and where its answer goes.
struct LinkQuestion {
    LinkAnswers& answers;
    FolderId folder;
};

std::optional<FolderId> folderId(const Place& place) {
    FileStatus folder;
    if (calls.status(place.folder, place.folderPath.c_str(), &folder) != 0) return std::nullopt;
    return FolderId{folder.device, folder.inode};
}

// A FUSE server links with its own credentials, so EPERM for the owner or root may still be the
// refusal of this one file (bindfs with a server that maps the user as the owner, or runs as root,
// over protected hard links). Whether the file system makes links is asked of a file of the
// rename's own: its reservation (see below), linked once under a name of the program's beside it,
// and that name removed again. Nothing when the answer is neither yes nor no.
std::optional<bool> linksMade(const Place& to, const FileStatus& reservation) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Beside the new name, in the folder that `to.folderPath` names.
        const std::string probe = to.folderPath + "/.brelquin-link-test-" +
                                  std::to_string(getpid()) + "-" + std::to_string(attempt);
        if (calls.link(to.folder, to.name.c_str(), to.folder, probe.c_str()) == 0) {
            // Removed only while it is still the reservation or what the new name holds now.
            FileStatus linked, now;
            if (calls.status(to.folder, probe.c_str(), &linked) != 0) return true;
            const bool ours = sameFile(linked, reservation);
            if (!ours &&
                !(calls.status(to.folder, to.name.c_str(), &now) == 0 && sameFile(linked, now)))
                return true;
            if (calls.unlink(to.folder, probe.c_str()) == 0 || !ours) return true;
            // With its second name the reservation no longer passes as the rename's own, so its
            // clean-up would leave it under the new name: the new name goes now, then the probe's
            // name once more.
            if (calls.status(to.folder, to.name.c_str(), &now) == 0 && sameFile(now, reservation))
                calls.unlink(to.folder, to.name.c_str());
            calls.unlink(to.folder, probe.c_str());
            return true;
        }
        if (errno == EEXIST) continue;  // another file has that name: try the next one
        if (errno == EPERM || errno == ENOSYS || errno == ENOTSUP || errno == EOPNOTSUPP)
            return false;
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether the system will let a name of `entry` go from the folder of `place` again. Asked before
// a second name is made, since one that cannot go leaves the file under both.
bool mayRemoveName(const Place& place, const FileStatus& entry) {
    FileStatus folder;
    if (calls.status(place.folder, place.folderPath.c_str(), &folder) != 0) return false;
    if (calls.mayChangeFolder(place.folder, place.folderPath.c_str()) != 0) return false;
    const uid_t user = calls.effectiveUser();
    // In a sticky folder only the owner of the entry or of the folder removes it, and root.
    const bool othersInStickyFolder =
        (folder.mode & S_ISVTX) != 0 && user != 0 && entry.owner != user && folder.owner != user;
    if (folder.appendOnly || folder.immutable || entry.appendOnly || entry.immutable ||
        othersInStickyFolder) {
        errno = EPERM;
        return false;
    }
    return true;
}

// With the new name linked the file has both names. If the old one cannot go, the new one goes
// again, so that the file keeps its old name only, as before; but only while it still holds the
// file, since another program may have put its own file there meanwhile. Where the new name cannot
// go either, the file keeps both, and the rename is reported as failed: it is, and the file still
// has its old name, whereas a success would hide the second name from the user.
bool removeOldName(const Place& from, const Place& to, const FileStatus& file) {
    if (calls.unlink(from.folder, from.name.c_str()) == 0) return true;
    const int error = errno;
    FileStatus now;
    if (calls.status(to.folder, to.name.c_str(), &now) == 0 && sameFile(now, file))
        calls.unlink(to.folder, to.name.c_str());
    errno = error;
    return false;
}

// Whether the new name still holds the empty file that the rename made there, under no other
// name: another program that wrote into it, linked it or put its own file there has made it its.
bool stillReserved(const Place& to, const FileStatus& reservation) {
    FileStatus now;
    return calls.status(to.folder, to.name.c_str(), &now) == 0 && S_ISREG(now.mode) &&
           now.size == 0 && now.links == 1 && sameFile(now, reservation);
}

// Without hard links: the new name is first taken by an empty file, which fails when anything has
// that name; the plain rename then replaces only this reservation. A crash in between leaves the
// empty file under the new name and the file under its old one. The reservation is closed before
// the rename, since a FUSE server may hide an open file that a rename replaces instead of
// removing it; closing it takes the server a round trip, so the proof that it is still ours comes
// after that, as the last call before the rename. What another program does between those two
// calls, or through a descriptor that it opened before the proof, is the one thing not seen.
// With a question, whether the new name's folder makes hard links is asked first, and the file
// fails with EPERM unless it makes none.
bool renameOntoReservation(const Place& from, const Place& to,
                           const std::optional<LinkQuestion>& question = std::nullopt) {
    const int reserved = calls.createExclusive(to.folder, to.name.c_str());
    if (reserved < 0) return false;
    FileStatus reservation;
    const bool made = calls.status(reserved, "", &reservation) == 0;
    bool linksMissing = true;
    if (question) {
        const std::optional<bool> links = made ? linksMade(to, reservation) : std::nullopt;
        if (links) question->answers[question->folder] = *links;
        linksMissing = links == false;
    }
    calls.closeFile(reserved);
    const bool ours = made && linksMissing && stillReserved(to, reservation);
    if (ours &&
        calls.renameReplacing(from.folder, from.name.c_str(), to.folder, to.name.c_str()) == 0)
        return true;
    const int error = !linksMissing ? EPERM : ours ? errno : EEXIST;
    if (made && stillReserved(to, reservation)) calls.unlink(to.folder, to.name.c_str());
    errno = error;
    return false;
}

// Where the file system refuses the no-replace flag (FUSE servers such as ntfs-3g and bindfs,
// NFS, old kernels): a hard link under the new name, which fails when the name is taken, then the
// old name removed. This is two steps: a crash between them leaves the file under both names.
bool renameInTwoSteps(const Place& from, const Place& to, const FileStatus& file) {
    if (!mayRemoveName(from, file)) return false;
    if (!sameFolder(from, to) && !mayRemoveName(to, file)) return false;
    if (calls.link(from.folder, from.name.c_str(), to.folder, to.name.c_str()) == 0)
        return removeOldName(from, to, file);
    const int error = errno;
    if (!linksRefused(error, file)) return false;
    if (error != EPERM) return renameOntoReservation(from, to);
    // The owner's or root's EPERM: asked of the folder once, unless it is known.
    const std::optional<FolderId> folder = folderId(to);
    if (!folder) return false;
    LinkAnswers once;
    LinkAnswers& answers = batchAnswers ? *batchAnswers : once;
    const auto known = answers.find(*folder);
    if (known == answers.end())
        return renameOntoReservation(from, to, LinkQuestion{answers, *folder});
    if (known->second) {
        errno = EPERM;
        return false;
    }
    return renameOntoReservation(from, to);
}

// Paths the rename takes: a path with a zero byte would name another file than the text shows,
// and one that is empty or ends in '/' has no last name, so it names no file.
bool takesAsPath(const std::string& path) {
    if (path.find('\0') != std::string::npos) return false;
    if (path.empty() || path.back() == '/') {
        errno = ENOENT;
        return false;
    }
    return true;
}

bool renameEntry(const Place& source, const Place& target, bool samePath) {
    // Anything else put at the path since the file was picked is not the picked file.
    FileStatus file;
    if (calls.status(source.folder, source.name.c_str(), &file) != 0) return false;
    if (!isFileOrLink(file)) {
        errno = EINVAL;
        return false;
    }
    // The no-replace rename answers EEXIST for a file's own path.
    if (samePath) return true;
    if (calls.renameNoReplace(source.folder, source.name.c_str(), target.folder,
                              target.name.c_str()) == 0)
        return true;
    if (!flagRefused(errno)) return false;
    return renameInTwoSteps(source, target, file);
}

}  // namespace

RenameBatch::RenameBatch() {
    if (openBatches++ == 0) batchAnswers.emplace();
}

RenameBatch::~RenameBatch() {
    if (--openBatches == 0) batchAnswers.reset();
}

RenameSystemCalls systemRenameCalls() {
    return kSystemCalls;
}

RenameSystemCalls replaceRenameCalls(RenameSystemCalls replacement) {
    const RenameSystemCalls previous = calls;
    calls = replacement;
    return previous;
}

bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (!takesAsPath(from) || !takesAsPath(to)) return false;
    Folder fromFolder, toFolder;
    const std::optional<Place> source = placeOf(from, fromFolder);
    if (!source) return false;
    // The usual pair shares its folder, opened once if at all.
    std::optional<Place> target;
    if (source->folder != AT_FDCWD && folderOf(to) == folderOf(from))
        target = Place{source->folder, nameOf(to), source->folderPath};
    else
        target = placeOf(to, toFolder);
    if (!target) return false;
    return renameEntry(*source, *target, from == to);
}

struct HeldFolder::Handle {
    Folder folder;
};

HeldFolder::HeldFolder(std::string prefix, std::unique_ptr<Handle> handle)
    : prefix_(std::move(prefix)), handle_(std::move(handle)) {}

HeldFolder::~HeldFolder() = default;

std::unique_ptr<HeldFolder> HeldFolder::hold(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return nullptr;
    auto handle = std::make_unique<Handle>();
    handle->folder.adopt(openFolder(path));
    if (handle->folder.fd() < 0) return nullptr;
    const std::string prefix = path.back() == '/' ? path : path + '/';
    return std::unique_ptr<HeldFolder>(new HeldFolder(prefix, std::move(handle)));
}

bool HeldFolder::rename(const std::string& from, const std::string& to) const {
    const std::optional<std::string> fromName = entryNameIn(prefix_, from, "/");
    const std::optional<std::string> toName = entryNameIn(prefix_, to, "/");
    if (!fromName || !toName || !takesAsPath(from) || !takesAsPath(to)) {
        errno = ENOENT;
        return false;
    }
    const int fd = handle_->folder.fd();
    return renameEntry(Place{fd, *fromName, "."}, Place{fd, *toName, "."}, from == to);
}

}  // namespace brelquin
