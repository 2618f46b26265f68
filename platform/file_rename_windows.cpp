// The no-replace rename on Windows. The Linux and macOS one is in file_rename_posix.cpp.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_rename.h"
#include "platform/long_path.h"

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
    return longPathForm(wide);
}

class OpenFile {
  public:
    explicit OpenFile(HANDLE handle) : handle_(handle) {}
    ~OpenFile() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

// What is at the path is opened for the rename itself, as MoveFileExW opens it; the link and not
// its target, and a folder too, so that the check below can refuse it. The handle is then both
// checked and renamed, so what is renamed is what was checked, with no look-up between them.
HANDLE openForRename(const std::wstring& path) {
    return CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                       nullptr);
}

// A file or a link (a symbolic link or a junction, to a folder as well), as on Linux; a folder is
// never moved, since the user picked files.
bool isFileOrLink(HANDLE file) {
    FILE_BASIC_INFO info{};
    if (!GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info)) return false;
    return (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
           (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Without ReplaceIfExists the rename fails when the new name is taken; a rename never copies, so
// it fails across volumes as MoveFileExW without MOVEFILE_COPY_ALLOWED does.
bool renameOpenFile(HANDLE file, const std::wstring& newPath) {
    const std::size_t nameBytes = newPath.size() * sizeof(wchar_t);
    std::vector<std::byte> buffer(offsetof(FILE_RENAME_INFO, FileName) + nameBytes +
                                  sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = FALSE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    newPath.copy(info->FileName, newPath.size());
    return SetFileInformationByHandle(file, FileRenameInfo, info,
                                      static_cast<DWORD>(buffer.size())) != 0;
}

}  // namespace

bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    const std::optional<std::wstring> oldPath = widePath(from);
    const std::optional<std::wstring> newPath = widePath(to);
    if (!oldPath || !newPath) return false;
    const OpenFile file(openForRename(*oldPath));
    if (file.get() == INVALID_HANDLE_VALUE) return false;
    // Anything else put at the path since the file was picked is not the picked file.
    if (!isFileOrLink(file.get())) {
        SetLastError(ERROR_DIRECTORY);
        return false;
    }
    // A file's own path: nothing to move, and the file is there.
    if (from == to) return true;
    return renameOpenFile(file.get(), *newPath);
}

}  // namespace brelquin
