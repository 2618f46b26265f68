// The pass renames in the folder that the read listed and nowhere else: another folder put at its
// path during the pass, or between the read and the pass, never gets a file renamed, and the log
// names every picked file that was not renamed. The pass is paused at one of its steps (the
// progress indicator's) while another program swaps the folders; every file is checked by content.

#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "action_fixture.h"
#include "support/rename_pass_fixture.h"

namespace brelquin::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr int kFiles = 6;

std::string errorLine(const std::string& from, const std::string& to) {
    return "\r\n错误：文件" + from + "重命名为" + to + "时出现错误。\r\n";
}

// "f1.jpg=c/f1.jpg" … : the files of a folder before the pass, each holding its own first path.
Names untouched(const std::string& folder) {
    Names files;
    for (int k = 1; k <= kFiles; ++k)
        files.push_back("f" + std::to_string(k) + ".jpg=" + folder + "/f" + std::to_string(k) +
                        ".jpg");
    return files;
}

// The same files under their numbers, in the order onDisk() lists them.
Names renamed(const std::string& folder) {
    Names files;
    for (int k = 1; k <= kFiles; ++k)
        files.push_back(std::to_string(k) + ".jpg=" + folder + "/f" + std::to_string(k) + ".jpg");
    return files;
}

// Two folders of the same names, c and other, under the given names.
class PickedFolder : public RenamePassWith<ActionTest> {
  protected:
    void makeFolders(const std::string& c, const std::string& other) const {
        for (const std::string& folder : {c, other})
            for (int k = 1; k <= kFiles; ++k) write(folder + "/f" + std::to_string(k) + ".jpg");
    }

    // 按钮1 to 按钮3 as the user clicks them, picking every file of the folder.
    void readAndPreview(const std::string& folder) {
        dialogs.folders = {path(folder)};
        Names picks;
        for (int k = 1; k <= kFiles; ++k)
            picks.push_back(path(folder + "/f" + std::to_string(k) + ".jpg"));
        dialogs.fileChoices = {picks};
        click("按钮1");
        units().编辑框3.setText("jpg");
        click("按钮2");
        click("按钮3");
        units().日志框.setText("");
    }

    // Moves `c` to `moved`, and puts `other` at its path by a rename or a symbolic link. False when
    // the system refused to move `c`.
    bool swap(const std::string& c, const std::string& moved, const std::string& other,
              bool byLink) const {
        std::error_code error;
        fs::rename(temp.path() / c, temp.path() / moved, error);
        if (error) return false;
        if (byLink)
            fs::create_directory_symlink(temp.path() / other, temp.path() / c);
        else
            fs::rename(temp.path() / other, temp.path() / c);
        return true;
    }
};

// On Linux the folder may be moved: the pass goes on in it, wherever it went.
#ifndef _WIN32
TEST_F(PickedFolder, RenamesOnlyInTheFolderThatTheReadListedWhenAnotherTakesItsPath) {
    const struct {
        const char* what;
        bool byLink;
        long long atStep;  // 0: between the read and the pass
    } cases[] = {
        {"renamed in its place mid-pass", false, kFiles / 2},
        {"linked in its place mid-pass", true, kFiles / 2},
        {"renamed in its place before the pass", false, 0},
        {"linked in its place before the pass", true, 0},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string n = std::to_string(++round);
        const std::string picked = "c" + n, moved = "moved" + n, other = "other" + n;
        makeFolders(picked, other);
        readAndPreview(picked);
        if (c.atStep == 0) {
            ASSERT_TRUE(swap(picked, moved, other, c.byLink));
        }
        dialogs.atProgressStep = [&](long long step) {
            if (step == c.atStep) {
                ASSERT_TRUE(swap(picked, moved, other, c.byLink));
            }
        };
        click("按钮4");
        dialogs.atProgressStep = [](long long) {};

        EXPECT_EQ(temp.onDisk(moved), renamed(picked));
        EXPECT_EQ(temp.onDisk(picked), untouched(other));
        EXPECT_EQ(units().日志框.text(), kCompletionLine);
    }
}
#endif

