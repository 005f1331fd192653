#pragma once
// What a file dialog lists, with sizes and dates written in the program's
// language: Qt's file model writes them in the system's, so a French window
// would list "305.42 KiB" and "14 Dec 2026". A folder's type is our own
// word: Qt's French, Italian and Spanish translations lack it ("Folder").
#include <QIdentityProxyModel>
#include <QLocale>
#include <QString>

namespace tarnwick::ui {

class LocalisedFileModel : public QIdentityProxyModel {
public:
    LocalisedFileModel(int language, QObject *parent);
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QLocale m_locale;
    QString m_folder;
};

}  // namespace tarnwick::ui
