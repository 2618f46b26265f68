// What the open-file dialog is asked for, seen where it is handed to the system: Windows shows its
// current file dialog only for a request with no hook and no template, which Wine, drawing its own
// dialog either way, cannot show. The real dialog is driven in real_dialogs_test.cpp.

#include <gtest/gtest.h>

#include <cderr.h>

#include <string>
#include <vector>

#include "frontends/win32/open_file_dialog.h"
#include "frontends/win32/wide_text.h"
#include "support/fake_dialogs.h"

namespace brelquin {
namespace {

using namespace std::string_literals;

// The parts of a request that outlive the call.
struct Seen {
    OPENFILENAMEW request;
    std::wstring title, filter, initialFolder;
    wchar_t firstCharacter;
};

std::wstring pairsOf(const wchar_t* filter) {
    std::wstring pairs;
    for (const wchar_t* part = filter; part != nullptr && *part != L'\0';) {
        const std::wstring_view text(part);
        pairs.append(text).push_back(L'\0');
        part += text.size() + 1;
    }
    return pairs;
}

// The system's side, answering each request in turn with `names` written into its buffer (a
// choice) or with an error and, for a buffer too small, the size asked for in its first two bytes.
class System {
  public:
    struct Answer {
        std::wstring names;  // "folder\0name\0name\0" or "path\0"; empty: no choice
        DWORD error = 0;
        WORD sizeAsked = 0;
    };
    explicit System(std::vector<Answer> answers) : answers_(std::move(answers)) {}

    OpenFileCall call() {
        return [this](OPENFILENAMEW& request, DWORD& error) {
            seen.push_back({request, request.lpstrTitle ? request.lpstrTitle : L"",
                            pairsOf(request.lpstrFilter),
                            request.lpstrInitialDir ? request.lpstrInitialDir : L"",
                            request.lpstrFile[0]});
            // The whole room that the request claims is there to be written.
            request.lpstrFile[request.nMaxFile - 1] = L'x';
            const Answer answer = answers_.at(seen.size() - 1);
            error = answer.error;
            if (answer.sizeAsked != 0) request.lpstrFile[0] = answer.sizeAsked;
            if (answer.names.empty()) return FALSE;
            std::copy(answer.names.begin(), answer.names.end(), request.lpstrFile);
            request.lpstrFile[answer.names.size()] = L'\0';
            return TRUE;
        };
    }

    std::vector<Seen> seen;

  private:
    std::vector<Answer> answers_;
};

// The chosen paths; Windows' dialog names each file by its exact characters, so every pick is
// renamable.
std::vector<std::string> choose(System& system) {
    const std::vector<PickedFile> picks = chooseFiles(
        nullptr, "请选择要整理的文件", "jpg文件|*.jpg|文本|*.txt|", 1, "C:\\相片", system.call());
    for (const PickedFile& pick : picks) EXPECT_TRUE(pick.renamable) << pick.path;
    return test::pathsOf(picks);
}

TEST(OpenFileRequest, HasNoHookNoTemplateAndRoomForMillionsOfCharacters) {
    System system({{L"C:\\相片\0a.jpg\0b.txt\0"s}});
    EXPECT_EQ(choose(system), (std::vector<std::string>{"C:\\相片\\a.jpg", "C:\\相片\\b.txt"}));
    ASSERT_EQ(system.seen.size(), 1u);
    const Seen& seen = system.seen[0];
    const OPENFILENAMEW& request = seen.request;
    EXPECT_EQ(request.lStructSize, sizeof(OPENFILENAMEW));
    EXPECT_EQ(request.lpfnHook, nullptr);
    EXPECT_EQ(request.lpTemplateName, nullptr);
    EXPECT_EQ(request.hInstance, nullptr);
    EXPECT_EQ(request.Flags & (OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE |
                               OFN_ENABLEINCLUDENOTIFY),
              0u);
    EXPECT_EQ(request.Flags,
              static_cast<DWORD>(OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST |
                                 OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR));
    EXPECT_GE(request.nMaxFile, 4'000'000u);
    EXPECT_EQ(seen.firstCharacter, L'\0');  // no name to start with
    EXPECT_EQ(seen.title, L"请选择要整理的文件");
    EXPECT_EQ(seen.filter, L"jpg文件\0*.jpg\0文本\0*.txt\0"s);
    EXPECT_EQ(request.nFilterIndex, 2u);  // the dialog counts from 1
    EXPECT_EQ(seen.initialFolder, L"C:\\相片");
}

// The room is sized up front; where a choice is larger still, the system says so, and the dialog
// opens again in the same folder with room for it.
TEST(OpenFileRequest, OpensAgainWithMoreRoomOnlyWhenTheNamesDidNotFit) {
    const struct {
        const char* name;
        std::vector<System::Answer> answers;
        std::vector<std::string> chosen;
    } cases[] = {
        {"a choice too large, then a choice",
         {{L"", FNERR_BUFFERTOOSMALL, 0xFFFF}, {L"C:\\相片\\a.jpg\0"s}},
         {"C:\\相片\\a.jpg"}},
        {"a choice too large, then a cancel", {{L"", FNERR_BUFFERTOOSMALL, 0xFFFF}, {L""}}, {}},
        {"a cancel", {{L""}}, {}},
        {"another failure", {{L"", FNERR_INVALIDFILENAME}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        System system(c.answers);
        EXPECT_EQ(choose(system), c.chosen);
        ASSERT_EQ(system.seen.size(), c.answers.size());
        if (system.seen.size() < 2) continue;
        const Seen &first = system.seen[0], &again = system.seen[1];
        EXPECT_GE(again.request.nMaxFile, 2 * first.request.nMaxFile);
        EXPECT_EQ(again.firstCharacter, L'\0');
        EXPECT_EQ(again.initialFolder, first.initialFolder);
        EXPECT_EQ(again.request.Flags, first.request.Flags);
        EXPECT_EQ(again.request.lpfnHook, nullptr);
        EXPECT_EQ(again.title, first.title);
        EXPECT_EQ(again.filter, first.filter);
    }
}

}  // namespace
}  // namespace brelquin
