#include "platform/edit_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace brelquin {
namespace {

// The widget breaks lines at "\n" only; a "\r" in front of it is not shown.
QString shown(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

}  // namespace

std::string EditBox::text() const { return line_ ? line_->text().toStdString() : text_; }

void EditBox::setText(std::string_view text) {
    if (line_) {
        line_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return;
    }
    text_.assign(text);
    lines_->setPlainText(shown(text));
}

void EditBox::append(std::string_view more) {
    if (line_) {
        line_->setText(line_->text() + QString::fromUtf8(more.data(), static_cast<qsizetype>(more.size())));
        return;
    }
    if (more.empty()) return;
    text_.append(more);
    QTextCursor cursor(lines_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    cursor.insertText(shown(more));
    cursor.endEditBlock();
}

void EditBox::setTextColour(Colour colour) {
    QWidget* w = widget();
    QPalette palette = w->palette();
    palette.setColor(QPalette::Text, toQColor(colour));
    w->setPalette(palette);
    w->repaint();
}

QWidget* EditBox::widget() const {
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(lines_);
}

}  // namespace brelquin
