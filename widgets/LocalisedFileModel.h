#pragma once
// What a file dialog lists, with sizes and dates written in the program's
// language: Qt's file model writes them in the system's, so a French window
// would list "305.42 KiB" and "14 Dec 2026".
#include <QIdentityProxyModel>
#include <QLocale>

namespace tarnwick::ui {

class LocalisedFileModel : public QIdentityProxyModel {
public:
    LocalisedFileModel(const QLocale &locale, QObject *parent) : QIdentityProxyModel(parent), m_locale(locale) {}
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QLocale m_locale;
};

}  // namespace tarnwick::ui
