#include "frontends/qt/file_dialog/selection_and_name_field.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileSystemModel>
#include <QHash>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTreeView>

#include "frontends/qt/file_dialog/selected_rows.h"
#include "frontends/qt/file_dialog/typed_names.h"

namespace brelquin {
namespace {

class SelectionAndNameField : public QObject {
  public:
    SelectionAndNameField(QFileDialog& dialog, QLineEdit& field, QAbstractItemView& list,
                          QFileSystemModel& files, QPushButton& open,
                          std::function<void(const QString&)> edited)
        : QObject(&dialog),
          dialog_(dialog),
          field_(field),
          list_(list),
          files_(files),
          open_(open),
          edited_(std::move(edited)) {}

    void connectAll(QItemSelectionModel& selections) {
        // A rename in the dialog changes a row's name in place, before the model sorts again.
        connect(&files_, &QFileSystemModel::fileRenamed, this, [this] { listing_.valid = false; });
        connect(&selections, &QItemSelectionModel::selectionChanged, this,
                [this] { selectionChanged(); });
        connect(&selections, &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) {
                    updateOpenButton();
                    Q_EMIT dialog_.currentChanged(
                        current.data(QFileSystemModel::FilePathRole).toString());
                });
        connect(&field_, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!fillingField_) {
                if (edited_) edited_(text);
                selectTypedNames(text);
            }
            updateOpenButton();
        });
    }

  private:
    QModelIndex toSource(const QModelIndex& index) const {
        const auto* proxy = dialog_.proxyModel();
        return proxy ? proxy->mapToSource(index) : index;
    }
    QModelIndex fromSource(const QModelIndex& index) const {
        const auto* proxy = dialog_.proxyModel();
        return proxy ? proxy->mapFromSource(index) : index;
    }

    // The shown folder's listed entries by name, in the list's own model. Built on first use
    // after the listing changed, not on every key: a folder of 100,000 files would take some
    // 100 ms to hash each time. The rows are the model's plain indexes, so any change of rows,
    // their order or their data drops it.
    struct Listing {
        QPointer<QAbstractItemModel> model;
        QPersistentModelIndex root;
        QString folder;  // the root's path in the file model
        QHash<QString, QModelIndex> byName;
        bool valid = false;
    };
    const Listing& listing() {
        QAbstractItemModel* shown = list_.model();
        const QModelIndex root = list_.rootIndex();
        if (listing_.model != shown) watch(shown);
        if (listing_.valid && listing_.root == root) return listing_;
        listing_.root = root;
        listing_.folder = files_.filePath(toSource(root));
        listing_.byName.clear();
        const int rows = shown->rowCount(root);
        listing_.byName.reserve(rows);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = shown->index(row, 0, root);
            listing_.byName.insert(index.data(QFileSystemModel::FileNameRole).toString(), index);
        }
        listing_.valid = true;
        return listing_;
    }
    void watch(QAbstractItemModel* shown) {
        if (listing_.model) disconnect(listing_.model, nullptr, this, nullptr);
        listing_.model = shown;
        listing_.valid = false;
        const auto drop = [this] { listing_.valid = false; };
        connect(shown, &QAbstractItemModel::rowsInserted, this, drop);
        connect(shown, &QAbstractItemModel::rowsRemoved, this, drop);
        connect(shown, &QAbstractItemModel::rowsMoved, this, drop);
        connect(shown, &QAbstractItemModel::layoutChanged, this, drop);
        connect(shown, &QAbstractItemModel::modelReset, this, drop);
        connect(shown, &QAbstractItemModel::dataChanged, this, drop);
    }

    // The row of `path` in the list's model, invalid where the list does not show it.
    QModelIndex listed(const QString& path, const Listing& shown) const {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0 && QStringView(path).left(slash == 0 ? 1 : slash) == shown.folder)
            return shown.byName.value(path.mid(slash + 1));
        return fromSource(files_.index(path));
    }

    // As Qt does: the names of the selected files (not folders) into the name field, each in
    // double quotes when there are several, unless the user is typing there. Qt writes the field
    // only while the user is not typing there, which it tells by the focus; a text put there
    // without the focus (through the accessibility interface) must not be overwritten by the
    // selection that follows it either.
    void selectionChanged() {
        const QString text = field_.hasFocus() || !field_.isVisible() || selectingTyped_
                                 ? QString()
                                 : selectedFileNames();
        if (text.isEmpty() || text == field_.text()) {
            updateOpenButton();
            return;
        }
        // The names come from the selection, so the selection already holds them all.
        fillingField_ = true;
        field_.setText(text);
        fillingField_ = false;
    }
    QString selectedFileNames() const {
        QStringList names;
        forEachSelectedRow(*list_.selectionModel(), [&](const QModelIndex& row) {
            if (!files_.isDir(toSource(row))) names << row.data().toString();
        });
        if (names.size() > 1)
            for (QString& name : names) name = QLatin1Char('"') + name + QLatin1Char('"');
        return names.join(QLatin1Char(' '));
    }

    // As Qt does: the typed names that the list shows are selected; while the user types in the
    // field, the selected ones that are no longer typed are deselected.
    void selectTypedNames(const QString& text) {
        QItemSelectionModel& selections = *list_.selectionModel();
        if (text.startsWith(QLatin1String("//")) || text.startsWith(QLatin1Char('\\'))) {
            selections.clearSelection();
            return;
        }
        if (text.isEmpty()) return;
        const QStringList typed = typedPaths(text, dialog_.directory());
        const Listing& shown = listing();
        QSet<QModelIndex> old;
        forEachSelectedRow(selections, [&old](const QModelIndex& row) { old.insert(row); });
        QItemSelection added;
        for (const QString& path : typed) {
            const QModelIndex index = listed(path, shown);
            if (!index.isValid() || old.remove(index)) continue;
            added.select(index, index);
        }
        if (!added.isEmpty())
            selections.select(added, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!field_.hasFocus() || old.isEmpty()) return;
        QItemSelection dropped;
        for (const QModelIndex& index : std::as_const(old)) dropped.select(index, index);
        selections.select(dropped, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }

    // As Qt does for existing files: Open is usable when something is selected, or when each
    // typed name is a file or folder that the dialog's model knows.
    void updateOpenButton() {
        const QString text = field_.text();
        bool usable = true;
        if (text.startsWith(QLatin1String("//")) || text.startsWith(QLatin1Char('\\')) ||
            list_.selectionModel()->hasSelection() || text == QLatin1String("..")) {
            usable = true;
        } else {
            const QStringList paths = dialog_.selectedFiles();
            usable = !paths.isEmpty();
            if (usable) {
                const Listing& shown = listing();
                for (const QString& path : paths) {
                    if (listed(path, shown).isValid() || files_.index(path).isValid()) continue;
                    usable = false;
                    break;
                }
            }
        }
        open_.setEnabled(usable);
    }

    QFileDialog& dialog_;
    QLineEdit& field_;
    QAbstractItemView& list_;
    QFileSystemModel& files_;
    QPushButton& open_;
    std::function<void(const QString&)> edited_;
    Listing listing_;
    bool fillingField_ = false;    // the selection writes the field
    bool selectingTyped_ = false;  // the field's names are being selected
};

