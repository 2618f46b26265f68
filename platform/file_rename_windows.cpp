// The no-replace rename on Windows. The Linux and macOS one is in file_rename_posix.cpp.

#include <windows.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_rename.h"
#include "platform/folder_entry_name.h"
#include "platform/held_folder.h"
#include "platform/long_path.h"

namespace brelquin {
namespace {

LongPathsSetting longPathsSetting = systemLongPathsSetting;
// The setting as read by the outermost batch (RenameBatch) while it lives.
std::optional<bool> batchLongPaths;
int openBatches = 0;

bool longPathsOn() {
    return batchLongPaths ? *batchLongPaths : longPathsSetting();
}

// The plain path's limit, MAX_PATH, counts the zero at its end.
constexpr std::size_t kPlainPathLimit = MAX_PATH;

// A rename that would give a file a path that most programs cannot open, where it had one that
// they can.
bool makesPathTooLong(std::size_t oldLength, std::size_t newLength) {
    return oldLength < kPlainPathLimit && newLength >= kPlainPathLimit && !longPathsOn();
}

// The program's paths are UTF-8; the wide-character calls take every name that the file system
// can hold, where the ANSI calls would lose what the code page lacks. Text that is not valid
// UTF-8 names no file.
std::optional<std::wstring> wideText(const std::string& utf8) {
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

// Opens what is at `oldPath` and renames it to `newPath`; the lengths are those of the paths as
// the dialogs gave them.
bool renameAt(const std::wstring& oldPath, const std::wstring& newPath, std::size_t oldLength,
              std::size_t newLength, bool samePath) {
    if (makesPathTooLong(oldLength, newLength)) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    const OpenFile file(openForRename(oldPath));
    if (file.get() == INVALID_HANDLE_VALUE) return false;
    // Anything else put at the path since the file was picked is not the picked file.
    if (!isFileOrLink(file.get())) {
        SetLastError(ERROR_DIRECTORY);
        return false;
    }
    // A file's own path: nothing to move, and the file is there.
    if (samePath) return true;
    return renameOpenFile(file.get(), newPath);
}

}  // namespace

bool systemLongPathsSetting() {
    DWORD value = 0;
    DWORD size = sizeof value;
    return RegGetValueW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\FileSystem",
                        L"LongPathsEnabled", RRF_RT_REG_DWORD, nullptr, &value,
                        &size) == ERROR_SUCCESS &&
           value == 1;
}

LongPathsSetting replaceLongPathsSetting(LongPathsSetting setting) {
    const LongPathsSetting previous = longPathsSetting;
    longPathsSetting = setting;
    return previous;
}

RenameBatch::RenameBatch() {
    if (openBatches++ == 0) batchLongPaths = longPathsSetting();
}

RenameBatch::~RenameBatch() {
    if (--openBatches == 0) batchLongPaths.reset();
}

bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    const std::optional<std::wstring> oldPath = wideText(from);
    const std::optional<std::wstring> newPath = wideText(to);
    if (!oldPath || !newPath) return false;
    return renameAt(longPathForm(*oldPath), longPathForm(*newPath), oldPath->size(),
                    newPath->size(), from == to);
}

struct HeldFolder::Handle {
    explicit Handle(HANDLE folder) : open(folder) {}
    OpenFile open;
    std::wstring prefix;        // the folder's long path form with its separator
    std::size_t plainLength{};  // the characters of its plain form with its separator
};

HeldFolder::HeldFolder(std::string prefix, std::unique_ptr<Handle> handle)
    : prefix_(std::move(prefix)), handle_(std::move(handle)) {}

HeldFolder::~HeldFolder() = default;

// Without FILE_SHARE_DELETE: while the handle is open no program may open the folder to move,
// rename or delete it, and the system refuses to rename a folder above it while something inside
// is open, so its path names this folder until the handle is closed.
std::unique_ptr<HeldFolder> HeldFolder::hold(const std::string& path) {
    const std::optional<std::wstring> plainPath = wideText(path);
    if (!plainPath) return nullptr;
    const std::wstring folderPath = longPathForm(*plainPath);
    auto handle = std::make_unique<Handle>(
        CreateFileW(folderPath.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | SYNCHRONIZE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (handle->open.get() == INVALID_HANDLE_VALUE) return nullptr;
    const bool endsInSeparator = path.back() == '\\' || path.back() == '/';
    handle->prefix = folderPath + (endsInSeparator ? L"" : L"\\");
    handle->plainLength = plainPath->size() + (endsInSeparator ? 0 : 1);
    const std::string prefix = endsInSeparator ? path : path + '\\';
    return std::unique_ptr<HeldFolder>(new HeldFolder(prefix, std::move(handle)));
}

// Win32 opens no file relative to a folder's handle (only the native NtCreateFile does), so both
// names go by their full paths, which name the held folder while it is held.
bool HeldFolder::rename(const std::string& from, const std::string& to) const {
    // Windows takes either separator between names.
    const std::optional<std::string> fromName = entryNameIn(prefix_, from, "\\/");
    const std::optional<std::string> toName = entryNameIn(prefix_, to, "\\/");
    if (!fromName || !toName) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    const std::optional<std::wstring> oldName = wideText(*fromName);
    const std::optional<std::wstring> newName = wideText(*toName);
    if (!oldName || !newName) return false;
    const std::size_t folderLength = handle_->plainLength;
    return renameAt(handle_->prefix + *oldName, handle_->prefix + *newName,
                    folderLength + oldName->size(), folderLength + newName->size(), from == to);
}

}  // namespace brelquin
