// Texts between the program's UTF-8 and the system's UTF-16, and paths that must not lose a
// character on the way.

#include <gtest/gtest.h>

#include "frontends/win32/wide_text.h"
#include "platform/file_rename.h"
#include "support/temp_folder.h"

namespace brelquin {
namespace {

TEST(PathUtf8, IsUtf8WhereTheNameIsAndKeepsALoneSurrogateApart) {
    const struct {
        std::wstring path;
        std::string bytes;
        bool loneSurrogate;
    } cases[] = {
        {L"C:\\相片\\a.jpg", "C:\\相片\\a.jpg", false},
        {L"\U0001F600.jpg", "\xF0\x9F\x98\x80.jpg", false},  // a pair stays one character
        {L"x\xD800.jpg", "x\xED\xA0\x80.jpg", true},         // lone high surrogate
        {L"x\xDC01.jpg", "x\xED\xB0\x81.jpg", true},         // lone low surrogate
        {L"\xD800", "\xED\xA0\x80", true},                   // at the end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pathUtf8(c.path), c.bytes);
        // A proper name gives the same text as the plain conversion; a lone surrogate does not.
        EXPECT_EQ(pathUtf8(c.path) == utf8(c.path), !c.loneSurrogate) << c.bytes;
    }
}

// The plain conversion shows a lone surrogate as U+FFFD: the name of another file.
TEST(PathUtf8, ANameWithALoneSurrogateRenamesNoOtherFile) {
    test::TempFolder folder(L"surrogates");
    folder.create(L"x\xFFFD.jpg");
    const std::string lossy = folder.utf8Path() + "\\" + utf8(L"x\xD800.jpg");
    const std::string kept = folder.utf8Path() + "\\" + pathUtf8(L"x\xD800.jpg");
    ASSERT_EQ(lossy, folder.utf8Path() + "\\x\xEF\xBF\xBD.jpg");  // the namesake's path
    EXPECT_FALSE(renameWithoutReplacing(kept, folder.utf8Path() + "\\1.jpg"));
    EXPECT_EQ(folder.content(L"x\xFFFD.jpg"), "x\xEF\xBF\xBD.jpg");
    EXPECT_EQ(folder.content(L"1.jpg"), "(none)");
}

}  // namespace
}  // namespace brelquin
