// The filter text turned into the open-file dialog's pairs.

#include <gtest/gtest.h>

#include "frontends/win32/file_filter.h"

namespace brelquin {
namespace {

TEST(OpenFileFilter, TurnsThePairsIntoTheDialogsListOfTexts) {
    using namespace std::string_literals;
    const std::pair<std::string, std::wstring> cases[] = {
        {"jpg文件|*.jpg|", L"jpg文件\0*.jpg\0\0"s},
        {"jpg文件|*.jpg", L"jpg文件\0*.jpg\0\0"s},  // completed with "||"
        {"文件|*.|", L"文件\0*.\0\0"s},             // an empty extension
        {"a|*.a|b|*.b|", L"a\0*.a\0b\0*.b\0\0"s},
        {"a|*.a||b|*.b|", L"a\0*.a\0\0"s},  // the pairs end at the first empty part
        {"jpg文件|*.jpg|  \r\n", L"jpg文件\0*.jpg\0\0"s},
        {"jpg文件|*.jpg|文件|*.jpg文件|*.jpg||", L"jpg文件\0*.jpg\0文件\0*.jpg文件\0\0"s},
        {"", L""},
        {"   ", L""},
        {"only", L""},
        {"|*.jpg|", L""},
    };
    for (const auto& [text, pairs] : cases) EXPECT_EQ(openFileFilter(text), pairs) << text;
}

}  // namespace
}  // namespace brelquin
