// The no-replace rename against real files: with the system calls as they are, with a file system
// that refuses the no-replace flag (so that the link-and-unlink way is taken) and with one that
// refuses hard links too (the reservation way). Refusals that a test run as root would not meet
// come from stand-in calls; where the kernel can give them for real, they are tried for real too.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifdef __linux__
#include <grp.h>
#include <linux/fs.h>
#endif

#include "platform/file_rename.h"
#include "support/temp_folder.h"

namespace brelquin {
namespace {

std::string lastName(const char* path) {
    const std::string text(path);
    return text.substr(text.rfind('/') + 1);
}

// Attributes that the stand-in status puts on top of what the system answers.
struct Attributes {
    mode_t addMode = 0;
    std::optional<uid_t> owner;
    bool appendOnly = false;
    bool immutable = false;
};

// What the stand-in calls were asked, and how they are to answer.
struct Seam {
    int renameCalls = 0;
    int linkCalls = 0;
    int reservations = 0;
    int renameError = EINVAL;                 // the no-replace rename always fails with this
    int linkError = 0;                        // when not 0, link fails with this
    int replacingError = 0;                   // when not 0, the plain rename fails with this
    std::vector<std::string> refuseUnlinkOf;  // last names whose unlink fails with EPERM
    int accessError = 0;                      // when not 0, no folder may be changed
    Attributes file, folder;                  // on top of the system's answer for files and folders
    std::string folderMark;  // when not empty, only folders whose path holds it get `folder`
    uid_t user = geteuid();
    // When set, another program acts once on the path `intrudeOnto`, right after the reservation
    // is made (or, with `intrudeOnClose`, while it is being closed) or when an unlink is refused:
    // it renames the file `intruder` over it, or without one, it writes into what is there; with
    // `intruderLinks`, it gives what is there a second name, `intruder`, instead.
    std::string intruder, intrudeOnto;
    bool intrudeOnClose = false;
    bool intruderLinks = false;
} seam;

const RenameSystemCalls kSystem = systemRenameCalls();

void intrude() {
    if (seam.intrudeOnto.empty()) return;
    if (seam.intruderLinks) {
        ASSERT_EQ(link(seam.intrudeOnto.c_str(), seam.intruder.c_str()), 0);
    } else if (!seam.intruder.empty()) {
        ASSERT_EQ(rename(seam.intruder.c_str(), seam.intrudeOnto.c_str()), 0);
    } else {
        const int fd = open(seam.intrudeOnto.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(write(fd, "other program's", 15), 15);
        close(fd);
    }
    seam.intrudeOnto.clear();
}

int refusingRename(int, const char*, int, const char*) {
    ++seam.renameCalls;
    errno = seam.renameError;
    return -1;
}
int plainRename(int fromFolder, const char* from, int toFolder, const char* to) {
    if (seam.replacingError != 0) {
        errno = seam.replacingError;
        return -1;
    }
    return kSystem.renameReplacing(fromFolder, from, toFolder, to);
}
int countedLink(int fromFolder, const char* from, int toFolder, const char* to) {
    ++seam.linkCalls;
    if (seam.linkError != 0) {
        errno = seam.linkError;
        return -1;
    }
    return kSystem.link(fromFolder, from, toFolder, to);
}
int refusableUnlink(int folder, const char* name) {
    for (const std::string& refused : seam.refuseUnlinkOf)
        if (lastName(name) == refused) {
            intrude();
            errno = EPERM;
            return -1;
        }
    return kSystem.unlink(folder, name);
}
int attributedStatus(int folder, const char* name, FileStatus* status) {
    if (kSystem.status(folder, name, status) != 0) return -1;
    const bool isFolder = S_ISDIR(status->mode);
    if (isFolder && std::string(name).find(seam.folderMark) == std::string::npos) return 0;
    const Attributes& extra = isFolder ? seam.folder : seam.file;
    status->mode |= extra.addMode;
    if (extra.owner) status->owner = *extra.owner;
    status->appendOnly |= extra.appendOnly;
    status->immutable |= extra.immutable;
    return 0;
}
int countedReservation(int folder, const char* name) {
    ++seam.reservations;
    const int fd = kSystem.createExclusive(folder, name);
    if (!seam.intrudeOnClose) intrude();
    return fd;
}
int slowClose(int fd) {
    const int closed = kSystem.closeFile(fd);
    if (seam.intrudeOnClose) intrude();
    return closed;
}
int refusableAccess(int folder, const char* name) {
    if (seam.accessError != 0) {
        errno = seam.accessError;
        return -1;
    }
    return kSystem.mayChangeFolder(folder, name);
}
uid_t standInUser() {
    return seam.user;
}

const RenameSystemCalls kStandIns{refusingRename,  plainRename,      countedLink,
                                  refusableUnlink, attributedStatus, countedReservation,
                                  refusableAccess, standInUser,      slowClose};

enum class Calls { System, FlagRefused, LinksRefused };

std::string callsName(const ::testing::TestParamInfo<Calls>& info) {
    switch (info.param) {
        case Calls::System:
            return "SystemCalls";
        case Calls::FlagRefused:
            return "FlagRefused";
        case Calls::LinksRefused:
            return "LinksRefused";
    }
    return "";
}

class FileRename : public ::testing::TestWithParam<Calls> {
  protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        makeFolders("相片");
        seam = Seam{};
        if (GetParam() == Calls::LinksRefused) seam.linkError = EPERM;
        if (GetParam() != Calls::System) previous = replaceRenameCalls(kStandIns);
    }
    void TearDown() override {
        if (previous) replaceRenameCalls(*previous);
    }

    std::string path(const std::string& name) const { return dir.utf8Path() + "/" + name; }

    // Calls `call` with the folder of `name`, opened one folder at a time from the temporary
    // folder, and its last name, so that names of any length can be looked at.
    template <typename Call>
    auto at(const std::string& name, Call call) const {
        const int mode = O_PATH | O_DIRECTORY | O_CLOEXEC;
        int folder = open(dir.path().c_str(), mode);
        std::size_t start = 0;
        for (std::size_t slash; folder >= 0 && (slash = name.find('/', start)) != name.npos;
             start = slash + 1) {
            const int next = openat(folder, name.substr(start, slash - start).c_str(), mode);
            close(folder);
            folder = next;
        }
        const auto result = call(folder, name.substr(start).c_str());
        if (folder >= 0) close(folder);
        return result;
    }

    void makeFolders(const std::string& name) const {
        for (std::size_t end = name.find('/');; end = name.find('/', end + 1)) {
            at(name.substr(0, end), [](int folder, const char* last) {
                return mkdirat(folder, last, 0755) == 0 || errno == EEXIST;
            });
            if (end == name.npos) break;
        }
        ASSERT_TRUE(isFolder(name)) << name;
    }
    void write(const std::string& name, const std::string& content) const {
        const bool written = at(name, [&](int folder, const char* last) {
            const int fd = openat(folder, last, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (fd < 0) return false;
            const bool whole =
                ::write(fd, content.data(), content.size()) == ssize_t(content.size());
            return close(fd) == 0 && whole;
        });
        ASSERT_TRUE(written) << name;
    }
    // The content, or nullopt when there is no such file.
    std::optional<std::string> read(const std::string& name) const {
        return at(name, [](int folder, const char* last) -> std::optional<std::string> {
            const int fd = openat(folder, last, O_RDONLY | O_CLOEXEC);
            if (fd < 0) return std::nullopt;
            std::string content;
            char buffer[256];
            for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
                content.append(buffer, std::size_t(got));
            close(fd);
            return content;
        });
    }
    std::optional<struct stat> status(const std::string& name) const {
        return at(
            name, [](int folder, const char* last) -> std::optional<struct stat> {
                struct stat info;
                if (fstatat(folder, last, &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
                return info;
            });
    }
    bool exists(const std::string& name) const { return status(name).has_value(); }
    bool isFolder(const std::string& name) const {
        const auto info = status(name);
        return info && S_ISDIR(info->st_mode);
    }
    ino_t inode(const std::string& name) const {
        const auto info = status(name);
        return info ? info->st_ino : 0;
    }

    test::TempFolder dir;
    std::optional<RenameSystemCalls> previous;
};

TEST_P(FileRename, MovesTheSameFileToAFreeName) {
    write("相片/照片 a.jpg", "A");
    const ino_t before = inode("相片/照片 a.jpg");
    EXPECT_TRUE(renameWithoutReplacing(path("相片/照片 a.jpg"), path("相片/1.jpg")));
    EXPECT_FALSE(exists("相片/照片 a.jpg"));
    EXPECT_EQ(read("相片/1.jpg"), "A");
    EXPECT_EQ(inode("相片/1.jpg"), before);  // renamed, not copied
    if (GetParam() != Calls::System) {
        EXPECT_EQ(seam.renameCalls, 1);
        // Refused with EPERM, a link of the reservation asks whether the file system makes any.
        EXPECT_EQ(seam.linkCalls, GetParam() == Calls::LinksRefused ? 2 : 1);
        EXPECT_EQ(seam.reservations, GetParam() == Calls::LinksRefused ? 1 : 0);
    }
}

TEST_P(FileRename, NeverReplacesAnotherFile) {
    write("a.jpg", "A");
    write("2.jpg", "two");
    EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path("2.jpg")));
    EXPECT_EQ(read("a.jpg"), "A");
    EXPECT_EQ(read("2.jpg"), "two");
}

TEST_P(FileRename, FailsOntoAFolderAndLeavesBoth) {
    write("a.jpg", "A");
    makeFolders("empty");
    makeFolders("full");
    write("full/inner.txt", "inner");
    for (const char* folder : {"empty", "full"}) {
        EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path(folder))) << folder;
        EXPECT_EQ(read("a.jpg"), "A") << folder;
        EXPECT_TRUE(isFolder(folder)) << folder;
    }
    EXPECT_EQ(read("full/inner.txt"), "inner");
}

TEST_P(FileRename, FailsWithoutTheSourceAndCreatesNothing) {
    EXPECT_FALSE(renameWithoutReplacing(path("missing.jpg"), path("1.jpg")));
    EXPECT_FALSE(exists("1.jpg"));
    EXPECT_FALSE(renameWithoutReplacing("", path("1.jpg")));
    EXPECT_FALSE(exists("1.jpg"));
}

TEST_P(FileRename, EqualPathsSucceedOnlyForAnExistingFile) {
    write("相片/3.jpg", "three");
    EXPECT_TRUE(renameWithoutReplacing(path("相片/3.jpg"), path("相片/3.jpg")));
    EXPECT_EQ(read("相片/3.jpg"), "three");

    EXPECT_FALSE(renameWithoutReplacing(path("相片/4.jpg"), path("相片/4.jpg")));
    EXPECT_FALSE(exists("相片/4.jpg"));
    EXPECT_FALSE(renameWithoutReplacing("", ""));
    if (GetParam() != Calls::System) {
        EXPECT_EQ(seam.renameCalls, 0);
    }
}

TEST_P(FileRename, RefusesAPathWithAZeroByte) {
    write("a.jpg", "A");
    // Cut at the zero byte, the text would name another file than it shows.
    const std::string withZero = path("a.jpg") + std::string("\0.bak", 5);
    EXPECT_FALSE(renameWithoutReplacing(withZero, path("1.jpg")));
    EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path("1.jpg") + std::string("\0x", 2)));
    EXPECT_EQ(read("a.jpg"), "A");
    EXPECT_FALSE(exists("1.jpg"));
}

