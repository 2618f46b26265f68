#pragma once
// A several-line, read-only edit box over QPlainTextEdit. Its text reads back exactly as it was
// set, lines separated by "\r\n", which the widget cannot hold; the widget shows the same lines.

#include <string>

#include "core/units.h"

class QPlainTextEdit;

namespace brelquin {

class LinesBox : public EditBox {
  public:
    explicit LinesBox(QPlainTextEdit* box) : box_(box) {}

    std::string text() const override { return text_; }
    void setText(std::string_view text) override;
    void append(std::string_view more) override;
    void setTextColour(Colour colour) override;

  private:
    QPlainTextEdit* box_;
    std::string text_;              // the text as set
    int linesInLastParagraph_ = 0;  // line breaks in the widget's last paragraph
};

}  // namespace brelquin
