#pragma once
// A fresh folder of real files for one test, removed with everything in it afterwards.

#include <windows.h>

#include <string>
#include <vector>

namespace brelquin::test {

class TempFolder {
  public:
    explicit TempFolder(const std::wstring& name);  // a folder of that name in a fresh folder
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& path() const { return path_; }
    std::string utf8Path() const;
    // Creates the file with its own name as content.
    void create(const std::wstring& name) const;
    // The file's content; "(none)" when no file has that name.
    std::string content(const std::wstring& name) const;
    // The names in the folder, sorted.
    std::vector<std::wstring> names() const;

  private:
    std::wstring root_, path_;
};

}  // namespace brelquin::test
