#include "frontends/qt/file_dialog/file_type_filter_model.h"

#include <QFileSystemModel>

namespace brelquin {

void FileTypeFilterModel::useFilter(const NameFilter& filter) {
    active_ = filter.viewMatches;
    withoutExtension_ = filter.withoutExtension;
    others_.clear();
    for (const QString& pattern : filter.patterns)
        others_.push_back(QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive));
    invalidateFilter();
}

bool FileTypeFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (!active_) return true;
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QModelIndex index = files->index(sourceRow, 0, sourceParent);
    if (files->isDir(index)) return true;
    const QString name = files->fileName(index);
    if (withoutExtension_ && hasNoExtension(name)) return true;
    for (const QRegularExpression& pattern : others_)
        if (pattern.match(name).hasMatch()) return true;
    return false;
}

}  // namespace brelquin
