// Runs the in-process tests with a QApplication. The platform is offscreen unless a display server
// is given; Qt's own widget dialogs are used so that tests can drive them.

#include <gtest/gtest.h>

#include <QApplication>

#include "frontends/qt/translations.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    brelquin::loadChineseQtTexts(app);
    return RUN_ALL_TESTS();
}
