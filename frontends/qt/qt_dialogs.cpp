#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <algorithm>

#include "frontends/qt/file_filter.h"
#include "frontends/qt/message_box.h"
#include "frontends/qt/progress.h"
#include "frontends/qt/qt_dialogs.h"

namespace brelquin {
namespace {

std::string shownPath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

}  // namespace

std::string QtDialogs::browseForFolder(const std::string& title) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QList<QUrl> urls = dialog.selectedUrls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return {};
    return shownPath(urls.front().toLocalFile());
}

std::vector<std::string> QtDialogs::openFiles(const std::string& title, const std::string& filter,
                                              int filterIndex, const std::string& initialFolder) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                       QString::fromStdString(initialFolder));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    const QStringList filters = qtNameFilters(filter);
    if (!filters.isEmpty()) {
        // The list of types shows the descriptions alone, not the case-blind patterns.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(
            filters.value(std::clamp<qsizetype>(filterIndex, 0, filters.size() - 1)));
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    std::vector<std::string> paths;
    const QStringList chosen = dialog.selectedFiles();
    paths.reserve(static_cast<std::size_t>(chosen.size()));
    for (const QString& path : chosen) paths.push_back(shownPath(path));
    return paths;
}

void QtDialogs::messageBox(const std::string& text, const std::optional<std::string>& caption) {
    showMessageBox(text, caption);
}

std::unique_ptr<Progress> QtDialogs::progress(std::string_view title, long long total) {
    return std::make_unique<ProgressIndicator>(QApplication::activeWindow(), title, total);
}

}  // namespace brelquin
