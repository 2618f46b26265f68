// The rename pass on 按钮4 over real files: the log text, the boxes, 编辑框3 and 按钮4 afterwards,
// the progress indicator, and the files on disk.

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "action_fixture.h"
#include "platform/file_rename.h"
#include "support/rename_pass_fixture.h"

namespace brelquin::test {
namespace {

using Names = std::vector<std::string>;

std::string errorLine(const std::string& from, const std::string& to) {
    return "\r\n错误：文件" + from + "重命名为" + to + "时出现错误。\r\n";
}
const MessageBoxCall kNothingBox{"未处理任何文件", std::nullopt};

using RenamePass = RenamePassWith<ActionTest>;

TEST_F(RenamePass, RenamesTheWorkedExampleAndReportsTheClash) {
    for (const char* name : {"相片/a.jpg", "相片/b.jpg", "相片/3.jpg", "相片/2.jpg"}) write(name);
    const Names current{path("相片/a.jpg"), path("相片/b.jpg"), path("相片/3.jpg")};
    const Names next{path("相片/1.jpg"), path("相片/2.jpg"), path("相片/3.jpg")};
    runPass(TextList(current), TextList(next));

    EXPECT_EQ(units().日志框.text(),
              kEarlierLog + errorLine(current[1], next[1]) + kCompletionLine);
    EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kCompletionBox});
    expectPassEnded();
    EXPECT_EQ(temp.onDisk("相片"), (Names{"1.jpg=相片/a.jpg", "2.jpg=相片/2.jpg",
                                          "3.jpg=相片/3.jpg", "b.jpg=相片/b.jpg"}));
    // The lists keep the paths the files had before.
    EXPECT_EQ(state.currentFiles, TextList(current));
    EXPECT_EQ(state.newNames, TextList(next));
}

// Pairs as names in the folder; one attempt each, strictly in list order.
struct PassCase {
    const char* what;
    Names files;                                             // on disk before
    std::vector<std::pair<std::string, std::string>> pairs;  // current name, new name
    std::vector<int> failing;                                // 0-based positions with an error line
    Names after;                                             // "name=content" afterwards
};

TEST_F(RenamePass, TriesEachPairOnceInListOrder) {
    const PassCase cases[] = {
        {"chain: the first new name is a later file's current name",
         {"x", "y"},
         {{"x", "y"}, {"y", "z"}},
         {0},
         {"x=x", "z=y"}},
        {"a later file takes an earlier file's former name",
         {"x", "y"},
         {{"x", "w"}, {"y", "x"}},
         {},
         {"w=x", "x=y"}},
        {"swap", {"s", "t"}, {{"s", "t"}, {"t", "s"}}, {0, 1}, {"s=s", "t=t"}},
        {"every file is gone", {}, {{"p", "1"}, {"q", "2"}}, {0, 1}, {}},
        {"two files for one new name", {"m", "n"}, {{"m", "1"}, {"n", "1"}}, {1}, {"1=m", "n=n"}},
        {"unchanged entries",
         {"1", "文件"},
         {{"1", "1"}, {"文件", "文件"}},
         {},
         {"1=1", "文件=文件"}},
    };
    int caseNumber = 0;
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = std::to_string(++caseNumber);
        temp.makeFolder(folder);
        for (const std::string& name : c.files) temp.makeFile(folder + "/" + name, name);
        Names current, next;
        for (const auto& [from, to] : c.pairs) {
            current.push_back(path(folder + "/" + from));
            next.push_back(path(folder + "/" + to));
        }
        std::string expectedLog = kEarlierLog;
        for (int i : c.failing) expectedLog += errorLine(current[i], next[i]);
        expectedLog += kCompletionLine;

        runPass(TextList(current), TextList(next));

        EXPECT_EQ(units().日志框.text(), expectedLog);
        EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kCompletionBox});
        expectPassEnded();
        EXPECT_EQ(temp.onDisk(folder), c.after);
    }
}

TEST_F(RenamePass, ShowsAnAbsentEntryAsNothing) {
    runPass(TextList(std::vector<MaybeText>{std::nullopt}),
            TextList(std::vector<MaybeText>{std::nullopt}));
    EXPECT_EQ(units().日志框.text(), kEarlierLog + errorLine("", "") + kCompletionLine);
    EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kCompletionBox});
    expectPassEnded();
}

TEST_F(RenamePass, ReportsAnEmptyListInABoxOnly) {
    runPass(TextList(), TextList());
    EXPECT_EQ(units().日志框.text(), kEarlierLog);
    EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kNothingBox});
    EXPECT_TRUE(dialogs.progressRuns.empty());
    expectPassEnded();
}

