#pragma once
// Small helpers for what tests compare: UTF-8 texts of Qt's strings, and the lines of a box.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "support/box_text.h"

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

}  // namespace brelquin::test
