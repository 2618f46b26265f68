#pragma once
// What Qt's own open-file dialog lists for a file type that asks for the files without an
// extension: Qt's patterns cannot say so, so the dialog's model lists every file and this proxy,
// between it and the dialog's views, hides the files that have an extension. Folders stay.

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <vector>

#include "frontends/qt/file_filter.h"

namespace brelquin {

class NoExtensionView : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // The file type now chosen in the dialog; one without "*." hides nothing here.
    void useFilter(const NameFilter& filter);

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    bool active_ = false;
    std::vector<QRegularExpression> others_;  // the type's other patterns
};

}  // namespace brelquin
