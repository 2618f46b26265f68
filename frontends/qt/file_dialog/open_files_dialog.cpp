#include "frontends/qt/file_dialog/open_files_dialog.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>
#include <optional>

#include "frontends/qt/file_dialog/busy_cursor.h"
#include "frontends/qt/file_dialog/file_type_filter_model.h"
#include "frontends/qt/file_dialog/folder_entries.h"
#include "frontends/qt/file_dialog/selected_rows.h"
#include "frontends/qt/file_dialog/selection_and_name_field.h"
#include "frontends/qt/file_dialog/typed_names.h"

namespace brelquin {
namespace {

QLineEdit* nameField(QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Qt's own warning for a name that does not exist, in Qt's own (translated) words.
void sayNotFound(QFileDialog& dialog, const QString& path) {
    QMessageBox::warning(&dialog, dialog.windowTitle(),
                         QFileDialog::tr("%1\nFile not found.\nPlease verify the "
                                         "correct file name was given.")
                             .arg(QFileInfo(path).fileName()));
}

}  // namespace

OpenFilesDialog::OpenFilesDialog(QWidget* parent, const QString& title, const QString& folder,
                                 std::vector<NameFilter> filters, int filterIndex)
    : QFileDialog(parent, title, folder), filters_(std::move(filters)) {
    setFileMode(QFileDialog::ExistingFiles);
    setAcceptMode(QFileDialog::AcceptOpen);
    setWindowModality(Qt::ApplicationModal);
    if (filters_.empty()) return;
    // The proxy is set only where it is needed, as it costs time on large folders, and only for
    // Qt's own dialog, before it is first shown (the desktop's dialog lists by its own rules).
    const bool ownDialog = testOption(QFileDialog::DontUseNativeDialog) ||
                           QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    if (ownDialog) useFileTypeFilterModel();
    QStringList qtFilters;
    for (const NameFilter& f : filters_) qtFilters << f.qtFilter;
    // The list of types shows the descriptions alone, not the case-blind patterns.
    setOption(QFileDialog::HideNameFilterDetails);
    setNameFilters(qtFilters);
    const QString chosen =
        qtFilters.value(std::clamp<qsizetype>(filterIndex, 0, qtFilters.size() - 1));
    selectNameFilter(chosen);
}

void OpenFilesDialog::useFileTypeFilterModel() {
    if (std::none_of(filters_.begin(), filters_.end(),
                     [](const NameFilter& f) { return f.viewMatches; }))
        return;
    typeFilter_ = new FileTypeFilterModel(this);
    setProxyModel(typeFilter_);
}

void OpenFilesDialog::useFilter(int index) {
    if (!typeFilter_) return;
    typeFilter_->useFilter(index >= 0 && static_cast<std::size_t>(index) < filters_.size()
                               ? filters_[static_cast<std::size_t>(index)]
                               : NameFilter{});
}

void OpenFilesDialog::showEvent(QShowEvent* event) {
    QFileDialog::showEvent(event);
    if (watched_) return;
    watched_ = true;
    QLineEdit* field = nameField(*this);
    if (!field) return;  // the desktop's own dialog
    showBusyOnLargeSelections(*this);
    const auto typed = [this](const QString& text) { typedText_ = text; };
    connect(field, &QLineEdit::textEdited, this, typed);
    // Qt's own dialog where no native one was asked against but none is offered either.
    if (!typeFilter_) useFileTypeFilterModel();
    // Without Qt's connections found, only keys and input methods count as typing.
    takeOverSelectionAndNameField(*this, typed);
    if (typeFilter_) {
        // The list of types shows descriptions only; its position names the type.
        if (auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            connect(types, &QComboBox::currentIndexChanged, this,
                    [this](int index) { useFilter(index); });
            useFilter(types->currentIndex());
        }
    }
}

// The chosen files as their folder and name each. The list's picks are read from its selected
// rows by name under their folder: Qt's selectedFiles() would make a full path and a URL for each,
// some 40 MB more at the peak for 100,000 files.
std::vector<OpenFilesDialog::Pick> OpenFilesDialog::picks(const QString& text, bool typed) const {
    std::vector<Pick> picks;
    auto pick = [&picks](const QString& path) {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        picks.push_back(slash < 0 ? Pick{QString(), path}
                                  : Pick{path.left(slash == 0 ? 1 : slash), path.mid(slash + 1)});
    };
    auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (typed || !list || !list->selectionModel()) {
        for (const QString& path : typed ? typedPaths(text, directory()) : selectedFiles())
            pick(path);
        return picks;
    }
    qsizetype most = 0;  // the rows of the selection's ranges, some perhaps twice
    for (const QItemSelectionRange& range : list->selectionModel()->selection())
        most += range.height();
    picks.reserve(static_cast<std::size_t>(most));
    const auto* proxy = proxyModel();
    const auto* files = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    QModelIndex folder;
    forEachSelectedRow(*list->selectionModel(), [&](const QModelIndex& row) {
        if (picks.empty() || row.parent() != folder) {
            // The first of a folder as Qt gives it; the folder's part is shared by the others.
            folder = row.parent();
            pick(row.data(QFileSystemModel::FilePathRole).toString());
        } else {
            picks.push_back(
                {picks.back().folder, row.data(QFileSystemModel::FileNameRole).toString()});
        }
        picks.back().listed = files != nullptr;
        picks.back().isFolder = files && files->isDir(proxy ? proxy->mapToSource(row) : row);
    });
    return picks;
}

void OpenFilesDialog::accept() {
    QLineEdit* field = nameField(*this);
    if (!field) {
        // The desktop's own dialog: its choice is matched in chosenPaths().
        QFileDialog::accept();
        return;
    }
    // While the user types, Qt selects in its list the typed names that it lists, and returns
    // only those; once the user picks in the list, Qt writes the picked names into the field.
    // So the field's text is the choice exactly when the user wrote it last.
    const QString text = field->text();
    const bool typed = !text.isEmpty() && text == typedText_;
    const std::vector<Pick> chosenNames = picks(text, typed);
    if (chosenNames.empty()) return;

    std::optional<BusyCursor> busy;
    busy.emplace(chosenNames.size() >= kLargeChoice);
    FolderEntries entries;
    std::vector<std::string> chosen;
    chosen.reserve(chosenNames.size());
    for (const Pick& pick : chosenNames) {
        if (pick.listed && !pick.isFolder) {
            chosen.push_back(entries.pathOf(pick.folder, pick.name));
            continue;
        }
        FolderEntries::Found found = entries.find(pick.folder, pick.name);
        if (found.match == FolderEntries::Match::None) {
            const QString path = QDir(pick.folder).filePath(pick.name);
            if (!QFileInfo::exists(path)) {
                busy.reset();  // the warning waits for the user
                sayNotFound(*this, path);
                return;
            }
            found.folder = QFileInfo(path).isDir();
        }
        if (found.folder) {
            // As in Qt's dialog: a folder given as a name is opened.
            setDirectory(QDir(pick.folder).filePath(pick.name));
            field->clear();
            typedText_.clear();
            return;
        }
        chosen.push_back(std::move(found.path));
    }
    chosen_ = std::move(chosen);
    chosenHere_ = true;
    // Not QFileDialog::accept(): it would check Qt's own selection again, which is not the choice
    // when typed names are hidden by the file type, and stat every file a second time; what it
    // adds beyond QDialog::accept() is the filesSelected() signals, which nothing here uses.
    QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
}

std::vector<std::string> OpenFilesDialog::chosenPaths() {
    if (chosenHere_) {
        chosenHere_ = false;
        return std::move(chosen_);
    }
    const QStringList paths = selectedFiles();
    const BusyCursor busy(paths.size() >= kLargeChoice);
    FolderEntries entries;
    std::vector<std::string> chosen;
    chosen.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths) chosen.push_back(entries.pathOf(path));
    return chosen;
}

}  // namespace brelquin
