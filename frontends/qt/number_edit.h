#pragma once
// A one-line box for whole numbers: typed characters other than "0"-"9" and "-" are dropped (also
// when they come from an input method); pasted text is not filtered; on losing the focus the text
// is rewritten as the number it reads.

#include <QLineEdit>

namespace brelquin {

// The typed text without the characters that the box refuses.
QString acceptedTyping(const QString& typed);

class NumberEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace brelquin
