#pragma once
// Small helpers for what tests compare: UTF-8 texts and the lines of a box.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/text_list.h"

namespace brelquin::test {

inline std::string utf8(const QString& s) {
    return s.toStdString();
}

inline std::vector<std::string> utf8(const QStringList& list) {
    std::vector<std::string> texts;
    for (const QString& s : list) texts.push_back(utf8(s));
    return texts;
}

inline QStringList qtTexts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& t : texts) list << QString::fromStdString(t);
    return list;
}

// Every text followed by "\r\n": a several-line box's text for these lines.
inline std::string lines(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& t : texts) joined += t + "\r\n";
    return joined;
}

// The entries of a list, absent ones as empty texts.
inline std::vector<std::string> entries(const TextList& list) {
    std::vector<std::string> texts;
    for (long long k = 1; k <= entryCount(list); ++k) texts.push_back(list.entry(k));
    return texts;
}

}  // namespace brelquin::test
