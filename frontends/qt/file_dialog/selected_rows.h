#pragma once
// The rows of a selection, as QItemSelectionModel::selectedRows() gives them, in one walk over its
// ranges. Qt's own looks each row up in every range again and makes an index for each column of it
// (isRowSelected()), and keeps a set of the rows seen: for the 1,000,000 rows of a Ctrl+A in a file
// dialog that is most of the time that the dialog takes over the choice.

#include <QItemSelectionModel>
#include <QModelIndex>
#include <functional>

namespace brelquin {

// Calls `row` with the index in column 0 of each row whose every column is selected, in the order
// of selectedRows(): by the selection's ranges, each row once, where it first comes.
void forEachSelectedRow(const QItemSelectionModel& selections,
                        const std::function<void(const QModelIndex&)>& row);

}  // namespace brelquin
