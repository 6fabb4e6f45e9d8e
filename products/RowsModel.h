#pragma once
// A read-only table of texts for the long product lists: rows are replaced as a
// whole, so a list of tens of thousands of products refills at once.

#include <QAbstractTableModel>
#include <QStringList>

class QTableView;

class RowsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    RowsModel(const QStringList &headers, QObject *parent);

    void setRows(QList<QStringList> rows);
    QString cell(int row, int column) const { return m_rows.value(row).value(column); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_headers.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Shows the model in the view with whole-row selection and striped rows.
    void attach(QTableView *view);

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
};
