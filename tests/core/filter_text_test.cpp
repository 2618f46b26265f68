// The pairs of the open-file dialog's filter text, as both front ends read them.

#include "core/filter_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brelquin {
namespace {

struct PairsCase {
    const char* filterText;
    std::vector<FilterPair> expected;
};

TEST(FilterPairs, ReadsThePairsUpToTheFirstEmptyPart) {
    const PairsCase cases[] = {
        {"jpg文件|*.jpg|", {{"jpg文件", "*.jpg"}}},
        // Read as completed with "||", trailing white space removed first.
        {"jpg文件|*.jpg", {{"jpg文件", "*.jpg"}}},
        {"jpg文件|*.jpg|  \t\r\n", {{"jpg文件", "*.jpg"}}},
        {"jpg文件|*.jpg||", {{"jpg文件", "*.jpg"}}},
        {"图片|*.JPG;*.png|全部|*.*|", {{"图片", "*.JPG;*.png"}, {"全部", "*.*"}}},
        {"文件|*.|", {{"文件", "*."}}},
        // White space inside the parts is theirs.
        {" jpg 文件|*. jpg |", {{" jpg 文件", "*. jpg "}}},
        // The pairs end at the first empty part: a second read's filter ends early.
        {"a|*.a||b|*.b|", {{"a", "*.a"}}},
        {"jpg文件|*.jpg|文件|*.jpg文件|*.jpg||", {{"jpg文件", "*.jpg"}, {"文件", "*.jpg文件"}}},
        // No pair: no filter.
        {"", {}},
        {" \t ", {}},
        {"only", {}},
        {"a||b|*.b|", {}},
        {"|*.jpg|", {}},
    };
    for (const PairsCase& c : cases)
        EXPECT_EQ(filterPairs(c.filterText), c.expected) << c.filterText;
}

}  // namespace
}  // namespace brelquin
