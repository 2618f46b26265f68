// Paths beyond the 260 characters of a plain Windows path: the form the file calls get, the pass
// on real files in a deep folder of Chinese names, and the read in a folder too deep for the
// open-file dialog.

#include <gtest/gtest.h>
#include <windows.h>

#include "frontends/win32/wide_text.h"
#include "platform/long_path.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

TEST(LongPathForm, EveryFullPathGetsTheFormThatTakesAnyLength) {
    const std::wstring deep =
        L"C:\\" + std::wstring(150, L'长') + L"\\" + std::wstring(150, L'路') + L"\\照片.jpg";
    const struct {
        std::wstring path, form;
    } cases[] = {
        {L"C:\\相片\\a.jpg", L"\\\\?\\C:\\相片\\a.jpg"},
        {deep, L"\\\\?\\" + deep},
        // The prefix turns off the system's own clean-up, so it is done first.
        {L"C:/相片/a.jpg", L"\\\\?\\C:\\相片\\a.jpg"},
        {L"C:\\相片\\.\\旧\\..\\a.jpg", L"\\\\?\\C:\\相片\\a.jpg"},
        {L"\\\\server\\share\\相片\\a.jpg", L"\\\\?\\UNC\\server\\share\\相片\\a.jpg"},
        {L"\\\\?\\C:\\相片\\a.jpg", L"\\\\?\\C:\\相片\\a.jpg"},
        {L"\\\\?\\UNC\\server\\share\\a.jpg", L"\\\\?\\UNC\\server\\share\\a.jpg"},
    };
    for (const auto& c : cases) EXPECT_EQ(longPathForm(c.path), c.form) << utf8(c.path);
}

// A folder of nested Chinese names more than 300 characters deep inside a temporary folder,
// removed with its files at the end. Its own calls use the prefixed form.
class DeepFolder {
  public:
    DeepFolder() : base_(L"深") {
        path_ = base_.path();
        for (int level = 1; path_.size() <= 300; ++level) {
            path_ += L"\\第" + std::to_wstring(level) + L"层很长的中文文件夹名称";
            CreateDirectoryW(longPathForm(path_).c_str(), nullptr);
        }
    }
    ~DeepFolder() { removeTree(path_); }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    const std::wstring& path() const { return path_; }
    std::string file(const std::wstring& name) const { return utf8(path_ + L"\\" + name); }

    void create(const std::wstring& name) const {
        const HANDLE file = CreateFileW(longPathForm(path_ + L"\\" + name).c_str(), GENERIC_WRITE,
                                        0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        const std::string text = utf8(name);
        DWORD written = 0;
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(file);
    }

    // The file's content; "(none)" when no file has that name.
    std::string content(const std::wstring& name) const {
        const HANDLE file = CreateFileW(longPathForm(path_ + L"\\" + name).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return "(none)";
        std::string text(4096, '\0');
        DWORD read = 0;
        ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
        CloseHandle(file);
        text.resize(read);
        return text;
    }

  private:
    void removeTree(const std::wstring& folder) {
        WIN32_FIND_DATAW entry;
        const HANDLE found = FindFirstFileW(longPathForm(folder + L"\\*").c_str(), &entry);
        if (found != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = entry.cFileName;
                if (name == L"." || name == L"..") continue;
                if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    removeTree(folder + L"\\" + name);
                else
                    DeleteFileW(longPathForm(folder + L"\\" + name).c_str());
            } while (FindNextFileW(found, &entry));
            FindClose(found);
        }
        RemoveDirectoryW(longPathForm(folder).c_str());
        if (folder != base_.path()) removeTree(folder.substr(0, folder.rfind(L'\\')));
    }

    TempFolder base_;
    std::wstring path_;
};

using LongPathPass = WindowFixture;

TEST_F(LongPathPass, RenamesTheFilesOfADeepFolderAndLogsItsPathsAsTheDialogsGaveThem) {
    DeepFolder folder;
    ASSERT_GT(folder.path().size(), 300u);
    for (const wchar_t* name : {L"春节.jpg", L"元宵.jpg", L"2.jpg"}) folder.create(name);
    ASSERT_EQ(folder.content(L"春节.jpg"), "春节.jpg");

    fake.folders = {utf8(folder.path())};
    fake.fileChoices = {{folder.file(L"春节.jpg"), folder.file(L"元宵.jpg")}};
    click("按钮1");
    units().编辑框3.setText("jpg");
    click("按钮2");
    click("按钮3");
    click("按钮4");

    EXPECT_EQ(folder.content(L"1.jpg"), "春节.jpg");
    EXPECT_EQ(folder.content(L"春节.jpg"), "(none)");
    // 2.jpg was there before: 元宵.jpg keeps its name, and neither file is lost.
    EXPECT_EQ(folder.content(L"元宵.jpg"), "元宵.jpg");
    EXPECT_EQ(folder.content(L"2.jpg"), "2.jpg");
    EXPECT_EQ(units().日志框.text(),
              "读取完成！\r\n共计指定2个文件\r\n"
              "\r\n错误：文件" +
                  folder.file(L"元宵.jpg") + "重命名为" + folder.file(L"2.jpg") +
                  "时出现错误。\r\n\r\n整理完成！\r\n");
    EXPECT_EQ(fake.boxes.back().text, "整理完成！");
}

class LongPathRead : public WindowFixture {
  protected:
    LongPathRead() : WindowFixture(true) {}
};

// The open-file dialog keeps its folder in a buffer of 260 characters; a deeper folder is
// refused with a message instead of being handed to it.
TEST_F(LongPathRead, AFolderTooDeepForTheDialogGetsAMessageAndReadsNothing) {
    DeepFolder folder;
    folder.create(L"春节.jpg");
    {
        DialogAnswerer answer(showing(L"请选择要整理的文件夹"), [&](HWND dialog) {
            setFolderName(dialog, folder.path());
            pressButton(dialog, IDOK);
        });
        click("按钮1");
        answer.wait();
        ASSERT_TRUE(answer.finished());
    }
    ASSERT_EQ(state.folderText.value_or(""), utf8(folder.path()));
    std::wstring message;
    DialogAnswerer answer(withCaption(L"信息："), [&](HWND box) {
        message = messageText(box);
        pressButton(box, IDOK);
    });
    click("按钮2");
    answer.wait();
    EXPECT_TRUE(answer.finished());
    EXPECT_EQ(message, L"文件夹的路径太长，文件对话框打不开它：\r\n" + folder.path());
    EXPECT_EQ(controlText("标签2"), L"0个文件");
    EXPECT_EQ(units().日志框.text(), "读取完成！\r\n");
    EXPECT_EQ(folder.content(L"春节.jpg"), "春节.jpg");
}

}  // namespace
}  // namespace brelquin::test
