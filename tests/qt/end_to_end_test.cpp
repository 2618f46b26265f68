// The whole workflow on real files: the four buttons in order, Qt's own dialogs and message box
// answered as a user answers them, then the files on disk and what the window shows.

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_dialogs.h"
#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "support/test_text.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

class EndToEnd : public RealDialogsWindowTest {
  protected:
    void SetUp() override {
        temp.makeFolder("相片");
        RealDialogsWindowTest::SetUp();
    }

    std::string at(const QString& name) const { return (folder + "/" + name).toStdString(); }
    // Each file holds its first name.
    void makeFile(const QString& name) const { temp.makeFile(utf8("相片/" + name), utf8(name)); }
    QStringList onDisk() const { return qtTexts(temp.onDisk("相片")); }
    // The pass's box answered, with the log as it stood while the box was open.
    std::shared_ptr<const SeenBox> answerCompletionBox() {
        return answerNextMessageBox([this] { logAtBox = units().日志框.text(); });
    }

    void chooseFolderInDialog() {
        auto answered = answerNextFileDialog(chooseFolder(folder));
        click("按钮1");
        ASSERT_TRUE(answered->closed);
    }
    void pickExtensionInList(const char* extension) {
        auto* list = unit<QListWidget>("列表框1");
        const QList<QListWidgetItem*> items = list->findItems(extension, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.front()).center());
    }
    void pickFilesInDialog(const QStringList& names) {
        auto answered = answerNextFileDialog(chooseFiles(names));
        click("按钮2");
        ASSERT_TRUE(answered->closed);
    }
    void typeStartNumber(const QString& digits) {
        auto* box = unit<QLineEdit>("编辑框5");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, digits);
    }

    TempFolder temp;
    const QString folder = QString::fromStdString(temp.utf8Path("相片"));
    std::string logAtBox;
};

TEST_F(EndToEnd, RenumbersThePickedFilesAndLeavesAnUnpickedOneAlone) {
    for (const char* name : {"a.jpg", "b.jpg", "3.jpg", "2.jpg", "旅行.jpg", "说明.txt"})
        makeFile(QString::fromUtf8(name));
    std::string log;

    // Step one: the folder and the extension.
    chooseFolderInDialog();
    EXPECT_EQ(units().编辑框1.text(), folder.toStdString());
    pickExtensionInList("jpg");
    EXPECT_EQ(units().编辑框3.text(), "jpg");

    // Step two: a.jpg, b.jpg and 3.jpg are picked in this order; 2.jpg is not.
    pickFilesInDialog({"a.jpg", "b.jpg", "3.jpg"});
    EXPECT_EQ(units().编辑框2.text(),
              at("a.jpg") + "\r\n" + at("b.jpg") + "\r\n" + at("3.jpg") + "\r\n");
    EXPECT_EQ(units().编辑框3.text(), "jpg文件|*.jpg|");
    EXPECT_EQ(unit<QLabel>("标签2")->text(), "3个文件");
    EXPECT_EQ(unit<QLabel>("标签4")->text(), ".jpg");
    log += "读取完成！\r\n";
    EXPECT_EQ(units().日志框.text(), log);
    EXPECT_EQ(focusInWindow(), "编辑框2") << "the focus left with the disabled read button";

    // Step three: the preview from the start number 1.
    click("按钮3");
    EXPECT_EQ(units().编辑框4.text(),
              at("1.jpg") + "\r\n" + at("2.jpg") + "\r\n" + at("3.jpg") + "\r\n");
    log += "共计指定3个文件\r\n无需更改的文件共计1个\r\n需要更改的文件共计2个\r\n";
    EXPECT_EQ(units().日志框.text(), log);
    EXPECT_FALSE(enabled("按钮3"));
    ASSERT_TRUE(enabled("按钮4"));
    EXPECT_EQ(focusInWindow(), "编辑框4") << "not on to the start button";

    // The pass: b.jpg cannot take the name of the unpicked 2.jpg.
    auto box = answerCompletionBox();
    click("按钮4");
    ASSERT_TRUE(box->closed);
    EXPECT_EQ(box->text, "整理完成！");
    EXPECT_EQ(box->title, "文件整理");
    EXPECT_EQ(box->icon, QMessageBox::NoIcon);
    EXPECT_EQ(box->buttons, 1);
    log += "\r\n错误：文件" + at("b.jpg") + "重命名为" + at("2.jpg") + "时出现错误。\r\n";
    EXPECT_EQ(logAtBox, log);
    log += "\r\n整理完成！\r\n";
    EXPECT_EQ(units().日志框.text(), log);
    EXPECT_EQ(onDisk(), QStringList({"1.jpg=a.jpg", "2.jpg=2.jpg", "3.jpg=3.jpg", "b.jpg=b.jpg",
                                     "旅行.jpg=旅行.jpg", "说明.txt=说明.txt"}));
    EXPECT_EQ(units().编辑框3.text(), "");
    EXPECT_FALSE(enabled("按钮4"));
    EXPECT_EQ(focusInWindow(), "日志框");
    EXPECT_EQ(units().编辑框4.text(),
              at("1.jpg") + "\r\n" + at("2.jpg") + "\r\n" + at("3.jpg") + "\r\n");

    // A second run over Chinese names, the extension typed, from the start number 5.
    chooseFolderInDialog();
    QTest::keyClicks(unit<QLineEdit>("编辑框3"), "jpg");
    pickFilesInDialog({"旅行.jpg", "b.jpg"});
    EXPECT_EQ(units().编辑框2.text(), at("旅行.jpg") + "\r\n" + at("b.jpg") + "\r\n");
    typeStartNumber("5");
    click("按钮3");
    EXPECT_EQ(units().编辑框4.text(), at("5.jpg") + "\r\n" + at("6.jpg") + "\r\n");
    box = answerCompletionBox();
    click("按钮4");
    ASSERT_TRUE(box->closed);
    log += "读取完成！\r\n共计指定2个文件\r\n\r\n整理完成！\r\n";
    EXPECT_EQ(units().日志框.text(), log);
    EXPECT_EQ(onDisk(), QStringList({"1.jpg=a.jpg", "2.jpg=2.jpg", "3.jpg=3.jpg", "5.jpg=旅行.jpg",
                                     "6.jpg=b.jpg", "说明.txt=说明.txt"}));
    EXPECT_EQ(units().编辑框3.text(), "");
    EXPECT_FALSE(enabled("按钮4"));
}

