#include "sample_paths.h"

#include <array>

namespace brelquin::bench {
namespace {

std::string numbered(const char* prefix, int i, const char* suffix) {
    std::string digits = std::to_string(i);
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return prefix + digits + suffix;
}

// Name i of a folder, in a cycle of twenty kinds: 8 camera names (the extension in upper, lower
// and mixed case), 4 Chinese names, 3 already numbered (its own number with the start number 1,
// another number, leading zeros), 4 without the extension ".jpg" (other extensions, "jpg" without
// its dot), and 1 Chinese name with the extension twice.
std::string name(int i) {
    switch (i % 20) {
        case 0:
        case 1:
        case 2:
        case 3:
            return numbered("IMG_", i, ".jpg");
        case 4:
        case 5:
            return numbered("DSC", i, ".JPG");
        case 6:
            return numbered("P", i, ".Jpg");
        case 7:
            return numbered("holiday-", i, ".jpg");
        case 8:
            return numbered("照片", i, ".jpg");
        case 9:
            return numbered("微信图片_20230101", i, ".jpg");
        case 10:
            return "家庭合影 (" + std::to_string(i) + ").jpg";
        case 11:
            return numbered("截图：", i, ".jpg");
        case 12:
            return std::to_string(i + 1) + ".jpg";
        case 13:
            return std::to_string(2'000'000 + i) + ".jpg";
        case 14:
            return numbered("0", i, ".jpg");
        case 15:
            return numbered("notes_", i, ".txt");
        case 16:
            return numbered("IMG_", i, ".jpeg");
        case 17:
            return numbered("视频", i, ".mp4");
        case 18:
            return numbered("scan", i, "jpg");
        default:
            return numbered("相片", i, ".jpg.jpg");
    }
}

const std::array<const char*, 6> kFolders = {
    "/home/李明/图片/2023年春节",
    "/home/liming/Pictures/DCIM/100CANON",
    "/media/移动硬盘/相片/旅行 2019/云南·大理",
    "/data/archive/scans",
    "/home/liming/下载/微信图片",
    "/srv/共享/旧相册.jpg/原图",  // the extension in a folder name is no extension of the file
};

}  // namespace

std::vector<std::string> fileNames(int n) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) names.push_back(name(i));
    return names;
}

std::vector<std::string> inFolder(const std::string& folder,
                                  const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& n : names) paths.push_back(folder + "/" + n);
    return paths;
}

std::vector<std::string> mixedFolderPaths(int n) {
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(n));
    // Runs of a few hundred files per folder, as a pick from several folders would look.
    for (int i = 0; i < n; ++i)
        paths.push_back(std::string(kFolders[(i / 250) % kFolders.size()]) + "/" + name(i));
    return paths;
}

}  // namespace brelquin::bench
