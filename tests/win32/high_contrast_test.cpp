// The window in a high-contrast theme: every text stays readable. The units keep their own colours
// where these stand out from the system's; where they would not, and whenever the system reports
// a high-contrast theme, they take the system's own pairs, and they follow each change at once.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "core/colour.h"
#include "frontends/win32/system_colours.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

constexpr Colour kYellow = 0x00FFFF;  // COLORREF order: 0x00BBGGRR

// The system's colours set for the session as a high-contrast theme sets them (all the system
// itself can be made to show here: the theme's flag is not the caller's to set), and set back
// afterwards. The system tells every window of the change.
class SystemColoursSet {
  public:
    explicit SystemColoursSet(const std::array<COLORREF, 4>& colours) {
        for (std::size_t i = 0; i < kElements.size(); ++i) saved_[i] = GetSysColor(kElements[i]);
        set_ = SetSysColors(static_cast<int>(kElements.size()), kElements.data(), colours.data()) !=
               FALSE;
    }
    ~SystemColoursSet() {
        if (set_) SetSysColors(static_cast<int>(kElements.size()), kElements.data(), saved_.data());
    }
    SystemColoursSet(const SystemColoursSet&) = delete;
    SystemColoursSet& operator=(const SystemColoursSet&) = delete;
    bool set() const { return set_; }

    static constexpr std::array<INT, 4> kElements{COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW,
                                                  COLOR_WINDOWTEXT};

  private:
    std::array<COLORREF, 4> saved_{};
    bool set_ = false;
};

struct UnitPaint {
    std::string_view unit;
    Colour text, background;
    bool operator==(const UnitPaint&) const = default;
    friend void PrintTo(const UnitPaint& paint, std::ostream* out) {
        *out << paint.unit << ": " << std::hex << paint.text << " on " << paint.background;
    }
};

// The control's pixels as the screen shows them: how many are light (text smoothed onto the face
// is light in its middle) and how many are of the colour `face`.
struct Pixels {
    int light = 0, face = 0;
};

Pixels pixelsOf(HWND control, Colour face) {
    RECT client{};
    GetClientRect(control, &client);
    const int width = client.right, height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HDC screen = GetDC(control);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP image = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, image);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    Pixels counted;
    const auto* pixel = static_cast<const DWORD*>(bits);
    // A DIB's pixels are 0x00RRGGBB.
    const DWORD faceBits = ((face & 0xFF) << 16) | (face & 0xFF00) | ((face >> 16) & 0xFF);
    for (int i = 0; i < width * height; ++i) {
        const Colour colour = pixel[i] & 0xFFFFFF;
        counted.face += colour == faceBits;
        counted.light += contrastRatio(colour, kBlack) > contrastRatio(colour, kWhite);
    }
    SelectObject(memory, previous);
    DeleteObject(image);
    DeleteDC(memory);
    ReleaseDC(control, screen);
    return counted;
}

using HighContrastColours = WindowTest;

// High Contrast Black without its flag: the face is black, so black and blue texts would vanish;
// the red credit line stands out on black (5.3 : 1) and the boxes are white, so they stay.
TEST_F(HighContrastColours, SetForTheSessionRepaintEveryTextThatWouldVanish) {
    const SystemColoursSet black({kBlack, kWhite, kBlack, kWhite});
    ASSERT_TRUE(black.set());
    pump();
    const UnitPaint expected[] = {
        {"分组框2", kWhite, kBlack}, {"编辑框1", kLightGrey, kWhite}, {"标签1", kWhite, kBlack},
        {"编辑框3", kBlack, kWhite}, {"列表框1", kBlack, kWhite},     {"分组框3", kWhite, kBlack},
        {"编辑框2", kBlack, kWhite}, {"标签2", kWhite, kBlack},       {"分组框4", kWhite, kBlack},
        {"标签3", kWhite, kBlack},   {"编辑框5", kBlack, kWhite},     {"标签4", kWhite, kBlack},
        {"编辑框4", kBlack, kWhite}, {"分组框1", kWhite, kBlack},     {"标签5", kRed, kBlack},
        {"日志框", kBlack, kWhite},
    };
    for (const UnitPaint& unit : expected) {
        const Painted painted = paintOf(control(unit.unit));
        EXPECT_EQ(painted.text, unit.text) << unit.unit;
        EXPECT_EQ(painted.background, unit.background) << unit.unit;
    }
    // On the screen: the labels' captions light on the black face.
    for (std::string_view unit : {"标签1", "标签3"}) {
        const Pixels pixels = pixelsOf(control(unit), kBlack);
        EXPECT_GT(pixels.light, 20) << unit << ": no light text on the screen";
        EXPECT_GT(pixels.face, 200) << unit << ": no black face";
    }
}

// A high-contrast theme as the system reports it, played through the window's source of the
// system's answers: Windows tells the windows with WM_SETTINGCHANGE (SPI_SETHIGHCONTRAST).
SystemColours played;
SystemColours playedColours() {
    return played;
}

class HighContrastTheme : public WindowTest {
  protected:
    void SetUp() override {
        saved = std::exchange(systemColourSource, playedColours);
        played = currentSystemColours();
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        systemColourSource = saved;
    }
    void switchTo(const SystemColours& colours) {
        played = colours;
        SendMessageW(window(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
        pump();
    }
    std::vector<UnitPaint> paintOfUnits(const std::vector<std::string_view>& units) const {
        std::vector<UnitPaint> paint;
        for (std::string_view unit : units) {
            const Painted painted = paintOf(control(unit));
            paint.push_back({unit, painted.text, painted.background});
        }
        return paint;
    }
    SystemColours (*saved)() = nullptr;
};

TEST_F(HighContrastTheme, TakesTheSystemsPairsForEveryUnitAndGivesThemBackAfterIt) {
    const SystemColours normal = played;
    // The system's face is as light as ever, but the theme asks for its own colours: yellow on
    // navy for the window's face, white on black for the boxes.
    switchTo({0x800000, kYellow, kBlack, kWhite, true});
    const std::vector<std::string_view> units{"编辑框1", "标签2",  "标签5",
                                              "分组框2", "日志框", "列表框1"};
    const std::vector<UnitPaint> inTheTheme{
        {"编辑框1", kWhite, kBlack},    {"标签2", kYellow, 0x800000}, {"标签5", kYellow, 0x800000},
        {"分组框2", kYellow, 0x800000}, {"日志框", kWhite, kBlack},   {"列表框1", kWhite, kBlack},
    };
    EXPECT_EQ(paintOfUnits(units), inTheTheme);
    // Painted so at once, not at the next time the window happens to be drawn.
    const Pixels label = pixelsOf(control("标签3"), 0x800000);
    EXPECT_GT(label.face, 200) << "the label was not painted again";
    EXPECT_GT(label.light, 20) << "no light text on the label";

    switchTo(normal);
    const Colour face = normal.buttonFace;
    const std::vector<UnitPaint> afterIt{
        {"编辑框1", kLightGrey, kWhite}, {"标签2", kBlue, face},     {"标签5", kRed, face},
        {"分组框2", kBlack, face},       {"日志框", kBlack, kWhite}, {"列表框1", kBlack, kWhite},
    };
    EXPECT_EQ(paintOfUnits(units), afterIt);
}

}  // namespace
}  // namespace brelquin::test
