/*
 * Wraps the dialog's file model and rewrites only the display text of the size, type and date
 * columns. It uses a locale and a folder word fixed at construction.
 */
#include "LocalisedFileModel.h"

#include "i18n/Catalogue.h"
#include "i18n/LanguageLocale.h"

#include <QDateTime>
#include <QFileSystemModel>

namespace tarnwick::ui {
namespace {

// QFileSystemModel's columns.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;
constexpr int kFolderKey = 422;

}  // namespace

LocalisedFileModel::LocalisedFileModel(int language, QObject *parent)
    : QIdentityProxyModel(parent), m_locale(languageLocale(language)), m_folder(CatalogueText(language, kFolderKey))
{
}

QVariant LocalisedFileModel::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    // Other roles, the name column and any source that is not a QFileSystemModel pass through
    // unchanged.
    if (role != Qt::DisplayRole || !files || index.column() < kSizeColumn || index.column() > kDateColumn)
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == kTypeColumn)
        return info.isDir() ? m_folder : QIdentityProxyModel::data(index, role);
    if (index.column() == kDateColumn)
        return m_locale.toString(info.lastModified(), QLocale::ShortFormat);
    // The size column shows nothing for a folder.
    return info.isDir() ? QString() : m_locale.formattedDataSize(info.size());
}

}  // namespace tarnwick::ui
