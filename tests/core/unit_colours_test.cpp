// What a unit paints with: its own colours wherever they stand out from the system's, the
// system's own pairs in a high-contrast theme and wherever a fixed text colour would vanish.

#include <gtest/gtest.h>

#include "core/colour.h"

namespace brelquin {
namespace {

// The system's colours of the desktops that matter, as GetSysColor gives them.
constexpr SystemColours kWindows10{0xF0F0F0, kBlack, kWhite, kBlack, false};
constexpr SystemColours kWineDefault{0xF5F5F5, kBlack, kWhite, kBlack, false};
constexpr SystemColours kHighContrastBlack{kBlack, kWhite, kBlack, kWhite, true};
constexpr SystemColours kHighContrastWhite{kWhite, kBlack, kWhite, kBlack, true};
// High-contrast colours set by hand or by a theme whose flag the system does not report.
constexpr SystemColours kBlackFaceNoFlag{kBlack, kWhite, kBlack, kWhite, false};
constexpr SystemColours kNavyFaceNoFlag{0x800000, 0x00FFFF, kWhite, kBlack, false};

constexpr Background kFace = Background::ButtonFace;  // labels and frames
constexpr Background kBox = Background::White;        // the boxes and the list

TEST(UnitColours, KeepTheirOwnWhereTheyStandOutElseTakeTheSystemsPair) {
    const struct {
        const char* what;
        Colour text;
        Background background;
        SystemColours system;
        ColourPair expected;
    } cases[] = {
        // At normal contrast every unit keeps its colours, the red credit line too (3.5 : 1 on
        // the classic face, 3.7 : 1 on Wine's).
        {"black label, Windows", kBlack, kFace, kWindows10, {kBlack, 0xF0F0F0}},
        {"blue label, Windows", kBlue, kFace, kWindows10, {kBlue, 0xF0F0F0}},
        {"red label, Windows", kRed, kFace, kWindows10, {kRed, 0xF0F0F0}},
        {"red label, Wine", kRed, kFace, kWineDefault, {kRed, 0xF5F5F5}},
        {"grey hint, Windows", kLightGrey, kBox, kWindows10, {kLightGrey, kWhite}},
        {"black box, Windows", kBlack, kBox, kWindows10, {kBlack, kWhite}},
        // A high-contrast theme: the system's pairs for every unit.
        {"black label, HC black", kBlack, kFace, kHighContrastBlack, {kWhite, kBlack}},
        {"red label, HC black", kRed, kFace, kHighContrastBlack, {kWhite, kBlack}},
        {"grey hint, HC black", kLightGrey, kBox, kHighContrastBlack, {kWhite, kBlack}},
        {"blue label, HC white", kBlue, kFace, kHighContrastWhite, {kBlack, kWhite}},
        {"black box, HC white", kBlack, kBox, kHighContrastWhite, {kBlack, kWhite}},
        // No flag, but a face that a fixed text colour does not stand out from.
        {"black label, black face", kBlack, kFace, kBlackFaceNoFlag, {kWhite, kBlack}},
        {"blue label, black face", kBlue, kFace, kBlackFaceNoFlag, {kWhite, kBlack}},
        {"red label, black face: 5.3 : 1", kRed, kFace, kBlackFaceNoFlag, {kRed, kBlack}},
        {"blue label, navy face", kBlue, kFace, kNavyFaceNoFlag, {0x00FFFF, 0x800000}},
        {"red label, navy face: 4.0 : 1", kRed, kFace, kNavyFaceNoFlag, {kRed, 0x800000}},
        // The boxes are white whatever the face, so their fixed pair stands as it is.
        {"black box, black face", kBlack, kBox, kBlackFaceNoFlag, {kBlack, kWhite}},
    };
    for (const auto& c : cases) {
        const ColourPair got = unitColours(c.text, c.background, c.system);
        EXPECT_EQ(got, c.expected)
            << c.what << ": " << std::hex << got.text << " on " << got.background;
    }
}

// Where the guidelines' level lies: black text on greys just either side of 4.5 : 1.
TEST(UnitColours, TakeTheSystemsPairJustBelowTheGuidelinesLevel) {
    const SystemColours above{0x757575, kWhite, kWhite, kBlack, false};  // 4.6 : 1 with black
    const SystemColours below{0x737373, kWhite, kWhite, kBlack, false};  // 4.4 : 1
    EXPECT_EQ(unitColours(kBlack, Background::ButtonFace, above), (ColourPair{kBlack, 0x757575}));
    EXPECT_EQ(unitColours(kBlack, Background::ButtonFace, below), (ColourPair{kWhite, 0x737373}));
}

TEST(ContrastRatio, IsTheGuidelinesRatioEitherWayRound) {
    EXPECT_DOUBLE_EQ(contrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(kWhite, kBlack), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(kRed, kRed), 1.0);
    EXPECT_NEAR(contrastRatio(kRed, kClassicButtonFace), 3.51, 0.01);
}

}  // namespace
}  // namespace brelquin
