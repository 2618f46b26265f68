#include "frontends/qt/paragraph_blocks.h"

namespace brelquin {

QString paragraphBlocks(std::string_view text, int& linesInLastParagraph) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QChar* const begin = s.data();
    const QChar* const end = begin + s.size();
    QChar* kept = begin;
    for (const QChar* c = begin; c != end; ++c) {
        if (*c == u'\r' && c + 1 != end && c[1] == u'\n') continue;
        if (*c == u'\r' || *c == u'\n') {
            const bool newParagraph = ++linesInLastParagraph == kLinesPerParagraph;
            if (newParagraph) linesInLastParagraph = 0;
            *kept++ = newParagraph ? QChar(u'\n') : QChar(QChar::LineSeparator);
        } else {
            if (*c == QChar::ParagraphSeparator) linesInLastParagraph = 0;
            *kept++ = *c;
        }
    }
    s.truncate(kept - begin);
    return s;
}

}  // namespace brelquin
