// What a screen reader hears of the program's window through MSAA, asked from another process as a
// screen reader asks: a name for every box and for the list, the buttons' captions.

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>

#include "frontends/win32/main_window.h"
#include "frontends/win32/wide_text.h"
#include "support/child_process.h"
#include "support/under_wine.h"

namespace brelquin::test {
namespace {

// The program lies beside this test program.
std::wstring programPath() {
    const std::wstring self = thisProgram();
    return self.substr(0, self.find_last_of(L'\\') + 1) + L"brelquin.exe";
}

// The name that the control's accessible object gives, or what went wrong.
std::wstring accessibleName(HWND control) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        object == nullptr)
        return L"(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT result = object->get_accName(self, &name);
    object->Release();
    if (result != S_OK || name == nullptr) return L"(no name)";
    const std::wstring text(name, SysStringLen(name));
    SysFreeString(name);
    return text;
}

TEST(ScreenReader, HearsTheNameOfEveryBoxTheListAndEachButtonFromAnotherProcess) {
    if (underWine())
        GTEST_SKIP() << "under Wine 8 the boxes and the list report no accessible name (the names "
                        "that the program gives through IAccPropServices); this check runs on "
                        "Windows";
    ChildProcess program(programPath(), L"");
    ASSERT_TRUE(program.started());
    const HWND window = waitForWindow(program.id(), MainWindow::kClassName);
    ASSERT_NE(window, nullptr);
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    const struct {
        const char* unit;
        const char* name;
    } expected[] = {
        {"编辑框1", "文件夹"},   {"编辑框3", "扩展名"},   {"列表框1", "扩展名列表"},
        {"编辑框2", "文件列表"}, {"编辑框5", "起始编号"}, {"编辑框4", "预览"},
        {"日志框", "日志"},      {"按钮1", "选择"},       {"按钮2", "读取文件列表"},
        {"按钮3", "预处理"},     {"按钮4", "开始整理"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.unit);
        const HWND control = GetDlgItem(window, MainWindow::controlId(e.unit));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(accessibleName(control), wide(e.name));
    }

    if (SUCCEEDED(com)) CoUninitialize();
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.wait(), 0u);
}

}  // namespace
}  // namespace brelquin::test
