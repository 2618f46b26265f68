#include "frontends/win32/subclassing.h"

#include <memory>

namespace brelquin {
namespace {

// Where a subclassed window keeps its handler: a property of the window, which takes no part of
// the memory that the window's own class or its owner may use (GWLP_USERDATA, DWLP_USER).
constexpr const wchar_t* kProperty = L"Brelquin.Subclass";

// One handler in front of a window's own procedure, owned by the window from its subclassing to
// its end.
struct Subclass {
    MessageHandler handler;
    void* data;
    WNDPROC own;  // the window's own procedure
};

Subclass* subclassOf(HWND window) {
    return static_cast<Subclass*>(GetPropW(window, kProperty));
}

LRESULT CALLBACK handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Subclass* subclass = subclassOf(window);
    if (subclass == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message != WM_NCDESTROY)
        return subclass->handler(window, message, wParam, lParam, subclass->data);
    // The window's last message: the handler and the window's own procedure see it, then the
    // subclass goes, as the window must leave no property behind.
    const std::unique_ptr<Subclass> last(subclass);
    const LRESULT result = last->handler(window, message, wParam, lParam, last->data);
    RemovePropW(window, kProperty);
    return result;
}

}  // namespace

bool subclass(HWND window, MessageHandler handler, void* data) {
    if (window == nullptr || subclassOf(window) != nullptr) return false;
    const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    if (own == nullptr) return false;
    auto made = std::make_unique<Subclass>(Subclass{handler, data, own});
    if (!SetPropW(window, kProperty, made.get())) return false;
    if (SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(handleMessage)) == 0) {
        RemovePropW(window, kProperty);
        return false;
    }
    static_cast<void>(made.release());  // the window's now, until its WM_NCDESTROY
    return true;
}

LRESULT passOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Subclass* subclass = subclassOf(window);
    if (subclass == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return CallWindowProcW(subclass->own, window, message, wParam, lParam);
}

}  // namespace brelquin
