// Checks the program's Windows resources (the build's brelquin.rc, linked into this probe): the
// version numbers and texts as Explorer shows them (project()'s version, BRELQUIN_VERSION), the
// icon with its five sizes, and the manifest's settings.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The two counters are shared by all the checks and changed only in check. The probe's exit code
// depends on failed alone.
int passed = 0;
int failed = 0;

// A failed check is counted and printed but stops nothing. Callers return by themselves where
// later steps need what was missing.
void check(bool ok, const char* what) {
    ++(ok ? passed : failed);
    std::printf("%s  %s\n", ok ? "ok  " : "FAIL", what);
}

// The layout of an icon group resource: a header, then one entry per image.
#pragma pack(push, 2)
struct GroupIconEntry {
    // With packing of 2 an entry takes 14 bytes, with id at offset 12. Default alignment would pad
    // it to 16, and every entry after the first would be read from the wrong place.
    BYTE width;  // 0 stands for 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD id;
};
struct GroupIconHeader {
    // The header takes 6 bytes and the entries follow at once, which is why checkIcon finds them
    // at header + 1.
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

void checkIcon() {
    HMODULE self = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(self, L"DEFAULT_ICON", MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    check(found != nullptr, "icon group DEFAULT_ICON exists");
    if (found == nullptr) return;
    // The locked data belongs to the loaded module, so it is neither freed nor unlocked.
    const auto* header =
        static_cast<const GroupIconHeader*>(LockResource(LoadResource(self, found)));
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 1);
    std::vector<int> sizes;
    bool allTrueColour = true;
    for (WORD i = 0; i < header->count; ++i) {
        sizes.push_back(entries[i].width == 0 ? 256 : entries[i].width);
        allTrueColour =
            allTrueColour && entries[i].bitsPerPixel == 32 && entries[i].width == entries[i].height;
    }
    // Sorting makes the order of the images in the group irrelevant. An extra, missing or repeated
    // size still fails, because the vectors must match in length too.
    std::vector<int> sorted = sizes;
    std::sort(sorted.begin(), sorted.end());
    check(sorted == std::vector<int>{16, 32, 48, 64, 128},
          "icon images of 16, 32, 48, 64, 128 pixels");
    check(allTrueColour, "icon images square, in 32-bit colour");
    for (int size : {16, 32, 48}) {
        HANDLE icon = LoadImageW(self, L"DEFAULT_ICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR);
        const std::string what = "icon loads at " + std::to_string(size) + " pixels";
        check(icon != nullptr, what.c_str());
        // Without LR_SHARED each loaded icon is the caller's own and has to be destroyed.
        if (icon != nullptr) DestroyIcon(static_cast<HICON>(icon));
    }
}

void checkVersion() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    check(size > 0, "version resource exists");
    if (size == 0) return;
    std::vector<char> data(size);
    GetFileVersionInfoW(path, 0, size, data.data());

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length);
    // The first two parts in the high word, the last two in the low one.
    const WORD parts[] = {BRELQUIN_VERSION_NUMBERS};
    const DWORD high = MAKELONG(parts[1], parts[0]);
    const DWORD low = MAKELONG(parts[3], parts[2]);
    check(fixed != nullptr && fixed->dwFileVersionMS == high && fixed->dwFileVersionLS == low,
          "file version " BRELQUIN_VERSION);
    check(fixed != nullptr && fixed->dwProductVersionMS == high && fixed->dwProductVersionLS == low,
          "product version " BRELQUIN_VERSION);

    struct Text {
        const wchar_t* key;
        const wchar_t* value;
    };
    // The description carries Chinese text: wrong bytes here mean the resource compiler read the
    // UTF-8 source in another code page.
    const Text texts[] = {{L"ProductName", L"Brelquin"},
                          {L"ProductVersion", L"" BRELQUIN_VERSION},
                          {L"FileVersion", L"" BRELQUIN_VERSION},
                          {L"FileDescription", L"Brelquin 文件编号整理"}};
    for (const Text& t : texts) {
        const std::wstring key = std::wstring(L"\\StringFileInfo\\080404b0\\") + t.key;
        wchar_t* value = nullptr;
        const bool found =
            VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length);
        char name[64];
        std::snprintf(name, sizeof name, "%ls reads as in the resource file", t.key);
        check(found && value != nullptr && std::wcscmp(value, t.value) == 0, name);
    }
}

// The manifest's settings that change what the system does for the program.
void checkManifest() {
    const HMODULE self = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
    check(found != nullptr, "manifest exists");
    if (found == nullptr) return;
    const auto* data = static_cast<const char*>(LockResource(LoadResource(self, found)));
    // Resource data carries no terminator of its own, so the length has to come from
    // SizeofResource.
    const std::string text(data, SizeofResource(self, found));
    // The first setting lets the program use paths beyond the usual limit where the system allows
    // it, the second makes UTF-8 its ANSI code page. The search is for the literal text, so even
    // another spacing or namespace prefix in the manifest counts as a failure.
    for (const char* setting :
         {"<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true"
          "</longPathAware>",
          "<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8"
          "</activeCodePage>"}) {
        const std::string what = std::string("manifest holds ") + setting;
        check(text.find(setting) != std::string::npos, what.c_str());
    }
}

}  // namespace

int main() {
    checkIcon();
    checkVersion();
    checkManifest();
    std::printf("%d passed, %d failed\n", passed, failed);
    // Any failed check gives exit code 1, so a script can rely on the code without reading the
    // output.
    return failed == 0 ? 0 : 1;
}
