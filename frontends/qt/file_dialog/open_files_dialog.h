#pragma once
// The open-file dialog for several existing files. What Qt's QFileDialog does not do as the
// program needs is done here:
// - names that the user typed into the name field come back all, in the typed order, also those
//   that the file type does not list (Qt keeps only the names that its list shows);
// - each chosen file is found again among its folder's entries by its bytes (folder_entries.h),
//   so that a name that is not valid UTF-8 never turns into another file;
// - a file type that Qt's patterns cannot say lists its files (file_type_filter_model.h);
// - a large choice shows the wait cursor (busy_cursor.h), and the dialog keeps its selection and
//   its name field in step in linear time (selection_and_name_field.h).

#include <QFileDialog>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "frontends/qt/file_dialog/busy_cursor.h"
#include "frontends/qt/file_dialog/file_filter.h"

namespace brelquin {

class FileTypeFilterModel;

class OpenFilesDialog : public QFileDialog {
  public:
    // Qt's own dialog starts listing `folder` at once, shown or not.
    OpenFilesDialog(QWidget* parent, const QString& folder);
    // Whether this is Qt's own widget dialog rather than the desktop's.
    bool isQtsOwn() const;
    // Before the dialog is first shown. `filters` may be empty (no file type); `filterIndex` is
    // clamped to the list.
    void useFilters(std::vector<NameFilter> filters, int filterIndex);

    // After an accepted exec(): the chosen files in the dialog's order, their paths as bytes,
    // handed over (the dialog keeps no copy). A name that matches no entry of its folder comes as
    // a path that names no file, so that its rename fails; one that Qt cannot tell apart from
    // another is not renamable.
    std::vector<PickedFile> chosenFiles();

    void accept() override;

  private:
    struct Pick {
        QString folder, name;
    };
    std::vector<Pick> picks(const QString& text, bool typed) const;
    // The chosen files, or none where the dialog stays open (a folder opened instead, a name not
    // found).
    // Each shows the wait cursor for a large choice in `busy`, the caller's to end.
    std::optional<std::vector<PickedFile>> listedFiles(const QItemSelectionModel& selections,
                                                       const QFileSystemModel& files,
                                                       std::optional<BusyCursor>& busy);
    std::optional<std::vector<PickedFile>> filesOf(const std::vector<Pick>& picks,
                                                   std::optional<BusyCursor>& busy);
    // As in Qt's dialog: a folder chosen as a file is opened.
    void openFolder(const QString& path);
    // Lists the files of a type that Qt's patterns cannot say, where one is among the filters.
    void useFileTypeFilterModel();
    void useFilter(int index);
    // The wait cursor once the widgets exist (they are made when the dialog is first shown).
    void showEvent(QShowEvent* event) override;

    std::vector<NameFilter> filters_;
    FileTypeFilterModel* typeFilter_ = nullptr;
    QString typedText_;  // the name field's text as the user last edited it
    bool chosenHere_ = false;
    std::vector<PickedFile> chosen_;
    bool watched_ = false;
};

}  // namespace brelquin
