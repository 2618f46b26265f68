// The tests run with a QApplication. The platform is offscreen unless a display server is given;
// Qt's own widget dialogs are used so that tests can drive them.

#include <gtest/gtest.h>

#include <QApplication>

#include "frontends/qt/translations.h"
#include "support/test_program.h"

namespace brelquin::test {
namespace {

int runWithApplication(int& argc, char** argv, int (*runTests)()) {
    if (GTEST_FLAG_GET(list_tests)) return runTests();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    loadChineseQtTexts(app);
    return runTests();
}

const TestProgram kQtTests(nullptr, runWithApplication);

}  // namespace
}  // namespace brelquin::test
