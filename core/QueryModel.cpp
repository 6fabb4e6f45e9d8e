/*
 * Feeds views with rows from a listing, read in slices by LIMIT and OFFSET, or with texts handed
 * in. setQuery and setRows replace the rows inside a model reset; fetchMore and fetchAll add at
 * the end through readSlice and append. m_read is the offset of the next slice and m_more tells
 * whether to ask again; a failed read clears m_more. The Db given to setQuery is kept by pointer,
 * so it must outlive the later reads.
 */
#include "core/QueryModel.h"

#include "core/Attempt.h"

int Listing::count(Db &db) const
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(") AS listed"), params).toInt();
}

QueryModel::QueryModel(const QStringList &headers, QObject *parent) : QAbstractTableModel(parent), m_headers(headers) {}

void QueryModel::setFormat(int column, Format format) { m_formats.insert(column, std::move(format)); }

void QueryModel::setQuery(Db &db, const Listing &listing)
{
    beginResetModel();
    m_rows.clear();
    // readSlice works from m_db, m_listing and m_read, so all three are set before the first slice
    // is read.
    m_db = &db;
    m_listing = listing;
    m_read = 0;
    m_more = true;
    try {
        m_rows = readSlice(SliceRows);
    } catch (const DbError &) {
        m_rows.clear();
        m_more = false;
        // The reset must be closed before the error leaves, or the attached views stay in
        // mid-reset.
        endResetModel();
        throw;
    }
    endResetModel();
}

void QueryModel::setRows(const QList<QStringList> &rows)
{
    beginResetModel();
    // Without a database canFetchMore answers false, so the view never asks for more of an earlier
    // listing.
    m_db = nullptr;
    m_more = false;
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (const QStringList &texts : rows) m_rows << rowOf(texts);
    m_read = int(m_rows.size());
    endResetModel();
}

void QueryModel::appendRow(const QStringList &texts)
{
    append({rowOf(texts)});
}

QVector<QVariant> QueryModel::rowOf(const QStringList &texts) const
{
    QVector<QVariant> row(m_headers.size());
    // A missing text becomes an empty one and surplus texts are dropped: two texts under three
    // headers leave the third cell empty.
    for (int c = 0; c < row.size(); ++c) row[c] = texts.value(c);
    return row;
}

void QueryModel::clear() { setRows({}); }

QList<QVector<QVariant>> QueryModel::readSlice(int rows)
{
    Params params = m_listing.params;
    // The slice size and offset bind after the listing's own values, in the order of the two
    // marks: 256 and 0, then 256 and 256.
    params << rows << m_read;
    RecordSet rs = m_db->query(m_listing.sql + QStringLiteral(" LIMIT ? OFFSET ?"), params);
    const int columns = qMin(rs.columnCount(), int(m_headers.size()));
    QList<QVector<QVariant>> read;
    read.reserve(rs.count());
    for (; !rs.eof(); rs.moveNext()) {
        QVector<QVariant> row(m_headers.size());
        for (int c = 0; c < columns; ++c) row[c] = rs.value(c);
        read << row;
    }
    // The offset counts rows read, not rows held: after 256 read and one taken off, the next slice
    // still starts at 256.
    m_read += int(read.size());
    // A full slice may have more behind it. A listing of exactly 512 rows needs a third, empty
    // read to end.
    m_more = read.size() == rows;
    return read;
}

void QueryModel::append(const QList<QVector<QVariant>> &rows)
{
    if (rows.isEmpty()) return;
    // Qt wants the last row inclusive: 44 rows added to 256 are rows 256 to 299.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size()) - 1);
    m_rows << rows;
    endInsertRows();
}

void QueryModel::fetchAll()
{
    // Larger slices: the rows are wanted now, not a screen at a time.
    while (canFetchMore({})) {
        try {
            append(readSlice(SliceRows * 64));
        } catch (const DbError &) {
            m_more = false;
            throw;
        }
    }
}

bool QueryModel::canFetchMore(const QModelIndex &parent) const { return !parent.isValid() && m_more && m_db; }

void QueryModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent)) return;
    QList<QVector<QVariant>> read;
    if (!attempt([&] { read = readSlice(SliceRows); })) {
        // readSlice changes m_more only after a successful query, so it is cleared here; otherwise
        // each scroll would repeat the failing query.
        m_more = false;
        return;
    }
    append(read);
}

bool QueryModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_rows.size()) return false;
    beginRemoveRows({}, row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

QVariant QueryModel::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size()) return {};
    return m_rows.at(row).value(column);
}

QString QueryModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_headers.size()) return {};
    const QVariant &v = m_rows.at(row).at(column);
    if (auto it = m_formats.constFind(column); it != m_formats.constEnd()) return (*it)(v);
    return DbText::edgeText(v, Kind::Number);
}

QStringList QueryModel::rowTexts(int row) const
{
    QStringList texts;
    for (int c = 0; c < m_headers.size(); ++c) texts << text(row, c);
    return texts;
}

QVariant QueryModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return text(index.row(), index.column());
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return m_headers.value(section);
}
