#pragma once
// "Pesquisa Nota Fiscal": the fiscal notes issued in a date range, optionally only
// those of one customer, with their count and total. The same screen reads either
// of the two note files: `pesnf1` the first, `pesnf2` the second.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class FiscalNoteSearch : public QWidget {
    Q_OBJECT
public:
    // `table` is the note file this screen reads.
    FiscalNoteSearch(const QString &name, const QString &table, QWidget *parent = nullptr);

    // Lists the notes of the range; with `oneCustomer`, only those of the name in A5.
    void search(bool oneCustomer);

    QLineEdit *A2, *A3;
    QComboBox *A5;
    QPushButton *Command1, *Command2, *SSCommand5;
    QTableWidget *Grid1;
    QLabel *t1, *t2;

private:
    QString m_table;
};

class pesnf1 final : public FiscalNoteSearch {
    Q_OBJECT
public:
    explicit pesnf1(QWidget *parent = nullptr);
};

class pesnf2 final : public FiscalNoteSearch {
    Q_OBJECT
public:
    explicit pesnf2(QWidget *parent = nullptr);
};
