#include "platform/edit_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace brelquin {
namespace {

// Qt's document builds one paragraph (block) at a time, at a cost that grows with the document, so
// a box of many lines holds a paragraph for every few lines, the lines inside it broken by the line
// separator U+2028. The widget shows the same lines, and its plain text has "\n" for both breaks.
// The paragraphs stay short, so that an append lays out no more than a few lines again.
constexpr int kLinesPerBlock = 16;

// The text as the widget holds it: "\r\n" (or a lone "\r" or "\n", which the widget also breaks
// at) is one line break. `linesInLastBlock` counts the breaks of the paragraph that the text
// continues, and is left counting those of its last paragraph.
QString shown(std::string_view text, int& linesInLastBlock) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QChar* const begin = s.data();
    const QChar* const end = begin + s.size();
    QChar* kept = begin;
    for (const QChar* c = begin; c != end; ++c) {
        if (*c == u'\r' && c + 1 != end && c[1] == u'\n') continue;
        if (*c == u'\r' || *c == u'\n') {
            const bool newBlock = ++linesInLastBlock == kLinesPerBlock;
            if (newBlock) linesInLastBlock = 0;
            *kept++ = newBlock ? QChar(u'\n') : QChar(QChar::LineSeparator);
        } else {
            if (*c == QChar::ParagraphSeparator) linesInLastBlock = 0;
            *kept++ = *c;
        }
    }
    s.truncate(kept - begin);
    return s;
}

}  // namespace

std::string EditBox::text() const {
    return line_ ? line_->text().toStdString() : text_;
}

void EditBox::setText(std::string_view text) {
    if (line_) {
        line_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return;
    }
    text_.assign(text);
    linesInLastBlock_ = 0;
    lines_->setPlainText(shown(text, linesInLastBlock_));
}

void EditBox::append(std::string_view more) {
    if (line_) {
        line_->setText(line_->text() +
                       QString::fromUtf8(more.data(), static_cast<qsizetype>(more.size())));
        return;
    }
    if (more.empty()) return;
    text_.append(more);
    QTextCursor cursor(lines_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    cursor.insertText(shown(more, linesInLastBlock_));
    cursor.endEditBlock();
}

void EditBox::setTextColour(Colour colour) {
    setRoleColour(widget(), QPalette::Text, colour);
    widget()->repaint();
}

QWidget* EditBox::widget() const {
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(lines_);
}

}  // namespace brelquin
