#include "frontends/win32/main_window.h"

#include <uxtheme.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/units_assembly.h"
#include "core/window_place.h"
#include "frontends/win32/accessible_names.h"
#include "frontends/win32/control_behaviour.h"
#include "frontends/win32/fonts.h"
#include "frontends/win32/line_box.h"
#include "frontends/win32/lines_box.h"
#include "frontends/win32/session_end_wait.h"
#include "frontends/win32/unit_controls.h"
#include "frontends/win32/wide_text.h"
#include "frontends/win32/win32_units.h"

namespace brelquin {
namespace {

// No WS_CLIPCHILDREN: the frames paint no interior, so the window paints the face behind them.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kWindowExStyle = 0;
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL

void registerClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = MainWindow::kClassName;
    wc.hIcon = static_cast<HICON>(LoadImageW(instance, L"DEFAULT_ICON", IMAGE_ICON,
                                             GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, L"DEFAULT_ICON", IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    RegisterClassExW(&wc);  // fails harmlessly when a second window registers it again
}

// The outer rectangle of the window at the scale, the client never smaller than the units need.
SIZE outerSize(const WindowDescription& description, const Scale& scale) {
    const RECT frame = scale.outerRect({0, 0, 0, 0}, kWindowStyle, kWindowExStyle);
    RECT client{0, 0, scale(description.outerWidth) - (frame.right - frame.left),
                scale(description.outerHeight) - (frame.bottom - frame.top)};
    // Never smaller than the units need, should the system's frame be thick.
    const Size minimum = minimumClientSize(description);
    client.right = std::max<LONG>(client.right, scale(minimum.width));
    client.bottom = std::max<LONG>(client.bottom, scale(minimum.height));
    const RECT outer = scale.outerRect(client, kWindowStyle, kWindowExStyle);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

bool isFrame(std::string_view name) {
    const UnitDescription* unit = findUnit(name);
    return unit != nullptr && unit->kind == UnitKind::GroupBox;
}

}  // namespace

MainWindow::MainWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerClass(instance, windowProc);
    const WindowDescription& description = mainWindowDescription();
    // Sized once it exists: only then does the system know the monitor, and so the DPI.
    window_ =
        CreateWindowExW(kWindowExStyle, kClassName, wide(description.title).c_str(), kWindowStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
    if (window_ == nullptr) return;
    scale_ = scaleOf(window_);
    const SIZE outer = outerSize(description, scale_);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    defaultFont_ = createDefaultGuiFont(scale_);
    // A window without one of its units is a window that failed: the start-up stops with its
    // error box then, as when the window itself cannot be made.
    if (!buildUnits()) abandon();
}

MainWindow::~MainWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
}

void MainWindow::abandon() {
    // Never shown, so its end is not the program's: no quit message, which would close the error
    // box that follows at once.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(std::exchange(window_, nullptr));
}

void MainWindow::rescale(const Scale& scale, const RECT& outer) {
    scale_ = scale;
    // The units let go of the old fonts only once they have the new ones.
    const Font oldDefault = std::exchange(defaultFont_, nullptr);
    const auto oldFonts = std::exchange(fonts_, {});
    defaultFont_ = createDefaultGuiFont(scale_);
    for (const UnitDescription& unit : mainWindowDescription().units)
        placeUnit(unit, controls_.at(unit.name));
    SetWindowPos(window_, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::placeUnit(const UnitDescription& unit, HWND control) {
    const Rect at = scale_(unit.geometry);
    SetWindowPos(control, nullptr, at.left, at.top, at.width, at.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(unit.font)), TRUE);
    if (unit.kind == UnitKind::ListBox) {
        // The font just set gave the items its standard height.
        const LRESULT standard = SendMessageW(control, LB_GETITEMHEIGHT, 0, 0);
        SendMessageW(control, LB_SETITEMHEIGHT, 0, standard + scale_(1));
    }
}

bool MainWindow::buildUnits() {
    const WindowDescription& description = mainWindowDescription();
    for (const UnitDescription& unit : description.units) {
        const HWND parent = unit.parent.empty() ? window_ : controls_.at(unit.parent);
        const HWND control = createUnit(unit, parent, controlId(unit.name));
        if (control == nullptr) return false;
        controls_[unit.name] = control;
    }
    stackUnits();
    for (const UnitDescription& unit : description.units)
        if (unit.kind == UnitKind::Button && !unit.focusWhenDisabled.empty())
            static_cast<Win32Button*>(buttonByName_.at(unit.name))
                ->setFocusWhenDisabled(controls_.at(unit.focusWhenDisabled));

    units_ = assembleUnits(editByName_, labelByName_, buttonByName_, listByName_);
    return true;
}

HWND MainWindow::createUnit(const UnitDescription& unit, HWND parent, int id) {
    const ControlKind kind = controlKindOf(unit);
    // Edit boxes take their text below, where it may exceed the control's limit.
    const std::wstring text = unit.kind == UnitKind::EditBox ? L"" : wide(unit.text);
    HWND control = CreateWindowExW(kind.exStyle, kind.className, text.c_str(), kind.style, 0, 0, 0,
                                   0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    if (control == nullptr) return nullptr;
    // The classic look, with its sunken three-dimensional edges, whatever the system's theme.
    SetWindowTheme(control, L"", L"");
    if (unit.textColour)
        paint_[control] = {*unit.textColour, unit.background};
    else
        paint_[control] = {kBlack, unit.background};
    UnitPaint& paint = paint_[control];

    switch (unit.kind) {
        case UnitKind::GroupBox:
            forwardColourRequests(control);
            break;
        case UnitKind::Label:
            labels_.push_back(std::make_unique<Win32Label>(control, unit.text));
            labelByName_[unit.name] = labels_.back().get();
            break;
        case UnitKind::Button:
            refuseDefaultButton(control);
            buttons_.push_back(std::make_unique<Win32Button>(control));
            buttonByName_[unit.name] = buttons_.back().get();
            break;
        case UnitKind::ListBox: {
            for (std::string_view item : mainWindowDescription().extensions)
                SendMessageW(control, LB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(wide(item).c_str()));
            listBoxes_.push_back(std::make_unique<Win32ListBox>(control));
            listByName_[unit.name] = listBoxes_.back().get();
            break;
        }
        case UnitKind::EditBox:
            // The limit counts characters of the control; every text an action sets must fit.
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
            if (unit.severalLines) {
                passTabAndEscape(control);
                editBoxes_.push_back(std::make_unique<Win32LinesBox>(control, paint));
            } else {
                if (unit.wholeNumber) addWholeNumberInput(control);
                editBoxes_.push_back(std::make_unique<Win32LineBox>(control, paint));
            }
            editBoxes_.back()->setText(unit.text);
            editByName_[unit.name] = editBoxes_.back().get();
            break;
    }
    if (!unit.accessibleName.empty()) setAccessibleName(control, unit.accessibleName);
    placeUnit(unit, control);
    return control;
}

HFONT MainWindow::fontFor(const FontChoice& font) {
    if (font.face == FontFace::Default) return defaultFont_.get();
    Font& made = fonts_[{font.face, font.pixelHeight}];
    if (made == nullptr) made = createUnitFont(font.face, scale_(font.pixelHeight));
    return made.get();
}

// Win32 keeps one order of the children for both the stacking and the dialog manager's Tab
// order, from the top down. So the units that take the focus come first in Tab order, then the
// other units, then the frames, lowest: no frame hides a unit, and no two other units overlap.
void MainWindow::stackUnits() {
    const WindowDescription& description = mainWindowDescription();
    std::vector<std::string_view> topDown(description.tabOrder.begin(), description.tabOrder.end());
    auto listed = [&](std::string_view name) {
        return std::ranges::find(topDown, name) != topDown.end();
    };
    for (auto name = description.stackingOrder.rbegin(); name != description.stackingOrder.rend();
         ++name)
        if (!isFrame(*name) && !listed(*name)) topDown.push_back(*name);
    for (auto name = description.stackingOrder.rbegin(); name != description.stackingOrder.rend();
         ++name)
        if (isFrame(*name)) topDown.push_back(*name);
    HWND above = HWND_TOP;
    for (std::string_view name : topDown) {
        const HWND control = controls_.at(name);
        if (GetParent(control) != window_) continue;
        SetWindowPos(control, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = control;
    }
}

int MainWindow::controlId(std::string_view name) {
    const auto units = mainWindowDescription().units;
    const auto found = std::ranges::find(units, name, &UnitDescription::name);
    return found == units.end() ? 0 : kFirstControlId + static_cast<int>(found - units.begin());
}

HWND MainWindow::control(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void MainWindow::bind(std::string_view unit, WORD notification, std::function<void()> action,
                      bool holdsTheSession) {
    actions_[controls_.at(unit)] = {notification, std::move(action), holdsTheSession};
}

void MainWindow::showCentred() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT outer{};
    GetWindowRect(window_, &outer);
    const Point at =
        centredOnWorkArea({work.left, work.top, work.right - work.left, work.bottom - work.top},
                          outer.right - outer.left, outer.bottom - outer.top);
    SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    SetFocus(controls_.at(mainWindowDescription().tabOrder.front()));
}

bool MainWindow::takeDialogKey(MSG& message) const {
    return window_ != nullptr && IsDialogMessageW(window_, &message);
}

LRESULT CALLBACK MainWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->onMessage(message, wParam, lParam);
}

LRESULT MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = window_;  // gone from window_ once the window is destroyed
    switch (message) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            if (const LRESULT brush =
                    unitColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
                return brush;
            break;
        // A high-contrast theme switched on or off, or other colours chosen.
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            onColoursChanged();
            break;
        case WM_COMMAND:
            if (takeCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
                return 0;
            break;
        case WM_CLOSE:
        case WM_SYSCOMMAND:
            if (refusesClose(message, wParam)) return 0;
            break;
        case WM_QUERYENDSESSION:
            if (refusesSessionEnd()) return FALSE;
            break;
        case WM_ENDSESSION:
            onEndSession(wParam != FALSE);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE)
                rememberFocus();
            else
                restoreFocus();
            return 0;
        case WM_SETFOCUS:
            restoreFocus();
            return 0;
        // Moved to a monitor of another DPI: the system suggests the place and size.
        case WM_DPICHANGED:
            rescale(Scale(HIWORD(wParam)), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            window_ = nullptr;
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT MainWindow::unitColours(HDC dc, HWND control) {
    const auto found = paint_.find(control);
    if (found == paint_.end()) return 0;
    const ColourPair pair =
        brelquin::unitColours(found->second.text, found->second.background, system_);
    SetTextColor(dc, pair.text);  // 0x00BBGGRR, as a COLORREF is
    SetBkColor(dc, pair.background);
    Brush& brush = brushes_[pair.background];
    if (brush == nullptr) brush.reset(CreateSolidBrush(pair.background));
    return reinterpret_cast<LRESULT>(brush.get());
}

void MainWindow::onColoursChanged() {
    system_ = systemColourSource();
    // A control asks for its brush each time it paints, so the old ones are free to go.
    brushes_.clear();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool MainWindow::takeCommand(WORD id, WORD notification, HWND from) {
    // Esc, through the keyboard handling of the message loop, from any unit.
    if (id == IDCANCEL && from == nullptr) {
        if (!actionRunning_) DestroyWindow(window_);
        return true;
    }
    const auto found = actions_.find(from);
    if (found == actions_.end() || found->second.notification != notification) return false;
    runAction(found->second);
    return true;
}

void MainWindow::runAction(const Action& action) {
    // One action at a time, to its end: a notification that reaches the window while one waits in
    // a box or a dialog (another program may post it) starts nothing.
    if (actionRunning_) return;
    actionRunning_ = true;
    sessionHeld_ = action.holdsTheSession;
    // The system is told why for as long as the hold lasts: to the end of the pass's box.
    std::optional<SessionEndWait> reason;
    if (sessionHeld_) reason.emplace(window_);
    action.run();
    reason.reset();
    actionRunning_ = sessionHeld_ = false;
}

// While an action runs, the window is not closed under it (the rename pass would go on with no
// log and no window): a close request from the task bar or another program is refused. It counts
// again once the action is over.
bool MainWindow::refusesClose(UINT message, WPARAM wParam) const {
    if (!actionRunning_) return false;
    return message == WM_CLOSE || (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE);
}

// The end of the session is refused only from the start of the rename pass to the end of its
// completion box. Elsewhere, also while a dialog or a box of another action waits, nothing can be
// lost: the program ends at once, with the exit code and the exit routine of a close, and the
// dialog that waits ends with it. The system would end it anyway once the window has answered.
void MainWindow::onEndSession(bool ending) const {
    if (ending && !sessionHeld_) std::exit(0);
}

// The unit that had the focus gets it back when the window is active again, after a dialog or
// another program; the system would give it to the window itself, where keys go nowhere.
void MainWindow::rememberFocus() {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
}

void MainWindow::restoreFocus() {
    if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsWindowEnabled(lastFocus_))
        SetFocus(lastFocus_);
}

}  // namespace brelquin
