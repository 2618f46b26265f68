// The rows of a selection read in one walk, against Qt's own selectedRows() on the same selection.

#include "frontends/qt/file_dialog/selected_rows.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <functional>
#include <vector>

namespace brelquin {
namespace {

struct Cell {
    int row, column;
};
struct Select {
    Cell from, to;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::Select;
};

std::vector<int> rowsOf(const QModelIndexList& rows) {
    std::vector<int> numbers;
    for (const QModelIndex& row : rows) {
        EXPECT_EQ(row.column(), 0);
        numbers.push_back(row.row());
    }
    return numbers;
}

TEST(SelectedRows, GivesTheRowsThatQtGivesInQtsOrder) {
    using Flags = QItemSelectionModel::SelectionFlags;
    const Flags rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    const Flags toggle = QItemSelectionModel::Toggle | QItemSelectionModel::Rows;
    const Flags deselect = QItemSelectionModel::Deselect | QItemSelectionModel::Rows;
    const struct {
        const char* what;
        std::vector<Select> steps;
        std::vector<int> expected;
    } cases[] = {
        {"nothing selected", {}, {}},
        {"everything, as Ctrl+A selects it", {{{0, 0}, {5, 2}}}, {0, 1, 2, 3, 4, 5}},
        {"rows picked one by one, last first",
         {{{4, 0}, {4, 0}, rows}, {{1, 0}, {1, 0}, rows}, {{3, 0}, {3, 0}, rows}},
         {4, 1, 3}},
        {"overlapping ranges, as Qt splits them, give each row once",
         {{{2, 0}, {4, 0}, rows}, {{0, 0}, {3, 0}, rows}},
         {4, 0, 1, 2, 3}},
        {"a row toggled off within everything",
         {{{0, 0}, {5, 2}}, {{2, 0}, {2, 0}, toggle}},
         {0, 1, 3, 4, 5}},
        {"rows deselected from everything", {{{0, 0}, {5, 2}}, {{1, 0}, {4, 0}, deselect}}, {0, 5}},
        {"a row with one column unselected is not whole", {{{0, 0}, {3, 1}}}, {}},
        {"a row whole only from two narrower ranges", {{{1, 0}, {2, 1}}, {{2, 2}, {3, 2}}}, {2}},
    };
    for (const auto& c : cases) {
        QStandardItemModel model(6, 3);
        QItemSelectionModel selections(&model);
        for (const Select& s : c.steps)
            selections.select(QItemSelection(model.index(s.from.row, s.from.column),
                                             model.index(s.to.row, s.to.column)),
                              s.how);
        QModelIndexList walked;
        forEachSelectedRow(selections, [&](const QModelIndex& row) { walked << row; });
        EXPECT_EQ(rowsOf(walked), c.expected) << c.what;
        EXPECT_EQ(rowsOf(walked), rowsOf(selections.selectedRows())) << c.what;
    }
}

// A tree's selection under two parents: each parent's rows are its own.
TEST(SelectedRows, KeepsTheRowsOfEachParentApart) {
    QStandardItemModel model;
    for (const char* name : {"a", "b"}) {
        auto* parent = new QStandardItem(QString::fromLatin1(name));
        for (int i = 0; i < 3; ++i) parent->appendRow(new QStandardItem(QString::number(i)));
        model.appendRow(parent);
    }
    QItemSelectionModel selections(&model);
    const QModelIndex a = model.index(0, 0), b = model.index(1, 0);
    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    selections.select(QItemSelection(model.index(1, 0, b), model.index(2, 0, b)), rows);
    selections.select(QItemSelection(model.index(0, 0, a), model.index(1, 0, a)), rows);
    QModelIndexList walked;
    forEachSelectedRow(selections, [&](const QModelIndex& row) { walked << row; });
    EXPECT_EQ(walked, selections.selectedRows());
    ASSERT_EQ(walked.size(), 4);
    EXPECT_EQ(walked[0].parent(), b);
    EXPECT_EQ(walked[2].parent(), a);
}

}  // namespace
}  // namespace brelquin
