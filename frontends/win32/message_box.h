#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace brelquin {

// No owner, modal for the program, one OK button and no icon; "信息：" without a caption.
void showMessageBox(const std::string& text, const std::optional<std::string>& caption);

// The run-time error box: caption "错误", the error icon, no owner. It allocates nothing.
void showErrorBox(std::string_view text);

}  // namespace brelquin