// Something other than the picked file may be at its path by the time of the pass.
TEST_P(FileRename, RenamesOnlyWhatIsStillAFileOrALink) {
    makeFolders("相片/folder");
    ASSERT_EQ(at("相片/fifo", [](int f, const char* n) { return mkfifoat(f, n, 0644); }), 0);
    write("相片/target.jpg", "T");
    ASSERT_EQ(symlink("target.jpg", path("相片/link").c_str()), 0);
    ASSERT_EQ(symlink("nowhere.jpg", path("相片/dangling").c_str()), 0);
    const struct {
        const char* from;
        const char* to;
        bool renamed;
    } cases[] = {
        {"folder", "1.jpg", false}, {"fifo", "2.jpg", false},    {"folder", "folder", false},
        {"link", "3.jpg", true},    {"dangling", "4.jpg", true},
    };
    for (const auto& c : cases) {
        const std::string from = std::string("相片/") + c.from, to = std::string("相片/") + c.to;
        const mode_t type = status(from)->st_mode & S_IFMT;
        EXPECT_EQ(renameWithoutReplacing(path(from), path(to)), c.renamed) << c.from;
        if (c.renamed) {
            EXPECT_FALSE(exists(from)) << c.from;
            ASSERT_TRUE(exists(to)) << c.from;
            EXPECT_TRUE(S_ISLNK(status(to)->st_mode)) << c.from;  // the link itself, moved
        } else {
            ASSERT_TRUE(exists(from)) << c.from;
            EXPECT_EQ(status(from)->st_mode & S_IFMT, type) << c.from;
            if (std::string(c.from) != c.to) {
                EXPECT_FALSE(exists(to)) << c.from;
            }
        }
    }
    EXPECT_EQ(read("相片/target.jpg"), "T");
}

