// Paths as Qt returns them, found again among the folder's entries by their bytes.

#include "frontends/qt/file_dialog/folder_entries.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_rename.h"
#include "support/temp_folder.h"

namespace brelquin {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD as UTF-8

class FolderEntriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = temp.utf8Path();
        ASSERT_FALSE(folder.empty());
        for (const std::string& name :
             {std::string("y\xFE.jpg"), std::string("x\xFF.jpg"), "x" + kReplacement + ".jpg",
              std::string("z\xFA.jpg"), std::string("z\xFB.jpg"), std::string("a.jpg"),
              std::string("相片.jpg")}) {
            const int fd = ::open((folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            ASSERT_GE(fd, 0) << name;
            ::close(fd);
        }
        ASSERT_EQ(::mkdir((folder + "/d").c_str(), 0755), 0);
        ASSERT_EQ(::symlink("d", (folder + "/link").c_str()), 0);
    }
    // By the names' bytes: QTemporaryDir removes by Qt's decoded names, which do not name them.
    void TearDown() override {
        for (const char* name : {"y\xFE.jpg", "x\xFF.jpg", "z\xFA.jpg", "z\xFB.jpg"})
            ::unlink((folder + "/" + name).c_str());
    }
    // The path as Qt gives it for these bytes.
    QString shown(const std::string& name) const { return shownText(folder + "/" + name); }

    // Removed by the bytes of its entries: Qt cannot name those that are not UTF-8.
    test::TempFolder temp;
    std::string folder;
};

TEST_F(FolderEntriesTest, FindsEachPathAsTheBytesOfTheOneEntryThatShowsSo) {
    using Match = FolderEntries::Match;
    const struct {
        std::string name;  // bytes, shown as Qt shows them
        Match match;
        std::string bytes;  // of the found name, for an exact match
        bool folder;
    } cases[] = {
        {"y\xFE.jpg", Match::Exact, "y\xFE.jpg", false},
        {"a.jpg", Match::Exact, "a.jpg", false},
        {"相片.jpg", Match::Exact, "相片.jpg", false},
        {"d", Match::Exact, "d", true},
        {"link", Match::Exact, "link", true},
        // Shown alike: "x\xff.jpg" and its namesake, two names that are both not UTF-8.
        {"x\xFF.jpg", Match::Several, "", false},
        {"z\xFA.jpg", Match::Several, "", false},
        {"gone.jpg", Match::None, "", false},
    };
    FolderEntries entries;
    for (const auto& c : cases) {
        const FolderEntries::Found found = entries.find(shown(c.name));
        const PickedFile pick = pickedFile(found);
        // The short way for listed files, which skips the folder where nothing was lost, agrees.
        EXPECT_EQ(FolderEntries().pickOf(shown(c.name)), pick) << c.name;
        EXPECT_EQ(found.match, c.match) << c.name;
        EXPECT_EQ(found.folder, c.folder) << c.name;
        EXPECT_EQ(pick.renamable, c.match != Match::Several) << c.name;
        if (c.match == Match::Exact) {
            EXPECT_EQ(found.path, folder + "/" + c.bytes);
        } else if (c.match == Match::None) {
            EXPECT_EQ(found.path, folder + "/" + c.name);
        } else {
            EXPECT_EQ(pick.path, shown(c.name).toStdString()) << c.name;
        }
    }
    EXPECT_EQ(entries.find(QStringLiteral("/no/such/folder/a.jpg")).match, Match::None);
}

// Qt decodes the folders on the way as it decodes the name: "b\xff" shows as "b\uFFFD", which is
// also the name of another folder here, and "c\xfe" as "c\uFFFD", which is no other's.
TEST_F(FolderEntriesTest, FindsEachFolderOnTheWayByItsBytesToo) {
    using Match = FolderEntries::Match;
    for (const std::string& name :
         {std::string("b\xFF"), "b" + kReplacement, std::string("c\xFE"), std::string("c\xFE/子")})
        ASSERT_EQ(::mkdir((folder + "/" + name).c_str(), 0755), 0) << name;
    for (const std::string& name : {std::string("b\xFF/a.jpg"), "b" + kReplacement + "/a.jpg",
                                    std::string("c\xFE/a.jpg"), std::string("c\xFE/子/a.jpg")}) {
        const int fd = ::open((folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0) << name;
        ::close(fd);
    }
    const struct {
        std::string name;  // bytes, shown as Qt shows them
        Match match;
        std::string visible;  // the picked path
    } cases[] = {
        // Either folder's a.jpg comes back as the same path, which names neither.
        {"b\xFF/a.jpg", Match::Several, "b" + kReplacement + "/a.jpg"},
        {"b" + kReplacement + "/a.jpg", Match::Several, "b" + kReplacement + "/a.jpg"},
        {"c\xFE/a.jpg", Match::Exact, "c\xFE/a.jpg"},
        {"c\xFE/子/a.jpg", Match::Exact, "c\xFE/子/a.jpg"},
        // Gone: as far as it was found.
        {"c\xFE/gone.jpg", Match::None, "c\xFE/gone.jpg"},
        {"d\xFD/a.jpg", Match::None, "d" + kReplacement + "/a.jpg"},
    };
    for (const auto& c : cases) {
        const FolderEntries::Found found = FolderEntries().find(shown(c.name));
        const PickedFile pick = pickedFile(found);
        const qsizetype slash = shown(c.name).lastIndexOf(QLatin1Char('/'));
        // A file picked in Qt's list, by its folder and its name.
        EXPECT_EQ(FolderEntries().pickOf(shown(c.name).left(slash), shown(c.name).mid(slash + 1)),
                  pick)
            << c.name;
        EXPECT_EQ(found.match, c.match) << c.name;
        EXPECT_FALSE(found.folder) << c.name;
        EXPECT_EQ(pick.path, folder + "/" + c.visible) << c.name;
        EXPECT_EQ(pick.renamable, c.match != Match::Several) << c.name;
        // Only the one path that names a file renames one.
        EXPECT_EQ(renameWithoutReplacing(found.path, folder + "/1.jpg"), c.match == Match::Exact)
            << c.name;
        if (c.match == Match::Exact) {
            EXPECT_TRUE(renameWithoutReplacing(folder + "/1.jpg", found.path));
        }
    }
    struct stat info;
    EXPECT_EQ(::lstat((folder + "/b\xFF/a.jpg").c_str(), &info), 0);
    EXPECT_EQ(::lstat((folder + "/b" + kReplacement + "/a.jpg").c_str(), &info), 0);
}

// What stands for several files reads as the path Qt showed and renames none of them.
TEST_F(FolderEntriesTest, APathForSeveralFilesNamesNone) {
    const FolderEntries::Found found = FolderEntries().find(shown("x\xFF.jpg"));
    ASSERT_EQ(found.match, FolderEntries::Match::Several);
    std::string visible = found.path;
    std::erase(visible, '\0');
    EXPECT_EQ(visible, folder + "/x" + kReplacement + ".jpg");
    EXPECT_FALSE(renameWithoutReplacing(found.path, folder + "/1.jpg"));
    struct stat info;
    EXPECT_NE(::lstat((folder + "/1.jpg").c_str(), &info), 0);
    EXPECT_EQ(::lstat((folder + "/x" + kReplacement + ".jpg").c_str(), &info), 0);
    EXPECT_EQ(::lstat((folder + "/x\xFF.jpg").c_str(), &info), 0);
}

}  // namespace
}  // namespace brelquin
