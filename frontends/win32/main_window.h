#pragma once
// The program's one window, built from the window description: twenty units at fixed places in a
// window of fixed size, and the bindings of the five actions.

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/units.h"
#include "core/window_description.h"
#include "frontends/win32/gdi_handles.h"
#include "frontends/win32/scale.h"
#include "frontends/win32/system_colours.h"
#include "frontends/win32/unit_paint.h"

namespace brelquin {

class MainWindow {
  public:
    static constexpr const wchar_t* kClassName = L"BrelquinMainWindow";

    // Creates the window with all its units, hidden; handle() is nullptr when the window or one
    // of its units could not be made.
    MainWindow();
    ~MainWindow();  // destroys the window unless it was closed
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The control identifier of the unit of that name, which is also its dialog item identifier;
    // 0 when there is none.
    static int controlId(std::string_view name);

    HWND handle() const { return window_; }
    // The control of the unit of that name; nullptr when there is none.
    HWND control(std::string_view name) const;
    Units& units() { return *units_; }

    // Runs `action` when the unit's control reports `notification` (BN_CLICKED, LBN_SELCHANGE).
    // While an action runs that `holdsTheSession`, the end of the session is refused.
    void bind(std::string_view unit, WORD notification, std::function<void()> action,
              bool holdsTheSession = false);

    // Shows the window centred on the work area of the primary monitor.
    void showCentred();

    // The window's keyboard handling (Tab, Esc, arrows): true when it took the message.
    bool takeDialogKey(MSG& message) const;

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Hands each message to the handler of what it asks for.
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Sets the unit's text colour and background in `dc`; the brush of its background, 0 for a
    // control that is not a unit.
    LRESULT unitColours(HDC dc, HWND control);
    // The system's colours or its high-contrast setting changed: every unit paints again.
    void onColoursChanged();
    // Esc, and the notifications that run the actions: true when the window took the command.
    bool takeCommand(WORD id, WORD notification, HWND from);
    struct Action {
        WORD notification;
        std::function<void()> run;
        bool holdsTheSession;
    };
    void runAction(const Action& action);
    // A close request (WM_CLOSE, SC_CLOSE) that must wait: true when it is refused.
    bool refusesClose(UINT message, WPARAM wParam) const;
    // The end of the session (WM_QUERYENDSESSION) while the program may not end: true when it
    // is refused.
    bool refusesSessionEnd() const { return sessionHeld_; }
    // The session ends (WM_ENDSESSION) unless it was refused.
    void onEndSession(bool ending) const;
    // The unit that has the focus as the window goes inactive, to have it again afterwards.
    void rememberFocus();
    void restoreFocus();
    // The unit's control; nullptr when the system refused to make it.
    HWND createUnit(const UnitDescription& unit, HWND parent, int id);
    // Places the unit and gives it its font, both at the window's scale.
    void placeUnit(const UnitDescription& unit, HWND control);
    // The window and every unit at a new DPI, the window at the place the system chose.
    void rescale(const Scale& scale, const RECT& outer);
    HFONT fontFor(const FontChoice& font);
    void stackUnits();
    // False when a unit could not be made.
    bool buildUnits();
    // Destroys the window made so far, which then counts as not made.
    void abandon();

    HWND window_ = nullptr;
    std::map<std::string_view, HWND> controls_;
    std::map<HWND, UnitPaint> paint_;  // as described; what is painted follows system_
    SystemColours system_ = systemColourSource();
    std::map<Colour, Brush> brushes_;  // the backgrounds painted since the colours last changed
    std::map<HWND, Action> actions_;
    HWND lastFocus_ = nullptr;  // the unit that had the focus when the window was last active
    bool actionRunning_ = false;
    bool sessionHeld_ = false;  // while an action runs that holds the session
    Scale scale_;
    Font defaultFont_;
    std::map<std::pair<FontFace, int>, Font> fonts_;
    std::vector<std::unique_ptr<EditBox>> editBoxes_;
    std::vector<std::unique_ptr<Label>> labels_;
    std::vector<std::unique_ptr<Button>> buttons_;
    std::vector<std::unique_ptr<ListBox>> listBoxes_;
    std::map<std::string_view, EditBox*> editByName_;
    std::map<std::string_view, Label*> labelByName_;
    std::map<std::string_view, Button*> buttonByName_;
    std::map<std::string_view, ListBox*> listByName_;
    std::unique_ptr<Units> units_;
};

}  // namespace brelquin
