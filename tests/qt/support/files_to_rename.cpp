#include "support/files_to_rename.h"

#include <QString>
#include <algorithm>

namespace brelquin::test {

std::vector<std::string> makeFilesToRename(const TempFolder& temp, int count) {
    std::vector<std::string> renamed;
    for (int i = 1; i <= count; ++i) {
        const std::string name =
            QStringLiteral("f%1.jpg").arg(i, 4, 10, QLatin1Char('0')).toStdString();
        temp.makeFile("相片/" + name, name);
        renamed.push_back(std::to_string(i) + ".jpg=" + name);
    }
    std::sort(renamed.begin(), renamed.end());
    return renamed;
}

}  // namespace brelquin::test
