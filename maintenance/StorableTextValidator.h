#pragma once
// Keeps out of a field the characters a score data file line cannot carry:
// those without a Windows-1252 byte and those whose scrambled byte would
// break the line (the euro sign, the double dagger, 0x8D). What the user
// types or pastes is taken without them, and the notice at the field names
// the characters left out. Text the program puts in (a record shown) is
// left as it is: Add and Amend refuse it.
#include <QStringList>
#include <QValidator>

class QLineEdit;

namespace tarnwick {

class StorableTextValidator : public QValidator {
    Q_OBJECT
public:
    // Guards a field with a validator of its own.
    static void attach(QLineEdit *field);

    // Index of the first character that may not be stored, or -1.
    static qsizetype firstRefused(QStringView text);
    // Removes every character that may not be stored from `text`, keeping
    // `pos` on the same character; returns those removed, each once, in order.
    static QStringList leaveOut(QString &text, int &pos);

    State validate(QString &input, int &pos) const override;

private:
    explicit StorableTextValidator(QLineEdit *field);

    QLineEdit *m_field;
};

}  // namespace tarnwick
