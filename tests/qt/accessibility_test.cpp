// What a screen reader learns of the window: a name for every box and for the list, the buttons'
// captions, and the lines of the several-line boxes one by one.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

using ScreenReader = WindowTest;

QAccessibleInterface* accessible(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    EXPECT_NE(a, nullptr) << w->objectName().toStdString();
    return a;
}

TEST_F(ScreenReader, HearsARoleNameForEachBoxAndTheCaptionOfEachButton) {
    const struct {
        const char* unit;
        const char* name;
        QAccessible::Role role;
    } expected[] = {
        {"编辑框1", "文件夹", QAccessible::EditableText},
        {"编辑框3", "扩展名", QAccessible::EditableText},
        {"列表框1", "扩展名列表", QAccessible::List},
        {"编辑框2", "文件列表", QAccessible::EditableText},
        {"编辑框5", "起始编号", QAccessible::EditableText},
        {"编辑框4", "预览", QAccessible::EditableText},
        {"日志框", "日志", QAccessible::EditableText},
        {"按钮1", "选择", QAccessible::Button},
        {"按钮2", "读取文件列表", QAccessible::Button},
        {"按钮3", "预处理", QAccessible::Button},
        {"按钮4", "开始整理", QAccessible::Button},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.unit);
        QAccessibleInterface* a = accessible(unit(e.unit));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(e.name));
        EXPECT_EQ(a->role(), e.role);
    }
}

// The lines of a box as a screen reader walks them, by the line at each offset.
std::vector<std::string> linesByBoundary(QAccessibleTextInterface* text) {
    std::vector<std::string> lines;
    int offset = 0;
    while (offset <= text->characterCount()) {
        int start = -1, end = -1;
        lines.push_back(
            text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).toStdString());
        if (start != offset) break;  // a line that does not begin where the last one ended
        offset = end + 1;            // past the line break
    }
    return lines;
}

// The box keeps several lines in one paragraph of its document; each of them is still a line.
TEST_F(ScreenReader, WalksTheLinesOfASeveralLineBoxOneByOne) {
    std::vector<std::string> expected;
    std::string text;
    for (int i = 0; i < 40; ++i) {
        const std::string line = i % 9 == 4 ? "" : "第" + std::to_string(i) + "行";
        text += line + "\r\n";
        expected.push_back(line);
    }
    expected.push_back("");  // after the last line break
    units().日志框.setText(text);
    units().日志框.append("末行\r\n");
    expected.back() = "末行";
    expected.push_back("");

    QAccessibleInterface* a = accessible(unit("日志框"));
    ASSERT_NE(a, nullptr);
    QAccessibleTextInterface* lines = a->textInterface();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(linesByBoundary(lines), expected);
}

}  // namespace
}  // namespace brelquin::test
