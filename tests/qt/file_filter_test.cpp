// The program's filter text as Qt name filters, and what Qt's own open-file dialog lists with them.

#include "frontends/qt/file_dialog/file_filter.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "frontends/qt/qt_dialogs.h"
#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "support/test_text.h"

namespace brelquin {
namespace {

using test::utf8;

struct FilterCase {
    const char* filterText;
    std::vector<std::string> expected;
};

TEST(QtNameFilters, TurnsDescriptionPatternPairsIntoQtFilters) {
    const FilterCase cases[] = {
        {"jpg文件|*.jpg|", {"jpg文件 (*.[jJ][pP][gG])"}},
        // Completed with "||", trailing white space removed first.
        {"jpg文件|*.jpg", {"jpg文件 (*.[jJ][pP][gG])"}},
        {"jpg文件|*.jpg|  \t\r\n", {"jpg文件 (*.[jJ][pP][gG])"}},
        {"jpg文件|*.jpg||", {"jpg文件 (*.[jJ][pP][gG])"}},
        // No filter at all.
        {"", {}},
        {" \t ", {}},
        // Several pairs, and several patterns in one pair.
        {"图片|*.JPG;*.png|全部|*.*|", {"图片 (*.[jJ][pP][gG] *.[pP][nN][gG])", "全部 (*.*)"}},
        // The pairs end at the first empty part.
        {"a|*.a||b|*.b|", {"a (*.[aA])"}},
        {"a||b|*.b|", {}},
        // The empty extension lists every file to the dialog, which hides those with an extension
        // itself; one typed with its dot is used as it stands.
        {"文件|*.|", {"文件 (*)"}},
        {"文件|*.;*.jpg|", {"文件 (*)"}},
        {".jpg文件|*..jpg|", {".jpg文件 (*..[jJ][pP][gG])"}},
        // The second read's filter, built from the first one's: its "|" end the pairs early.
        {"jpg文件|*.jpg|文件|*.jpg文件|*.jpg||",
         {"jpg文件 (*.[jJ][pP][gG])", "文件 (*.[jJ][pP][gG]?\?)"}},
        // What Qt cannot carry in a pattern matches any one character (and the dialog's view
        // matches it exactly); what it can is kept, brackets escaped.
        {"相片文件|*.相片|", {"相片文件 (*.?\?)"}},
        {"j pg文件|*.j pg|", {"j pg文件 (*.[jJ]?[pP][gG])"}},
        {"x文件|*.(x)|", {"x文件 (*.?[xX]?)"}},
        {"x文件|*.[x]|", {"x文件 (*.[[][xX][]])"}},
        {"c文件|*.c++|", {"c文件 (*.[cC]++)"}},
        {"7z文件|*.7z~#_{}=|", {"7z文件 (*.7[zZ]~#_{}=)"}},
        {"r文件|*.r?1|", {"r文件 (*.[rR]?1)"}},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(utf8(qtNameFilters(c.filterText)), c.expected) << c.filterText;
}

TEST(QtNameFilters, MarkTheTypesOfFilesWithoutAnExtension) {
    const std::vector<NameFilter> filters = nameFilters("文件|*.;*.jpg|jpg文件|*.jpg|");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_TRUE(filters[0].withoutExtension);
    EXPECT_TRUE(filters[0].viewMatches);
    EXPECT_EQ(filters[0].patterns, QStringList{QStringLiteral("*.[jJ][pP][gG]")});
    EXPECT_FALSE(filters[1].withoutExtension);
    EXPECT_FALSE(filters[1].viewMatches);
}

// Where Qt's pattern lists more, the dialog's view matches the exact one.
TEST(QtNameFilters, KeepTheCharactersThatQtCannotCarryForTheView) {
    const struct {
        const char* filterText;
        bool viewMatches;
        QStringList patterns;
    } cases[] = {
        {"图片文件|*.图片|", true, {QStringLiteral("*.图片")}},
        {"j pg文件|*.j pg;*.(x)|", true, {QStringLiteral("*.[jJ] [pP][gG]"), "*.([xX])"}},
        {"x文件|*.[x]|", false, {QStringLiteral("*.[[][xX][]]")}},
    };
    for (const auto& c : cases) {
        const std::vector<NameFilter> filters = nameFilters(c.filterText);
        ASSERT_EQ(filters.size(), 1u) << c.filterText;
        EXPECT_FALSE(filters[0].withoutExtension) << c.filterText;
        EXPECT_EQ(filters[0].viewMatches, c.viewMatches) << c.filterText;
        EXPECT_EQ(filters[0].patterns, c.patterns) << c.filterText;
    }
}

TEST(HasNoExtension, NoDotAfterTheFirstCharacterOrADotAtTheEnd) {
    const struct {
        const char* name;
        bool without;
    } cases[] = {
        {"README", true}, {".bashrc", true}, {"说明", true},  {"a.", true},
        {"a.jpg", false}, {"a.b.c", false},  {".a.b", false}, {"..", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasNoExtension(QString::fromUtf8(c.name)), c.without) << c.name;
}

// Qt's own open-file dialog opened on a folder of sample files; returns what it lists.
class ListedByTheOpenFileDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"a.JPG", "b.jpg", "c.png", "d.jpeg", "e.相片", "f.j pg"})
            temp.makeFile(name);
    }