// Names as bytes, for names that are not valid UTF-8.
void makeRawFile(const std::string& path, const std::string& content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0) << path;
    EXPECT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    ::close(fd);
}

// Removes the files by their bytes at the end of the scope: the temporary folder's own removal goes
// by Qt's decoded names, which do not name them, and would leave them and itself behind.
struct RawFilesRemoved {
    std::string folder;
    ~RawFilesRemoved() {
        DIR* dir = opendir(folder.c_str());
        if (!dir) return;
        std::vector<std::string> names;
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        closedir(dir);
        for (const std::string& name : names) ::unlink((folder + "/" + name).c_str());
    }
};

// "name=content" of every file in the folder, the names as bytes, sorted.
std::vector<std::string> rawOnDisk(const std::string& folder) {
    std::vector<std::string> result;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return result;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::ifstream file(folder + "/" + name, std::ios::binary);
        result.push_back(name + "=" + std::string(std::istreambuf_iterator<char>(file), {}));
    }
    closedir(dir);
    std::sort(result.begin(), result.end());
    return result;
}

// Qt shows "x\xff.jpg" as "x\uFFFD.jpg", which is also the name of another file here; its list
// then holds one line for both. Neither file is renamed for that line: its rename gets its error
// line. The boxes show the line as the dialog showed it, with nothing hidden in it that would cut
// what a screen reader reads. (A name that is not UTF-8 and has no such namesake is not listed by
// Qt's dialog at all.)
TEST_F(EndToEnd, ANameThatStandsForSeveralFilesRenamesNoneOfThem) {
    const std::string f = folder.toStdString();
    const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD
    const RawFilesRemoved removed{f};
    makeRawFile(f + "/x\xFF.jpg", "x, not UTF-8");
    makeRawFile(f + "/x" + replacement + ".jpg", "x, its namesake");
    makeRawFile(f + "/a.jpg", "a");

    chooseFolderInDialog();
    pickExtensionInList("jpg");
    const QString shown = QStringLiteral("x\uFFFD.jpg");
    auto answered = answerNextFileDialog(pickInList({shown, QStringLiteral("a.jpg")}));
    click("按钮2");
    ASSERT_TRUE(answered->closed);
    ASSERT_EQ(entryCount(state.currentFiles), 2);
    click("按钮3");
    EXPECT_EQ(units().编辑框4.text(), at("1.jpg") + "\r\n" + at("2.jpg") + "\r\n");
    auto box = answerCompletionBox();
    click("按钮4");
    ASSERT_TRUE(box->closed);

    EXPECT_EQ(rawOnDisk(f),
              (std::vector<std::string>{"2.jpg=a", "x" + replacement + ".jpg=x, its namesake",
                                        "x\xFF.jpg=x, not UTF-8"}));
    const std::string log = units().日志框.text();
    EXPECT_NE(log.find("错误：文件" + at(shown) + "重命名为" + at("1.jpg") + "时出现错误。"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("重命名为" + at("2.jpg") + "时"), std::string::npos) << log;
    EXPECT_EQ(units().编辑框2.text(), at(shown) + "\r\n" + at("a.jpg") + "\r\n");
    // What a screen reader hears of each box: all of it, up to its last line.
    const struct {
        const char* box;
        std::string last;
    } heardToTheEnd[] = {
        {"编辑框2", at("a.jpg")}, {"编辑框4", at("2.jpg")}, {"日志框", "整理完成！"}};
    for (const auto& c : heardToTheEnd) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromUtf8(c.box));
        ASSERT_NE(widget, nullptr) << c.box;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(accessible && accessible->textInterface()) << c.box;
        const QString heard =
            accessible->textInterface()->text(0, accessible->textInterface()->characterCount());
        EXPECT_FALSE(std::any_of(heard.cbegin(), heard.cend(), [](QChar c) {
            return c.category() == QChar::Other_Control && c != QLatin1Char('\n') &&
                   c != QLatin1Char('\r');
        })) << c.box;
        EXPECT_TRUE(heard.contains(QString::fromStdString(c.last))) << c.box;
    }
}