// Lists of different lengths come from different reads; pairing them would move files by names
// worked out for other files, and a shorter current-file list has no entry for the last positions.
TEST_F(RenamePass, RenamesNothingWhenTheListsDoNotPairUp) {
    write("相片/a.jpg");
    write("相片/b.jpg");
    const TextList one(Names{path("相片/a.jpg")});
    const TextList two(Names{path("相片/b.jpg"), path("相片/a.jpg")});
    const TextList twoNew(Names{path("相片/1.jpg"), path("相片/2.jpg")});
    for (const auto& [current, next] :
         {std::pair{one, twoNew}, std::pair{two, TextList(Names{path("相片/1.jpg")})}}) {
        runPass(current, next);
        EXPECT_EQ(units().日志框.text(), kEarlierLog);
        EXPECT_EQ(dialogs.messageBoxes, std::vector<MessageBoxCall>{kNothingBox});
        expectPassEnded();
        EXPECT_EQ(temp.onDisk("相片"), (Names{"a.jpg=相片/a.jpg", "b.jpg=相片/b.jpg"}));
    }
    EXPECT_TRUE(dialogs.progressRuns.empty());
}

TEST_F(RenamePass, WritesTheErrorLinesBeforeAndTheCompletionLineAfterTheBox) {
    std::vector<std::string> logAtBox;
    dialogs.whileMessageBoxOpen = [&] { logAtBox.push_back(units().日志框.text()); };
    runPass(TextList(Names{path("gone")}), TextList(Names{path("1")}));
    EXPECT_EQ(logAtBox, Names{kEarlierLog + errorLine(path("gone"), path("1"))});
    EXPECT_EQ(units().日志框.text(), logAtBox.front() + kCompletionLine);
    expectPassEnded();
}

// One indicator for the whole pass, a step per pair, each before its rename, named by the file.
TEST_F(RenamePass, GivesTheProgressIndicatorEachFileBeforeItsRename) {
    write("相片/a.jpg");
    write("相片/b.jpg");
    const Names current{path("相片/a.jpg"), path("相片/b.jpg")};
    runPass(TextList(current), TextList(Names{path("相片/1.jpg"), path("相片/2.jpg")}));
    ASSERT_EQ(dialogs.progressRuns.size(), 1u);
    const ProgressRun& run = dialogs.progressRuns.front();
    EXPECT_EQ(run.title, "文件整理");
    EXPECT_EQ(run.total, 2);
    EXPECT_EQ(run.steps,
              (std::vector<std::pair<long long, std::string>>{{1, current[0]}, {2, current[1]}}));
    EXPECT_EQ(temp.onDisk("相片"), (Names{"1.jpg=相片/a.jpg", "2.jpg=相片/b.jpg"}));
}

// Names that hold characters that break a line (Windows names can hold NEL, U+2028 and U+2029 too):
// the boxes and the log show each file on its one line, with the breaks as visible stand-ins, while
// the lists and the renames keep the exact bytes.
TEST_F(RenamePass, EachFileKeepsToItsOneLineInTheBoxesAndTheLog) {
    temp.makeFolder("相\u2029片");
    write("相\u2029片/a\u2028b.jpg");
    write("相\u2029片/c\u0085.jpg");
    const Names picked{path("相\u2029片/a\u2028b.jpg"), path("相\u2029片/c\u0085.jpg"),
                       path("相\u2029片/gone\r\n.jpg")};
    dialogs.folderAnswers = {path("相\u2029片")};
    click("按钮1");
    EXPECT_EQ(units().编辑框1.text(), path("相\u00B6片"));
    units().编辑框3.setText("jpg");
    dialogs.openFilesAnswers = {picked};
    click("按钮2");
    EXPECT_EQ(units().标签2.caption(), "3个文件");
    EXPECT_EQ(units().编辑框2.text(),
              lines({path("相\u00B6片/a\u21B5b.jpg"), path("相\u00B6片/c\u2424.jpg"),
                     path("相\u00B6片/gone\u240D\u240A.jpg")}));
    click("按钮3");
    EXPECT_EQ(units().编辑框4.text(), lines({path("相\u00B6片/1.jpg"), path("相\u00B6片/2.jpg"),
                                             path("相\u00B6片/3.jpg")}));
    units().日志框.setText("");
    click("按钮4");

    EXPECT_EQ(units().日志框.text(), "\r\n错误：文件" + path("相\u00B6片/gone\u240D\u240A.jpg") +
                                         "重命名为" + path("相\u00B6片/3.jpg") +
                                         "时出现错误。\r\n" + kCompletionLine);
    EXPECT_EQ(state.folderText, path("相\u2029片"));
    EXPECT_EQ(entries(state.currentFiles), picked);
    EXPECT_EQ(temp.onDisk("相\u2029片"),
              (Names{"1.jpg=相\u2029片/a\u2028b.jpg", "2.jpg=相\u2029片/c\u0085.jpg"}));
}

