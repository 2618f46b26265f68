// The whole-number input of the start-number box, as every front end applies it.

#include <gtest/gtest.h>

#include <utility>

#include "core/number_input.h"

namespace brelquin {
namespace {

// Reading stops at the first character that is no digit, so "12-3" gives 12, and a sign must be
// followed directly by a digit, so "- 5" gives nothing. Values outside the 32-bit range are held
// at its nearer end.
TEST(WholeNumberText, ReadsSignAndDigitsClampsAndLeavesZeroEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1"},
        {"007", "7"},
        {"-0", ""},
        {"-", ""},
        {"", ""},
        {"0", ""},
        {"+5", "5"},
        {"  \t42", "42"},
        {"12-3", "12"},
        {"-12-3", "-12"},
        {"abc", ""},
        {"3a", "3"},
        {"2147483647", "2147483647"},
        {"2147483648", "2147483647"},
        {"99999999999", "2147483647"},
        {"-99999999999", "-2147483648"},
        {"-2147483648", "-2147483648"},
        {"99999999999999999999999", "2147483647"},
        {"- 5", ""},
        {"--5", ""},
        {"１０", "10"},
        {"　－３", "-3"},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(wholeNumberText(text), expected) << '"' << text << '"';
}

// Typing is stricter than reading: a plus sign, a space or a full-width digit is refused as a key,
// yet wholeNumberText accepts each of them in a whole text.
TEST(NumberBoxTyping, TakesDigitsAndMinusOnly) {
    for (char32_t c : {U'0', U'5', U'9', U'-'}) EXPECT_TRUE(acceptedInNumberBox(c));
    for (char32_t c : {U'a', U' ', U'+', U'.', U'１', U'－', U'\t'})
        EXPECT_FALSE(acceptedInNumberBox(c)) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace brelquin
