#include "frontends/win32/unit_controls.h"

namespace brelquin {

ControlKind controlKindOf(const UnitDescription& unit) {
    const DWORD common = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    const bool centred = unit.alignment == Alignment::Centre;
    switch (unit.kind) {
        case UnitKind::GroupBox:
            return {L"BUTTON", common | WS_CLIPCHILDREN | BS_GROUPBOX, 0};
        case UnitKind::Label:
            // One line, centred vertically, cut off at the edges; "&" is a character.
            return {L"STATIC",
                    common | (centred ? SS_CENTER : SS_LEFT) | SS_CENTERIMAGE | SS_NOPREFIX, 0};
        case UnitKind::Button:
            return {L"BUTTON",
                    common | WS_TABSTOP | BS_PUSHBUTTON | (unit.disabled ? WS_DISABLED : 0), 0};
        case UnitKind::ListBox:
            return {L"LISTBOX",
                    common | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                    WS_EX_CLIENTEDGE};
        case UnitKind::EditBox:
            if (unit.severalLines)
                return {
                    L"EDIT",
                    common | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                    WS_EX_CLIENTEDGE};
            return {L"EDIT", common | WS_TABSTOP | ES_AUTOHSCROLL | (centred ? ES_CENTER : ES_LEFT),
                    WS_EX_CLIENTEDGE};
    }
    return {};
}

}  // namespace brelquin
