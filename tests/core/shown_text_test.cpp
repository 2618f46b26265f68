// Each name on its one line in the boxes and the log, its bytes kept in the lists.

#include <gtest/gtest.h>

#include "core/shown_text.h"
#include "core/text_list.h"

namespace brelquin {
namespace {

TEST(ShownOnOneLine, ShowsEachCharacterThatBreaksALineAsItsStandIn) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"new\nline.jpg", "new\u240Aline.jpg"},
        {"a\vb", "a\u240Bb"},
        {"a\fb", "a\u240Cb"},
        {"a\rb", "a\u240Db"},
        {"a\r\nb", "a\u240D\u240Ab"},
        {"a\u0085b", "a\u2424b"},
        {"a\u2028b", "a\u21B5b"},
        {"a\u2029b", "a\u00B6b"},
        {"\n\n", "\u240A\u240A"},
        {"\u2029相片\u2028.jpg\n", "\u00B6相片\u21B5.jpg\u240A"},
        // Read as NEL and as U+2028 after a byte that is not UTF-8, as a decoder reads them.
        {"\xFF\u0085\xE2\u2028", "\xFF\u2424\xE2\u21B5"},
        // Their neighbours, a tab and what only begins like them stay.
        {"a\tb\u0084\u2027\u202A\u2424", "a\tb\u0084\u2027\u202A\u2424"},
        {"\xC2", "\xC2"},
        {"\xE2\x80", "\xE2\x80"},
        {"相片/旅行.jpg", "相片/旅行.jpg"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownOnOneLine(c.text), c.shown) << c.text;
        std::string appended = "x";
        appendShownOnOneLine(appended, c.text);
        EXPECT_EQ(appended, "x" + c.shown) << c.text;
    }
}

// A box's lines for a list: one per entry, however many line breaks the entries hold.
TEST(ShownOnOneLine, GivesABoxOneLinePerEntry) {
    const TextList list(std::vector<std::string>{"/p/new\nline.jpg", "/p/b\r\n.jpg", "/p/c.jpg"});
    EXPECT_EQ(linesOf(list), "/p/new\u240Aline.jpg\r\n/p/b\u240D\u240A.jpg\r\n/p/c.jpg\r\n");
    EXPECT_EQ(list.entry(1), "/p/new\nline.jpg");
}

}  // namespace
}  // namespace brelquin
