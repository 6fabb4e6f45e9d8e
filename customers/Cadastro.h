#pragma once
// "Cadastro - Clientes": the customer registry form. It holds one customer at a
// time; an empty code box means a new customer, whose code is drawn at the save.

#include "core/MoneyEdit.h"
#include "customers/CustomerRecord.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// Who fills the form from a stored customer: the duplicate check of a name,
// nickname, phone, CNPJ or CPF (AllColumns), of a state registration
// (WithoutNotes), of a reference or a search (RegistryColumns). Every scope sets
// every control of the row, so nothing of the customer shown before is carried
// into the next save of another customer.
enum class FillScope { AllColumns, WithoutNotes, RegistryColumns };

class Cadastro : public QWidget {
    Q_OBJECT
public:
    explicit Cadastro(QWidget *parent = nullptr);

    // Clears the form for a new customer and refreshes the name lists and the count.
    void limpa();
    // Pads the stored codes to five digits (F12).
    void ATUALIZACOD();
    // Shows a stored customer; the next save replaces that customer's row.
    void fillCustomer(const CustomerRow &row, FillScope scope);
    // Looks for a stored customer holding the value of the box of `column` (A1,
    // A2, A4, A5, A23, A24, A25 or A27) and offers to show it.
    void checkDuplicate(const QString &column);

    // The boxes as a customer row, as the save writes it.
    CustomerRow currentRow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void load();
    void fillNameLists();
    void setCompanyName();

    void saveClicked();
    void deleteClicked();
    void searchClicked();
    void nameSearchClicked();
    void printClicked();
    void firstAddressLookup();
    void secondAddressLookup();
    void showHistoryClicked();
    void printHistoryClicked();

    void entered(QWidget *box);
    void left(QWidget *box);

    QLineEdit *lineBox(const QString &name);
    MoneyEdit *moneyBox(const QString &name);
    QLineEdit *dateBox(const QString &name);
    QComboBox *comboBox(const QString &name);
    QPlainTextEdit *notesBox(const QString &name);
    QCheckBox *flagBox(const QString &name, const QString &caption);
    QPushButton *button(const QString &name, const QString &caption, const QString &tip = {});
    void setBox(const QString &column, const QString &text);
    QString boxText(const QString &column) const;

    QHash<QString, QWidget *> m_boxes;     // by column, upper case
    QHash<QWidget *, QString> m_hints;

public:
    // Controls under their documented names (objectName set alike).
    QPushButton *Command16, *Command8, *Command23, *Command11, *Command1, *Command7;
    QLineEdit *A3, *NN;
    QLabel *NR;
    QTabWidget *SSTab1;
    QComboBox *A1, *A2;
    QPushButton *Command9, *Command21, *Command10, *Command12, *Command13, *Command14, *Command15;
    QLineEdit *A8, *A4, *A5, *A6, *A23, *A24, *A25;
    QLineEdit *A9, *A10, *A11, *A12, *A14;
    QComboBox *A13, *A20;
    QPushButton *Command19, *Command20;
    QLineEdit *A16, *A17, *A19, *A21;
    QLineEdit *A27, *A30, *A15, *A34;
    QCheckBox *A39, *A40, *A41, *A42;
    QLineEdit *A28, *A29;
    MoneyEdit *A31, *A32;  // income, credit limit
    QComboBox *D16;
    QPlainTextEdit *A36;
    QComboBox *A26, *A22, *A35, *A18, *A38;
    QPushButton *Command3, *Command4, *Command5;
    QLineEdit *A7;
    QCheckBox *Check1;
    QLabel *NOME;
    QLineEdit *D1, *D2, *D3, *D5, *D6, *D7, *D8, *D9, *D10, *D11, *D13, *D14, *D15, *D17, *D18;
    MoneyEdit *D4, *D12;  // income at the employer, price margin in percent
    QLineEdit *Cc1, *C2, *DR;
    QPlainTextEdit *MEMO;
    QLineEdit *K1, *K2;
    QPushButton *Command17, *Command18;
    QTableWidget *Grid10, *Grid11;
    QLabel *Barra;
};
