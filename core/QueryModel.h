#pragma once
// The rows of a result grid: the rows of a query, read a slice at a time as the
// user scrolls (so a search over a ten-year shop shows its first screen at once
// and never holds the whole table), or a few rows the program computed itself.
// Values stay as the database gave them; each visible cell is formatted when it
// is drawn (money, dates).
//
//   grid->rows()->setFormat(2, [](const QVariant &v) { return gridAmount(Money::fromDouble(v.toDouble())); });
//   grid->rows()->setQuery(Db::main(), {sql, params});   // the first slice now, more as the user scrolls

#include "data/Db.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

// What a result grid lists: one SELECT with its ORDER BY and its bound values.
// The order must be total (end on a key), so the rows of one slice follow the
// rows of the one before.
struct Listing {
    QString sql;
    Params params;
    // How many rows the listing has, counted by the database.
    int count(Db &db) const;
};

class QueryModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The text a cell shows for its stored value.
    using Format = std::function<QString(const QVariant &value)>;
    // Rows read by each query of the listing.
    static constexpr int SliceRows = 256;

    QueryModel(const QStringList &headers, QObject *parent);

    // A column shown through `format` instead of the edge text ("dd/mm/yyyy",
    // "1250,5", "" for NULL).
    void setFormat(int column, Format format);

    // Lists the rows of `listing` (one query column per grid column): the first
    // slice now, the next ones as the view asks for them. Throws DbError when the
    // query fails; the grid is then empty.
    void setQuery(Db &db, const Listing &listing);
    // Lists rows the program built itself, as texts.
    void setRows(const QList<QStringList> &rows);
    void appendRow(const QStringList &texts);
    // Empties the grid.
    void clear();
    // Reads every row still unread (printing or walking the whole list).
    void fetchAll();

    // The stored value of a cell; its text as shown.
    QVariant value(int row, int column) const;
    QString text(int row, int column) const;
    QStringList rowTexts(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_headers.size());
    }
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // Takes rows off the grid only (the database keeps them).
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

private:
    // Reads up to `rows` more rows of the listing.
    QList<QVector<QVariant>> readSlice(int rows);
    // A row the program built, one text per column.
    QVector<QVariant> rowOf(const QStringList &texts) const;
    // Adds rows at the end, telling the view.
    void append(const QList<QVector<QVariant>> &rows);

    QStringList m_headers;
    QHash<int, Format> m_formats;
    QList<QVector<QVariant>> m_rows;
    Db *m_db = nullptr;
    Listing m_listing;
    int m_read = 0;       // rows of the listing read so far (taken-off rows included)
    bool m_more = false;  // the listing may have rows not read yet
};
