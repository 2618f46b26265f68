#pragma once
// A one-line edit box over QLineEdit (the start-number box is one too).

#include "core/units.h"

class QLineEdit;

namespace brelquin {

class QtLineBox : public EditBox {
  public:
    explicit QtLineBox(QLineEdit* box) : box_(box) {}

    std::string text() const override;
    void setText(std::string_view text) override;
    void append(std::string_view more) override;
    void setTextColour(Colour colour) override;

  private:
    QLineEdit* box_;
};

}  // namespace brelquin
