#include "support/saved_clipboard.h"

namespace brelquin::test {
namespace {

// The formats whose data is a handle of another kind than global memory.
bool heldByHandle(UINT format) {
    switch (format) {
        case CF_BITMAP:
        case CF_METAFILEPICT:
        case CF_PALETTE:
        case CF_ENHMETAFILE:
        case CF_DSPBITMAP:
        case CF_DSPMETAFILEPICT:
        case CF_DSPENHMETAFILE:
        case CF_OWNERDISPLAY:
            return true;
    }
    return format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST;
}

}  // namespace

SavedClipboard::SavedClipboard(HWND owner) : owner_(owner) {
    if (!OpenClipboard(owner_)) return;
    for (UINT format = EnumClipboardFormats(0); format != 0;
         format = EnumClipboardFormats(format)) {
        if (heldByHandle(format)) continue;
        const HANDLE data = GetClipboardData(format);
        const void* bytes = data != nullptr ? GlobalLock(data) : nullptr;
        if (bytes == nullptr) continue;
        formats_.emplace_back(format,
                              std::string(static_cast<const char*>(bytes), GlobalSize(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
}

SavedClipboard::~SavedClipboard() {
    if (!OpenClipboard(owner_)) return;
    EmptyClipboard();
    for (const auto& [format, bytes] : formats_) {
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        if (memory == nullptr) continue;
        bytes.copy(static_cast<char*>(GlobalLock(memory)), bytes.size());
        GlobalUnlock(memory);
        if (SetClipboardData(format, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
}

}  // namespace brelquin::test