// A pick that the dialog could not tie to one file (two entries shown alike) is listed and
// numbered as the dialog showed it, but its rename is not tried, even where a file has that path:
// it may be the namesake, not the file the user saw. A later read's picks are judged afresh.
TEST_F(RenamePass, LeavesAPickThatIsNotRenamableUnderItsName) {
    struct Round {
        const char* folder;
        bool bRenamable;
        Names after;
    };
    for (const Round& round :
         {Round{"一", false, {"1.jpg=一/a.jpg", "3.jpg=一/c.jpg", "b.jpg=一/b.jpg"}},
          Round{"二", true, {"1.jpg=二/a.jpg", "2.jpg=二/b.jpg", "3.jpg=二/c.jpg"}}}) {
        SCOPED_TRACE(round.bRenamable ? "every pick renamable" : "b.jpg not renamable");
        const std::string folder = round.folder;
        temp.makeFolder(folder);
        for (const char* name : {"/a.jpg", "/b.jpg", "/c.jpg"}) write(folder + name);
        const Names picked{path(folder + "/a.jpg"), path(folder + "/b.jpg"),
                           path(folder + "/c.jpg")};
        dialogs.folderAnswers = {path(folder)};
        click("按钮1");
        units().编辑框3.setText("jpg");
        dialogs.openFilesAnswers = {
            std::vector<PickedFile>{{picked[0]}, {picked[1], round.bRenamable}, {picked[2]}}};
        click("按钮2");
        EXPECT_EQ(units().编辑框2.text(), lines(picked));
        units().编辑框5.setText("1");
        click("按钮3");
        units().日志框.setText("");
        click("按钮4");
        const std::string failed =
            round.bRenamable ? "" : errorLine(picked[1], path(folder + "/2.jpg"));
        EXPECT_EQ(units().日志框.text(), failed + kCompletionLine);
        EXPECT_EQ(temp.onDisk(folder), round.after);
    }
}

#ifndef _WIN32
// A file system without the no-replace rename whose links are refused with EPERM: the pass asks it
// once whether it makes links (here it does, so the picked files fail), not once per file.
int linksAsked = 0;
const RenameSystemCalls kSystem = systemRenameCalls();
int refusedFlag(int, const char*, int, const char*) {
    errno = EINVAL;
    return -1;
}
int linkRefusedForPickedFiles(int fromFolder, const char* from, int toFolder, const char* to) {
    if (std::string(from).ends_with("a.jpg") || std::string(from).ends_with("b.jpg")) {
        errno = EPERM;
        return -1;
    }
    ++linksAsked;
    return kSystem.link(fromFolder, from, toFolder, to);
}

TEST_F(RenamePass, AsksTheFileSystemOnceAPassWhetherItMakesLinks) {
    write("相片/a.jpg");
    write("相片/b.jpg");
    RenameSystemCalls calls = kSystem;
    calls.renameNoReplace = refusedFlag;
    calls.link = linkRefusedForPickedFiles;
    const RenameSystemCalls previous = replaceRenameCalls(calls);
    const Names current{path("相片/a.jpg"), path("相片/b.jpg")};
    const Names next{path("相片/1.jpg"), path("相片/2.jpg")};
    for (int pass = 1; pass <= 2; ++pass) {
        runPass(TextList(current), TextList(next));
        EXPECT_EQ(linksAsked, pass);
    }
    replaceRenameCalls(previous);
    EXPECT_EQ(units().日志框.text(), kEarlierLog + errorLine(current[0], next[0]) +
                                         errorLine(current[1], next[1]) + kCompletionLine);
    EXPECT_EQ(temp.onDisk("相片"), (Names{"a.jpg=相片/a.jpg", "b.jpg=相片/b.jpg"}));
}
#endif

TEST_F(RenamePass, RunsOnlyWhileTheStartButtonIsEnabled) {
    write("相片/a.jpg");
    state.currentFiles = TextList(Names{path("相片/a.jpg")});
    state.newNames = TextList(Names{path("相片/1.jpg")});
    ASSERT_FALSE(enabled("按钮4"));  // as at start
    click("按钮4");
    EXPECT_TRUE(dialogs.messageBoxes.empty());
    EXPECT_EQ(temp.onDisk("相片"), Names{"a.jpg=相片/a.jpg"});
}

}  // namespace
}  // namespace brelquin::test
