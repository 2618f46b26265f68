#pragma once
// Message boxes without an owner window, modal to the whole program.

#include <optional>
#include <string>
#include <string_view>

namespace brelquin {

// Style 0: one OK button and no icon. Without a caption the box carries "信息：".
void showMessageBox(const std::string& text, const std::optional<std::string>& caption);

// The run-time error box: caption "错误", the critical icon, one OK button. Without a GUI
// application (start-up failed before it existed) the text goes to standard error instead.
void showErrorBox(std::string_view text);

}  // namespace brelquin
