/*
 * Checks the rule that renames each listed path to a running number. The entry at position k gets
 * start + k - 1, which replaces the text between the last separator and the last match of the dot
 * and extension. Most tests are tables of RuleCase values handed to expectRule, which runs
 * applyNamingRule once per case and compares both the new list and the count of unchanged entries.
 * The last two tests call the rule directly, for start numbers given as text and for empty or
 * absent entries.
 */
#include "core/naming_rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/text_ops.h"

namespace brelquin {
namespace {

struct Entry {
    std::string current;
    std::string expected;
};

struct RuleCase {
    const char* what;
    std::vector<Entry> entries;
    std::string extension;
    // Number of the first entry; an entry that is passed over uses up its number too.
    std::int32_t start;
    // Counts entries that have the extension and whose name part already equals their number as
    // text; those passed over are left out.
    long long unchanged;
    // Last and with a default, so that cases with slash paths can leave it out.
    char separator = '/';
};

std::vector<std::string> currentOf(const RuleCase& c) {
    std::vector<std::string> texts;
    for (const Entry& e : c.entries) texts.push_back(e.current);
    return texts;
}

std::vector<std::string> newOf(const TextList& list) {
    std::vector<std::string> texts;
    // Positions in a TextList run from 1 to the count, both included.
    for (long long k = 1; k <= entryCount(list); ++k) texts.push_back(list.entry(k));
    return texts;
}

// Neither check stops the test, so a wrong list and a wrong count are both reported, each with the
// name of its case.
void expectRule(const RuleCase& c) {
    const NamingOutcome outcome =
        applyNamingRule(TextList(currentOf(c)), c.extension, c.start, c.separator);
    std::vector<std::string> expected;
    for (const Entry& e : c.entries) expected.push_back(e.expected);
    EXPECT_EQ(newOf(outcome.newNames), expected) << c.what;
    EXPECT_EQ(outcome.unchangedCount, c.unchanged) << c.what;
}

// In the first entry IMG_0001 lies between the last separator and ".JPG", so it becomes 1, and the
// ending keeps its capitals although the extension was given as "jpg".
TEST(NamingRule, WorkedExampleWithBothSeparators) {
    const RuleCase cases[] = {
        {"backslash paths",
         {{"D:\\photos\\IMG_0001.JPG", "D:\\photos\\1.JPG"},
          {"D:\\photos\\2.jpg", "D:\\photos\\2.jpg"},
          {"D:\\photos\\3a.jpg", "D:\\photos\\3.jpg"},
          {"D:\\photos\\04.jpg", "D:\\photos\\4.jpg"}},
         "jpg",
         1,
         1,
         '\\'},
        {"slash paths",
         {{"/photos/IMG_0001.JPG", "/photos/1.JPG"},
          {"/photos/2.jpg", "/photos/2.jpg"},
          {"/photos/3a.jpg", "/photos/3.jpg"},
          {"/photos/04.jpg", "/photos/4.jpg"}},
         "jpg",
         1,
         1},
    };
    for (const RuleCase& c : cases) expectRule(c);
}

// Everything from the matched dot onwards is kept as it stands: with "htm", page.html becomes
// 1.html, and with "jpg", a.jpg.jpg is cut at its second ".jpg" and becomes 1.jpg. The comparison
// with the number is one of whole texts, so 004 is not 4, and neither 3a nor a mere beginning of
// the number counts as a match.
TEST(NamingRule, ReplacesExactlyTheNamePart) {
    const RuleCase cases[] = {
        {"extension in another letter case", {{"/p/A.JPG", "/p/1.JPG"}}, "jpg", 1, 0},
        {"extension text in capitals", {{"/p/a.jpg", "/p/1.jpg"}}, "JPG", 1, 0},
        {"leading zeros are no match", {{"/p/004.jpg", "/p/4.jpg"}}, "jpg", 4, 0},
        {"longer name that begins with the number", {{"/p/3a.jpg", "/p/3.jpg"}}, "jpg", 3, 0},
        {"shorter name that the number begins with", {{"/p/1.jpg", "/p/12.jpg"}}, "jpg", 12, 0},
        {"negative number already in place", {{"/p/-2.jpg", "/p/-2.jpg"}}, "jpg", -2, 1},
        {"negative number", {{"/p/x.jpg", "/p/-2.jpg"}, {"/p/y.jpg", "/p/-1.jpg"}}, "jpg", -2, 0},
        {"extension twice", {{"/p/a.jpg.jpg", "/p/1.jpg"}}, "jpg", 1, 0},
        {"text after the extension", {{"/p/page.html", "/p/1.html"}}, "htm", 1, 0},
        {"empty name part", {{"/p/.jpg", "/p/1.jpg"}}, "jpg", 1, 0},
        {"empty extension: the last dot", {{"/p/a.b.c", "/p/1.c"}}, "", 1, 0},
        {"all already numbered", {{"/p/5.png", "/p/5.png"}, {"/p/6.PNG", "/p/6.PNG"}}, "png", 5, 2},
        {"a dot in the folder does not disturb", {{"/p.q/b.jpg", "/p.q/1.jpg"}}, "jpg", 1, 0},
    };
    for (const RuleCase& c : cases) expectRule(c);
}

// Passing over does not close the gap in the numbers: notes.txt takes up 1, so b.jpg behind it
// becomes 2. A match counts only if its dot lies after the last separator, which is why ".jpg" in
// the folder x.jpg does not give the file notes an extension.
TEST(NamingRule, PassesOverEntriesWithoutTheExtensionButCountsThem) {
    const RuleCase cases[] = {
        {"no extension at position 1",
         {{"/p/notes.txt", "/p/notes.txt"}, {"/p/b.jpg", "/p/2.jpg"}},
         "jpg",
         1,
         0},
        // Passed over, so its name "1" is not counted as unchanged even though it is its number.
        {"name equal to the number but no extension",
         {{"/p/1", "/p/1"}, {"/p/2.jpg", "/p/2.jpg"}},
         "jpg",
         1,
         1},
        {"extension only in the folder name",
         {{"/p/x.jpg/notes", "/p/x.jpg/notes"}, {"/p/x.jpg/b.jpg", "/p/x.jpg/2.jpg"}},
         "jpg",
         1,
         0},
        {"empty extension, dot only in the folder name",
         {{"/p/v1.2/readme", "/p/v1.2/readme"}},
         "",
         1,
         0},
        {"extension reaching past the separator", {{"/p/a.x/y", "/p/a.x/y"}}, "x/y", 1, 0},
    };
    for (const RuleCase& c : cases) expectRule(c);
}

// In GBK the second byte of 乗 equals the backslash, whereas in UTF-8 none of its bytes does. The
// Windows path would be cut inside the folder name if its bytes were ever searched in the former
// encoding.
TEST(NamingRule, KeepsChineseFolderAndFileNamesIntact) {
    const RuleCase cases[] = {
        {"Chinese folder and names",
         {{"/相片/旅行.jpg", "/相片/1.jpg"},
          {"/相片/2.jpg", "/相片/2.jpg"},
          {"/相片/乗.JPG", "/相片/3.JPG"}},
         "jpg",
         1,
         1},
        {"Chinese extension", {{"/文件/报告.文档", "/文件/7.文档"}}, "文档", 7, 0},
        {"Chinese in a Windows path",
         {{"D:\\相片\\乗\\a.jpg", "D:\\相片\\乗\\1.jpg"}},
         "jpg",
         1,
         0,
         '\\'},
    };
    for (const RuleCase& c : cases) expectRule(c);
}

// With no separator in the path, the name part begins at the first character.
TEST(NamingRule, TakesABareFileNameAsItsNamePart) {
    const RuleCase cases[] = {
        {"bare name", {{"a.jpg", "1.jpg"}}, "jpg", 1, 0},
        {"bare name already numbered", {{"1.jpg", "1.jpg"}}, "jpg", 1, 1},
        {"bare name without the extension", {{"a.txt", "a.txt"}}, "jpg", 1, 0},
    };
    for (const RuleCase& c : cases) expectRule(c);
}

// The start is a 32-bit value, but the number after 2147483647 must be 2147483648, so the sum has
// to be formed in a wider type.
TEST(NamingRule, CountsPastThe32BitRangeWithoutWrapping) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const RuleCase cases[] = {
        {"past the largest value",
         {{"/p/a.jpg", "/p/2147483647.jpg"}, {"/p/b.jpg", "/p/2147483648.jpg"}},
         "jpg",
         max,
         0},
        {"from the smallest value",
         {{"/p/a.jpg", "/p/-2147483648.jpg"}, {"/p/b.jpg", "/p/-2147483647.jpg"}},
         "jpg",
         min,
         0},
    };
    for (const RuleCase& c : cases) expectRule(c);
}

// The text goes through toInteger before the rule sees it: text without a number gives 0, a
// fraction is cut off, full-width digits are read, and a value too large is held at 2147483647.
TEST(NamingRule, StartNumberTextsAsTheyReadAsIntegers) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "/p/1.jpg"},
        {"", "/p/0.jpg"},
        {"abc", "/p/0.jpg"},
        {" -3", "/p/-3.jpg"},
        {"１０", "/p/10.jpg"},
        {"7.9", "/p/7.jpg"},
        {"99999999999", "/p/2147483647.jpg"},
    };
    for (auto [startText, expected] : cases) {
        const NamingOutcome outcome = applyNamingRule(
            TextList(std::vector<std::string>{"/p/a.jpg"}), "jpg", toInteger(startText), '/');
        EXPECT_EQ(outcome.newNames.entry(1), expected) << '"' << startText << '"';
    }
}

TEST(NamingRule, CopiesTheListAndKeepsAbsentEntriesAbsent) {
    EXPECT_EQ(entryCount(applyNamingRule(TextList(), "jpg", 1, '/').newNames), 0);

    // The list before any read holds one absent entry; it is passed over and stays absent.
    const NamingOutcome fromStart = applyNamingRule(TextList::oneAbsentEntry(), "", 1, '/');
    // Stops the test here if the entry is missing, since the next check asks for position 1.
    ASSERT_EQ(entryCount(fromStart.newNames), 1);
    EXPECT_FALSE(fromStart.newNames.isPresent(1));
    EXPECT_EQ(fromStart.unchangedCount, 0);

    const TextList current(std::vector<std::string>{"/p/a.jpg", "/p/2.jpg"});
    // A copy taken beforehand, to show that the rule leaves the list it is given untouched.
    const TextList before = current;
    const NamingOutcome outcome = applyNamingRule(current, "jpg", 1, '/');
    EXPECT_EQ(current, before);
    // The parentheses are needed because the macro would otherwise split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(newOf(outcome.newNames), (std::vector<std::string>{"/p/1.jpg", "/p/2.jpg"}));
}

}  // namespace
}  // namespace brelquin
