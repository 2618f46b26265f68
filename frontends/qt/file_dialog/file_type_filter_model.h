#pragma once
// What Qt's own open-file dialog lists for a file type that its patterns cannot say: the files
// without an extension, or those of a pattern with characters that Qt's filter syntax cannot carry
// ("*.图片"). The dialog's model lists more files, and this proxy, between it and the dialog's
// views, hides those that the type does not ask for. Folders stay.

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <vector>

#include "frontends/qt/file_dialog/file_filter.h"

namespace brelquin {

class FileTypeFilterModel : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // The file type now chosen in the dialog; one that Qt's patterns say hides nothing here.
    void useFilter(const NameFilter& filter);

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    bool active_ = false;
    bool withoutExtension_ = false;
    std::vector<QRegularExpression> others_;  // the type's patterns other than "*."
};

}  // namespace brelquin
