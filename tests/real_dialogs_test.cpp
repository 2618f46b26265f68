// The window with Qt's own file dialogs, answered as a user answers them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "support/dialog_driver.h"

namespace brelquin::test {
namespace {

std::string utf8(const QString& s) {
    return s.toStdString();
}

class RealDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        folder = QDir(temp.path()).canonicalPath();
        window = std::make_unique<MainWindow>(state, dialogs);
        window->showCentred();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void makeFile(const QString& name) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << utf8(name);
    }
    void makeFolder(const QString& name) { ASSERT_TRUE(QDir(folder).mkpath(name)) << utf8(name); }

    void click(const char* name) {
        auto* button = window->findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Chooses `path` in the real folder dialog.
    void chooseFolderThroughDialog(const QString& path) {
        auto outcome = answerNextFileDialog(chooseFolder(path));
        click("按钮1");
        ASSERT_TRUE(outcome->closed);
    }

    Units& units() { return window->units(); }

    QTemporaryDir temp;
    QString folder;
    State state;
    QtDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

TEST_F(RealDialogsTest, FolderTypedIntoTheFolderDialogBecomesTheFolderText) {
    makeFolder(QStringLiteral("相片"));
    const QString chosen = folder + QStringLiteral("/相片");
    chooseFolderThroughDialog(chosen);
    EXPECT_EQ(state.folderText, utf8(chosen));
    EXPECT_EQ(units().编辑框1.text(), utf8(chosen));
}

TEST_F(RealDialogsTest, FilesTypedIntoTheOpenFileDialogBecomeTheCurrentFileList) {
    for (const char* name : {"a.jpg", "b.jpg", "相片3.jpg"}) makeFile(QString::fromUtf8(name));
    chooseFolderThroughDialog(folder);
    units().编辑框3.setText("jpg");
    auto outcome = answerNextFileDialog(chooseFiles(
        {QStringLiteral("b.jpg"), QStringLiteral("相片3.jpg"), QStringLiteral("a.jpg")}));
    click("按钮2");
    ASSERT_TRUE(outcome->closed);
    const std::string f = utf8(folder);
    EXPECT_EQ(state.currentFiles,
              TextList(std::vector<std::string>{f + "/b.jpg", f + "/相片3.jpg", f + "/a.jpg"}));
}

}  // namespace
}  // namespace brelquin::test
