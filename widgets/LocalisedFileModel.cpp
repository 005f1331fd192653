#include "LocalisedFileModel.h"

#include <QDateTime>
#include <QFileSystemModel>

namespace tarnwick::ui {
namespace {

// QFileSystemModel's columns.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

}  // namespace

QVariant LocalisedFileModel::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == kDateColumn)
        return m_locale.toString(info.lastModified(), QLocale::ShortFormat);
    return info.isDir() ? QString() : m_locale.formattedDataSize(info.size());
}

}  // namespace tarnwick::ui
