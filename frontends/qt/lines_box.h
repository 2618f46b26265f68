#pragma once
// A several-line, read-only edit box over QPlainTextEdit. Its text reads back exactly as it was
// set, lines separated by "\r\n", which the widget cannot hold; the widget shows the same lines.
// The text is read back from the widget where that gives it exactly, so that a box of 100,000
// paths does not hold them a second time; only a text that the widget cannot give back (lone line
// breaks, bytes that are not UTF-8, line or paragraph separators of its own) is kept beside it.

#include <optional>
#include <string>

#include "core/units.h"

class QPlainTextEdit;

namespace brelquin {

class QtLinesBox : public EditBox {
  public:
    explicit QtLinesBox(QPlainTextEdit* box) : box_(box) {}

    std::string text() const override;
    void setText(std::string_view text) override;
    void append(std::string_view more) override;
    void setTextColour(Colour colour) override;

  private:
    QPlainTextEdit* box_;
    std::optional<std::string> exact_;  // the text, where the widget does not give it back

    int linesInLastParagraph_ = 0;  // line breaks in the widget's last paragraph
};

}  // namespace brelquin
