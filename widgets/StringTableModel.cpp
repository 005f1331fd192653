/*
 * Stores the grid's texts and tells attached views of each change, with two ways of cutting that
 * cost. Removing more than kResetAbove rows is done as a model reset, after which freed memory is
 * given back. Between setQuiet(true) and setQuiet(false), cell writes emit nothing and only widen
 * spans of changed rows; setQuiet(false) then reports each kind once. Grid coordinates include the
 * header row and the fixed column, and model coordinates drop both, so grid (r, c) with r and c
 * above 0 is model (r - 1, c - 1).
 */
#include "StringTableModel.h"

#include "core/FreedMemory.h"

namespace tarnwick {

namespace {
// Removing rows moves or drops every persistent index past them one by one
// (the accessibility bridge keeps one for each cell it has read) and tells
// the views about each; beyond this many rows one reset costs far less, and
// the views keep nothing of those rows worth keeping.
constexpr int kResetAbove = 1024;

// Returns a reference to a static empty string for cells past a row's stored end, so short rows
// read as empty.
const QString &textAt(const QStringList &row, int column)
{
    static const QString empty;
    return column < row.size() ? row.at(column) : empty;
}
}  // namespace

void StringTableModel::setGridRows(int rows)
{
    // The header row counts as a grid row: 5 grid rows give 4 data rows, and 1 or fewer give none.
    const int wanted = qMax(0, rows - 1);
    const int have = int(m_rows.size());
    if (wanted > have) {
        beginInsertRows({}, have, wanted - 1);
        m_rows.resize(wanted);
        endInsertRows();
    } else if (have - wanted > kResetAbove) {
        beginResetModel();
        m_rows.resize(wanted);
        // A list that shrank a lot gives its row table back.
        m_rows.squeeze();
        endResetModel();
        returnFreedMemory();
    } else if (wanted < have) {
        beginRemoveRows({}, wanted, have - 1);
        m_rows.resize(wanted);
        endRemoveRows();
    }
}

void StringTableModel::resetGridRows(int rows)
{
    const qsizetype dropped = m_rows.size();
    beginResetModel();
    // A new list drops every old row at once. The row spans are cleared because their rows are
    // gone; the header flag stays, since the header row is kept.
    m_rows = QList<QStringList>(qMax(0, rows - 1));
    m_leftDirty = {};
    m_dataDirty = {};
    endResetModel();
    // Memory is given back only when the old list was large.
    if (dropped > kResetAbove)
        returnFreedMemory();
}

void StringTableModel::setGridColumns(int columns)
{
    columns = qMax(0, columns);
    if (columns == m_columns)
        return;
    // Model columns are grid columns 1..; column 0 is the vertical header.
    const int have = qMax(0, m_columns - 1);
    const int wanted = qMax(0, columns - 1);
    // The begin call comes before any state changes and the end call after them, as the views
    // expect.
    if (wanted > have)
        beginInsertColumns({}, have, wanted - 1);
    else if (wanted < have)
        beginRemoveColumns({}, wanted, have - 1);
    m_columns = columns;
    // Cutting longer stored rows keeps old text from showing again if the column count later
    // grows.
    if (m_header.size() > columns)
        m_header.resize(columns);
    for (QStringList &row : m_rows)
        if (row.size() > columns)
            row.resize(columns);
    if (wanted > have)
        endInsertColumns();
    else if (wanted < have)
        endRemoveColumns();
    else
        emit headerDataChanged(Qt::Vertical, 0, qMax(0, int(m_rows.size()) - 1));
}

QString StringTableModel::gridCell(int row, int column) const
{
    if (row < 0 || row >= gridRows() || column < 0 || column >= m_columns)
        return {};
    return row == 0 ? textAt(m_header, column) : textAt(m_rows.at(row - 1), column);
}

bool StringTableModel::setGridCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= gridRows() || column < 0 || column >= m_columns)
        return false;
    QStringList &target = row == 0 ? m_header : m_rows[row - 1];
    // An empty text past a row's stored end changes nothing and emits nothing, so the row stays
    // short; the call still succeeds.
    if (column >= target.size()) {
        if (text.isEmpty())
            return true;
        target.resize(column + 1);
    }
    target[column] = text;
    cellChanged(row, column);
    return true;
}

