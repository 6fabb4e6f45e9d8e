#pragma once
// "Cadastro - Fornecedores": the supplier registry form. It shows one supplier at
// a time with its contact persons; an empty code box means a new supplier, whose
// code is drawn at the save.

#include "products/PartyForm.h"

class FORNE : public PartyForm {
    Q_OBJECT
public:
    explicit FORNE(QWidget *parent = nullptr);

    // The contacts as listed on the form.
    QList<SupplierContact> listedContacts() const;

    QComboBox *&a2 = nameBox;
    QPushButton *&Command5 = phone1Find;
    QPushButton *&Command6 = phone2Find;
    QPushButton *&Command13 = documentFind;
    QLineEdit *A17, *A18, *A19, *A21;
    QComboBox *A20, *A24;
    QPushButton *Command8, *Command4;
    QLineEdit *A31, *A32;
    QPushButton *Command1;
    QTableWidget *Grid1;

protected:
    void afterLoad() override;
    void afterClear() override;
    QList<SupplierContact> contactsToSave() const override { return listedContacts(); }

private:
    void showContacts(const QList<SupplierContact> &contacts);
    void addContact();
    void fillCarriers();
    void reportsClicked();
};
