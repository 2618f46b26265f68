#include "frontends/win32/typed_folder.h"

#include <windows.h>

#include <shlwapi.h>

namespace brelquin {
namespace {

bool isSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

bool startsWithDrive(std::wstring_view text) {
    return text.size() >= 2 && text[1] == L':' &&
           ((text[0] >= L'A' && text[0] <= L'Z') || (text[0] >= L'a' && text[0] <= L'z'));
}

// The root of the folder, with its separator: `D:\`, `\\server\share\`; empty for none.
std::wstring rootOf(std::wstring_view folder) {
    const std::wstring path(folder);
    const wchar_t* afterRoot = PathSkipRootW(path.c_str());
    if (afterRoot == nullptr) return {};
    std::wstring root = path.substr(0, static_cast<std::size_t>(afterRoot - path.c_str()));
    if (root.empty() || !isSeparator(root.back())) root += L'\\';
    return root;
}

}  // namespace

std::wstring typedFolderPath(std::wstring_view typed, std::wstring_view shownFolder) {
    if (startsWithDrive(typed)) {
        if (typed.size() > 2 && isSeparator(typed[2])) return std::wstring(typed);
        return std::wstring(typed.substr(0, 2)) + L'\\' + std::wstring(typed.substr(2));
    }
    if (typed.empty() || !isSeparator(typed[0])) return {};
    if (typed.size() >= 2 && isSeparator(typed[1])) return std::wstring(typed);  // \\server\share
    const std::wstring root = rootOf(shownFolder);
    if (root.empty()) return {};
    return root + std::wstring(typed.substr(1));
}

}  // namespace brelquin