// The folder "b\xff" shows as "b\uFFFD", which is also the name of another folder here: Qt's dialog
// opens the one whose name it shows, and its a.jpg comes back as a path that could be either
// folder's. Neither a.jpg is renamed for it: its rename gets its error line.
TEST_F(EndToEnd, AFileInAFolderShownAlikeWithAnotherRenamesNeither) {
    const std::string f = folder.toStdString();
    const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD
    for (const std::string& name : {std::string("b\xFF"), "b" + replacement})
        ASSERT_EQ(::mkdir((f + "/" + name).c_str(), 0755), 0);
    makeRawFile(f + "/b\xFF/a.jpg", "a, not UTF-8 folder");
    makeRawFile(f + "/b" + replacement + "/a.jpg", "a, its namesake's");
    const QString shownFolder = folder + QStringLiteral("/b\uFFFD");

    auto chosen = answerNextFileDialog(chooseFolder(shownFolder));
    click("按钮1");
    ASSERT_TRUE(chosen->closed);
    pickExtensionInList("jpg");
    auto picked = answerNextFileDialog(pickInList({QStringLiteral("a.jpg")}));
    click("按钮2");
    ASSERT_TRUE(picked->closed);
    ASSERT_EQ(entryCount(state.currentFiles), 1);
    const std::string shownFile = (shownFolder + QStringLiteral("/a.jpg")).toStdString();
    EXPECT_EQ(units().编辑框2.text(), shownFile + "\r\n");
    click("按钮3");
    auto box = answerCompletionBox();
    click("按钮4");
    ASSERT_TRUE(box->closed);

    EXPECT_EQ(rawOnDisk(f + "/b\xFF"), std::vector<std::string>{"a.jpg=a, not UTF-8 folder"});
    EXPECT_EQ(rawOnDisk(f + "/b" + replacement),
              std::vector<std::string>{"a.jpg=a, its namesake's"});
    const std::string log = units().日志框.text();
    EXPECT_NE(log.find("错误：文件" + shownFile + "重命名为"), std::string::npos) << log;
}

}  // namespace
}  // namespace brelquin::test
