#pragma once
// The columns of the opened contact list, one a row: the header as written,
// its first values, the role it is read with and what decided that role. The
// user corrects a role the program guessed wrong; OK has the list read again
// with the roles chosen, Cancel leaves everything as it was.
#include "lists/ColumnRoles.h"
#include "widgets/FixedDialog.h"

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace tarnwick {

class TfrmColumnRoles : public ui::FixedDialog {
    Q_OBJECT
public:
    explicit TfrmColumnRoles(QWidget *parent = nullptr);
    void applyLanguage(int language) override;

    // The columns of `fileName`, each with its first values and the role it
    // was read with; `edited`: contacts were changed since the list was read,
    // and reading it again loses them.
    void setColumns(const QString &fileName, const QStringList &header, const QList<QStringList> &examples,
                    const QList<ColumnRoleChoice> &roles, bool edited);
    qsizetype columnCount() const { return m_rows.size(); }
    // Column `column`'s role box (0-based), also found as "cboRole<n>" from 1.
    QComboBox *roleBox(qsizetype column) const;
    QList<ColumnRole> chosenRoles() const;

    // OK after a change: reads the list again with `given`. False, or a
    // Failure thrown, keeps the dialog open with the user's choice; the
    // reading has told why.
    std::function<bool(const ColumnRoleOverrides &given)> readAgain;

private:
    struct Row {
        QLabel *header = nullptr;
        QLabel *examples = nullptr;
        QComboBox *role = nullptr;
        QLabel *source = nullptr;
    };
    void btnOkClick();
    void showSource(qsizetype column);
    QString headerText(qsizetype column) const;

    int m_language = 1;
    QString m_fileName;
    QStringList m_header;
    QList<ColumnRoleChoice> m_roles;
    QList<Row> m_rows;
    QLabel *m_lblIntro = nullptr;
    QLabel *m_lblEdited = nullptr;
    QLabel *m_lblLegend = nullptr;
    QScrollArea *m_scroll = nullptr;
    std::array<QLabel *, 4> m_titles{};
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
};

}  // namespace tarnwick
