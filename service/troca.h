#pragma once
// Supplier exchanges "Troca": goods sent back to a supplier line by line, taken
// out of stock on confirmation; with the print window "Impressão" (documents for
// the supplier and the customer) and the search "Busca - Trocas". Also the
// counter swap "Troca para Cliente".

#include "service/Exchanges.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class troca final : public QDialog {
    Q_OBJECT
public:
    explicit troca(QWidget *parent = nullptr);

    QComboBox *CODIGO;
    QPushButton *Command3;
    QComboBox *A1;
    QLineEdit *A2, *A3, *A4, *A5;
    QComboBox *A6, *A7, *A8;
    QPushButton *Command1;
    QComboBox *A9;
    QLineEdit *A10, *A11;
    QComboBox *A13, *A12;
    QLineEdit *A14, *A15;
    QPushButton *Command2;
    QTableWidget *Grid1;
    QPlainTextEdit *A16;
    QPushButton *Command16, *Command10, *Command9, *Command23, *Command8, *Command7;

    // Loads the exchange with this number, as leaving CODIGO does.
    void loadExchange(const QString &number);
    // The exchange as shown on the form.
    Exchange current() const;

private:
    void addLineClicked();
    void supplierLeft();
    void productLeft();
    void saveClicked();
    void deleteClicked();
    void newClicked();
    void editPositions();
    void showMarks(const QList<ExchangeLine> &lines);

    QString m_owned;
};

class TROCAIMPE final : public QDialog {
    Q_OBJECT
public:
    explicit TROCAIMPE(troca *exchange, QWidget *parent = nullptr);

    QLineEdit *a1, *a2;
    QPushButton *SSCommand2, *Command1, *Command4, *SSCommand4;
    QLineEdit *N1, *N2, *N3, *N4;

private:
    void print(const QString &templateName);
    troca *m_exchange;
};

class trocapes final : public QDialog {
    Q_OBJECT
public:
    explicit trocapes(troca *exchange, QWidget *parent = nullptr);

    QLineEdit *A1, *A2;
    QPushButton *Command1, *Command5;
    QTableWidget *Grid1;

private:
    void searchClicked();
    void chosen(int row);
    troca *m_exchange;
};

class trocaclie final : public QDialog {
    Q_OBJECT
public:
    explicit trocaclie(QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    QComboBox *a1, *a2, *a3, *a4, *a5;
    QLabel *V1, *V2;
    QPushButton *Command1, *Command2;
    QTableWidget *Grid1;
    QPushButton *Command27, *Command39;

private:
    void identify(QComboBox *box, bool byCode, QComboBox *code, QComboBox *description, QLabel *price);
    void confirmClicked();
    void listClicked();
    void clearLogClicked();
};
