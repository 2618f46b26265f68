#pragma once
// An edit box as the actions see it: one line (QLineEdit) or several lines, read-only
// (QPlainTextEdit). The text of a several-line box reads back exactly as it was set, its lines
// separated by "\r\n"; the widget shows the same lines.

#include <string>
#include <string_view>

#include "platform/colour.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace brelquin {

class EditBox {
public:
    explicit EditBox(QLineEdit* box) : line_(box) {}
    explicit EditBox(QPlainTextEdit* box) : lines_(box) {}
    EditBox(const EditBox&) = delete;
    EditBox& operator=(const EditBox&) = delete;

    std::string text() const;
    void setText(std::string_view text);
    // The same result as setText(text() + more), at a cost that depends only on `more`.
    void append(std::string_view more);
    void setTextColour(Colour colour);

    QWidget* widget() const;

private:
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    std::string text_;          // a several-line box's text as set; the widget cannot hold "\r\n"
    int linesInLastBlock_ = 0;  // line breaks in the widget's last paragraph
};

}  // namespace brelquin
