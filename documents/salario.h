#pragma once
// "Recibo de Pagamento de Salário": one employee's payroll receipt (registry data,
// earning and deduction lines, totals and salary bases under the employer header),
// stored one per employee and printed; and "Cadastro da Empresa - > Recibo de
// Pagamento", the employer header.

#include "core/MoneyEdit.h"
#include "documents/DocumentStore.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class salario final : public QWidget {
    Q_OBJECT
public:
    explicit salario(QWidget *parent = nullptr);

    // Clears the receipt for a new one; the employer header stays.
    void limpa();
    // What leaving the code box, the name box and the deduction box do.
    void chooseByCode();
    void chooseByName();
    void addLine();
    // Removes a data row of the grid, taking its amounts off the totals.
    void removeLine(int row);

    QLineEdit *M1;
    QComboBox *M2;
    QLineEdit *M3, *M4, *M5, *M6, *M7, *M8, *M9, *M10;
    QComboBox *M11;
    QLineEdit *M12;
    MoneyEdit *M13, *M14, *M15, *M16, *M17, *M18, *M19, *M20, *M21, *M22, *M23;
    QLineEdit *A1, *A2, *A3;
    QTableWidget *Grid1;
    QPushButton *Command16, *Command8, *Command11, *Command5, *Command37, *Command7, *Command4, *Command1, *Command2;

private:
    QList<MoneyEdit *> amountBoxes() const;  // M13 .. M23
    void appendLine(const PayrollReceipts::Line &line);
    // M15 and M16 moved by the amounts of a line added (+1) or removed (-1); M17 follows.
    void addToTotals(const PayrollReceipts::Line &line, int sign);
    // Fills the employee boxes from the registry row matching `where`; false when none.
    bool showEmployee(const QString &column, const QString &value);
    // Shows the receipt stored under the code (column m1) or name (m2).
    void loadStored(const QString &column, const QString &value);
    void saveClicked();
    void deleteClicked();
    void print(const QString &templateName);
    void descriptionClicked();
    void fillDescriptions();

    QList<PayrollReceipts::Line> m_lines;  // the lines Grid1 shows, row by row
};

class SALAEM final : public QDialog {
    Q_OBJECT
public:
    explicit SALAEM(QWidget *parent = nullptr);

    QLineEdit *A1, *A2, *A3;
    QPushButton *Command1, *Command2;
};
