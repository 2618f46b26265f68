/*
 * Gives each object a root folder of its own under the system's temporary folder, with the named
 * folder inside it, where the file methods work. The root is what gets removed, so anything a test
 * leaves beside the named folder goes as well. In process 4711 the second object named "in" has a
 * path ending in brelquin-test-4711-2\in.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>

#include "frontends/win32/wide_text.h"

namespace brelquin::test {

TempFolder::TempFolder(const std::wstring& name) {
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    wchar_t full[MAX_PATH + 1] = {};
    GetLongPathNameW(temp, full, MAX_PATH + 1);  // as the shell's dialogs spell it
    // Counts over the whole process, so two objects alive together, even of the same name, have
    // different roots.
    static int made = 0;
    root_ = std::wstring(full) + L"brelquin-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++made);
    // The system reuses process identifiers, so an earlier run that was cut off may have left this
    // very folder; a missing one is no error.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ + L"\\" + name);
    path_ = root_ + L"\\" + name;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a file still held open without throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string TempFolder::utf8Path() const {
    return utf8(path_);
}

void TempFolder::create(const std::wstring& name) const {
    HANDLE file = CreateFileW((path_ + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    const std::string text = utf8(name);
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

std::string TempFolder::content(const std::wstring& name) const {
    HANDLE file = CreateFileW((path_ + L"\\" + name).c_str(), GENERIC_READ, FILE_SHARE_READ,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(none)";
    // Room for the short texts of the tests: of a longer file only the first 4096 bytes are
    // returned.
    std::string text(4096, '\0');
    DWORD read = 0;
    ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(file);
    text.resize(read);
    return text;
}

std::vector<std::wstring> TempFolder::names() const {
    std::vector<std::wstring> found;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        found.push_back(entry.path().filename().wstring());
    // directory_iterator promises no order. The sort compares UTF-16 units, so "B.jpg" comes
    // before "a.jpg".
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace brelquin::test
