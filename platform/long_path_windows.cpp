/*
 * Resolves a path through the system and puts the extended-length prefix on the result, with the
 * UNC variant for a share; a path that already has a prefix passes through unresolved.
 */
#include "platform/long_path.h"

#include <windows.h>

namespace brelquin {
namespace {

bool startsWith(const std::wstring& text, const wchar_t* start) {
    return text.rfind(start, 0) == 0;
}

// The path as the plain calls resolve it; GetFullPathNameW touches no file, so this costs no
// look-up.
std::wstring fullPath(const std::wstring& path) {
    std::wstring full(path.size() + 16, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;
        // On success the length leaves out the terminating null; for a short buffer it is the size
        // needed with the null, so the next round fits.
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.assign(length, L'\0');
    }
}

}  // namespace

std::wstring longPathForm(const std::wstring& path) {
    if (startsWith(path, L"\\\\?\\") || startsWith(path, L"\\\\.\\") || startsWith(path, L"\\??\\"))
        return path;
    std::wstring full = fullPath(path);
    if (startsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\') return L"\\\\?\\" + full;
    return full;
}

}  // namespace brelquin
