#include "frontends/qt/lines_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "frontends/qt/conversions.h"
#include "frontends/qt/paragraph_blocks.h"

namespace brelquin {

void LinesBox::setText(std::string_view text) {
    text_.assign(text);
    linesInLastParagraph_ = 0;
    box_->setPlainText(paragraphBlocks(text, linesInLastParagraph_));
}

void LinesBox::append(std::string_view more) {
    if (more.empty()) return;
    text_.append(more);
    QTextCursor cursor(box_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    cursor.insertText(paragraphBlocks(more, linesInLastParagraph_));
    cursor.endEditBlock();
}

void LinesBox::setTextColour(Colour colour) {
    setRoleColour(box_, QPalette::Text, colour);
    box_->repaint();
}

}  // namespace brelquin