void StringTableModel::setGridRow(int row, const QStringList &texts)
{
    if (row < 0 || row >= gridRows())
        return;
    QStringList &target = row == 0 ? m_header : m_rows[row - 1];
    // Texts beyond the column count are dropped, and a shorter list leaves the row short.
    target = texts.size() > m_columns ? texts.first(m_columns) : texts;
    if (m_quiet) {
        // The span from column 0 to the last marks both the fixed column and the data cells of the
        // row.
        markDirty(row, 0, m_columns - 1);
        return;
    }
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, 0, qMax(0, m_columns - 2));
    } else {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        if (m_columns > 1)
            emit dataChanged(index(row - 1, 0), index(row - 1, m_columns - 2), {Qt::DisplayRole});
    }
}

void StringTableModel::eraseGridRows(int first, int count)
{
    // first is a grid row, and grid row 0 is the header, which cannot be erased.
    const int from = first - 1;
    if (from < 0 || from >= m_rows.size() || count <= 0)
        return;
    // Clamped to the rows present: with 10 data rows, first 8 and count 5 give from 7 and n 3.
    const int n = qMin(count, int(m_rows.size()) - from);
    if (n > kResetAbove) {
        beginResetModel();
        m_rows.remove(from, n);
        m_rows.squeeze();
        endResetModel();
        returnFreedMemory();
        return;
    }
    beginRemoveRows({}, from, from + n - 1);
    m_rows.remove(from, n);
    endRemoveRows();
}

void StringTableModel::setQuiet(bool quiet)
{
    if (m_quiet == quiet)
        return;
    m_quiet = quiet;
    if (quiet)
        return;
    // One repaint for what was written while quiet, and nothing else: on a
    // grid of 100,000 rows, telling the headers about every row costs far
    // more than the writes.
    const int rows = int(m_rows.size());
    // Each span is clamped to the current row count, since rows may have been removed while quiet.
    if (m_topDirty)
        emit headerDataChanged(Qt::Horizontal, 0, qMax(0, m_columns - 2));
    if (!m_leftDirty.empty() && m_leftDirty.first < rows)
        emit headerDataChanged(Qt::Vertical, m_leftDirty.first, qMin(m_leftDirty.last, rows - 1));
    if (!m_dataDirty.empty() && m_dataDirty.first < rows && m_columns > 1)
        emit dataChanged(index(m_dataDirty.first, 0), index(qMin(m_dataDirty.last, rows - 1), m_columns - 2),
                         {Qt::DisplayRole});
    m_topDirty = false;
    m_leftDirty = {};
    m_dataDirty = {};
}

// The header row sets one flag. Column 0 marks the vertical header, and any last column above 0
// marks the row's data cells.
void StringTableModel::markDirty(int row, int firstColumn, int lastColumn)
{
    if (row == 0) {
        m_topDirty = true;
        return;
    }
    if (firstColumn == 0)
        m_leftDirty.add(row - 1);
    if (lastColumn > 0)
        m_dataDirty.add(row - 1);
}

void StringTableModel::cellChanged(int row, int column)
{
    if (m_quiet) {
        markDirty(row, column, column);
        return;
    }
    // Grid column 0 of the header row is the corner, which no header section shows, so nothing is
    // emitted for it.
    if (row == 0) {
        if (column > 0)
            emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    } else if (column == 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else {
        const QModelIndex i = index(row - 1, column - 1);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
}

int StringTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int StringTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : qMax(0, m_columns - 1); }

QVariant StringTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // Model column c reads grid column c + 1, because grid column 0 is served as the vertical
    // header.
    return textAt(m_rows.at(index.row()), index.column() + 1);
}

QVariant StringTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Alignment is given for headers of both orientations.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    // Narrow fixed columns cut long headers; the tooltip shows them whole.
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal)
        return textAt(m_header, section + 1);
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return textAt(m_header, section + 1);
    if (section < 0 || section >= m_rows.size())
        return {};
    return textAt(m_rows.at(section), 0);
}

Qt::ItemFlags StringTableModel::flags(const QModelIndex &index) const
{
    // Cells can be selected but not edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace tarnwick