// With an assistive technology on, each of the dialog's two views reports a change of the
// selection by the place of its first selected row: it lists every selected index to find it
// (400,000 for 100,000 files in four columns), and the list view lays out all of its rows, each
// measured by its text. The dialog shows one view at a time; the hidden one has nothing to report
// or repaint, so it follows the selection only while shown, and paints it whole once shown again.
class HiddenViewRests : public QObject {
  public:
    HiddenViewRests(QAbstractItemView& view, QWidget& dialog)
        : QObject(&view), view_(view), dialog_(dialog) {
        view.installEventFilter(this);
        follow();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) follow();
        return false;
    }

  private:
    void follow() {
        QItemSelectionModel* selections = view_.selectionModel();
        if (!selections) return;
        const char* changed = SIGNAL(selectionChanged(QItemSelection, QItemSelection));
        const char* slot = SLOT(selectionChanged(QItemSelection, QItemSelection));
        if (view_.isVisibleTo(&dialog_)) {
            if (connect(selections, changed, &view_, slot, Qt::UniqueConnection))
                view_.viewport()->update();
        } else {
            disconnect(selections, changed, &view_, slot);
        }
    }

    QAbstractItemView& view_;
    QWidget& dialog_;
};

}  // namespace

bool takeOverSelectionAndNameField(QFileDialog& dialog,
                                   std::function<void(const QString&)> edited) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    auto* files = dialog.findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!field || !list || !files || !open || !list->selectionModel() ||
        dialog.fileMode() != QFileDialog::ExistingFiles ||
        dialog.acceptMode() != QFileDialog::AcceptOpen)
        return false;
    QItemSelectionModel* selections = list->selectionModel();
    // Qt makes the four connections together, by name; where the first is not found by its name,
    // none is, and Qt's own handling stays whole.
    const bool found =
        QObject::disconnect(selections, SIGNAL(selectionChanged(QItemSelection, QItemSelection)),
                            &dialog, SLOT(_q_selectionChanged()));
    if (!found) return false;
    QObject::disconnect(selections, SIGNAL(currentChanged(QModelIndex, QModelIndex)), &dialog,
                        SLOT(_q_currentChanged(QModelIndex)));
    QObject::disconnect(field, SIGNAL(textChanged(QString)), &dialog,
                        SLOT(_q_autoCompleteFileName(QString)));
    QObject::disconnect(field, SIGNAL(textChanged(QString)), &dialog, SLOT(_q_updateOkButton()));
    (new SelectionAndNameField(dialog, *field, *list, *files, *open, std::move(edited)))
        ->connectAll(*selections);
    // The detail view repaints a changed selection from the place of its last row, which it
    // finds by adding up the heights of all rows above it, each laid out anew, unless it knows
    // that they are all alike; the dialog's rows are (one line with an icon).
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        details->setUniformRowHeights(true);
    for (const char* name : {"listView", "treeView"})
        if (auto* view = dialog.findChild<QAbstractItemView*>(QLatin1String(name)))
            new HiddenViewRests(*view, dialog);
    return true;
}

}  // namespace brelquin
