/*
 * Keeps a text in the widget alone while that can return it exactly, and otherwise also in
 * `exact_`, which text() then prefers. Once set, `exact_` grows with each append until the next
 * setText() decides anew.
 */
#include "frontends/qt/lines_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QUtf8StringView>

#include "frontends/qt/conversions.h"
#include "frontends/qt/paragraph_blocks.h"

namespace brelquin {
namespace {

// Whether the widget gives `text` back exactly: valid UTF-8, every line break "\r\n", and no
// U+2028 or U+2029, which stand for the line breaks in the widget.
bool givenBackExactly(std::string_view text) {
    if (!QUtf8StringView(text).isValidUtf8()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "a\r\nb" passes; "a\rb" fails here and "a\nb" on the next check, since both would read
        // back with "\r\n".
        if (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
        if (c == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
        if (text.compare(i, 3, "\u2028") == 0 || text.compare(i, 3, "\u2029") == 0) return false;
    }
    return true;
}

}  // namespace

std::string QtLinesBox::text() const {
    if (exact_) return *exact_;
    // The raw text keeps the two separators, and no-break spaces, that toPlainText() would
    // replace.
    QString shown = box_->document()->toRawText();
    shown.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    shown.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return shown.toUtf8().toStdString();
}

void QtLinesBox::setText(std::string_view text) {
    exact_.reset();
    if (!givenBackExactly(text)) exact_.emplace(text);
    linesInLastParagraph_ = 0;
    box_->setPlainText(paragraphBlocks(text, linesInLastParagraph_));
}

void QtLinesBox::append(std::string_view more) {
    if (more.empty()) return;
    // This comes before the insertion: text() reads the widget, which would otherwise already hold
    // `more` and give it twice.
    if (exact_)
        exact_->append(more);
    else if (!givenBackExactly(more))
        exact_ = text() + std::string(more);
    QTextCursor cursor(box_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    cursor.insertText(paragraphBlocks(more, linesInLastParagraph_));
    cursor.endEditBlock();
}

void QtLinesBox::setTextColour(Colour colour) {
    setRoleColour(box_, QPalette::Text, colour);
    box_->repaint();
}

}  // namespace brelquin
