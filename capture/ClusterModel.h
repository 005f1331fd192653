#pragma once
// The groups of the whole-list results as a tree: a top row per group, its
// members as child rows, a column per field the list carries. Nothing is
// stored per row: the texts are read from the list and the groups when the
// view asks for them, so re-forming the groups is one reset however large the
// list. Which values of a group agree is worked out when one of its rows is
// first shown and kept for the groups on screen.
#include "ClusterTable.h"
#include "lists/Dedupe.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QLocale>

#include <functional>

#include <vector>

namespace tarnwick {

class ClusterModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // The group's position in clusters(), and on a member's row its position
    // in the list (-1 on a group's row).
    enum Role { ClusterRole = Qt::UserRole, MemberRole };
    // A value no other member shares: bold, tinted and marked, so it reads without colour too.
    static const QString kDiffersMark;

    explicit ClusterModel(QObject *parent = nullptr);

    // The list the groups are made of, and its scored pairs (the groups'
    // links index them): two values a link's comparison read as the same are
    // not marked as differing, as its evidence says. Both must stay where they are while the model shows them.
    // Columns and headers follow the list and the language.
    void setList(const dedupe::ListInput *list, int language, const QList<dedupe::ScoredPair> *pairs = nullptr);
    void setLanguage(int language);
    void setClusters(QList<dedupe::Cluster> clusters);
    void clear();

    const QList<dedupe::Cluster> &clusters() const { return m_clusters; }
    // Contacts in some group.
    qsizetype memberCount() const { return m_members; }
    // A member's row (column 0), or an invalid index when it is in no group.
    QModelIndex indexOfMember(int member) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void rebuild(const std::function<void()> &change);
    // Columns, headers and numbers in `language`; inside a reset.
    void takeLanguage(int language);
    // Per column, then per member: the group's marks.
    const std::vector<Agreement> &marksOf(int cluster) const;
    QVariant groupData(int cluster, int column, int role) const;
    QVariant memberData(int cluster, int position, int column, int role) const;

    // Positions of a group's members whose link read them as the same on `field`.
    QList<std::pair<int, int>> readAsSame(int cluster, int field) const;

    const dedupe::ListInput *m_list = nullptr;
    const QList<dedupe::ScoredPair> *m_pairs = nullptr;
    QList<dedupe::Cluster> m_clusters;
    QList<ResultColumn> m_columns;
    qsizetype m_members = 0;
    int m_language = 1;
    QLocale m_locale;
    QString m_idHeader;
    mutable QHash<int, std::vector<Agreement>> m_marks;
};

}  // namespace tarnwick
