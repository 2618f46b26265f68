#pragma once
// The rename pass as a test starts it, over whatever runs the actions: the fake units of the action
// tests or a front end's real window. `Base` is a gtest fixture with units(), `state`, `dialogs`
// (FakeDialogs), click() and enabled() of a button by name.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/state.h"
#include "core/text_list.h"
#include "selection/picked_folder.h"
#include "support/fake_dialogs.h"
#include "support/temp_folder.h"

namespace brelquin::test {

inline const char* const kCompletionLine = "\r\n整理完成！\r\n";
inline const MessageBoxCall kCompletionBox{"整理完成！", "文件整理"};
inline const char* const kEarlierLog = "读取完成！\r\n共计指定3个文件\r\n";
inline const char* const kFilterText = "jpg文件|*.jpg|";

template <typename Base>
class RenamePassWith : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        temp.makeFolder("相片");
    }

    std::string path(const std::string& name) const { return temp.utf8Path(name); }
    // Each file holds its first name.
    void write(const std::string& name) const { temp.makeFile(name, name); }

    // The state that a read and a preview leave behind, then a click on 按钮4.
    void runPass(TextList current, TextList next) {
        this->state.currentFiles = std::move(current);
        holdPickedFolder(this->state);
        this->state.newNames = std::move(next);
        this->units().编辑框3.setText(kFilterText);
        this->units().编辑框4.setText("preview\r\n");
        this->units().日志框.setText(kEarlierLog);
        this->units().按钮4.setDisabled(false);
        this->dialogs.messageBoxes.clear();
        this->click("按钮4");
    }
    // What every pass leaves behind: the filter text emptied, 按钮4 disabled, the preview kept.
    void expectPassEnded() {
        EXPECT_EQ(this->units().编辑框3.text(), "");
        EXPECT_FALSE(this->enabled("按钮4"));
        EXPECT_EQ(this->units().编辑框4.text(), "preview\r\n");
    }

    TempFolder temp;
};

}  // namespace brelquin::test
