#pragma once
// The simplified service order "Ordem de Serviço": a repair opened, closed and
// printed on one form with three tabs (opening, period searches, closing).

#include "core/MoneyEdit.h"
#include "service/SimpleOrders.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class OSRESU final : public QDialog {
    Q_OBJECT
public:
    explicit OSRESU(QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    // Abertura
    QLineEdit *A1, *A2;
    QComboBox *A3;
    QLineEdit *A4, *A5, *A6, *A7, *A8, *A9, *A10;
    QComboBox *A11, *A12;
    QLineEdit *A13;
    QComboBox *A14;
    QPushButton *Command1;
    QTableWidget *Grid1;
    QComboBox *A15, *A16;
    QPlainTextEdit *A17;
    QLineEdit *N1, *N2, *N3, *N4;
    QPushButton *Command2, *Command3, *Command4, *Command5, *Command6, *Command7;
    // Pesquisas
    QLineEdit *B1, *B2;
    QPushButton *Command8;
    QComboBox *B3;
    QPushButton *Command9;
    QComboBox *B4;
    QPushButton *Command10;
    QComboBox *Combo1;
    QPushButton *Command14;
    QTableWidget *Grid2;
    QLabel *TT;
    QPushButton *Command15, *Command13;
    // Fechamento
    QLineEdit *A18, *A19;
    QComboBox *A20;
    QPlainTextEdit *A21;
    MoneyEdit *VP, *VM, *TOTAL;
    QLineEdit *FECHAMENTO, *A22;
    QPushButton *Command11, *Command12;

    // The number this form loaded or saved last.
    const QString &ownedNumber() const { return m_owned; }

private:
    void customerLeft();
    void addLineClicked();
    void numberLeft();
    void saveOpenClicked();
    void saveClosingClicked();
    void newClicked();
    void deleteClicked();
    void printClicked(const QString &templateName);
    void search(int filter);
    void printListClicked();
    bool canSave();
    void save(const QString &position, bool creditCash);
    // The order on screen; ValueError for a typed date that is no date.
    SimpleOrder read() const;
    void show(const SimpleOrder &order);
    void drawNumber();

    QString m_owned;
    QList<ListedSimpleOrder> m_listed;
};