    struct Seen {
        QStringList names;
        QString fileType;  // the entry shown in the list of file types
    };

    Seen open(const std::string& filterText, int atLeast) {
        Seen seen;
        auto outcome = test::answerNextFileDialog([&](QFileDialog& dialog) {
            seen.names = test::shownNames(dialog, atLeast);
            if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                seen.fileType = types->currentText();
            test::cancel()(dialog);
        });
        QtDialogs().openFiles("t", filterText, 0, temp.utf8Path());
        EXPECT_TRUE(outcome->closed);
        return seen;
    }

    test::TempFolder temp;
};

TEST_F(ListedByTheOpenFileDialog, TheExtensionInEitherLetterCaseUnderItsPlainDescription) {
    const Seen seen = open("jpg文件|*.jpg|", 2);
    EXPECT_EQ(utf8(seen.names), (std::vector<std::string>{"a.JPG", "b.jpg"}));
    EXPECT_EQ(seen.fileType.toStdString(), "jpg文件");
}

// Qt reads "*." as "names ending in a dot"; the program's meaning is "no extension". Folders are
// listed whatever their names.
TEST_F(ListedByTheOpenFileDialog, TheFilesWithoutAnExtensionForTheEmptyExtension) {
    for (const char* name : {"README", "说明", "g.", "h.tar.gz"}) temp.makeFile(name);
    temp.makeFolder("子.d");
    const Seen seen = open("文件|*.|", 4);
    EXPECT_EQ(utf8(seen.names), (std::vector<std::string>{"README", "g.", "子.d", "说明"}));
    EXPECT_EQ(seen.fileType.toStdString(), "文件");
    // With another pattern beside it, its files too.
    EXPECT_EQ(utf8(open("文件|*.;*.png|", 5).names),
              (std::vector<std::string>{"README", "c.png", "g.", "子.d", "说明"}));
}

TEST_F(ListedByTheOpenFileDialog, EveryFileWithoutAFilter) {
    EXPECT_EQ(open("", 6).names.size(), 6);
}

// Only the files of the extension itself, not those whose extension Qt's pattern for it matches
// too ("*.??" for "*.图片"), as Windows lists them.
TEST_F(ListedByTheOpenFileDialog, FilesWhoseExtensionQtCannotCarryInAPattern) {
    for (const char* name : {"e.ab", "e.图像", "f.jxpg", "g.c++", "g.cxx", "h.(x)", "h.axb",
                             "i.[x]", "i.x", "j.图片", "j.图片.bak", "k.图片2"})
        temp.makeFile(name);
    const struct {
        const char* filterText;
        std::vector<std::string> listed;
    } cases[] = {
        {"相片文件|*.相片|", {"e.相片"}}, {"图片文件|*.图片|", {"j.图片"}},
        {"j pg文件|*.j pg|", {"f.j pg"}}, {"c++文件|*.c++|", {"g.c++"}},
        {"(x)文件|*.(x)|", {"h.(x)"}},    {"[x]文件|*.[x]|", {"i.[x]"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8(open(c.filterText, 1).names), c.listed) << c.filterText;
    // Also for a file type that the user chooses later in the dialog's list of types.
    QStringList before, after;
    auto outcome = test::answerNextFileDialog([&](QFileDialog& dialog) {
        before = test::shownNames(dialog, 2);
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // A click opens the list of types; Down and Return there pick the next one.
        QTest::mouseClick(types, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(types->view()->window()));
        QTest::keyClick(types->view(), Qt::Key_Down);
        QTest::keyClick(types->view(), Qt::Key_Return);
        ASSERT_EQ(types->currentIndex(), 1);
        after = test::shownNames(dialog, 1);
        test::cancel()(dialog);
    });
    QtDialogs().openFiles("t", "jpg文件|*.jpg|图片文件|*.图片|", 0, temp.utf8Path());
    EXPECT_TRUE(outcome->closed);
    EXPECT_EQ(utf8(before), (std::vector<std::string>{"a.JPG", "b.jpg"}));
    EXPECT_EQ(utf8(after), std::vector<std::string>{"j.图片"});
}

}  // namespace
}  // namespace brelquin
