#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace brelquin::test {
namespace fs = std::filesystem;
namespace {

fs::path fromUtf8(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

// The system's folder for temporary files, spelt as the dialogs spell it.
fs::path temporaryFolder() {
#ifdef _WIN32
    // Its long name: the variable may hold a short 8.3 name that no dialog shows.
    const std::wstring temp = fs::temp_directory_path().wstring();
    std::wstring full(32768, L'\0');
    const DWORD length =
        GetLongPathNameW(temp.c_str(), full.data(), static_cast<DWORD>(full.size()));
    if (length > 0 && length < full.size()) return fs::path(full.substr(0, length));
    return temp;
#else
    return fs::canonical(fs::temp_directory_path());
#endif
}

#ifdef _WIN32
// The system's file calls themselves, on the form of the path that takes any length: the standard
// library's on this system stop at 260 characters.
std::wstring anyLength(const fs::path& path) {
    const std::wstring& text = path.native();
    if (text.starts_with(L"\\\\?\\")) return text;
    if (text.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + text.substr(2);
    return L"\\\\?\\" + text;
}

DWORD attributesOf(const fs::path& path) {
    return GetFileAttributesW(anyLength(path).c_str());
}
bool isFolder(const fs::path& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
bool isFile(const fs::path& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
bool isThere(const fs::path& path) {
    return attributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

bool makeFolder(const fs::path& folder) {
    return CreateDirectoryW(anyLength(folder).c_str(), nullptr) != 0;
}
bool makeFolders(const fs::path& folder) {
    if (isFolder(folder)) return true;
    if (folder.has_relative_path() && folder.parent_path() != folder &&
        !makeFolders(folder.parent_path()))
        return false;
    return makeFolder(folder) || isFolder(folder);
}

bool writeNewFile(const fs::path& file, std::string_view content) {
    const HANDLE handle = CreateFileW(anyLength(file).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool whole =
        WriteFile(handle, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
        written == content.size();
    return CloseHandle(handle) && whole;
}

std::string readFile(const fs::path& file) {
    const HANDLE handle = CreateFileW(anyLength(file).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return "(none)";
    std::string content;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(handle, buffer, sizeof buffer, &read, nullptr) && read > 0)
        content.append(buffer, read);
    CloseHandle(handle);
    return content;
}

// The names in the folder, without "." and "..".
std::vector<fs::path> namesIn(const fs::path& folder) {
    std::vector<fs::path> names;
    WIN32_FIND_DATAW entry;
    const HANDLE found = FindFirstFileW(anyLength(folder / L"*").c_str(), &entry);
    if (found == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") names.emplace_back(name);
    } while (FindNextFileW(found, &entry));
    FindClose(found);
    return names;
}

void removeTree(const fs::path& path) {
    if (!isFolder(path)) {
        DeleteFileW(anyLength(path).c_str());
        return;
    }
    for (const fs::path& name : namesIn(path)) removeTree(path / name);
    RemoveDirectoryW(anyLength(path).c_str());
}
#else
bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}
bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}
bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool makeFolder(const fs::path& folder) {
    std::error_code error;
    return fs::create_directory(folder, error);
}
bool makeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return !error && isFolder(folder);
}

bool writeNewFile(const fs::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    return out.good();
}

std::string readFile(const fs::path& file) {
    if (!isFile(file)) return "(none)";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> namesIn(const fs::path& folder) {
    std::vector<fs::path> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename());
    return names;
}

// By descriptors, since a path deeper than the system's limit cannot be removed by its name.
void removeTree(int parent, const char* name) {
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        unlinkat(parent, name, 0);
        return;
    }
    DIR* entries = fdopendir(folder);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(entries))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
            names.push_back(entry->d_name);
    for (const std::string& inner : names) removeTree(dirfd(entries), inner.c_str());
    closedir(entries);
    unlinkat(parent, name, AT_REMOVEDIR);
}
void removeTree(const fs::path& path) {
    removeTree(AT_FDCWD, path.c_str());
}
#endif

fs::path freshFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const fs::path parent = temporaryFolder();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = parent / ("brelquin-test-" + std::to_string(random()));
        if (makeFolder(folder)) return folder;
    }
    ADD_FAILURE() << "no fresh folder under " << utf8(parent);
    return {};
}

}  // namespace

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

TempFolder::TempFolder() : root_(freshFolder()), path_(root_) {}

TempFolder::TempFolder(std::string_view name)
    : root_(freshFolder()), path_((root_ / fromUtf8(name)).make_preferred()) {
    EXPECT_TRUE(makeFolders(path_)) << utf8(path_);
}

TempFolder::TempFolder(std::wstring_view name)
    : root_(freshFolder()), path_((root_ / fs::path(name)).make_preferred()) {
    EXPECT_TRUE(makeFolders(path_)) << utf8(path_);
}

TempFolder::~TempFolder() {
    if (!root_.empty()) removeTree(root_);
}

std::string TempFolder::utf8Path() const {
    return utf8(path_);
}

std::string TempFolder::utf8Path(std::string_view name) const {
    return utf8(at(name));
}

fs::path TempFolder::at(std::string_view name) const {
    return (path_ / fromUtf8(name)).make_preferred();
}

fs::path TempFolder::at(std::wstring_view name) const {
    return (path_ / fs::path(name)).make_preferred();
}

void TempFolder::writeFile(const fs::path& file, std::string_view content) const {
    ASSERT_TRUE(makeFolders(file.parent_path())) << utf8(file);
    ASSERT_FALSE(isThere(file)) << utf8(file);  // a test never overwrites its own file
    ASSERT_TRUE(writeNewFile(file, content)) << utf8(file);
}

void TempFolder::makeFile(std::string_view name, std::string_view content) const {
    writeFile(at(name), content);
}

void TempFolder::makeFolder(std::string_view name) const {
    ASSERT_TRUE(makeFolders(at(name))) << name;
}

void TempFolder::create(std::string_view name) const {
    writeFile(at(name), utf8(fromUtf8(name).filename()));
}

void TempFolder::create(std::wstring_view name) const {
    writeFile(at(name), utf8(fs::path(name).filename()));
}

std::string TempFolder::contentOf(const fs::path& file) {
    return readFile(file);
}

std::string TempFolder::content(std::string_view name) const {
    return contentOf(at(name));
}

std::string TempFolder::content(std::wstring_view name) const {
    return contentOf(at(name));
}

std::vector<std::string> TempFolder::names(std::string_view folder) const {
    std::vector<std::string> found;
    for (const fs::path& name : namesIn(at(folder))) found.push_back(utf8(name));
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> TempFolder::onDisk(std::string_view folder) const {
    std::vector<std::string> files;
    for (const std::string& name : names(folder)) {
        const fs::path file = at(folder) / fromUtf8(name);
        if (isFile(file)) files.push_back(name + "=" + contentOf(file));
    }
    return files;
}

std::vector<std::string> TempFolder::tree() const {
    std::vector<std::string> entries;
    addTree(path_, "", entries);
    std::sort(entries.begin(), entries.end());
    return entries;
}

void TempFolder::addTree(const fs::path& folder, const std::string& prefix,
                         std::vector<std::string>& entries) const {
    for (const fs::path& name : namesIn(folder)) {
        const std::string shown = prefix + utf8(name);
        if (isFolder(folder / name)) {
            entries.push_back(shown + "/");
            addTree(folder / name, shown + "/", entries);
        } else {
            entries.push_back(shown + "=" + contentOf(folder / name));
        }
    }
}

}  // namespace brelquin::test
