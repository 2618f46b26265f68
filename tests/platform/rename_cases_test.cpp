// The no-replace rename on the system's own file system, the same cases on every system: a fresh
// folder with files of known contents, one rename by the full paths that the program passes, and
// everything in the folder afterwards. Every case again in a folder far deeper than the 260
// characters of a plain Windows path, and every case both by the full paths alone and inside the
// folder held as the pass holds it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/path_separator.h"
#include "platform/file_rename.h"
#include "platform/held_folder.h"
#include "support/temp_folder.h"

namespace brelquin::test {
namespace {

struct RenameCase {
    const char* title;
    // What is in the case's folder before, as TempFolder::tree() lists it: "name=content" for a
    // file, "name/" for a folder. Names in UTF-8.
    std::vector<std::string> before;
    const char* from;  // names in the case's folder, as the program passes them
    const char* to;
    bool renamed;
    std::vector<std::string> after;
};

const RenameCase kCases[] = {
    {"OntoAMissingName", {"a.txt=alpha"}, "a.txt", "b.txt", true, {"b.txt=alpha"}},
    {"OntoAnExistingFile",
     {"a.txt=alpha", "b.txt=beta"},
     "a.txt",
     "b.txt",
     false,
     {"a.txt=alpha", "b.txt=beta"}},
#ifdef _WIN32
    // Names that differ only in case name the same file on Windows.
    {"OntoAnExistingFileWhoseNameDiffersInCase",
     {"B.TXT=beta", "a.txt=alpha"},
     "a.txt",
     "b.txt",
     false,
     {"B.TXT=beta", "a.txt=alpha"}},
#endif
    {"OntoItsOwnPath", {"a.txt=alpha"}, "a.txt", "a.txt", true, {"a.txt=alpha"}},
    {"OntoItsOwnPathWhenMissing", {}, "a.txt", "a.txt", false, {}},
    {"AMissingSource", {"c.txt=gamma"}, "a.txt", "b.txt", false, {"c.txt=gamma"}},
    {"AChineseNameOntoANumber", {"照片一.jpg=photo"}, "照片一.jpg", "1.jpg", true, {"1.jpg=photo"}},
    {"ANumberOntoAChineseName",
     {"1.jpg=photo"},
     "1.jpg",
     "相片（二）.jpg",
     true,
     {"相片（二）.jpg=photo"}},
    {"AChineseNameOntoAnExistingChineseName",
     {"照片.jpg=one", "相片.jpg=two"},
     "照片.jpg",
     "相片.jpg",
     false,
     {"照片.jpg=one", "相片.jpg=two"}},
    // What is at the picked path now is a folder: it stays where it is, with what it holds.
    {"AFolderAtThePath",
     {"a.jpg/", "a.jpg/inside.txt=inner"},
     "a.jpg",
     "1.jpg",
     false,
     {"a.jpg/", "a.jpg/inside.txt=inner"}},
    {"AFolderAtItsOwnPath", {"1.jpg/"}, "1.jpg", "1.jpg", false, {"1.jpg/"}},
    // A lax conversion would turn the stray byte into U+FFFD and move that file.
    {"ASourceNameThatIsNotUtf8",
     {"\uFFFD.txt=alpha"},
     "\xFF.txt",
     "b.txt",
     false,
     {"\uFFFD.txt=alpha"}},
};

// A folder name of nested Chinese names, longer by itself than a plain Windows path may be.
std::string deepFolderName() {
    std::string name = "深";
    for (int level = 1; name.size() < 3 * 300; ++level)
        name += "/第" + std::to_string(level) + "层的中文文件夹名称";
    return name;
}

struct RenameWhere {
    RenameCase rename;
    bool deep;
    bool held;  // inside the held folder
};

void PrintTo(const RenameWhere& where, std::ostream* out) {
    *out << where.rename.title << (where.deep ? " in a deep folder" : "")
         << (where.held ? " held" : "");
}

class RenameCases : public ::testing::TestWithParam<RenameWhere> {};

TEST_P(RenameCases, RenamesOnlyOntoAFreeNameAndKeepsEveryOtherFile) {
    const RenameCase& c = GetParam().rename;
    const TempFolder folder = GetParam().deep ? TempFolder(deepFolderName()) : TempFolder();
    if (GetParam().deep) {
        ASSERT_GT(folder.path().native().size(), 300u);
    }
    for (const std::string& entry : c.before) {
        if (entry.ends_with('/')) {
            folder.makeFolder(entry.substr(0, entry.size() - 1));
        } else {
            const std::size_t equals = entry.find('=');
            folder.makeFile(entry.substr(0, equals), entry.substr(equals + 1));
        }
    }
    ASSERT_EQ(folder.tree(), std::vector<std::string>(c.before.begin(), c.before.end()));

    const std::string prefix = folder.utf8Path() + kPathSeparator;
    if (GetParam().held) {
        const std::unique_ptr<HeldFolder> held = HeldFolder::hold(folder.utf8Path());
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->rename(prefix + c.from, prefix + c.to), c.renamed);
    } else {
        EXPECT_EQ(renameWithoutReplacing(prefix + c.from, prefix + c.to), c.renamed);
    }
    EXPECT_EQ(folder.tree(), c.after);
}

std::vector<RenameWhere> everyCaseInBothFolders() {
    std::vector<RenameWhere> all;
    for (const bool held : {false, true})
        for (const bool deep : {false, true})
            for (const RenameCase& c : kCases) all.push_back({c, deep, held});
    return all;
}

INSTANTIATE_TEST_SUITE_P(, RenameCases, ::testing::ValuesIn(everyCaseInBothFolders()),
                         [](const ::testing::TestParamInfo<RenameWhere>& info) {
                             return std::string(info.param.rename.title) +
                                    (info.param.deep ? "InADeepFolder" : "") +
                                    (info.param.held ? "Held" : "");
                         });

}  // namespace
}  // namespace brelquin::test
