/*
 * Presents duplicate groups as a two-level Qt tree: top rows are groups, their children the
 * groups' members, each an index into the list's records. An index's internal ID holds its level,
 * 0 for a group row and the group's position plus 1 for a member row, so parent() needs no stored
 * links. Column 0 shows the record ID and the others follow resultColumns of the list. Agreement
 * marks of a group's cells are worked out on first display in marksOf and cached, and every setter
 * resets the model through rebuild, which drops that cache.
 */
#include "ClusterModel.h"

#include "i18n/Catalogue.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace tarnwick {
namespace {

// A member's row carries its group's position + 1; a group's row carries 0.
constexpr quintptr kGroupRow = 0;
// Longer values may be cut by their column and are readable whole as a tooltip.
constexpr qsizetype kLongValue = 30;
// The groups a screen or two shows, with room to scroll back; more are
// forgotten at once rather than one by one, which costs no bookkeeping.
constexpr qsizetype kMarkedGroupsKept = 1024;
// Backgrounds of member cells marked Differs and Agrees; cells with neither mark get none.
const QColor kDiffersTint(0xFC, 0xE4, 0xC0);
const QColor kAgreesTint(0xDD, 0xF0, 0xDA);

QFont boldFont()
{
    // Only the weight is set, so the view's own font gives the rest.
    QFont bold;
    bold.setBold(true);
    return bold;
}

}  // namespace

const QString ClusterModel::kDiffersMark = QStringLiteral("\u2260");

// Language 1 gives the ID header and locale before any list is set.
ClusterModel::ClusterModel(QObject *parent) : QAbstractItemModel(parent) { takeLanguage(1); }

// Every change goes through a model reset: cached marks are dropped first, since they are keyed by
// group position, and the member total is recounted after the change.
void ClusterModel::rebuild(const std::function<void()> &change)
{
    beginResetModel();
    m_marks.clear();
    change();
    m_members = 0;
    for (const dedupe::Cluster &c : m_clusters)
        m_members += c.members.size();
    endResetModel();
}

void ClusterModel::takeLanguage(int language)
{
    m_language = language;
    m_locale = localeOf(language);
    m_idHeader = CatalogueText(language, 135);
    m_columns = m_list ? resultColumns(*m_list, language) : QList<ResultColumn>{};
}

void ClusterModel::setList(const dedupe::ListInput *list, int language, const QList<dedupe::ScoredPair> *pairs)
{
    rebuild([&] {
        m_list = list;
        // Pairs are kept only together with a list.
        m_pairs = list ? pairs : nullptr;
        m_clusters.clear();
        takeLanguage(language);
    });
}

void ClusterModel::setLanguage(int language)
{
    rebuild([&] { takeLanguage(language); });
}

void ClusterModel::setClusters(QList<dedupe::Cluster> clusters)
{
    rebuild([&] { m_clusters = std::move(clusters); });
}

// Clearing keeps the current language.
void ClusterModel::clear() { setList(nullptr, m_language); }

QModelIndex ClusterModel::indexOfMember(int member) const
{
    // Searches each group in turn and returns the first that holds the member, as a column-0
    // index; an invalid index when none does.
    for (qsizetype c = 0; c < m_clusters.size(); ++c) {
        const QList<int> &members = m_clusters[c].members;
        // Members are in ascending order.
        const auto it = std::lower_bound(members.begin(), members.end(), member);
        if (it != members.end() && *it == member)
            return createIndex(int(it - members.begin()), 0, quintptr(c) + 1);
    }
    return {};
}

QModelIndex ClusterModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    if (!parent.isValid())
        return row < m_clusters.size() ? createIndex(row, column, kGroupRow) : QModelIndex();
    // Only group rows have children, and only rows within the group's size exist.
    if (parent.internalId() != kGroupRow || row >= m_clusters[parent.row()].members.size())
        return {};
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex ClusterModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kGroupRow)
        return {};
    // A member's internal ID minus 1 is its group's row: a member of group 2 carries 3.
    return createIndex(int(child.internalId() - 1), 0, kGroupRow);
}

int ClusterModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_clusters.size());
    // Only column 0 of a group row has children, as hasChildren also says.
    if (parent.internalId() != kGroupRow || parent.column() != 0)
        return 0;
    return int(m_clusters[parent.row()].members.size());
}

// Column 0 is the record ID; the rest follow m_columns.
int ClusterModel::columnCount(const QModelIndex &) const { return 1 + int(m_columns.size()); }

bool ClusterModel::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() ? !m_clusters.isEmpty() : parent.internalId() == kGroupRow && parent.column() == 0;
}

Qt::ItemFlags ClusterModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Member rows say they never have children, so views need not ask.
    return index.internalId() == kGroupRow ? f : f | Qt::ItemNeverHasChildren;
}

QVariant ClusterModel::data(const QModelIndex &index, int role) const
{
    // Without a list no cell shows anything.
    if (!index.isValid() || !m_list)
        return {};
    if (index.internalId() == kGroupRow)
        return groupData(index.row(), index.column(), role);
    return memberData(int(index.internalId() - 1), index.row(), index.column(), role);
}

