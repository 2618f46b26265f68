/*
 * Checks the text primitives, mostly on how an absent text behaves: it compares and joins like an
 * empty one, and an absent list entry reads as empty while still reporting that it is absent.
 */
#include <gtest/gtest.h>

#include "core/text_list.h"

namespace brelquin {
namespace {

struct Comparison {
    MaybeText a, b;
    int expected;
};

TEST(TextComparison, OrdersBytesAsUnsignedValues) {
    // Bytes from 0x80 up must sort above ASCII: read as signed char, \x80 would be -128 and fall
    // below \x7f.
    const Comparison cases[] = {
        {std::nullopt, "", 0},   {std::nullopt, std::nullopt, 0},
        {std::nullopt, "a", -1}, {"a", "A", 1},
        {"abc", "abcd", -1},     {"abcd", "abc", 1},
        {"\x80", "\x7f", 1},     {"文", "z", 1},
        {"same", "same", 0},
    };
    for (const Comparison& c : cases)
        EXPECT_EQ(compareText(textOf(c.a), textOf(c.b)), c.expected)
            << textOf(c.a) << " vs " << textOf(c.b);
}

TEST(RealToInteger, TruncatesTowardZero) {
    // -2.9 tells truncation from flooring, which would give -3.
    const std::pair<double, long long> cases[] = {
        {3.0, 3}, {0.99, 0}, {-0.5, 0}, {2.9, 2}, {-2.9, -2}};
    for (auto [value, expected] : cases) EXPECT_EQ(realToInteger(value), expected) << value;
}

TEST(Concatenation, AlwaysGivesAPresentTextOfTheSummedLength) {
    const MaybeText absent;
    const MaybeText joined = concat({textOf(absent), textOf(absent)});
    ASSERT_TRUE(joined.has_value());
    EXPECT_EQ(*joined, "");
    EXPECT_EQ(concat({"共计指定", "3个文件", "\r\n"}), "共计指定3个文件\r\n");
    EXPECT_EQ(textLength(concat({"ab", "文"})), 2u + 3u);  // UTF-8 bytes
}

TEST(TextList, ReadsAbsentEntriesAsEmptyAndCopiesDeeply) {
    TextList list = TextList::oneAbsentEntry();
    EXPECT_EQ(entryCount(list), 1);
    EXPECT_FALSE(list.isPresent(1));
    EXPECT_EQ(list.entry(1), "");

    TextList original(std::vector<std::string>{"a", "b"});
    TextList copy = original;
    // Positions count from 1, so this changes "b"; a copy that shared storage would change the
    // original too.
    copy.setEntry(2, "changed");
    EXPECT_EQ(original.entry(2), "b");
    EXPECT_EQ(copy.entry(2), "changed");
    EXPECT_EQ(entryCount(TextList()), 0);
}

}  // namespace
}  // namespace brelquin