TEST_P(FileRename, TakesPathsLongerThanThePathLimit) {
    // Two folders, each deeper than a path may be: twenty names of 240 bytes.
    std::string deep = "深", other = "另";
    for (int i = 0; i < 20; ++i) {
        const std::string part = "/" + std::string(237, 'd') + std::to_string(100 + i);
        deep += part;
        other += part;
    }
    makeFolders(deep);
    makeFolders(other);
    ASSERT_GT(path(deep).size(), std::size_t(PATH_MAX));
    ASSERT_EQ(symlink("深", path("捷径").c_str()), 0);
    const std::string throughLink = "捷径" + deep.substr(std::string("深").size());
    write(deep + "/taken.jpg", "taken");

    const struct {
        const char* what;
        std::string from, to;  // where the file is written, and where it is renamed to
        std::string landsAt;   // where it is then found
        bool renamed;
    } cases[] = {
        {"in one folder", deep + "/a.jpg", deep + "/1.jpg", deep + "/1.jpg", true},
        {"into it", "相片/b.jpg", deep + "/2.jpg", deep + "/2.jpg", true},
        {"out of it", deep + "/c.jpg", "相片/3.jpg", "相片/3.jpg", true},
        {"into another", deep + "/d.jpg", other + "/4.jpg", other + "/4.jpg", true},
        {"through a link", throughLink + "/e.jpg", throughLink + "/5.jpg", deep + "/5.jpg", true},
        {"onto a taken name", deep + "/f.jpg", deep + "/taken.jpg", deep + "/f.jpg", false},
    };
    for (const auto& c : cases) {
        write(c.from, c.what);
        EXPECT_EQ(renameWithoutReplacing(path(c.from), path(c.to)), c.renamed) << c.what;
        EXPECT_EQ(read(c.landsAt), c.what) << c.what;
        if (c.renamed) {
            EXPECT_FALSE(exists(c.from)) << c.what;
        }
    }
    EXPECT_EQ(read(deep + "/taken.jpg"), "taken");
}

