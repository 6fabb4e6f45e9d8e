#pragma once
// "Demonstrativo de Resultados": the settled bills, cash and banks of a period,
// its sales per document and its sold product lines, each tab with its report.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class demo final : public QWidget {
    Q_OBJECT
public:
    explicit demo(QWidget *parent = nullptr);

    // Fills the sales tab, then the products tab.
    void RERE();
    // Fills the products tab.
    void detalha();

    QTabWidget *SSTab1;
    QLineEdit *A2, *A3;
    QPushButton *Command17, *Command4, *Command1, *Command2, *Command3, *Command5;
    QTableWidget *Grid1, *Grid2, *Grid3, *Grid4;
    QLabel *T1, *T2, *T3, *BB, *CC, *K1, *K2, *K3, *K4;

private:
    void search();
    void financialReport();
    void salesReport();
    void productsReport();
    QDate start() const;
    QDate end() const;
};
