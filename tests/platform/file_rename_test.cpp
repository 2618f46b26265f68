// The no-replace rename against real files, with the system calls as they are and with a file
// system that refuses the no-replace flag, so that the link-and-unlink way is taken.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>

#include "platform/file_rename.h"

namespace brelquin {
namespace {

const RenameSystemCalls kSystem = systemRenameCalls();

// What the stand-in calls were asked, and how they are to answer.
struct Seam {
    int renameCalls = 0;
    int linkCalls = 0;
    int renameError = EINVAL;  // the no-replace rename always fails with this
    int linkError = 0;         // when not 0, link fails with this
    std::string failUnlinkOf;  // unlink of this path fails with EBUSY
} seam;

int refusingRename(const char*, const char*) {
    ++seam.renameCalls;
    errno = seam.renameError;
    return -1;
}
int countedLink(const char* from, const char* to) {
    ++seam.linkCalls;
    if (seam.linkError != 0) {
        errno = seam.linkError;
        return -1;
    }
    return kSystem.link(from, to);
}
int failingUnlink(const char* path) {
    if (path == seam.failUnlinkOf) {
        errno = EBUSY;
        return -1;
    }
    return kSystem.unlink(path);
}

enum class Calls { System, FlagRefused };

class FileRename : public ::testing::TestWithParam<Calls> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("相片"));
        seam = Seam{};
        if (GetParam() == Calls::FlagRefused)
            previous = replaceRenameCalls({refusingRename, countedLink, failingUnlink});
    }
    void TearDown() override {
        if (previous) replaceRenameCalls(*previous);
    }

    std::string path(const QString& name) const { return dir.filePath(name).toStdString(); }
    void write(const QString& name, const QByteArray& content) const {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The content, or nullopt when there is no such file.
    std::optional<QByteArray> read(const QString& name) const {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    }
    bool exists(const QString& name) const {
        struct stat info;
        return lstat(path(name).c_str(), &info) == 0;
    }
    ino_t inode(const QString& name) const {
        struct stat info {};
        lstat(path(name).c_str(), &info);
        return info.st_ino;
    }

    QTemporaryDir dir;
    std::optional<RenameSystemCalls> previous;
};

TEST_P(FileRename, MovesTheSameFileToAFreeName) {
    write("相片/照片 a.jpg", "A");
    const ino_t before = inode("相片/照片 a.jpg");
    EXPECT_TRUE(renameWithoutReplacing(path("相片/照片 a.jpg"), path("相片/1.jpg")));
    EXPECT_FALSE(exists("相片/照片 a.jpg"));
    EXPECT_EQ(read("相片/1.jpg"), "A");
    EXPECT_EQ(inode("相片/1.jpg"), before);  // renamed, not copied
    if (GetParam() == Calls::FlagRefused) {
        EXPECT_EQ(seam.renameCalls, 1);
        EXPECT_EQ(seam.linkCalls, 1);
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
    ASSERT_TRUE(QDir(dir.path()).mkpath("empty"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("full"));
    write("full/inner.txt", "inner");
    for (const char* folder : {"empty", "full"}) {
        EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path(folder))) << folder;
        EXPECT_EQ(read("a.jpg"), "A") << folder;
        EXPECT_TRUE(QFileInfo(dir.filePath(folder)).isDir()) << folder;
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
    if (GetParam() == Calls::FlagRefused) {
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

INSTANTIATE_TEST_SUITE_P(, FileRename, ::testing::Values(Calls::System, Calls::FlagRefused),
                         [](const auto& info) {
                             return info.param == Calls::System ? "SystemCalls" : "FlagRefused";
                         });

// Only on the link-and-unlink way.
using FileRenameByLink = FileRename;

TEST_P(FileRenameByLink, FailsForAFolderThatCannotBeLinked) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("old"));
    EXPECT_FALSE(renameWithoutReplacing(path("old"), path("new")));
    EXPECT_TRUE(QFileInfo(dir.filePath("old")).isDir());
    EXPECT_FALSE(exists("new"));
}

TEST_P(FileRenameByLink, FailsWhereHardLinksAreRefusedToo) {
    write("a.jpg", "A");
    seam.linkError = EPERM;
    EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path("1.jpg")));
    EXPECT_EQ(read("a.jpg"), "A");
    EXPECT_FALSE(exists("1.jpg"));
}

TEST_P(FileRenameByLink, LeavesOnlyTheOldNameWhenItCannotBeRemoved) {
    write("a.jpg", "A");
    seam.failUnlinkOf = path("a.jpg");
    EXPECT_FALSE(renameWithoutReplacing(path("a.jpg"), path("1.jpg")));
    EXPECT_EQ(read("a.jpg"), "A");
    EXPECT_FALSE(exists("1.jpg"));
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

INSTANTIATE_TEST_SUITE_P(, FileRenameByLink, ::testing::Values(Calls::FlagRefused),
                         [](const auto&) { return "FlagRefused"; });

}  // namespace
}  // namespace brelquin
