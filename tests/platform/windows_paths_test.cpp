// Windows: a picked name is matched by its exact characters (a trailing dot or space is part of
// it), and while long paths are off a rename never makes a path that most programs cannot open.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/file_rename.h"
#include "platform/held_folder.h"
#include "support/temp_folder.h"

namespace brelquin {
namespace {

// Renames by full paths, once through the path call and once inside the held folder.
enum class Way { ByPath, InHeldFolder };

bool renameBy(Way way, const test::TempFolder& folder, const std::string& from,
              const std::string& to) {
    if (way == Way::ByPath) return renameWithoutReplacing(from, to);
    const std::unique_ptr<HeldFolder> held = HeldFolder::hold(folder.utf8Path());
    return held && held->rename(from, to);
}

class WindowsPaths : public ::testing::TestWithParam<Way> {};

TEST_P(WindowsPaths, ANameWithATrailingDotOrSpaceIsNotItsNamesake) {
    for (const char* picked : {"a.jpg.", "a.jpg "}) {
        SCOPED_TRACE(picked);
        const test::TempFolder folder;
        folder.create("a.jpg");
        folder.create(picked);
        EXPECT_TRUE(
            renameBy(GetParam(), folder, folder.utf8Path(picked), folder.utf8Path("1.jpg")));
        EXPECT_EQ(folder.content("1.jpg"), picked);
        EXPECT_EQ(folder.content("a.jpg"), "a.jpg");
        EXPECT_EQ(folder.content(picked), "(none)");
    }
}

bool longPathsOn() {
    return true;
}
bool longPathsOff() {
    return false;
}

// A name that makes the file's full path `length` characters long in `folder`.
std::string nameFor(const test::TempFolder& folder, std::size_t length, char letter) {
    const std::size_t taken = folder.utf8Path().size() + 1 + 4;  // the separator and ".jpg"
    return std::string(length - taken, letter) + ".jpg";
}

TEST_P(WindowsPaths, MakesAPathOf260CharactersOnlyWhileLongPathsAreOn) {
    const struct {
        std::size_t from, to;
        bool off, on;  // renamed while long paths are off, on
    } cases[] = {
        {250, 259, true, true},  {259, 260, false, true},
        {200, 300, false, true}, {261, 270, true, true},  // already beyond what most programs open
        {270, 259, true, true},
    };
    for (const auto& c : cases) {
        for (const bool on : {false, true}) {
            SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) +
                         (on ? ", long paths on" : ", long paths off"));
            const LongPathsSetting previous =
                replaceLongPathsSetting(on ? longPathsOn : longPathsOff);
            const test::TempFolder folder;
            const std::string from = nameFor(folder, c.from, 'a');
            const std::string to = nameFor(folder, c.to, 'b');
            ASSERT_EQ(folder.utf8Path(from).size(), c.from);
            folder.create(from);
            const bool renamed =
                renameBy(GetParam(), folder, folder.utf8Path(from), folder.utf8Path(to));
            replaceLongPathsSetting(previous);
            EXPECT_EQ(renamed, on ? c.on : c.off);
            EXPECT_EQ(folder.content(renamed ? to : from), from);
            EXPECT_EQ(folder.content(renamed ? from : to), "(none)");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, WindowsPaths, ::testing::Values(Way::ByPath, Way::InHeldFolder),
                         [](const auto& info) {
                             return info.param == Way::ByPath ? "ByPath" : "InHeldFolder";
                         });

}  // namespace
}  // namespace brelquin
