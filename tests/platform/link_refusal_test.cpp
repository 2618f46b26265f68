// A hard link refused with EPERM, where the no-replace rename is refused too: is it the file
// system that makes no links (FAT or exFAT through FUSE: the rename goes on by a reservation), or a
// refusal of this one file on a file system that makes them (protected hard links, decided by a
// FUSE server's own credentials: the file fails)? The rename asks the file system once per folder
// and pass. Its answers come from stand-in calls here; the files are real.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_rename.h"
#include "support/temp_folder.h"

namespace brelquin {
namespace {

const RenameSystemCalls kSystem = systemRenameCalls();

// How the stand-in file system answers links, and what it was asked.
struct FileSystem {
    bool makesLinks = true;            // false: every link fails with EPERM
    std::vector<std::string> refused;  // last names whose link fails with EPERM all the same
    int takenTimes = 0;                // so many links of other files fail with EEXIST first
    int otherError = 0;                // when not 0, links of other files fail with it
    uid_t user = geteuid();
    int probeUnlinkRefusals = 0;  // so many unlinks of the rename's own asking name fail first
    int refusedLinks = 0, otherLinks = 0;
} fileSystem;

std::string lastName(const char* path) {
    const std::string text(path);
    return text.substr(text.rfind('/') + 1);
}

int refusedFlag(int, const char*, int, const char*) {
    errno = EINVAL;
    return -1;
}
int standInLink(int fromFolder, const char* from, int toFolder, const char* to) {
    FileSystem& fs = fileSystem;
    const bool refused =
        std::find(fs.refused.begin(), fs.refused.end(), lastName(from)) != fs.refused.end();
    ++(refused ? fs.refusedLinks : fs.otherLinks);
    errno = !fs.makesLinks || refused ? EPERM : fs.takenTimes-- > 0 ? EEXIST : fs.otherError;
    if (errno != 0) return -1;
    return kSystem.link(fromFolder, from, toFolder, to);
}
int standInUnlink(int folder, const char* name) {
    if (lastName(name).starts_with(".brelquin-link-test-") &&
        fileSystem.probeUnlinkRefusals-- > 0) {
        errno = EBUSY;
        return -1;
    }
    return kSystem.unlink(folder, name);
}
uid_t standInUser() {
    return fileSystem.user;
}

class LinkRefusal : public ::testing::Test {
  protected:
    void SetUp() override {
        fileSystem = FileSystem{};
        RenameSystemCalls calls = kSystem;
        calls.renameNoReplace = refusedFlag;
        calls.link = standInLink;
        calls.unlink = standInUnlink;
        calls.effectiveUser = standInUser;
        previous = replaceRenameCalls(calls);
    }
    void TearDown() override { replaceRenameCalls(previous); }

    std::string path(const std::string& name) const { return temp.utf8Path(name); }

    test::TempFolder temp;
    RenameSystemCalls previous{};
};

TEST_F(LinkRefusal, FailsTheFileWhereTheFileSystemMakesLinks) {
    const struct {
        const char* what;
        void (*arrange)(FileSystem&);
        bool renamed;
        int asked;  // links of a file of the rename's own
    } cases[] = {
        {"links made, this file's refused", [](FileSystem&) {}, false, 1},
        {"links made, the asking name's unlink refused once",
         [](FileSystem& fs) { fs.probeUnlinkRefusals = 1; }, false, 1},
        {"no links at all", [](FileSystem& fs) { fs.makesLinks = false; }, true, 1},
        {"links not supported", [](FileSystem& fs) { fs.otherError = ENOTSUP; }, true, 1},
        {"the first name to ask with taken", [](FileSystem& fs) { fs.takenTimes = 1; }, false, 2},
        {"every name to ask with taken", [](FileSystem& fs) { fs.takenTimes = 100; }, false, 4},
        {"no answer", [](FileSystem& fs) { fs.otherError = EIO; }, false, 1},
        // Refused for another owner's file: protected hard links, as before; nothing is asked.
        {"another owner's file",
         [](FileSystem& fs) {
             fs.makesLinks = false;
             fs.user = geteuid() + 1;
         },
         false, 0},
    };
    for (const auto& c : cases) {
        temp.makeFile("相片/a.jpg", "A");
        fileSystem = FileSystem{};
        fileSystem.refused = {"a.jpg"};
        c.arrange(fileSystem);
        errno = 0;
        EXPECT_EQ(renameWithoutReplacing(path("相片/a.jpg"), path("相片/1.jpg")), c.renamed)
            << c.what;
        if (!c.renamed) {
            EXPECT_EQ(errno, EPERM) << c.what;
        }
        EXPECT_EQ(fileSystem.refusedLinks, 1) << c.what;
        EXPECT_EQ(fileSystem.otherLinks, c.asked) << c.what;
        // Neither a reservation nor a name that the asking made is left.
        EXPECT_EQ(temp.onDisk("相片"), std::vector<std::string>{c.renamed ? "1.jpg=A" : "a.jpg=A"})
            << c.what;
        std::remove(path(c.renamed ? "相片/1.jpg" : "相片/a.jpg").c_str());
    }
}

// Three files in each of two folders: one question for each folder while a batch lives, one for
// each file without.
TEST_F(LinkRefusal, AsksEachFolderOnceABatch) {
    const std::vector<std::string> names{"a.jpg", "b.jpg", "c.jpg"};
    for (const bool makesLinks : {true, false}) {
        for (const bool inABatch : {true, false}) {
            for (const char* folder : {"相片", "其他"})
                for (const std::string& name : names) temp.makeFile(folder + ("/" + name), name);
            fileSystem = FileSystem{};
            fileSystem.makesLinks = makesLinks;
            fileSystem.refused = names;
            {
                std::optional<RenameBatch> batch;
                if (inABatch) batch.emplace();
                for (const char* folder : {"相片", "其他"})
                    for (std::size_t i = 0; i < names.size(); ++i)
                        EXPECT_EQ(renameWithoutReplacing(
                                      path(folder + ("/" + names[i])),
                                      path(folder + ("/" + std::to_string(i + 1) + ".jpg"))),
                                  !makesLinks);
            }
            EXPECT_EQ(fileSystem.otherLinks, inABatch ? 2 : 6) << makesLinks << inABatch;
            const std::vector<std::string> expected =
                makesLinks ? std::vector<std::string>{"a.jpg=a.jpg", "b.jpg=b.jpg", "c.jpg=c.jpg"}
                           : std::vector<std::string>{"1.jpg=a.jpg", "2.jpg=b.jpg", "3.jpg=c.jpg"};
            for (const char* folder : {"相片", "其他"}) {
                EXPECT_EQ(temp.onDisk(folder), expected) << folder << makesLinks << inABatch;
                for (const std::string& entry : temp.names(folder))
                    std::remove(path(folder + ("/" + entry)).c_str());
            }
        }
    }
    // The answers go with the batch: the next one asks again.
    temp.makeFile("相片/a.jpg", "a.jpg");
    fileSystem = FileSystem{};
    fileSystem.refused = {"a.jpg"};
    const RenameBatch next;
    EXPECT_FALSE(renameWithoutReplacing(path("相片/a.jpg"), path("相片/1.jpg")));
    EXPECT_EQ(fileSystem.otherLinks, 1);
}

}  // namespace
}  // namespace brelquin
