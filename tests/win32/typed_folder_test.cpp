// A folder typed into the folder picker is read against what the user sees: a drive alone from
// its root, a path from the root on the drive of the folder the picker shows; never against the
// process's current folder on some drive, which the user does not see.

#include <gtest/gtest.h>

#include <string>

#include "frontends/win32/typed_folder.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {
namespace {

TEST(TypedFolder, IsReadFromARootTheUserSees) {
    const struct {
        const wchar_t* typed;
        const wchar_t* shown;
        const wchar_t* expected;
    } cases[] = {
        // Full paths stand as they are.
        {L"C:\\相片", L"D:\\文档", L"C:\\相片"},
        {L"C:/相片/2024", L"", L"C:/相片/2024"},
        {L"\\\\server\\share\\相片", L"D:\\文档", L"\\\\server\\share\\相片"},
        {L"\\\\?\\C:\\相片", L"", L"\\\\?\\C:\\相片"},
        // A drive with no separator after it: from that drive's root.
        {L"C:", L"D:\\文档", L"C:\\"},
        {L"c:", L"", L"c:\\"},
        {L"C:相片", L"C:\\文档", L"C:\\相片"},
        // From the root: on the drive, or the share, of the folder shown.
        {L"\\相片", L"D:\\文档\\2024", L"D:\\相片"},
        {L"/相片", L"D:\\", L"D:\\相片"},
        {L"\\", L"D:\\文档", L"D:\\"},
        {L"\\相片", L"\\\\server\\share\\文档", L"\\\\server\\share\\相片"},
        // Nothing to read it against: left to the picker.
        {L"\\相片", L"", L""},
        {L"相片", L"D:\\文档", L""},
        {L"..\\相片", L"D:\\文档", L""},
        {L"", L"D:\\文档", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedFolderPath(c.typed, c.shown), c.expected)
            << "typed " << utf8(c.typed) << " while showing " << utf8(c.shown);
}

}  // namespace
}  // namespace brelquin
