// The no-replace rename on Windows. The Linux and macOS one is in file_rename_posix.cpp.

#include <windows.h>

#include <optional>
#include <string>

#include "platform/file_rename.h"

namespace brelquin {
namespace {

// The program's paths are UTF-8; the wide-character calls take every name that the file system
// can hold, where the ANSI calls would lose what the code page lacks. Text that is not valid
// UTF-8 names no file.
std::optional<std::wstring> widePath(const std::string& utf8) {
    if (utf8.empty() || utf8.find('\0') != std::string::npos) return std::nullopt;
    const int bytes = static_cast<int>(utf8.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), bytes, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), bytes, wide.data(),
                            length) != length)
        return std::nullopt;
    return wide;
}

}  // namespace

bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    const std::optional<std::wstring> oldPath = widePath(from);
    const std::optional<std::wstring> newPath = widePath(to);
    if (!oldPath || !newPath) return false;
    // A file's own path: nothing to move, and the file must be there.
    if (from == to) return GetFileAttributesW(oldPath->c_str()) != INVALID_FILE_ATTRIBUTES;
    // Without MOVEFILE_REPLACE_EXISTING the call fails when the new name is taken; without
    // MOVEFILE_COPY_ALLOWED it never copies and deletes across volumes.
    return MoveFileExW(oldPath->c_str(), newPath->c_str(), 0) != 0;
}

}  // namespace brelquin
