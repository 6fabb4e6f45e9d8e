#pragma once
// A read-only list of names over the rows of a query (QueryModel, one column): a
// search that may find a whole registry shows its first screen of names at once
// and reads more as the user scrolls. It answers in rows and texts as the lists
// filled item by item did.

#include "core/QueryModel.h"

#include <QListView>
#include <optional>

class ResultList final : public QListView {
    Q_OBJECT
public:
    ResultList(QWidget *parent, const QString &name);

    QueryModel *rows() const { return m_rows; }

    // Names listed so far (more come as the user scrolls).
    int count() const { return m_rows->rowCount(); }
    QString text(int row) const { return m_rows->text(row, 0); }
    // The current name when the user has it selected.
    std::optional<QString> selectedText() const;
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);

Q_SIGNALS:
    void rowDoubleClicked(int row);

private:
    QueryModel *m_rows;
};
