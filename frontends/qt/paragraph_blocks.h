#pragma once
// How a several-line box holds its lines in Qt's text document.
//
// Qt's document builds one paragraph (block) at a time, at a cost that grows with the document, so
// filling a box with 100,000 lines one paragraph each takes about five times as long as it needs
// to. A box of many lines therefore holds a paragraph for every 16 lines, the lines inside it
// broken by the line separator U+2028. The widget shows the same lines, and its plain text has
// "\n" for both breaks. The paragraphs stay short, so that an append lays out only a few lines.

#include <QString>
#include <string_view>

namespace brelquin {

inline constexpr int kLinesPerParagraph = 16;

// The text as the widget holds it: "\r\n" (or a lone "\r" or "\n", which the widget also breaks
// at) is one line break. `linesInLastParagraph` counts the breaks of the paragraph that the text
// continues, and is left counting those of its last paragraph.
QString paragraphBlocks(std::string_view text, int& linesInLastParagraph);

}  // namespace brelquin
