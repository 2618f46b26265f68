// Why the session end waits: the reason is given to the system at the start of the rename pass and
// taken back after its completion box, for the window that refuses the end; no other action gives
// one. Seen through the calls the window makes, and through the system's own record of it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "frontends/win32/session_end_wait.h"
#include "frontends/win32/wide_text.h"
#include "support/rename_pass_fixture.h"
#include "support/under_wine.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

const std::wstring kReason = L"正在整理文件，请等待整理完成。";

// What the window asked of the system, and of the dialogs, in order.
struct Seen {
    std::wstring what;
    HWND window;
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& seen, std::ostream* out) {
        *out << utf8(seen.what) << " for " << seen.window;
    }
};
std::vector<Seen> seen;

BOOL WINAPI recordCreate(HWND window, LPCWSTR reason) {
    seen.push_back({L"create " + std::wstring(reason), window});
    return TRUE;
}

BOOL WINAPI recordDestroy(HWND window) {
    seen.push_back({L"destroy", window});
    return TRUE;
}

class SessionEndReason : public RenamePassWith<WindowTest> {
  protected:
    void SetUp() override {
        RenamePassWith<WindowTest>::SetUp();
        seen.clear();
        dialogs.whileMessageBoxOpen = [this] {
            seen.push_back({L"box", nullptr});
            // The window still refuses the end of the session while the box waits.
            if (SendMessageW(window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) == FALSE)
                seen.back().what += L" refused";
        };
    }
    // The pass over two files, a.jpg and b.jpg, that become 1.jpg and 2.jpg.
    void runTwoFilePass() {
        write("相片/a.jpg");
        write("相片/b.jpg");
        using Names = std::vector<std::string>;
        runPass(TextList(Names{path("相片/a.jpg"), path("相片/b.jpg")}),
                TextList(Names{path("相片/1.jpg"), path("相片/2.jpg")}));
        EXPECT_EQ(temp.content("相片/1.jpg"), "相片/a.jpg");
        EXPECT_EQ(temp.content("相片/2.jpg"), "相片/b.jpg");
    }
};

class SessionEndReasonCalls : public SessionEndReason {
  protected:
    void SetUp() override {
        SessionEndReason::SetUp();
        saved = std::exchange(sessionEndWaitCalls, {recordCreate, recordDestroy});
    }
    void TearDown() override {
        sessionEndWaitCalls = saved;
        SessionEndReason::TearDown();
    }
    SessionEndWaitCalls saved;
};

TEST_F(SessionEndReasonCalls, IsGivenAtTheStartOfThePassAndTakenBackAfterItsBox) {
    runTwoFilePass();
    expectPassEnded();
    const std::vector<Seen> expected{
        {L"create " + kReason, window()}, {L"box refused", nullptr}, {L"destroy", window()}};
    EXPECT_EQ(seen, expected);
}

TEST_F(SessionEndReasonCalls, IsGivenByNoOtherAction) {
    dialogs.folderAnswers = {path("相片")};
    dialogs.openFilesAnswers = {{path("相片/a.jpg")}};
    write("相片/a.jpg");
    click("按钮1");
    units().编辑框3.setText("jpg");
    click("按钮2");
    click("按钮3");
    ASSERT_TRUE(enabled("按钮4")) << "the preview did not run";
    EXPECT_TRUE(seen.empty()) << "a reason was given outside the pass";
}

// What the system itself keeps as the window's reason.
std::wstring systemsReason(HWND window) {
    DWORD size = 0;
    if (!ShutdownBlockReasonQuery(window, nullptr, &size) || size == 0) return L"(none)";
    std::wstring reason(size, L'\0');
    if (!ShutdownBlockReasonQuery(window, reason.data(), &size)) return L"(none)";
    reason.resize(reason.find(L'\0'));
    return reason;
}

TEST_F(SessionEndReason, IsTheSystemsReasonForTheWindowWhileItsBoxWaits) {
    // Wine keeps no reason: its ShutdownBlockReasonQuery ends the program.
    if (underWine()) GTEST_SKIP() << "left to the run on Windows; the calls are checked above";
    std::wstring duringBox;
    dialogs.whileMessageBoxOpen = [&] { duringBox = systemsReason(window()); };
    runTwoFilePass();
    EXPECT_EQ(duringBox, kReason);
    EXPECT_EQ(systemsReason(window()), L"(none)") << "the reason outlived the pass";
}

}  // namespace
}  // namespace brelquin::test
