#include "platform/long_path.h"

namespace brelquin {
namespace {

bool startsWith(const std::wstring& text, const wchar_t* start) {
    return text.rfind(start, 0) == 0;
}

}  // namespace

// Only the prefix: GetFullPathNameW would trim a name's trailing dots and spaces, take out "."
// folders and map device names, so that "a.jpg." would stand for "a.jpg".
std::wstring longPathForm(const std::wstring& path) {
    if (startsWith(path, L"\\\\?\\") || startsWith(path, L"\\\\.\\") || startsWith(path, L"\\??\\"))
        return path;
    if (startsWith(path, L"\\\\")) return L"\\\\?\\UNC\\" + path.substr(2);
    if (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') return L"\\\\?\\" + path;
    return path;
}

}  // namespace brelquin