INSTANTIATE_TEST_SUITE_P(, FileRename,
                         ::testing::Values(Calls::System, Calls::FlagRefused, Calls::LinksRefused),
                         callsName);

// Both ways without the no-replace flag make a second name or an empty file under the new name
// before the old name goes; neither may stay behind when the rename fails.
using FileRenameWithoutTheFlag = FileRename;

TEST_P(FileRenameWithoutTheFlag, ChecksFirstThatTheOldNameCanGo) {
    makeFolders("其他");
    const struct {
        const char* what;
        void (*arrange)(Seam&);
        const char* to;
        bool renamed;
        bool linkTried = false;  // refused by the link itself, not before it
    } cases[] = {
        {"folder not writable", [](Seam& s) { s.accessError = EACCES; }, "相片/1.jpg", false},
        {"folder append-only", [](Seam& s) { s.folder.appendOnly = true; }, "相片/1.jpg", false},
        {"folder immutable", [](Seam& s) { s.folder.immutable = true; }, "相片/1.jpg", false},
        {"file append-only", [](Seam& s) { s.file.appendOnly = true; }, "相片/1.jpg", false},
        {"file immutable", [](Seam& s) { s.file.immutable = true; }, "相片/1.jpg", false},
        {"new folder append-only",
         [](Seam& s) {
             s.folderMark = "其他";
             s.folder.appendOnly = true;
         },
         "其他/1.jpg", false},
        {"sticky folder, another's file",
         [](Seam& s) {
             s.folder = {S_ISVTX, 4001};
             s.file.owner = 4002;
             s.user = 4003;
         },
         "相片/1.jpg", false},
        {"sticky folder, own file",
         [](Seam& s) {
             s.folder = {S_ISVTX, 4001};
             s.file.owner = s.user = 4003;
         },
         "相片/1.jpg", true},
        // Where links are refused, EPERM for another owner's file is taken as the refusal of
        // protected hard links, which it may be.
        {"sticky folder, own folder",
         [](Seam& s) {
             s.folder = {S_ISVTX, 4003};
             s.file.owner = 4002;
             s.user = 4003;
         },
         "相片/1.jpg", GetParam() == Calls::FlagRefused, GetParam() == Calls::LinksRefused},
        {"sticky folder, root",
         [](Seam& s) {
             s.folder = {S_ISVTX, 4001};
             s.file.owner = 4002;
             s.user = 0;
         },
         "相片/1.jpg", true},
    };
    for (const auto& c : cases) {
        const Seam plain = seam;
        write("相片/a.jpg", "A");
        c.arrange(seam);
        EXPECT_EQ(renameWithoutReplacing(path("相片/a.jpg"), path(c.to)), c.renamed) << c.what;
        EXPECT_EQ(read(c.renamed ? c.to : "相片/a.jpg"), "A") << c.what;
        EXPECT_NE(exists("相片/a.jpg"), c.renamed) << c.what;
        if (!c.renamed) {
            EXPECT_FALSE(exists(c.to)) << c.what;
            EXPECT_EQ(seam.linkCalls, c.linkTried ? 1 : 0) << c.what;
            EXPECT_EQ(seam.reservations, 0) << c.what;
        }
        ASSERT_EQ(unlink(path(c.renamed ? c.to : "相片/a.jpg").c_str()), 0);
        seam = plain;
    }
}

