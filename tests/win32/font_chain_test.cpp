// Which face each named face is made in, on the systems the program meets: a face of its chain
// that the system has, the described one first, and on any Windows 10/11 one that it always has,
// so that no unit is left to whatever font linking picks.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/font_faces.h"
#include "frontends/win32/fonts.h"

namespace brelquin::test {
namespace {

// The faces the played system has installed.
std::set<std::wstring> installed;
bool playedInstalled(const wchar_t* face) {
    return installed.contains(face);
}

// Every Windows 10/11 has SimSun, NSimSun and Microsoft YaHei; SimHei and KaiTi come with the
// optional Chinese (Simplified) fonts, which a Chinese Windows has installed.
const std::set<std::wstring> kAnyWindows{L"Arial",   L"Segoe UI",        L"SimSun",
                                         L"NSimSun", L"Microsoft YaHei", L"Microsoft YaHei UI"};
const std::set<std::wstring> kChineseWindows{
    L"宋体", L"SimSun", L"新宋体",   L"NSimSun",         L"黑体", L"SimHei",
    L"楷体", L"KaiTi",  L"微软雅黑", L"Microsoft YaHei", L"仿宋", L"FangSong"};
const std::set<std::wstring> kChineseWindowsXp{L"宋体", L"SimSun", L"新宋体",     L"NSimSun",
                                               L"黑体", L"SimHei", L"楷体_GB2312"};

TEST(FontChain, TakesTheFirstFaceInstalledAndEndsInOneEveryWindowsHas) {
    const struct {
        const char* system;
        const std::set<std::wstring>& faces;
        FontFace face;
        std::wstring expected;
    } cases[] = {
        {"any Windows 10/11", kAnyWindows, FontFace::Song, L"SimSun"},
        {"any Windows 10/11", kAnyWindows, FontFace::Kai, L"SimSun"},
        {"any Windows 10/11", kAnyWindows, FontFace::Hei, L"Microsoft YaHei"},
        {"any Windows 10/11", kAnyWindows, FontFace::HanGui, L"SimSun"},
        {"Chinese Windows 10/11", kChineseWindows, FontFace::Song, L"宋体"},
        {"Chinese Windows 10/11", kChineseWindows, FontFace::Kai, L"楷体"},
        {"Chinese Windows 10/11", kChineseWindows, FontFace::Hei, L"黑体"},
        {"Chinese Windows XP", kChineseWindowsXp, FontFace::Kai, L"楷体_GB2312"},
    };
    const auto saved = std::exchange(faceInstalled, playedInstalled);
    for (const auto& c : cases) {
        installed = c.faces;
        EXPECT_EQ(firstInstalledFace(faceNames(c.face)), c.expected)
            << c.system << ", face " << static_cast<int>(c.face);
    }
    faceInstalled = saved;
}

// With none of them installed, the described face is asked for by its own name, so that the
// system's substitutes for it still apply.
TEST(FontChain, AsksForTheDescribedFaceWhenNoneIsInstalled) {
    const auto saved = std::exchange(faceInstalled, playedInstalled);
    installed.clear();
    EXPECT_EQ(firstInstalledFace(faceNames(FontFace::Kai)), L"楷体_GB2312");
    EXPECT_EQ(firstInstalledFace(faceNames(FontFace::Hei)), L"黑体");
    EXPECT_EQ(firstInstalledFace(faceNames(FontFace::Default)), L"");
    faceInstalled = saved;
}

}  // namespace
}  // namespace brelquin::test
