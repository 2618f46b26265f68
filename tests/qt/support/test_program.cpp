// The tests run with a QApplication. The platform is offscreen unless a display server is given;
// Qt's own widget dialogs are used so that tests can drive them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "frontends/qt/translations.h"
#include "support/test_program.h"

namespace brelquin::test {
namespace {

int runWithApplication(int& argc, char** argv, int (*runTests)()) {
    if (GTEST_FLAG_GET(list_tests)) return runTests();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home folder of the tests' own, for them and the processes they start: Qt's file dialogs
    // keep their history in the user's settings.
    const QTemporaryDir home;
    const std::pair<const char*, const char*> folders[] = {{"HOME", ""},
                                                           {"XDG_CONFIG_HOME", ".config"},
                                                           {"XDG_DATA_HOME", ".local/share"},
                                                           {"XDG_CACHE_HOME", ".cache"}};
    for (const auto& [name, folder] : folders)
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(folder))));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    loadChineseQtTexts(app);
    return runTests();
}

const TestProgram kQtTests(nullptr, runWithApplication);

}  // namespace
}  // namespace brelquin::test
