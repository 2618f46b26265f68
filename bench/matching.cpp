#include "matching.h"

#include <dirent.h>

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "frontends/qt/file_dialog/folder_entries.h"
#include "timing.h"

namespace brelquin::bench {
namespace {

std::vector<std::string> bareRead(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
    closedir(dir);
    return names;
}

}  // namespace

MatchTimes matchFolder(const std::string& folder, int rounds) {
    QStringList paths;
    for (const std::string& name : bareRead(folder))
        if (name != "." && name != "..")
            paths << QFile::decodeName(QByteArray::fromStdString(folder + "/" + name));
    std::vector<double> baseline, matching;
    for (int r = 0; r < rounds; ++r) {
        std::size_t names = 0;
        baseline.push_back(seconds([&] { names = bareRead(folder).size(); }));
        long long exact = 0;
        matching.push_back(seconds([&] {
            FolderEntries entries;
            for (const QString& path : paths)
                exact += entries.find(path).match == FolderEntries::Match::Exact;
        }));
        if (exact != paths.size() || names != static_cast<std::size_t>(paths.size()) + 2) {
            std::fprintf(stderr, "brelquin_bench: the matching missed names in %s\n",
                         folder.c_str());
            std::exit(1);
        }
    }
    return {median(baseline), median(matching)};
}

}  // namespace brelquin::bench
