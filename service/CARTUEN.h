#pragma once
// Cartridge intake "Cartucho -> Entrada de cartucho vazio": the empty cartridges a
// customer hands in for buy-back or refill, saved as one intake and posted to the
// bills or the cash book; and its receipt window "Cartuchos -  Impressão".

#include "core/MoneyEdit.h"
#include "service/Cartridges.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class CARTUEN final : public QDialog {
    Q_OBJECT
public:
    explicit CARTUEN(QWidget *parent = nullptr);

    QComboBox *C1;
    QLineEdit *C2;
    QComboBox *T8;
    QRadioButton *Option1, *Option2;
    QComboBox *C3;
    QLineEdit *C4;
    MoneyEdit *C5;
    QLineEdit *C6;
    QPushButton *Command1;
    QTableWidget *Grid1;
    QLabel *N, *T;
    QComboBox *DD1;
    QLineEdit *DD2;
    QPushButton *Command2;
    QLabel *NR, *DATA;
    QLineEdit *Text1;
    QPushButton *Command4;
    QLineEdit *P1, *P2, *P3, *P4;
    QPushButton *Command16, *Command9, *Command8, *Command37, *Command7;

    // Asks "Limpar a tela?" and on Yes clears the intake.
    void limpa();
    // The coupon of the intake on screen.
    Cartridges::Coupon coupon() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void addClicked();
    void lineDoubleClicked(int row);
    void calendarClicked();
    void saveClicked();
    void viewClicked();
    void printClicked();
    Intake read() const;
    // Shows the count and the total of the lines.
    void showTotals();

    // The lines of Grid1, row by row, with the running count and total of N and T.
    QList<IntakeLine> m_lines;
    int m_count = 0;
    Money m_total;
};

class cartuimpe final : public QDialog {
    Q_OBJECT
public:
    explicit cartuimpe(CARTUEN *intake, QWidget *parent = nullptr);

    QRadioButton *Option1, *Option3, *Option2;
    QPushButton *SSCommand7, *SSCommand5;

private:
    void printClicked();
    CARTUEN *m_intake;
};
