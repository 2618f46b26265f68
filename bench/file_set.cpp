#include "file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace brelquin::bench {

void createFiles(const std::string& folder, const std::vector<std::string>& names) {
    if (mkdir(folder.c_str(), 0755) != 0) {
        std::perror(folder.c_str());
        std::exit(1);
    }
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        const int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) {
            std::perror(path.c_str());
            std::exit(1);
        }
        close(fd);
    }
}

void removeFolder(const std::string& folder) {
    QDir(QString::fromStdString(folder)).removeRecursively();
}

long long renameLoop(const PathPairs& pairs) {
    long long renamed = 0;
    for (const auto& [from, to] : pairs)
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            ++renamed;
    return renamed;
}

long long renameLoopInFolder(const std::string& folder, const PathPairs& names) {
    const int fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    long long renamed = 0;
    for (const auto& [from, to] : names)
        if (renameat2(fd, from.c_str(), fd, to.c_str(), RENAME_NOREPLACE) == 0) ++renamed;
    close(fd);
    return renamed;
}

long long existing(const std::vector<std::string>& paths) {
    long long count = 0;
    struct stat info;
    for (const std::string& path : paths) count += lstat(path.c_str(), &info) == 0;
    return count;
}

std::string fileSystemName(const std::string& path) {
    struct statfs info;
    if (statfs(path.c_str(), &info) != 0) return "?";
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0xEF53:
            return "ext4";
        case 0x01021994:
            return "tmpfs";
        case 0x9123683E:
            return "btrfs";
        case 0x58465342:
            return "xfs";
        case 0x794C7630:
            return "overlayfs";
        default: {
            char hex[32];
            std::snprintf(hex, sizeof hex, "0x%lx", static_cast<unsigned long>(info.f_type));
            return hex;
        }
    }
}

}  // namespace brelquin::bench
