// Several-line boxes with many lines: what the actions read back and what the widget shows, when
// the lines are set at once or appended in pieces.

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

// The lines as the widget lays them out, top to bottom (lines here are short enough not to wrap).
QStringList shownLines(QPlainTextEdit* box) {
    QStringList lines;
    QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block);  // lays the block out
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            QString text = block.text().mid(line.textStart(), line.textLength());
            if (text.endsWith(QChar::LineSeparator)) text.chop(1);
            lines << text;
        }
    }
    return lines;
}

// The most lines that one paragraph of the widget holds.
int longestParagraph(QPlainTextEdit* box) {
    int most = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        most = std::max<int>(most, block.text().count(QChar::LineSeparator) + 1);
    return most;
}

struct Filling {
    const char* what;
    std::vector<int> pieces;  // lines per setText (the first) and per append (the others)
    friend void PrintTo(const Filling& f, std::ostream* os) { *os << f.what; }
};

class ManyLines : public WindowTest, public ::testing::WithParamInterface<Filling> {};

TEST_P(ManyLines, ReadBackExactlyAndShownOneLineEach) {
    EditBox& box = units().日志框;
    auto* widget = unit<QPlainTextEdit>("日志框");
    std::string all;
    QStringList expected;
    int number = 0;
    for (std::size_t p = 0; p < GetParam().pieces.size(); ++p) {
        std::string piece;
        for (int i = 0; i < GetParam().pieces[p]; ++i, ++number) {
            // Empty lines among them: a line break that follows another one.
            const std::string line = number % 7 == 3 ? "" : "第" + std::to_string(number) + "行";
            piece += line + "\r\n";
            expected << QString::fromStdString(line);
        }
        if (p == 0)
            box.setText(piece);
        else
            box.append(piece);
        all += piece;
    }
    expected << "";  // the empty line after the last break

    EXPECT_EQ(box.text(), all);
    QString plain = QString::fromStdString(all);
    plain.replace("\r\n", "\n");
    EXPECT_EQ(widget->toPlainText(), plain);
    EXPECT_EQ(shownLines(widget), expected);
    // Short paragraphs: an append lays out only a few lines again, however long the box is.
    EXPECT_LE(longestParagraph(widget), 16);
}

INSTANTIATE_TEST_SUITE_P(
    Fillings, ManyLines,
    ::testing::Values(Filling{"set at once", {100}}, Filling{"one line at a time", {0, 1, 1, 1}},
                      Filling{"line by line past several paragraphs", std::vector<int>(60, 1)},
                      Filling{"pieces across paragraph ends", {15, 1, 17, 31, 0, 16, 2}},
                      Filling{"set after appends", {0, 40, 3}}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// Texts that the widget cannot give back as they were (it shows any line break as one, and
// U+FFFD for bytes that are not UTF-8) read back exactly all the same, set or appended, and also
// once a plain text has had one of them appended.
TEST_F(WindowTest, TextsThatTheWidgetCannotHoldReadBackExactly) {
    const std::string odd[] = {"a\nb\r\n",
                               "a\rb\r\n",
                               "a\r\n\n",
                               "\nstart",
                               "end\r",
                               "y\xFE.jpg\r\n",
                               "\xE4\xBD",
                               "line\xE2\x80\xA8sep\r\n",
                               "para\xE2\x80\xA9sep",
                               "nbsp\xC2\xA0"
                               "a\r\n"};
    EditBox& box = units().编辑框4;
    for (const std::string& text : odd) {
        box.setText(text);
        EXPECT_EQ(box.text(), text);
        box.setText("第1行\r\n");
        box.append(text);
        box.append("完\r\n");
        EXPECT_EQ(box.text(), "第1行\r\n" + text + "完\r\n");
    }
}

// A line continued by the next append stays one line, also right at the end of a paragraph.
TEST_F(WindowTest, AnAppendWithoutLineBreakContinuesTheLastLine) {
    EditBox& box = units().编辑框2;
    std::string text;
    for (int i = 0; i < 15; ++i) text += "x\r\n";
    box.setText(text);
    box.append("错误：文件");
    box.append("a重命名为b\r\n");
    box.append("完");
    EXPECT_EQ(box.text(), text + "错误：文件a重命名为b\r\n完");
    const QStringList lines = shownLines(unit<QPlainTextEdit>("编辑框2"));
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[15], QString::fromUtf8("错误：文件a重命名为b"));
    EXPECT_EQ(lines[16], QString::fromUtf8("完"));
}

}  // namespace
}  // namespace brelquin::test
