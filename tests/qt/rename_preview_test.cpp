// The preview on 按钮3 through the real window: what the preview box shows, and where the focus
// goes once 按钮3 is disabled.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "support/window_fixture.h"

namespace brelquin::test {
namespace {

using PreviewTest = WindowTest;

TEST_F(PreviewTest, ShowsOneLinePerNewNameAndGivesTheFocusToThePreviewBox) {
    state.currentFiles =
        TextList(std::vector<std::string>{"/photos/IMG_0001.JPG", "/photos/b.jpg"});
    state.extensionText = "jpg";
    units().按钮3.setDisabled(false);
    click("按钮3");

    EXPECT_EQ(unit<QPlainTextEdit>("编辑框4")->toPlainText().toStdString(),
              "/photos/1.JPG\n/photos/2.jpg\n");
    EXPECT_TRUE(unit<QPushButton>("按钮4")->isEnabled());
    EXPECT_FALSE(unit<QPushButton>("按钮3")->isEnabled());
    // The focus goes to the box just filled, not on to 按钮4: a stray key press starts nothing.
    EXPECT_EQ(QApplication::focusWidget(), unit("编辑框4"));
}

}  // namespace
}  // namespace brelquin::test
