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

fs::path freshFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const fs::path parent = temporaryFolder();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = parent / ("brelquin-test-" + std::to_string(random()));
        std::error_code error;
        if (fs::create_directory(folder, error)) return folder;
    }
    ADD_FAILURE() << "no fresh folder under " << utf8(parent);
    return {};
}

#ifndef _WIN32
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
#endif

}  // namespace

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

TempFolder::TempFolder() : root_(freshFolder()), path_(root_) {}

TempFolder::TempFolder(std::string_view name)
    : root_(freshFolder()), path_(root_ / fromUtf8(name)) {
    fs::create_directories(path_);
}

TempFolder::TempFolder(std::wstring_view name)
    : root_(freshFolder()), path_(root_ / fs::path(name)) {
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    if (root_.empty()) return;
#ifdef _WIN32
    std::error_code ignored;
    fs::remove_all(root_, ignored);
#else
    removeTree(AT_FDCWD, root_.c_str());
#endif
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
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    ASSERT_FALSE(error) << utf8(file) << ": " << error.message();
    ASSERT_FALSE(fs::exists(file)) << utf8(file);  // a test never overwrites its own file
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    ASSERT_TRUE(out.good()) << utf8(file);
}

void TempFolder::makeFile(std::string_view name, std::string_view content) const {
    writeFile(at(name), content);
}

void TempFolder::makeFolder(std::string_view name) const {
    std::error_code error;
    fs::create_directories(at(name), error);
    ASSERT_FALSE(error) << name << ": " << error.message();
}

void TempFolder::create(std::string_view name) const {
    writeFile(at(name), utf8(fromUtf8(name).filename()));
}

void TempFolder::create(std::wstring_view name) const {
    writeFile(at(name), utf8(fs::path(name).filename()));
}

std::string TempFolder::contentOf(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return "(none)";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TempFolder::content(std::string_view name) const {
    return contentOf(at(name));
}

std::string TempFolder::content(std::wstring_view name) const {
    return contentOf(at(name));
}

std::vector<std::string> TempFolder::names(std::string_view folder) const {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(at(folder)))
        found.push_back(utf8(entry.path().filename()));
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> TempFolder::onDisk(std::string_view folder) const {
    std::vector<std::string> files;
    for (const std::string& name : names(folder)) {
        const fs::path file = at(folder) / fromUtf8(name);
        if (fs::is_regular_file(file)) files.push_back(name + "=" + contentOf(file));
    }
    return files;
}

}  // namespace brelquin::test
