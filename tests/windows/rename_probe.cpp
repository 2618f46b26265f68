// Checks the Windows rename on a real (or emulated) Windows file system: every case gets a fresh
// folder, files with known contents, one rename, and a look at every name afterwards.
// Plain Win32 and the standard library only, so that it builds with a cross compiler.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/path_separator.h"
#include "platform/file_rename.h"

namespace {

struct File {
    const wchar_t* name;
    const char* content;  // nullptr: nothing of that name; kFolder: a folder
};

constexpr const char* kFolder = "(a folder)";

struct Case {
    const char* title;
    std::vector<File> before;
    const char* from;  // UTF-8 names inside the case's folder, as the program passes them
    const char* to;
    bool renamed;
    std::vector<File> after;
};

// Names are written twice, as UTF-8 for the call and as wide text for the checks, so that the
// compiler, not the code under test, makes both.
const std::vector<Case> kCases = {
    {"onto a missing name",
     {{L"a.txt", "alpha"}},
     "a.txt",
     "b.txt",
     true,
     {{L"a.txt", nullptr}, {L"b.txt", "alpha"}}},
    {"onto an existing file",
     {{L"a.txt", "alpha"}, {L"b.txt", "beta"}},
     "a.txt",
     "b.txt",
     false,
     {{L"a.txt", "alpha"}, {L"b.txt", "beta"}}},
    {"onto an existing file whose name differs in case",
     {{L"a.txt", "alpha"}, {L"B.TXT", "beta"}},
     "a.txt",
     "b.txt",
     false,
     {{L"a.txt", "alpha"}, {L"B.TXT", "beta"}}},
    {"onto its own path", {{L"a.txt", "alpha"}}, "a.txt", "a.txt", true, {{L"a.txt", "alpha"}}},
    {"onto its own path when missing", {}, "a.txt", "a.txt", false, {{L"a.txt", nullptr}}},
    {"a missing source",
     {{L"c.txt", "gamma"}},
     "a.txt",
     "b.txt",
     false,
     {{L"a.txt", nullptr}, {L"b.txt", nullptr}, {L"c.txt", "gamma"}}},
    {"a Chinese name onto a number",
     {{L"照片一.jpg", "photo"}},
     "照片一.jpg",
     "1.jpg",
     true,
     {{L"照片一.jpg", nullptr}, {L"1.jpg", "photo"}}},
    {"a number onto a Chinese name",
     {{L"1.jpg", "photo"}},
     "1.jpg",
     "相片（二）.jpg",
     true,
     {{L"1.jpg", nullptr}, {L"相片（二）.jpg", "photo"}}},
    // What is at the picked path now is a folder: it stays where it is, with what it holds.
    {"a folder at the path",
     {{L"a.jpg", kFolder}, {L"a.jpg\\inside.txt", "inner"}},
     "a.jpg",
     "1.jpg",
     false,
     {{L"a.jpg\\inside.txt", "inner"}, {L"1.jpg", nullptr}}},
    {"a folder at its own path",
     {{L"1.jpg", kFolder}},
     "1.jpg",
     "1.jpg",
     false,
     {{L"1.jpg", kFolder}}},
    {"a Chinese name onto an existing Chinese name",
     {{L"照片.jpg", "one"}, {L"相片.jpg", "two"}},
     "照片.jpg",
     "相片.jpg",
     false,
     {{L"照片.jpg", "one"}, {L"相片.jpg", "two"}}},
    // A lax conversion would turn the stray byte into U+FFFD and move that file.
    {"a source name that is not UTF-8",
     {{L"\uFFFD.txt", "alpha"}},
     "\xFF.txt",
     "b.txt",
     false,
     {{L"\uFFFD.txt", "alpha"}, {L"b.txt", nullptr}}},
};

std::string utf8(const std::wstring& wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length,
                        nullptr, nullptr);
    return text;
}

bool writeFile(const std::wstring& path, const std::string& content) {
    if (content == kFolder) return CreateDirectoryW(path.c_str(), nullptr) != 0;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
        written == content.size();
    CloseHandle(file);
    return ok;
}

