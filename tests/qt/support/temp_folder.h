#pragma once
// A folder of the test's own, removed afterwards, and the files in it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace brelquin::test {

class TempFolder {
  public:
    TempFolder() : root_(QDir(dir_.path()).canonicalPath()) { EXPECT_TRUE(dir_.isValid()); }

    // The folder's own path, with symbolic links resolved, as the dialogs give it.
    const QString& root() const { return root_; }
    QString path(const QString& name) const { return root_ + QLatin1Char('/') + name; }

    // Makes the file (and its folder) holding `content`.
    void makeFile(const QString& name, const QByteArray& content = {}) const {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path(name)).path())) << name.toStdString();
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(content);
    }
    void makeFolder(const QString& name) const {
        ASSERT_TRUE(QDir(root_).mkpath(name)) << name.toStdString();
    }

    // "name=content" of every file in `subfolder`, sorted by name.
    QStringList onDisk(const QString& subfolder = {}) const {
        QStringList result;
        const QDir d(subfolder.isEmpty() ? root_ : path(subfolder));
        for (const QString& name : d.entryList(QDir::Files, QDir::Name)) {
            QFile file(d.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            result << name + "=" + QString::fromUtf8(file.readAll());
        }
        return result;
    }

  private:
    QTemporaryDir dir_;
    QString root_;
};

}  // namespace brelquin::test
