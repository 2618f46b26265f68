#include "frontends/qt/number_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "core/number_input.h"

namespace brelquin {

QString acceptedTyping(const QString& typed) {
    QString kept;
    for (QChar c : typed)
        if (acceptedInNumberBox(c.unicode())) kept += c;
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
    if (kept == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    // The box's own context menu does not take the focus from it for good.
    if (event->reason() != Qt::PopupFocusReason) {
        const std::string rewritten = wholeNumberText(text().toStdString());
        if (text().toStdString() != rewritten) setText(QString::fromStdString(rewritten));
    }
    QLineEdit::focusOutEvent(event);
}

}  // namespace brelquin