// The file's content, or nothing when no file has that name.
std::optional<std::string> readFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return kFolder;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string content(4096, '\0');
    DWORD read = 0;
    const bool ok =
        ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
    CloseHandle(file);
    if (!ok) return std::nullopt;
    content.resize(read);
    return content;
}

// The probe's own calls take its paths at any length; the rename gets them as the dialogs give
// them, without the prefix.
std::wstring anyLength(const std::wstring& path) {
    return L"\\\\?\\" + path;
}

// Removes the folder with everything in it, at any depth.
void removeTree(const std::wstring& folder) {
    WIN32_FIND_DATAW entry;
    const HANDLE found = FindFirstFileW(anyLength(folder + L"\\*").c_str(), &entry);
    if (found != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removeTree(path);
            else
                DeleteFileW(anyLength(path).c_str());
        } while (FindNextFileW(found, &entry));
        FindClose(found);
    }
    RemoveDirectoryW(anyLength(folder).c_str());
}

// Runs one case in its own folder; an empty answer means it passed.
std::string runCase(const Case& c, const std::wstring& folder) {
    if (!CreateDirectoryW(anyLength(folder).c_str(), nullptr))
        return "cannot create the case's folder";
    const std::wstring prefix = anyLength(folder) + static_cast<wchar_t>(brelquin::kPathSeparator);
    for (const File& f : c.before)
        if (!writeFile(prefix + f.name, f.content)) return "cannot create a file";

    const std::string folderText = utf8(folder) + brelquin::kPathSeparator;
    const bool renamed = brelquin::renameWithoutReplacing(folderText + c.from, folderText + c.to);
    std::string problems;
    if (renamed != c.renamed)
        problems += renamed ? " renamed, expected a failure;" : " failed, expected a rename;";
    for (const File& f : c.after) {
        const std::optional<std::string> content = readFile(prefix + f.name);
        const std::string name = utf8(f.name);
        if (f.content == nullptr && content)
            problems += " " + name + " exists;";
        else if (f.content != nullptr && !content)
            problems += " " + name + " is missing;";
        else if (f.content != nullptr && *content != f.content)
            problems += " " + name + " holds \"" + *content + "\";";
    }
    return problems;
}

}  // namespace

int main() {
    // The console shows the case titles and file names as UTF-8.
    SetConsoleOutputCP(CP_UTF8);
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH) {
        std::puts("no temporary folder");
        return 2;
    }
    const std::wstring root = std::wstring(temp, length) + L"brelquin-rename-probe-" +
                              std::to_wstring(GetCurrentProcessId());
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    if (!CreateDirectoryW(root.c_str(), nullptr)) {
        std::puts("cannot create the probe's folder");
        return 2;
    }
    std::printf("rename probe in %s\n", utf8(root).c_str());

    // Every case again in a folder far beyond the 260 characters of a plain path.
    std::wstring deep = root;
    while (deep.size() < 300) {
        deep += L"\\第" + std::to_wstring(deep.size()) + L"层的中文文件夹名称";
        if (!CreateDirectoryW(anyLength(deep).c_str(), nullptr)) {
            std::puts("cannot create the deep folder");
            return 2;
        }
    }

    int passed = 0;
    int failed = 0;
    for (const std::wstring& folder : {root, deep}) {
        const std::string where =
            folder == root ? ""
                           : " (in a folder of " + std::to_string(deep.size()) + " characters)";
        for (std::size_t i = 0; i < kCases.size(); ++i) {
            const std::string problems =
                runCase(kCases[i], folder + L"\\case" + std::to_wstring(i + 1));
            if (problems.empty()) {
                ++passed;
                std::printf("ok    %s%s\n", kCases[i].title, where.c_str());
            } else {
                ++failed;
                std::printf("FAIL  %s%s:%s\n", kCases[i].title, where.c_str(), problems.c_str());
            }
        }
    }
    removeTree(root);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