#ifdef __linux__
// Sets or clears the append-only attribute of a folder; false where the file system or the
// process's rights do not allow it.
bool setAppendOnly(const std::string& folder, bool on) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
}

// A folder that takes new names but gives none up: the link would be made, its undo refused.
TEST_P(FileRenameWithoutTheFlag, RefusesInAnAppendOnlyFolderWithoutLeavingANewName) {
    write("相片/a.jpg", "A");
    if (!setAppendOnly(path("相片"), true)) GTEST_SKIP() << "no append-only folders here";
    const bool renamed = renameWithoutReplacing(path("相片/a.jpg"), path("相片/1.jpg"));
    const bool leftANewName = exists("相片/1.jpg");
    ASSERT_TRUE(setAppendOnly(path("相片"), false));
    EXPECT_FALSE(renamed);
    EXPECT_FALSE(leftANewName);
    EXPECT_EQ(read("相片/a.jpg"), "A");
}

// In a sticky folder a user other than the file's and the folder's owner may link the file (where
// it may read and write it) but not remove a name of it.
TEST_P(FileRenameWithoutTheFlag, RefusesInAStickyFolderForAnotherUser) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as another user";
    const uid_t nobody = 65534;
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    makeFolders("粘");
    ASSERT_EQ(chmod(path("粘").c_str(), 01777), 0);
    write("粘/a.jpg", "A");
    ASSERT_EQ(chmod(path("粘/a.jpg").c_str(), 0666), 0);
    seam.user = nobody;
    const std::string from = path("粘/a.jpg"), to = path("粘/1.jpg");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
            setresuid(nobody, nobody, nobody) != 0)
            _exit(2);
        _exit(renameWithoutReplacing(from, to) ? 1 : 0);
    }
    int outcome = 0;
    ASSERT_EQ(waitpid(child, &outcome, 0), child);
    ASSERT_TRUE(WIFEXITED(outcome));
    EXPECT_EQ(WEXITSTATUS(outcome), 0);  // not renamed
    EXPECT_EQ(read("粘/a.jpg"), "A");
    EXPECT_FALSE(exists("粘/1.jpg"));
}
#endif

