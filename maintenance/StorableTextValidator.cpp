#include "StorableTextValidator.h"

#include "core/LineScrambler.h"
#include "core/ProgramState.h"
#include "i18n/Catalogue.h"
#include "widgets/InputNotice.h"

#include <QLineEdit>

namespace tarnwick {
namespace {
constexpr int kLeftOutKey = 162;

bool refused(QChar c)
{
    // Judged alone and in a longer line, so no later edit can make it unstorable.
    const QChar pair[2] = {c, c};
    return !canStoreLine(QStringView(pair, 1)) || !canStoreLine(QStringView(pair, 2));
}
}  // namespace

StorableTextValidator::StorableTextValidator(QLineEdit *field) : QValidator(field), m_field(field) {}

void StorableTextValidator::attach(QLineEdit *field) { field->setValidator(new StorableTextValidator(field)); }

qsizetype StorableTextValidator::firstRefused(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (refused(text[i]))
            return i;
    return -1;
}

QStringList StorableTextValidator::leaveOut(QString &text, int &pos)
{
    QString kept;
    QStringList removed;
    kept.reserve(text.size());
    const int cursor = pos;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is its two halves together.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (refused(text[i])) {
            const QString c = text.mid(i, n);
            if (!removed.contains(c))
                removed.append(c);
            if (i < cursor)
                pos -= int(qMin<qsizetype>(n, cursor - i));
        } else {
            kept += QStringView(text).mid(i, n);
        }
        i += n - 1;
    }
    text = kept;
    return removed;
}

QValidator::State StorableTextValidator::validate(QString &input, int &pos) const
{
    if (firstRefused(input) < 0)
        return Acceptable;
    // Text set by the program leaves the field unmodified; only the user's
    // own typing and pasting are trimmed.
    if (!m_field->isModified())
        return Intermediate;
    QStringList notice;
    for (const QString &c : leaveOut(input, pos))
        notice.append(CatalogueText(CurrentLanguage, kLeftOutKey).arg(c));
    ui::showInputNotice(m_field, notice.join(QLatin1Char('\n')));
    return Acceptable;
}

}  // namespace tarnwick
