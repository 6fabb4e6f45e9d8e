#pragma once
// "Pesquisas": the search and report window of the order form. On six tabs it
// lists the orders or proposals of a period (all customers or one), the orders of
// one seller with their commission, the sold products totalled per product with a
// result column and per seller, and everything that carried one serial number.
// Four of the lists print; any list goes to a spreadsheet file. A double click on
// the general list hands the order's number to the order form.

#include <QDate>
#include <QList>
#include <QPair>
#include <QWidget>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class BusPedi : public QWidget {
    Q_OBJECT
public:
    explicit BusPedi(QWidget *parent = nullptr);

    // The searches of the six tabs.
    void generalSearch();
    void customerSearch();
    void sellerSearch();
    void productTotals();
    void sellerProducts();
    void serialSearch();
    // The prints of the general, customer, seller and product lists.
    void printGeneral();
    void printCustomer();
    void printSeller();
    void printProducts();
    // Writes the list of the current tab to a spreadsheet file the user chooses.
    void exportSpreadsheet();
    // Hands the order of a row of the general list to the order form and closes.
    void chooseOrder(int row);

    QLineEdit *A2, *A3;
    QComboBox *Combo1, *A22;
    QPushButton *Command17, *Command4, *Command7;
    QTabWidget *SSTab1;
    QAction *sdsd, *sdsa, *fdgfd;

    // 01- Geral
    QTableWidget *Grid1;
    QPushButton *Command1, *Command2;
    QLabel *TL;
    // 02- Por cliente
    QComboBox *Combo2;
    QTableWidget *Grid2;
    QPushButton *Command5, *Command3;
    QLabel *tt1;
    // 03- Por Produto
    QComboBox *Combo8, *Combo7;
    QTableWidget *Grid4;
    QPushButton *Command9, *Command10;
    QLabel *H1, *H2, *H3;
    // 04- Por Vendedor
    QComboBox *Combo3, *Combo5;
    QLabel *CC;  // the chosen seller's registered commission percentage (hidden)
    QTableWidget *Grid3;
    QPushButton *Command6, *Command8;
    QLabel *TT6, *TT5;
    // 05- Por Vendedor x Produtos
    QComboBox *Combo4, *Combo6;
    QTableWidget *Grid6;
    QPushButton *Command11;
    QLabel *tt8;
    // 06 - Por Serial
    QLineEdit *s1;
    QTableWidget *Grid10, *Grid11;
    QPushButton *Command12;

private:
    // The period of A2 and A3; "Data inválida." and nothing when a box holds no date.
    std::optional<QPair<QDate, QDate>> period();
    // False, after the message, when the kind above the tabs is blank.
    bool kindChosen();
    void sellerLeft();
    void listHeaders(QTableWidget *grid, QLabel *total, const std::optional<QString> &customer);
    // Empties the print staging and fills it with one row per row of `grid`:
    // the period, the company, `fixed`, and each (column, grid column) pair.
    void stage(const QTableWidget *grid, const QList<QPair<QString, int>> &columns,
               const QList<QPair<QString, QString>> &fixed = {});
    // Runs a template on the staged rows, with the period, the company and `values` as named values.
    void print(const QString &templateName, const QList<QPair<QString, QString>> &values = {});
};
