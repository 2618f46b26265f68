#include "frontends/qt/file_dialog/selected_rows.h"

#include <QHash>
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <vector>

namespace brelquin {

void forEachSelectedRow(const QItemSelectionModel& selections,
                        const std::function<void(const QModelIndex&)>& row) {
    const QAbstractItemModel* model = selections.model();
    if (!model) return;
    const QItemSelection ranges = selections.selection();
    // The rows already given, per parent; a file dialog's selection has one parent.
    QHash<QPersistentModelIndex, std::vector<bool>> seen;
    for (const QItemSelectionRange& range : ranges) {
        const QModelIndex parent = range.parent();
        std::vector<bool>& given = seen[parent];
        if (given.empty()) given.resize(static_cast<std::size_t>(model->rowCount(parent)));
        // A range over all columns holds each of its rows whole; a narrower one may hold a row
        // whole only together with others, which Qt's own check finds out.
        const bool wholeRows = range.left() == 0 && range.right() >= model->columnCount(parent) - 1;
        for (int r = range.top(); r <= range.bottom(); ++r) {
            const auto at = static_cast<std::size_t>(r);
            if (at >= given.size() || given[at]) continue;
            given[at] = true;
            if (wholeRows || selections.isRowSelected(r, parent)) row(model->index(r, 0, parent));
        }
    }
}

}  // namespace brelquin