INSTANTIATE_TEST_SUITE_P(, FileRenameWithoutTheFlag,
                         ::testing::Values(Calls::FlagRefused, Calls::LinksRefused), callsName);

// Only on the link-and-unlink way.
using FileRenameByLink = FileRename;

TEST_P(FileRenameByLink, FailsForAFolderThatCannotBeLinked) {
    makeFolders("old");
    EXPECT_FALSE(renameWithoutReplacing(path("old"), path("new")));
    EXPECT_TRUE(isFolder("old"));
    EXPECT_FALSE(exists("new"));
}

// Then the reservation way is taken; here its rename is refused as well.
TEST_P(FileRenameByLink, FailsWhereHardLinksAreRefusedToo) {
    write("a.jpg", "A");
    seam.linkError = EPERM;
    seam.replacingError = EACCES;
    EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path("1.jpg")));
    EXPECT_EQ(read("a.jpg"), "A");
    EXPECT_FALSE(exists("1.jpg"));  // nor the reservation
    EXPECT_EQ(seam.reservations, 1);
}

TEST_P(FileRenameByLink, LeavesOnlyTheOldNameWhenItCannotBeRemoved) {
    write("a.jpg", "A");
    seam.refuseUnlinkOf = {"a.jpg"};
    EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path("1.jpg")));
    EXPECT_EQ(read("a.jpg"), "A");
    EXPECT_FALSE(exists("1.jpg"));
}

// The file is then under both names, and the rename is reported as failed: the file still has its
// old name.
TEST_P(FileRenameByLink, KeepsBothNamesWhenTheNewNameCannotBeRemovedEither) {
    write("a.jpg", "A");
    seam.refuseUnlinkOf = {"a.jpg", "1.jpg"};
    EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path("1.jpg")));
    EXPECT_EQ(read("a.jpg"), "A");
    EXPECT_EQ(inode("1.jpg"), inode("a.jpg"));
}

TEST_P(FileRenameByLink, LeavesAFileThatTookTheNewNameMeanwhile) {
    write("a.jpg", "A");
    write("other.jpg", "other program's");
    seam.refuseUnlinkOf = {"a.jpg"};
    seam.intruder = path("other.jpg");
    seam.intrudeOnto = path("1.jpg");
    EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path("1.jpg")));
    EXPECT_EQ(read("a.jpg"), "A");
    EXPECT_EQ(read("1.jpg"), "other program's");
}

TEST_P(FileRenameByLink, IsNotTakenForOtherFailures) {
    write("a.jpg", "A");
    for (int error : {EXDEV, EACCES, EEXIST, ENOENT}) {
        seam.renameError = error;
        seam.linkCalls = 0;
        EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path("1.jpg"))) << error;
        EXPECT_EQ(seam.linkCalls, 0) << error;
        EXPECT_FALSE(exists("1.jpg")) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(, FileRenameByLink, ::testing::Values(Calls::FlagRefused), callsName);

// Only where hard links are refused too: the new name reserved by an empty file of the rename's
// own, then the plain rename onto it.
using FileRenameByReservation = FileRename;

