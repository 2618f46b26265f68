// Qt's file dialogs keep a history, the last folder and their layout in the user's settings
// (QtProject.conf); the program stores nothing.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace brelquin::test {
namespace {

// Seeds a settings file in a temporary home, lets a child process use the dialogs there, then
// checks that the file has the same bytes and that no other file has appeared beside it.
TEST(NothingStored, QtsFileDialogsLeaveTheUsersSettingsAsTheyWere) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = home.filePath(QStringLiteral("config"));
    const QString lastVisited = home.filePath(QStringLiteral("last visited"));
    ASSERT_TRUE(QDir().mkpath(config) && QDir().mkpath(lastVisited));
    // Settings as another Qt program may have left them; Qt would rewrite them.
    const QString settingsPath = config + QStringLiteral("/QtProject.conf");
    // The folder exists and its name holds a space, so the encoded form carries "%20" and the
    // seeded value is a well-formed URL.
    const QByteArray url = QUrl::fromLocalFile(lastVisited).toEncoded();
    const QByteArray seeded = "[FileDialog]\nlastVisited=" + url + "\nhistory=" + url + "\n";
    {
        // The block closes the file, and so writes out its buffer, before the child starts.
        QFile settings(settingsPath);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(seeded);
    }

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    // QSettings looks here before it falls back to .config under HOME; with both redirected, the
    // real user's settings stay out of the test.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(home.path());
    child.start(QStringLiteral(BRELQUIN_SETTINGS_CHILD), QStringList{});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    // Shows that the child got as far as its dialogs; unchanged settings would prove nothing
    // otherwise.
    EXPECT_TRUE(out.contains(QStringLiteral("folder ")) && out.contains(QStringLiteral("files ")))
        << out.toStdString();

    QFile settings(settingsPath);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll().toStdString(), seeded.toStdString());
    QStringList others;
    // Hidden files count too, so a leftover whose name begins with a dot is found.
    for (QDirIterator it(config, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        if (file != settingsPath) others << file;
    }
    EXPECT_TRUE(others.isEmpty()) << others.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace brelquin::test
