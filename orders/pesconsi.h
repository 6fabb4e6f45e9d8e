#pragma once
// The consignment search: saved consignments of a date range, optionally of one
// seller or one position, with the sum of their values. A double-click hands the
// chosen number to the consignment form.
#include <QDialog>

class CONSI;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class pesconsi : public QDialog {
    Q_OBJECT
public:
    explicit pesconsi(CONSI *opener = nullptr, QWidget *parent = nullptr);

    enum class Filter { None, Seller, Position };
    void search(Filter filter);
    void choose(int row);

    QLineEdit *D1, *D2;
    QComboBox *A1, *A22;
    QPushButton *Command1, *Command2, *Command3;
    QTableWidget *Grid1;
    QLabel *TL;

private:
    CONSI *m_opener;
};
