#include "frontends/win32/message_box.h"

#include <windows.h>

#include "core/dialogs.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {

void showMessageBox(const std::string& text, const std::optional<std::string>& caption) {
    MessageBoxW(nullptr, wide(text).c_str(), wide(caption.value_or(kDefaultCaption)).c_str(),
                MB_OK | MB_TASKMODAL);
}

void showErrorBox(const std::string& text) {
    MessageBoxW(nullptr, wide(text).c_str(), L"错误", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace brelquin
