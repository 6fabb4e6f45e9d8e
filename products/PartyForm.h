#pragma once
// What the supplier and carrier registry forms share: the company fields, the
// code and registration-date boxes, the CNPJ/CPF box with its check digits, the
// finds, the navigation in code order, "Novo", "Grava", "Apaga" and the search
// list. Each form adds its own fields and names its own buttons.

#include "products/PartyRegistry.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ResultGrid;
class QVBoxLayout;

class PartyForm : public QWidget {
    Q_OBJECT
public:
    // How one registry form differs from the other.
    struct Setup {
        QString formName, caption;
        QString nameControl;                     // "a2" or "A2"
        QString phone1Button, phone2Button, documentButton;
        QString documentCaption;                 // "CNPJ / CPF" or "CNPJ"
        QStringList gridHeaders, gridColumns;    // the search list
        bool stripeList = true;
        QString deletedMessage;                  // shown after a deletion; empty: none
    };

    // Loads the company whose code is in A1 (the fields keep what they held when
    // there is none).
    void BUSCA();
    // Clears the form for a new company and refreshes the lists and the count.
    void limpa();

    // The fields as a row, as the save writes them.
    PartyRow currentRow() const;

    QLineEdit *A1, *A3, *A4, *A5, *A6, *A7, *A8, *A9, *A10, *A11, *A14, *A15, *A16;
    QComboBox *nameBox;  // a2 of the supplier form, A2 of the carrier form
    QPlainTextEdit *A34;
    QLabel *nr;
    QTabWidget *SSTab1;
    ResultGrid *Grid2;
    QPushButton *Command16, *Command3, *Command2, *Command7;
    QPushButton *Command9, *Command10, *Command11, *Command12, *Command17;
    QPushButton *phone1Find, *phone2Find, *documentFind;

protected:
    PartyForm(const PartyRegistry &registry, const Setup &setup, QWidget *parent);

    // Subclasses add their fields to fieldsGrid (rows from nextFieldRow()) and
    // their buttons, then call finish() once.
    QLineEdit *lineBox(const QString &name, const QString &column = {});
    QComboBox *comboBox(const QString &name, const QString &column = {});
    void place(int row, int col, const QString &caption, QWidget *w, int span = 1);
    void finish(const QList<QWidget *> &focusOrder);

    // Hooks of the supplier form.
    virtual void afterLoad() {}                       // after a company (or none) was looked up
    virtual void afterClear() {}                      // "Novo"
    virtual QList<SupplierContact> contactsToSave() const { return {}; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual void entered(QWidget *box);
    virtual void left(QWidget *box);

    void setBox(const QString &column, const QString &text);
    QString boxText(const QString &column) const;
    void showRow(const PartyRow &row);
    void showDocument(const QString &stored);
    void fillLists();
    void refreshCount();

    const PartyRegistry &m_registry;
    Setup m_setup;
    QGridLayout *fieldsGrid;
    QVBoxLayout *cadastroTab;
    QVBoxLayout *outer;

private:
    void build();
    void saveClicked();
    void deleteClicked();
    void findByName();
    void findBy(const QString &column, const QString &value);
    void codeLeft();
    void documentLeft();
    void navigate(int step);

    QHash<QString, QWidget *> m_boxes;  // by lower-case column
};
