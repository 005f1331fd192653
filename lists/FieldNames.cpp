/*
 * Maps the first Category or FreeText extra columns onto the model's further comparison slots, and
 * names each comparison field: its fixed name, or the header of the extra column it reads.
 */
#include "lists/Comparisons.h"

namespace tarnwick::dedupe {

std::array<int, kOtherFields> otherColumnsOf(const QList<ExtraKind> &kinds)
{
    // Slots left without a column stay -1, which fieldInUse reads as not in use.
    std::array<int, kOtherFields> columns{-1, -1, -1, -1};
    size_t used = 0;
    for (qsizetype k = 0; k < kinds.size() && used < columns.size(); ++k)
        if (kinds[k] == ExtraKind::Category || kinds[k] == ExtraKind::FreeText)
            columns[used++] = int(k);
    return columns;
}

bool fieldInUse(const Model &model, int field)
{
    return field >= 0 && field < FieldCount && (field < Other1 || model.otherColumn[size_t(field - Other1)] >= 0);
}

QString fieldName(const ListInput &list, const Model &model, int field)
{
    if (!fieldInUse(model, field))
        return {};
    if (!kComparisons[size_t(field)].further)
        return QString::fromLatin1(kComparisons[size_t(field)].name);
    return list.extraHeaders.value(model.otherColumn[size_t(field - Other1)]);
}

}  // namespace tarnwick::dedupe
