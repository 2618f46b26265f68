// The end of the session waits only for the rename pass, to the end of its completion box. While
// nothing runs, and also while the folder picker, the open-file dialog or the box of another step
// waits, the program lets the session end, and ends with 0 as after a close. The program runs in
// a child process; the test asks its window as the system does at a sign-out.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontends/win32/main_window.h"
#include "support/child_process.h"
#include "support/dialog_answerer.h"
#include "support/program_window.h"
#include "support/temp_folder.h"

namespace brelquin::test {
namespace {

// Asks whether the session may end, then says whether it ends, as the system does when this is
// the only window asked: the answer to the question.
LRESULT endSession(HWND window) {
    const LRESULT mayEnd = sendAndWait(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    sendAndWait(window, WM_ENDSESSION, mayEnd ? TRUE : FALSE, ENDSESSION_LOGOFF);
    return mayEnd;
}

// A dialog on the way, opened by a click on `button`, and answered;
// without an answer the session ends while it waits.
struct Step {
    const char* button;
    DialogMatch dialog;
    DialogAnswer answer;
};

TEST(SessionEnd, ProceedsWhileNothingButADialogOrABoxWaits) {
    TempFolder folder(L"相片");
    folder.create(L"a.jpg");
    const DialogMatch picker = showing(L"请选择要整理的文件夹");
    const struct {
        const char* moment;
        std::vector<Step> steps;
    } moments[] = {
        {"nothing open", {}},
        {"the folder picker", {{"按钮1", picker, nullptr}}},
        {"the box that no folder was chosen",
         {{"按钮1", picker, [](HWND dialog) { pressButton(dialog, IDCANCEL); }},
          {"按钮2", showing(L"未选择文件夹"), nullptr}}},
        {"the open-file dialog",
         {{"按钮1", picker,
           [&](HWND dialog) {
               setFolderName(dialog, folder.path().wstring());
               pressButton(dialog, IDOK);
           }},
          {"按钮2", withCaption(L"请选择要整理的文件"), nullptr}}},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.moment);
        ChildProcess program(theProgram(), L"");
        ASSERT_TRUE(program.started());
        const ProgramWindow main{waitForWindow(program.id(), MainWindow::kClassName)};
        ASSERT_NE(main.window, nullptr);
        LRESULT mayEnd = FALSE;
        if (moment.steps.empty()) mayEnd = endSession(main.window);
        for (const Step& step : moment.steps) {
            DialogAnswerer answer(
                step.dialog,
                [&](HWND dialog) {
                    if (step.answer)
                        step.answer(dialog);
                    else
                        mayEnd = endSession(main.window);
                },
                program.id());
            ASSERT_TRUE(main.clickUntil(step.button, [&] { return answer.seen(); })) << step.button;
            answer.wait();
            ASSERT_TRUE(answer.seen());
        }
        EXPECT_EQ(mayEnd, TRUE) << "the session end was refused";
        EXPECT_EQ(program.wait(), 0u) << "the program did not end as after a close";
    }
}

// The pass is over once its completion box is closed: until then, its log's completion line is
// still to be written.
TEST(SessionEnd, IsRefusedWhileThePassShowsItsCompletionBox) {
    TempFolder folder(L"相片");
    for (const wchar_t* name : {L"b.jpg", L"a.jpg"}) folder.create(name);
    ChildProcess program(thisProgram(), L"--child=pass \"" + folder.path().wstring() + L"\"");
    ASSERT_TRUE(program.started());
    const ProgramWindow main{waitForWindow(program.id(), MainWindow::kClassName)};
    ASSERT_NE(main.window, nullptr);
    ASSERT_TRUE(main.readyToRename());

    LRESULT mayEnd = TRUE;
    DialogAnswerer box(
        withCaption(L"文件整理"),
        [&](HWND shown) {
            mayEnd = endSession(main.window);
            pressButton(shown, IDOK);
        },
        program.id());
    ASSERT_TRUE(main.clickUntil("按钮4", [&] { return box.seen(); }));
    box.wait();
    EXPECT_TRUE(box.finished());
    EXPECT_EQ(mayEnd, FALSE) << "the session end was not refused";
    EXPECT_TRUE(waitFor(
        [&] { return windowText(main.unit("日志框")).ends_with(L"\r\n整理完成！\r\n"); }, 10000))
        << "no completion line in the log";
    EXPECT_FALSE(program.wait(500).has_value()) << "the program ended after the pass";
    EXPECT_EQ(folder.content(L"1.jpg"), "a.jpg");
    EXPECT_EQ(folder.content(L"2.jpg"), "b.jpg");

    // Once the pass is over, the session may end again.
    EXPECT_EQ(endSession(main.window), TRUE);
    EXPECT_EQ(program.wait(), 0u);
}

}  // namespace
}  // namespace brelquin::test
