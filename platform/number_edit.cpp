/*
 * Keeps a line edit to digits and minus signs while the user types, and rewrites its text as a
 * 32-bit whole number when the focus leaves. Key presses and input-method commits go through the
 * same character filter before QLineEdit gets them. The filter looks at single characters only, so
 * "1-2" can stand in the box until the rewrite on focus-out reads it as 1.
 */
#include "platform/number_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <cstdint>
#include <limits>

namespace brelquin {
namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAccepted(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'); }

}  // namespace

std::string wholeNumberText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    std::int64_t magnitude = 0;
    // Capped at 2147483648 in each step, so no number of digits overflows; that is one above the
    // maximum because the minimum needs it. "99999999999" gives 2147483647, with a minus
    // -2147483648.
    for (; i < text.size() && isDigit(text[i]); ++i)
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[i] - '0'), max + 1);
    const std::int64_t value = negative ? std::max(-magnitude, min) : std::min(magnitude, max);
    // Zero and text with no number at its start, such as "-" or "abc", both give the empty string.
    return value == 0 ? std::string() : std::to_string(value);
}

QString acceptedTyping(const QString& typed) {
    QString kept;
    for (QChar c : typed)
        if (isAccepted(c)) kept += c;
    return kept;
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Editing keys and shortcuts carry no printable text; they work as usual.
    const bool printable = !typed.isEmpty() && typed.front().isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!printable) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString kept = acceptedTyping(typed);
    if (kept.isEmpty()) {
        event->accept();
        return;
    }
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&filtered);
}

void NumberEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString kept = acceptedTyping(event->commitString());
    // Holds too while a composition is still open and commits nothing, so that event passes on as
    // it came.
    if (kept == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    const std::string rewritten = wholeNumberText(text().toStdString());
    // Skipped when the text already fits, since setText clears the undo history and moves the
    // cursor.
    if (text().toStdString() != rewritten) setText(QString::fromStdString(rewritten));
    QLineEdit::focusOutEvent(event);
}

}  // namespace brelquin
