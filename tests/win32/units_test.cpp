// The units as the actions see them: edit boxes read back what was set and show it, appending
// hands the control only the new text, labels and colours repaint at once.

#include <gtest/gtest.h>

#include "frontends/win32/wide_text.h"
#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

using UnitsOverControls = WindowTest;

TEST_F(UnitsOverControls, SeveralLineBoxesReadBackExactlyWhatWasSetAndShowIt) {
    EditBox& log = units().日志框;
    log.setText("一\r\n二\r\n");
    log.append("三\r\n");
    log.append("");
    log.append("四");
    EXPECT_EQ(log.text(), "一\r\n二\r\n三\r\n四");
    EXPECT_EQ(controlText("日志框"), L"一\r\n二\r\n三\r\n四");
    EXPECT_EQ(SendMessageW(control("日志框"), EM_GETLINECOUNT, 0, 0), 4);
    // Bytes that are not UTF-8 still read back as they were set.
    log.setText("\xFF\xFE bad");
    EXPECT_EQ(log.text(), "\xFF\xFE bad");
    log.setText("");
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(controlText("日志框"), L"");
}

TEST_F(UnitsOverControls, AppendingAddsToTheEndWhereverTheCaretIs) {
    EditBox& files = units().编辑框2;
    std::string all;
    for (int i = 0; i < 200; ++i) all += "C:\\f\\" + std::to_string(i) + ".jpg\r\n";
    files.setText(all);
    SendMessageW(control("编辑框2"), EM_SETSEL, 3, 10);  // a selection inside, as a user leaves it
    files.append("more\r\n");
    EXPECT_EQ(files.text(), all + "more\r\n");
    EXPECT_EQ(controlText("编辑框2"), wide(all + "more\r\n"));
}

TEST_F(UnitsOverControls, AHundredThousandLinesFitTheBoxes) {
    std::string lines;
    for (int i = 0; i < 100000; ++i) lines += "C:\\相片\\照片" + std::to_string(i) + ".jpg\r\n";
    for (EditBox* box : {&units().编辑框2, &units().编辑框4, &units().日志框}) {
        box->setText("");
        box->append(lines);
        box->append("end\r\n");
        EXPECT_EQ(box->text(), lines + "end\r\n");
    }
    const std::wstring shown = controlText("编辑框4");
    EXPECT_EQ(shown.size(), wide(lines).size() + 5);
    EXPECT_TRUE(shown.ends_with(L"end\r\n"));
}

TEST_F(UnitsOverControls, OneLineBoxesHoldLongTextsWhole) {
    const std::string longText(100000, 'x');
    units().编辑框3.setText(longText + "|*.jpg|");
    EXPECT_EQ(units().编辑框3.text(), longText + "|*.jpg|");
    units().编辑框1.setText("D:\\相片");
    EXPECT_EQ(units().编辑框1.text(), "D:\\相片");
}

TEST_F(UnitsOverControls, OneLineBoxesReadWhatTheUserTyped) {
    click("编辑框3");
    type(L"文本");
    EXPECT_EQ(units().编辑框3.text(), "文本");
}

TEST_F(UnitsOverControls, ColourAndCaptionChangesRepaintAtOnce) {
    // The box is painted with the new colour before anything else is handled.
    units().编辑框1.setTextColour(kRed);
    EXPECT_EQ(textColourOf(control("编辑框1")), kRed);
    EXPECT_FALSE(GetUpdateRect(control("编辑框1"), nullptr, FALSE));
    units().标签2.setCaption("7个文件");
    EXPECT_EQ(controlText("标签2"), L"7个文件");
    EXPECT_EQ(units().标签2.caption(), "7个文件");
    EXPECT_FALSE(GetUpdateRect(control("标签2"), nullptr, FALSE));
    EXPECT_EQ(units().标签5.caption(), "Brelquin 开发组 敬制");
}

TEST_F(UnitsOverControls, TheListGivesItemTextsAndNothingOutsideItsItems) {
    EXPECT_EQ(units().列表框1.itemText(0), "jpg");
    EXPECT_EQ(units().列表框1.itemText(11), "html");
    EXPECT_EQ(units().列表框1.itemText(12), "");
    EXPECT_EQ(units().列表框1.itemText(-1), "");
}

}  // namespace
}  // namespace brelquin::test