// On Windows no program may move the folder while it is held: neither the program's own calls nor
// another program (cmd's move); the pass renames every file in place.
#ifdef _WIN32
bool movedByCmd(const fs::path& from, const fs::path& to) {
    std::wstring command =
        L"cmd /c move \"" + from.native() + L"\" \"" + to.native() + L"\" >NUL 2>NUL";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process))
        return false;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return !fs::exists(from);
}

TEST_F(PickedFolder, CannotBeMovedByAnyProgramFromTheReadToTheEndOfThePass) {
    makeFolders("c", "other");
    readAndPreview("c");
    const fs::path c = temp.path() / "c", moved = temp.path() / "c.moved";
    bool movedByItself = true, movedByAnother = true;
    dialogs.atProgressStep = [&](long long step) {
        if (step != kFiles / 2) return;
        movedByItself = MoveFileExW(c.c_str(), moved.c_str(), 0) != 0;
        movedByAnother = movedByCmd(c, moved);
    };
    click("按钮4");

    EXPECT_FALSE(movedByItself);
    EXPECT_FALSE(movedByAnother);
    EXPECT_EQ(temp.onDisk("c"), renamed("c"));
    EXPECT_EQ(temp.onDisk("other"), untouched("other"));
    EXPECT_EQ(units().日志框.text(), kCompletionLine);
    // The pass over, the folder is the user's again.
    EXPECT_TRUE(movedByCmd(c, moved));
}

// Whether the pass renamed or found nothing to rename, the box that says so leaves it free.
TEST_F(PickedFolder, IsTheUsersAgainWhileTheBoxAfterThePassWaits) {
    const struct {
        const char* what;
        Names next;
        const char* box;
    } cases[] = {
        {"renamed", {"c/1.jpg", "c/2.jpg"}, "整理完成！"},
        {"lists of different lengths", {"c/1.jpg"}, "未处理任何文件"},
    };
    makeFolders("c", "other");
    const fs::path c = temp.path() / "c", moved = temp.path() / "c.moved";
    for (const auto& pass : cases) {
        SCOPED_TRACE(pass.what);
        Names next;
        for (const std::string& name : pass.next) next.push_back(path(name));
        bool movedMeanwhile = false;
        dialogs.whileMessageBoxOpen = [&] { movedMeanwhile = movedByCmd(c, moved); };
        runPass(TextList(Names{path("c/f1.jpg"), path("c/f2.jpg")}), TextList(next));
        ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
        EXPECT_EQ(dialogs.messageBoxes[0].text, pass.box);
        ASSERT_TRUE(movedMeanwhile);
        fs::rename(moved, c);
    }
}

TEST_F(PickedFolder, IsNotHeldWhileTheOpenFileDialogOfTheNextReadIsOpen) {
    makeFolders("c", "other");
    readAndPreview("c");
    const fs::path c = temp.path() / "c", moved = temp.path() / "c.moved";
    bool movedMeanwhile = false;
    dialogs.whileOpenFileDialogOpen = [&] { movedMeanwhile = movedByCmd(c, moved); };
    dialogs.folders = {path("other")};
    dialogs.fileChoices = {{}};
    click("按钮1");
    click("按钮2");
    EXPECT_TRUE(movedMeanwhile);
}
#endif

TEST_F(PickedFolder, FailsEveryPairThatDoesNotLieInIt) {
    makeFolders("c", "other");
    // New names of another folder, as from a preview of another read.
    const Names current{path("c/f1.jpg"), path("c/f2.jpg")};
    const Names next{path("other/1.jpg"), path("c/2.jpg")};
    runPass(TextList(current), TextList(next));

    EXPECT_EQ(units().日志框.text(),
              kEarlierLog + errorLine(current[0], next[0]) + kCompletionLine);
    EXPECT_EQ(temp.content("c/2.jpg"), "c/f2.jpg");
    EXPECT_EQ(temp.content("c/f1.jpg"), "c/f1.jpg");
    EXPECT_EQ(temp.onDisk("other"), untouched("other"));
}

}  // namespace
}  // namespace brelquin::test
