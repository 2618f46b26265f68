#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "frontends/qt/file_dialog/file_filter.h"
#include "frontends/qt/file_dialog/open_files_dialog.h"
#include "frontends/qt/message_box.h"
#include "frontends/qt/no_stored_settings.h"
#include "frontends/qt/progress.h"
#include "frontends/qt/qt_dialogs.h"

namespace brelquin {
namespace {

std::string shownPath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

}  // namespace

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

std::string QtDialogs::browseForFolder(const std::string& title) {
    prepared_.reset();  // the choice replaces the folder
    keepQtSettingsOff();
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QList<QUrl> urls = dialog.selectedUrls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return {};
    std::string folder = shownPath(urls.front().toLocalFile());
    prepareOpenFiles(folder);
    return folder;
}

void QtDialogs::prepareOpenFiles(const std::string& folder) {
    keepQtSettingsOff();
    prepared_ = std::make_unique<OpenFilesDialog>(nullptr, QString::fromStdString(folder));
    preparedFolder_ = folder;
    if (!prepared_->isQtsOwn()) prepared_.reset();
}

std::vector<PickedFile> QtDialogs::openFiles(const std::string& title, const std::string& filter,
                                             int filterIndex, const std::string& initialFolder) {
    keepQtSettingsOff();
    std::unique_ptr<OpenFilesDialog> dialog = std::move(prepared_);
    QWidget* parent = QApplication::activeWindow();
    if (dialog && preparedFolder_ == initialFolder)
        dialog->setParent(parent, dialog->windowFlags());
    else
        dialog = std::make_unique<OpenFilesDialog>(parent, QString::fromStdString(initialFolder));
    dialog->setWindowTitle(QString::fromStdString(title));
    dialog->useFilters(nameFilters(filter), filterIndex);
    if (dialog->exec() != QDialog::Accepted) return {};
    return dialog->chosenFiles();
}

void QtDialogs::messageBox(const std::string& text, const std::optional<std::string>& caption) {
    showMessageBox(text, caption);
}

std::unique_ptr<Progress> QtDialogs::progress(std::string_view title, long long total) {
    return std::make_unique<ProgressIndicator>(QApplication::activeWindow(), title, total);
}

}  // namespace brelquin