QVariant ClusterModel::groupData(int cluster, int column, int role) const
{
    switch (role) {
    case ClusterRole: return cluster;
    // A group row names no member, so -1.
    case MemberRole: return -1;
    case Qt::DisplayRole:
        if (column != 0)
            return {};
        {
            const dedupe::Cluster &c = m_clusters[cluster];
            // Text 303 is filled with the group's number counted from 1, its member count and its
            // probability as a percentage.
            return CatalogueText(m_language, 303)
                .arg(m_locale.toString(cluster + 1), m_locale.toString(c.members.size()),
                     percentText(m_language, c.probability));
        }
    default: return {};
    }
}

QVariant ClusterModel::memberData(int cluster, int position, int column, int role) const
{
    const int member = m_clusters[cluster].members[position];
    switch (role) {
    case ClusterRole: return cluster;
    case MemberRole: return member;
    default: break;
    }
    const dedupe::Record &record = m_list->records.at(member);
    // Column 0 shows the record ID and nothing for other roles.
    if (column == 0)
        return role == Qt::DisplayRole ? QVariant(record.id) : QVariant();
    const int source = m_columns[column - 1].source;
    // Marks are laid out column by column: with 3 members, column 2 and position 1 sit at (2 - 1)
    // × 3 + 1 = 4.
    const Agreement mark = marksOf(cluster)[size_t((column - 1) * m_clusters[cluster].members.size() + position)];
    switch (role) {
    case Qt::DisplayRole: {
        const QString value = columnValue(record, source, m_language);
        // A differing value is prefixed with the mark and also shown bold on its tint.
        return mark == Agreement::Differs ? kDiffersMark + QLatin1Char(' ') + value : value;
    }
    case Qt::ToolTipRole: {
        const QString value = columnValue(record, source, m_language);
        // Only values over 30 characters get a tooltip.
        return value.size() > kLongValue ? QVariant(value) : QVariant();
    }
    case Qt::FontRole:
        return mark == Agreement::Differs ? QVariant(boldFont()) : QVariant();
    case Qt::BackgroundRole:
        return mark == Agreement::Differs  ? QVariant(kDiffersTint)
               : mark == Agreement::Agrees ? QVariant(kAgreesTint)
                                           : QVariant();
    default: return {};
    }
}

const std::vector<Agreement> &ClusterModel::marksOf(int cluster) const
{
    if (const auto it = m_marks.constFind(cluster); it != m_marks.constEnd())
        return *it;
    // Once 1024 groups are cached the whole cache is dropped and refilled as groups are shown
    // again.
    if (m_marks.size() >= kMarkedGroupsKept)
        m_marks.clear();
    const QList<int> &members = m_clusters[cluster].members;
    std::vector<Agreement> marks;
    marks.reserve(size_t(m_columns.size() * members.size()));
    QStringList values;
    for (const ResultColumn &column : m_columns) {
        values.clear();
        // Values in member order, so agreementOf's results line up with member positions.
        for (int member : members)
            values.append(comparableValue(*m_list, column.source,
                                          columnValue(m_list->records.at(member), column.source, m_language)));
        const QList<Agreement> agreement
            = agreementOf(values, readAsSame(cluster, fieldOfColumn(*m_list, column.source)));
        marks.insert(marks.end(), agreement.begin(), agreement.end());
    }
    return *m_marks.insert(cluster, std::move(marks));
}

QList<std::pair<int, int>> ClusterModel::readAsSame(int cluster, int field) const
{
    QList<std::pair<int, int>> same;
    // No pairs, or a column with no field, gives no such pairs.
    if (!m_pairs || field < 0)
        return same;
    const QList<int> &members = m_clusters[cluster].members;
    // A member's position within the group, from a binary search of its ascending members; -1 for
    // a member not in it.
    const auto position = [&members](int member) {
        const auto it = std::lower_bound(members.begin(), members.end(), member);
        return it != members.end() && *it == member ? int(it - members.begin()) : -1;
    };
    for (int link : m_clusters[cluster].links) {
        // Links outside the pair list are skipped.
        if (link < 0 || link >= m_pairs->size())
            continue;
        const dedupe::ScoredPair &p = m_pairs->at(link);
        // Names compared crossed were not compared in their own columns.
        if (p.swappedNames && (field == dedupe::FirstName || field == dedupe::Surname))
            continue;
        // A missing level says nothing, so it adds no pair.
        const int level = p.level[size_t(field)];
        if (level != dedupe::kMissing && readsAsSame(dedupe::Field(field), level))
            same.append({position(p.a), position(p.b)});
    }
    return same;
}

QVariant ClusterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    // Section 0 is the ID header from the catalogue; the rest are the columns' own headers.
    return section == 0 ? m_idHeader : m_columns[section - 1].header;
}

}  // namespace tarnwick
