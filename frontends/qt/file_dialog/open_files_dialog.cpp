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

QLineEdit* nameField(const QFileDialog& dialog) {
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

OpenFilesDialog::OpenFilesDialog(QWidget* parent, const QString& folder)
    : QFileDialog(parent, QString(), folder) {
    setFileMode(QFileDialog::ExistingFiles);
    setAcceptMode(QFileDialog::AcceptOpen);
    setWindowModality(Qt::ApplicationModal);
}

bool OpenFilesDialog::isQtsOwn() const {
    return nameField(*this) != nullptr;
}

void OpenFilesDialog::useFilters(std::vector<NameFilter> filters, int filterIndex) {
    filters_ = std::move(filters);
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

// The typed names, or Qt's own choice, as their folder and name each.
std::vector<OpenFilesDialog::Pick> OpenFilesDialog::picks(const QString& text, bool typed) const {
    std::vector<Pick> picks;
    for (const QString& path : typed ? typedPaths(text, directory()) : selectedFiles()) {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        picks.push_back(slash < 0 ? Pick{QString(), path}
                                  : Pick{path.left(slash == 0 ? 1 : slash), path.mid(slash + 1)});
    }
    return picks;
}

// The files picked in the list, read from its selected rows in one walk, each straight into its
// pick with the bytes of its path: Qt's selectedFiles() would make a full path and a URL for
// each, and a list of the picks' names or paths kept until the end cost about 100 MB (names) or
// 30 MB (paths) more at the peak for 1,000,000 files.
// Where a folder is among them, it is opened instead, as in Qt's dialog.
std::optional<std::vector<PickedFile>> OpenFilesDialog::listedFiles(
    const QItemSelectionModel& selections, const QFileSystemModel& files,
    std::optional<BusyCursor>& busy) {
    qsizetype most = 0;  // the rows of the selection's ranges, some perhaps twice
    for (const QItemSelectionRange& range : selections.selection()) most += range.height();
    busy.emplace(most >= kLargeChoice);
    const auto* proxy = proxyModel();
    FolderEntries entries;
    std::vector<PickedFile> chosen;
    chosen.reserve(static_cast<std::size_t>(most));
    QModelIndex parent;
    QString folder, folderToOpen;
    forEachSelectedRow(selections, [&](const QModelIndex& row) {
        if (!folderToOpen.isEmpty()) return;
        if (chosen.empty() || row.parent() != parent) {
            // The folder as Qt gives it for the first of its rows, shared by the others.
            parent = row.parent();
            const QString path = row.data(QFileSystemModel::FilePathRole).toString();
            const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
            folder = path.left(slash == 0 ? 1 : slash);
        }
        const QModelIndex source = proxy ? proxy->mapToSource(row) : row;
        if (files.isDir(source))
            folderToOpen = QDir(folder).filePath(files.fileName(source));
        else
            chosen.push_back(entries.pickOf(folder, files.fileName(source)));
    });
    if (folderToOpen.isEmpty()) return chosen;
    openFolder(folderToOpen);
    return std::nullopt;
}

// The picks (the typed names, or Qt's own choice), each found again by its bytes; where one names
// no file, Qt's warning, and where one is a folder, it is opened, as in Qt's dialog.
std::optional<std::vector<PickedFile>> OpenFilesDialog::filesOf(const std::vector<Pick>& picks,
                                                                std::optional<BusyCursor>& busy) {
    busy.emplace(picks.size() >= kLargeChoice);
    FolderEntries entries;
    std::vector<PickedFile> chosen;
    chosen.reserve(picks.size());
    for (const Pick& pick : picks) {
        FolderEntries::Found found = entries.find(pick.folder, pick.name);
        const QString path = QDir(pick.folder).filePath(pick.name);
        if (found.match == FolderEntries::Match::None) {
            if (!QFileInfo::exists(path)) {
                busy.reset();  // the warning waits for the user
                sayNotFound(*this, path);
                return std::nullopt;
            }
            found.folder = QFileInfo(path).isDir();
        }
        if (found.folder) {
            openFolder(path);
            return std::nullopt;
        }
        chosen.push_back(pickedFile(std::move(found)));
    }
    return chosen;
}

void OpenFilesDialog::openFolder(const QString& path) {
    setDirectory(path);
    if (QLineEdit* field = nameField(*this)) field->clear();
    typedText_.clear();
}

void OpenFilesDialog::accept() {
    QLineEdit* field = nameField(*this);
    if (!field) {
        // The desktop's own dialog: its choice is matched in chosenFiles().
        QFileDialog::accept();
        return;
    }
    // While the user types, Qt selects in its list the typed names that it lists, and returns
    // only those; once the user picks in the list, Qt writes the picked names into the field.
    // So the field's text is the choice exactly when the user wrote it last.
    const QString text = field->text();
    const bool typed = !text.isEmpty() && text == typedText_;
    auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    const auto* files = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    const bool inList = !typed && list && list->selectionModel() && files;
    std::optional<BusyCursor> busy;  // until the dialog has closed
    std::optional<std::vector<PickedFile>> chosen;
    if (inList) {
        chosen = listedFiles(*list->selectionModel(), *files, busy);
    } else {
        const std::vector<Pick> chosenNames = picks(text, typed);
        if (chosenNames.empty()) return;
        chosen = filesOf(chosenNames, busy);
    }
    if (!chosen || chosen->empty()) return;
    chosen_ = std::move(*chosen);
    chosenHere_ = true;
    // Not QFileDialog::accept(): it would check Qt's own selection again, which is not the choice
    // when typed names are hidden by the file type, and stat every file a second time; what it
    // adds beyond QDialog::accept() is the filesSelected() signals, which nothing here uses.
    QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
}

std::vector<PickedFile> OpenFilesDialog::chosenFiles() {
    if (chosenHere_) {
        chosenHere_ = false;
        return std::move(chosen_);
    }
    const QStringList paths = selectedFiles();
    const BusyCursor busy(paths.size() >= kLargeChoice);
    FolderEntries entries;
    std::vector<PickedFile> chosen;
    chosen.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths) chosen.push_back(entries.pickOf(path));
    return chosen;
}

}  // namespace brelquin
