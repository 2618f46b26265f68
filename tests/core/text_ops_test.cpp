#include "core/text_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace brelquin {
namespace {

struct FindCase {
    const char* text;
    const char* sought;
    LetterCase letters;
    long long expected;
};

TEST(FindTextFromEnd, GivesTheLastOccurrenceThatBeginsACharacter) {
    constexpr LetterCase exact = LetterCase::Exact, any = LetterCase::IgnoreAscii;
    const FindCase cases[] = {
        {"/photos/IMG_0001.JPG", "/", exact, 8},
        {"/photos/IMG_0001.JPG", ".jpg", any, 17},
        {"/photos/IMG_0001.JPG", ".jpg", exact, -1},
        {"a.jpg.jpg", ".jpg", any, 6},  // the last occurrence counts
        {"a.jpg", "a.jpg", exact, 1},   // the whole text
        {"a.jp", ".jpg", any, -1},      // would reach past the end
        {"", "/", exact, -1},
        {"abc", "", exact, -1},
        // Only ASCII letters fold: '[' and '{', '@' and '`' differ by the same bit as 'A' and 'a'.
        {"x{", "[", any, -1},
        {"x`", "@", any, -1},
        {"x.JpG", ".jPg", any, 2},
        // "乗" is E4 B9 97: no occurrence may begin inside it.
        {"\xE4\xB9\x97", "\xB9\x97", exact, -1},
        {"a\xE4\xB9\x97", "\xE4\xB9", exact, 2},
        // A character cut off by the end of the text ends the scan.
        {"a\xE4\xB9", "\xE4\xB9", exact, -1},
        {"a\xE4\xB9", "a", exact, 1},
        {"/相片/旅行.jpg", "/", exact, 8},
        {"/相片/旅行.jpg", ".JPG", any, 15},
        {"/目录/文档.文本", ".文本", exact, 15},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(findTextFromEnd(c.text, c.sought, c.letters), c.expected)
            << '"' << c.text << "\" for \"" << c.sought << '"';
}

struct MiddleCase {
    const char* text;
    long long start, length;
    const char* expected;
};

TEST(MiddleOfText, CutsAtBothEndsAndIsEmptyOutside) {
    const MiddleCase cases[] = {
        {"abcdef", 2, 3, "bcd"}, {"abcdef", 5, 10, "ef"}, {"abcdef", 6, 1, "f"},
        {"abcdef", 7, 1, ""},    {"abcdef", 0, 3, ""},    {"abcdef", -4, 9, ""},
        {"abcdef", 2, 0, ""},    {"abcdef", 2, -1, ""},   {"", 1, 1, ""},
    };
    for (const MiddleCase& c : cases)
        EXPECT_EQ(middleOfText(c.text, c.start, c.length), c.expected)
            << c.text << " from " << c.start << " for " << c.length;
}

struct ReplaceCase {
    const char* text;
    long long start, length;
    const char* replacement;
    const char* expected;
};

TEST(ReplacePartOfText, MovesTheStartIntoTheTextAndRemovesAtMostTheRest) {
    const ReplaceCase cases[] = {
        {"/p/IMG_0001.JPG", 4, 8, "1", "/p/1.JPG"},
        {"/p/.jpg", 4, 0, "1", "/p/1.jpg"},  // nothing removed, only inserted
        {"abc", 2, -5, "X", "aXbc"},
        {"abc", 2, 99, "X", "aX"},
        {"abc", 0, 1, "X", "Xbc"},  // start moved up to 1
        {"abc", -7, 2, "X", "Xc"},
        {"abc", 4, 2, "X", "abcX"},  // one past the end appends
        {"abc", 99, 2, "X", "abcX"},
        {"abc", 1, 3, "", ""},
        {"", 1, 1, "X", "X"},
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(replacePartOfText(c.text, c.start, c.length, c.replacement), c.expected)
            << c.text << " at " << c.start << " for " << c.length;
}

struct IntegerCase {
    const char* text;
    std::int32_t expected;
};

TEST(ToInteger, ReadsSignAndDigitsAfterWhiteSpaceWithFullWidthForms) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const IntegerCase cases[] = {
        {"1", 1},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {" -3", -3},
        {"\t\n\v\f\r 42", 42},
        {"+7", 7},
        {"7.9", 7},
        {"12abc", 12},
        {"- 3", 0},  // nothing may stand between the sign and the digits
        {"--3", 0},
        {"007", 7},
        {"１０", 10},  // full-width digits
        {"－５", -5},  // full-width minus
        {"＋８", 8},   // full-width plus
        {"　9", 9},    // ideographic space
        {"　－１２", -12},
        {"1０2", 102},  // mixed widths
        {"５．５", 5},  // full-width full stop ends the digits
        {"2147483647", max},
        {"2147483648", max},
        {"-2147483648", min},
        {"-2147483649", min},
        {"99999999999999999999999999", max},
        {"-99999999999999999999999999", min},
        {"１２３４５６７８９０１", max},
    };
    for (const IntegerCase& c : cases)
        EXPECT_EQ(toInteger(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ToText, WritesIntegersAndRealsAsPrintfDoes) {
    EXPECT_EQ(integerToText(0), "0");
    EXPECT_EQ(integerToText(-2), "-2");
    EXPECT_EQ(integerToText(2147483648LL), "2147483648");  // numbers past 32 bits stay positive
    EXPECT_EQ(integerToText(std::numeric_limits<long long>::min()), "-9223372036854775808");

    const std::pair<double, const char*> reals[] = {
        {0.0, "0"},
        {3.0, "3"},
        {-2.0, "-2"},
        {0.5, "0.5"},
        {1e12, "1000000000000"},
        {9999999999999.0, "9999999999999"},
        {1e13, "1e+13"},
        {1.0 / 3.0, "0.3333333333333"},
    };
    for (auto [value, expected] : reals) EXPECT_EQ(realToText(value), expected) << value;
}

}  // namespace
}  // namespace brelquin
