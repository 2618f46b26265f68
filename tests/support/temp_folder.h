#pragma once
// A fresh folder of real files for one test, removed with everything in it afterwards. Names are
// UTF-8 (or wide) texts relative to path(), "/" allowed between folders. Paths of any length: on
// Windows the folder's own calls take the form without the 260-character limit, while path() and
// utf8Path() give the plain form that the dialogs give.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brelquin::test {

class TempFolder {
  public:
    TempFolder();                                // path() is the fresh folder itself
    explicit TempFolder(std::string_view name);  // path() is a folder of that name in it
    explicit TempFolder(std::wstring_view name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder as the system's dialogs give it: symbolic links resolved, long names.
    const std::filesystem::path& path() const { return path_; }
    std::string utf8Path() const;
    // The full path of `name` inside the folder, in UTF-8 with the system's separators.
    std::string utf8Path(std::string_view name) const;

    // Makes the file, and the folders it lies in, holding `content`.
    void makeFile(std::string_view name, std::string_view content = {}) const;
    void makeFolder(std::string_view name) const;
    // Makes the file with its own name, in UTF-8, as content.
    void create(std::string_view name) const;
    void create(std::wstring_view name) const;

    // The file's content; "(none)" when no file has that name.
    std::string content(std::string_view name) const;
    std::string content(std::wstring_view name) const;
    // The names in the folder (or in a folder inside it), sorted.
    std::vector<std::string> names(std::string_view folder = {}) const;
    // "name=content" of every file in the folder (or in a folder inside it), sorted by name.
    std::vector<std::string> onDisk(std::string_view folder = {}) const;
    // Everything in the folder at any depth, sorted: "a/b=content" for a file, "a/" for a folder.
    std::vector<std::string> tree() const;

  private:
    std::filesystem::path at(std::string_view name) const;
    std::filesystem::path at(std::wstring_view name) const;
    void addTree(const std::filesystem::path& folder, const std::string& prefix,
                 std::vector<std::string>& entries) const;
    static std::string contentOf(const std::filesystem::path& file);
    void writeFile(const std::filesystem::path& file, std::string_view content) const;

    std::filesystem::path root_, path_;
};

// The path's text in UTF-8, whatever the system's own encoding of paths.
std::string utf8(const std::filesystem::path& path);

}  // namespace brelquin::test
