#include "core/font_faces.h"

#include <array>

namespace brelquin {
namespace {

constexpr std::array<std::string_view, 6> kSong{
    "宋体", "SimSun", "NSimSun", "新宋体", "Noto Serif CJK SC", "AR PL UMing CN"};
// 楷体 and 黑体 are optional fonts on a Windows that is not Chinese; each chain ends in a face that
// every Windows 10/11 has. No Kai face is among those: SimSun, whose brush-shaped serif strokes
// are closer to Kai than a sans face is, and which covers the same characters.
constexpr std::array<std::string_view, 6> kKai{"楷体_GB2312", "KaiTi_GB2312",  "楷体",
                                               "KaiTi",       "AR PL UKai CN", "SimSun"};
constexpr std::array<std::string_view, 5> kHei{"黑体", "SimHei", "Noto Sans CJK SC", "微软雅黑",
                                               "Microsoft YaHei"};
// At 12 pixels the sans face reads better than the thin strokes of the free serif ones, and it is
// the one the same desktop shows under a Chinese locale.
constexpr std::array<std::string_view, 4> kHanGui{"宋体", "SimSun", "Noto Sans CJK SC",
                                                  "AR PL UMing CN"};

}  // namespace

std::span<const std::string_view> faceNames(FontFace face) {
    switch (face) {
        case FontFace::Song:
            return kSong;
        case FontFace::Kai:
            return kKai;
        case FontFace::Hei:
            return kHei;
        case FontFace::HanGui:
            return kHanGui;
        case FontFace::Default:
            break;
    }
    return {};
}

}  // namespace brelquin
