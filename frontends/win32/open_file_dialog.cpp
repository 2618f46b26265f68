#include "frontends/win32/open_file_dialog.h"

#include <cderr.h>

#include <algorithm>
#include <string_view>

#include "core/error_stop.h"
#include "frontends/win32/file_filter.h"
#include "frontends/win32/message_box.h"
#include "frontends/win32/wide_text.h"

namespace brelquin {
namespace {

// Room for the names of a very large choice: 100,000 names of 40 characters. The dialog gets no
// hook, template or subclassing, through which it could grow the buffer while the user chooses:
// with any of them Windows shows its old dialog in place of its current one.
constexpr std::size_t kRoomForNames = std::size_t{1} << 22;

// Characters of the system's zero pages: a page takes memory only once the dialog writes to it,
// so the room costs nothing beyond the names that fill it.
class NameBuffer {
  public:
    explicit NameBuffer(std::size_t characters)
        : characters_(characters),
          data_(static_cast<wchar_t*>(VirtualAlloc(nullptr, characters * sizeof(wchar_t),
                                                   MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE))) {
        if (data_ == nullptr) memoryErrorStop(characters * sizeof(wchar_t));
    }
    ~NameBuffer() { VirtualFree(data_, 0, MEM_RELEASE); }
    NameBuffer(const NameBuffer&) = delete;
    NameBuffer& operator=(const NameBuffer&) = delete;

    wchar_t* data() const { return data_; }
    std::size_t size() const { return characters_; }

  private:
    std::size_t characters_;
    wchar_t* data_;
};

// "folder\0name\0name\0\0" for several files, "path\0\0" for one. Windows' dialog names each
// file by its exact characters: every pick is its own file, and renamable.
std::vector<PickedFile> picksOf(const wchar_t* names) {
    std::vector<std::wstring_view> parts;
    for (const wchar_t* part = names; *part != L'\0';) {
        parts.emplace_back(part);
        part += parts.back().size() + 1;
    }
    std::vector<PickedFile> picks;
    if (parts.size() == 1) {
        picks.push_back({pathUtf8(parts.front())});
        return picks;
    }
    std::wstring folder(parts.empty() ? L"" : parts.front());
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    picks.reserve(parts.size());
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::wstring path = folder;
        path += parts[i];
        picks.push_back({pathUtf8(path)});
    }
    return picks;
}

}  // namespace

BOOL systemOpenFileCall(OPENFILENAMEW& request, DWORD& error) {
    const BOOL chosen = GetOpenFileNameW(&request);
    error = chosen ? 0 : CommDlgExtendedError();
    return chosen;
}

std::vector<PickedFile> chooseFiles(HWND owner, const std::string& title, const std::string& filter,
                                    int filterIndex, const std::string& initialFolder,
                                    const OpenFileCall& call) {
    const std::wstring titleText = wide(title);
    const std::wstring filterPairs = openFileFilter(filter);
    const std::wstring folder = wide(initialFolder);
    // The dialog copies its initial folder, with "\\*" added, into a buffer of MAX_PATH characters:
    // a longer folder overruns it (Wine ends the program there). Such a folder is not handed to
    // it; the user learns why, and the read ends as after a cancel.
    if (folder.size() + 2 >= MAX_PATH) {
        showMessageBox("文件夹的路径太长，文件对话框打不开它：\r\n" + initialFolder, std::nullopt);
        return {};
    }
    for (std::size_t room = kRoomForNames;;) {
        const NameBuffer names(room);
        names.data()[0] = L'\0';  // no name to start with
        OPENFILENAMEW request{};
        request.lStructSize = sizeof request;
        request.hwndOwner = owner;
        request.lpstrFilter = filterPairs.empty() ? nullptr : filterPairs.c_str();
        request.nFilterIndex = static_cast<DWORD>(std::max(filterIndex, 0)) + 1;
        request.lpstrFile = names.data();
        request.nMaxFile = static_cast<DWORD>(names.size());
        request.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
        request.lpstrTitle = titleText.c_str();
        // The picked folder does not become the program's current folder, which would keep
        // other programs from moving or deleting it until the program ends.
        request.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST |
                        OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
        DWORD error = 0;
        if (call(request, error)) return picksOf(names.data());
        // Should the names still not have fitted, the dialog opens again with room for them: the
        // size that the system reports in the buffer's first two bytes, which cannot report more
        // than 65,535, or twice the room, whichever is larger.
        if (error != FNERR_BUFFERTOOSMALL) return {};
        const std::size_t asked = *reinterpret_cast<const WORD*>(names.data());
        room = std::max(asked + 1, room * 2);
    }
}

}  // namespace brelquin
