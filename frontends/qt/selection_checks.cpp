#include "frontends/qt/selection_checks.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHash>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeView>

#include "frontends/qt/typed_names.h"

namespace brelquin {
namespace {

class SelectionChecks : public QObject {
  public:
    SelectionChecks(QFileDialog& dialog, QLineEdit& field, QAbstractItemView& list,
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

    // The listed entries of the shown folder by name, in the list's own model.
    QHash<QString, QModelIndex> listedByName() const {
        const QAbstractItemModel* shown = list_.model();
        const QModelIndex root = list_.rootIndex();
        const int rows = shown->rowCount(root);
        QHash<QString, QModelIndex> byName;
        byName.reserve(rows);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = shown->index(row, 0, root);
            byName.insert(index.data(QFileSystemModel::FileNameRole).toString(), index);
        }
        return byName;
    }

    // The row of `path` in the list's model, invalid where the list does not show it.
    QModelIndex listed(const QString& path, const QHash<QString, QModelIndex>& byName) const {
        const QString folder = files_.filePath(toSource(list_.rootIndex()));
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0 && QStringView(path).left(slash == 0 ? 1 : slash) == folder)
            return byName.value(path.mid(slash + 1));
        return fromSource(files_.index(path));
    }

    // As Qt does: the names of the selected files (not folders) into the name field, each in
    // double quotes when there are several, unless the user is typing there.
    void selectionChanged() {
        const QModelIndexList rows = list_.selectionModel()->selectedRows();
        QStringList names;
        names.reserve(rows.size());
        for (const QModelIndex& row : rows)
            if (!files_.isDir(toSource(row))) names << row.data().toString();
        if (names.size() > 1)
            for (QString& name : names) name = QLatin1Char('"') + name + QLatin1Char('"');
        const QString text = names.join(QLatin1Char(' '));
        // Qt writes the field only while the user is not typing there, which it tells by the
        // focus; a text put there without the focus (through the accessibility interface) must
        // not be overwritten by the selection that follows it either.
        if (text.isEmpty() || field_.hasFocus() || !field_.isVisible() || text == field_.text() ||
            selectingTyped_) {
            updateOpenButton();
            return;
        }
        // The names come from the selection, so the selection already holds them all.
        fillingField_ = true;
        field_.setText(text);
        fillingField_ = false;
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
        const QHash<QString, QModelIndex> byName = listedByName();
        const QModelIndexList rows = selections.selectedRows();
        QSet<QModelIndex> old(rows.cbegin(), rows.cend());
        QItemSelection added;
        for (const QString& path : typed) {
            const QModelIndex index = listed(path, byName);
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
                const QHash<QString, QModelIndex> byName = listedByName();
                for (const QString& path : paths) {
                    if (listed(path, byName).isValid() || files_.index(path).isValid()) continue;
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
    bool fillingField_ = false;    // the selection writes the field
    bool selectingTyped_ = false;  // the field's names are being selected
};

}  // namespace

bool checkSelectionsInLinearTime(QFileDialog& dialog, std::function<void(const QString&)> edited) {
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
    (new SelectionChecks(dialog, *field, *list, *files, *open, std::move(edited)))
        ->connectAll(*selections);
    // The detail view repaints a changed selection from the place of its last row, which it
    // finds by adding up the heights of all rows above it, each laid out anew, unless it knows
    // that they are all alike; the dialog's rows are (one line with an icon).
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        details->setUniformRowHeights(true);
    return true;
}

}  // namespace brelquin