// EPERM is what FUSE answers for a file system without hard links, and what protected hard links
// answer for a file of another owner: then the file fails, as for any refusal.
TEST_P(FileRenameByReservation, TakesEpermForAnotherOwnersFileAsARefusal) {
    const uid_t me = 1000, other = 1001;
    const struct {
        uid_t user, owner;
        bool renamed;
    } cases[] = {{me, me, true}, {0, other, true}, {me, other, false}};
    for (const auto& c : cases) {
        write("a.jpg", "A");
        seam.user = c.user;
        seam.file.owner = c.owner;
        seam.reservations = 0;
        errno = 0;
        EXPECT_EQ(renameWithoutReplacing(path("a.jpg"), path("1.jpg")), c.renamed) << c.owner;
        EXPECT_EQ(seam.reservations, c.renamed ? 1 : 0) << c.owner;
        if (!c.renamed) {
            EXPECT_EQ(errno, EPERM);
        }
        EXPECT_EQ(read(c.renamed ? "1.jpg" : "a.jpg"), "A") << c.owner;
        EXPECT_EQ(exists("1.jpg"), c.renamed) << c.owner;
        unlink(path("1.jpg").c_str());
    }
}

TEST_P(FileRenameByReservation, IsTakenOnlyWhereHardLinksAreMissing) {
    const struct {
        int linkError;
        bool renamed;
    } cases[] = {{EPERM, true},   {ENOTSUP, true}, {EOPNOTSUPP, true}, {ENOSYS, true},
                 {EACCES, false}, {EIO, false},    {EXDEV, false},     {EMLINK, false}};
    for (const auto& c : cases) {
        write("a.jpg", "A");
        seam.linkError = c.linkError;
        seam.reservations = 0;
        EXPECT_EQ(renameWithoutReplacing(path("a.jpg"), path("1.jpg")), c.renamed) << c.linkError;
        EXPECT_EQ(seam.reservations, c.renamed ? 1 : 0) << c.linkError;
        EXPECT_EQ(read(c.renamed ? "1.jpg" : "a.jpg"), "A") << c.linkError;
        EXPECT_NE(exists("a.jpg"), c.renamed) << c.linkError;
        EXPECT_EQ(exists("1.jpg"), c.renamed) << c.linkError;
        unlink(path("1.jpg").c_str());
    }
}

// Another program that takes the reserved name, when the reservation has just been made or while
// the file system closes it: its file, its data or its second name is never replaced.
TEST_P(FileRenameByReservation, NeverReplacesAFileThatTakesTheReservedName) {
    const struct {
        const char* what;
        const char* intruder;
        bool links, onClose;
        const char* left;  // in 1.jpg afterwards
    } cases[] = {
        {"renames its file over it", "other.jpg", false, false, "other program's"},
        {"writes into it", "", false, false, "other program's"},
        {"renames its file over it on close", "other.jpg", false, true, "other program's"},
        {"writes into it on close", "", false, true, "other program's"},
        {"links it on close", "linked.jpg", true, true, ""},
    };
    for (const auto& c : cases) {
        write("a.jpg", "A");
        write("other.jpg", "other program's");
        seam.intruder = *c.intruder ? path(c.intruder) : "";
        seam.intruderLinks = c.links;
        seam.intrudeOnClose = c.onClose;
        seam.intrudeOnto = path("1.jpg");
        EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path("1.jpg"))) << c.what;
        EXPECT_EQ(read("a.jpg"), "A") << c.what;
        EXPECT_EQ(read("1.jpg"), c.left) << c.what;
        if (c.links) {
            EXPECT_EQ(inode("1.jpg"), inode(c.intruder)) << c.what;
        }
        ASSERT_EQ(unlink(path("1.jpg").c_str()), 0) << c.what;
        unlink(path("linked.jpg").c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(, FileRenameByReservation, ::testing::Values(Calls::LinksRefused),
                         callsName);

}  // namespace
}  // namespace brelquin
