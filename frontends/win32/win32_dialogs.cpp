#include "frontends/win32/win32_dialogs.h"

#include "frontends/win32/folder_dialog.h"
#include "frontends/win32/message_box.h"
#include "frontends/win32/open_file_dialog.h"
#include "frontends/win32/progress.h"

namespace brelquin {

std::string Win32Dialogs::browseForFolder(const std::string& title) {
    return chooseFolder(owner_, title);
}

std::vector<PickedFile> Win32Dialogs::openFiles(const std::string& title, const std::string& filter,
                                                int filterIndex, const std::string& initialFolder) {
    return chooseFiles(owner_, title, filter, filterIndex, initialFolder);
}

void Win32Dialogs::messageBox(const std::string& text, const std::optional<std::string>& caption) {
    showMessageBox(text, caption);
}

std::unique_ptr<Progress> Win32Dialogs::progress(std::string_view title, long long total) {
    return std::make_unique<ProgressWindow>(owner_, title, total);
}

}  // namespace brelquin
