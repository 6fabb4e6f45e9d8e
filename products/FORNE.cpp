/*
 * Builds the supplier registry on top of the shared PartyForm, adding bank, carrier and
 * product-line boxes, a grid of contact persons and the way to the reports. The setup passed to
 * the base names the controls and list columns it works with. The contact grid is the working
 * copy: afterLoad fills it from the database, adding and removing change only the grid, and
 * listedContacts hands its rows back as a list.
 */
#include "products/FORNE.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "products/FORIMPE.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Headers and columns pair up by position, so an entry added to or moved in one list needs the
// same change in the other.
PartyForm::Setup supplierSetup()
{
    PartyForm::Setup s;
    s.formName = QStringLiteral("FORNE");
    s.caption = QStringLiteral("Cadastro - Fornecedores");
    s.nameControl = QStringLiteral("a2");
    s.phone1Button = QStringLiteral("Command5");
    s.phone2Button = QStringLiteral("Command6");
    s.documentButton = QStringLiteral("Command13");
    s.documentCaption = QStringLiteral("CNPJ / CPF");
    s.gridHeaders = QStringList{QStringLiteral("Código"), QStringLiteral("Fornecedor"), QStringLiteral("Telefone"),
                                QStringLiteral("Linha")};
    s.gridColumns = QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a5"), QStringLiteral("a20")};
    return s;
}
} // namespace

// The base constructor runs first and supplies the layouts and shared boxes used here; this body
// adds the supplier's own controls.
FORNE::FORNE(QWidget *parent) : PartyForm(PartyRegistry::suppliers(), supplierSetup(), parent)
{
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Impressão"));
    Command4->setAutoDefault(false);
    // Takes the first item of the outer layout as the button's place; the cast leaves the button
    // out of the layout if that item is not a grid.
    if (auto *top = qobject_cast<QGridLayout *>(outer->itemAt(0)->layout())) top->addWidget(Command4, 1, 3);

    A17 = lineBox(QStringLiteral("A17"));
    A18 = lineBox(QStringLiteral("A18"));
    A19 = lineBox(QStringLiteral("A19"));
    A21 = lineBox(QStringLiteral("A21"));
    A20 = comboBox(QStringLiteral("A20"));
    A24 = comboBox(QStringLiteral("A24"));
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("<<"));
    Command8->setAutoDefault(false);
    place(4, 0, QStringLiteral("LINHA DE PRODUTOS"), A20, 3);
    place(4, 3, QStringLiteral("SITE"), A17, 2);
    place(4, 5, QStringLiteral("BANCO"), A18);
    place(4, 6, QStringLiteral("AGÊNCIA"), A19);
    place(4, 7, QStringLiteral("CONTA"), A21);
    place(5, 0, QStringLiteral("TRANSPORTADORA UTILIZADA"), A24, 3);
    fieldsGrid->addWidget(Command8, 11, 3);

    // The contact persons, saved with the supplier.
    A31 = control<QLineEdit>(this, QStringLiteral("A31"));
    A32 = control<QLineEdit>(this, QStringLiteral("A32"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("<<"));
    Command1->setToolTip(QStringLiteral("Lançar"));
    Command1->setAutoDefault(false);
    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"));
    Grid1->setColumnCount(3);
    // The third column has no caption; it holds the contact's extra text so that a loaded contact
    // is listed again with it intact.
    Grid1->setHorizontalHeaderLabels({QStringLiteral("CONTATO"), QStringLiteral("EMAIL"), QString()});
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setMinimumSectionSize(33);
    // Cells cannot be edited in place: a contact is changed by removing its row and adding it
    // again.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    auto *contacts = new QGridLayout;
    contacts->addWidget(new QLabel(QStringLiteral("CONTATO"), this), 0, 0);
    contacts->addWidget(new QLabel(QStringLiteral("EMAIL"), this), 0, 1);
    contacts->addWidget(A31, 1, 0);
    contacts->addWidget(A32, 1, 1);
    contacts->addWidget(Command1, 1, 2);
    contacts->addWidget(Grid1, 2, 0, 1, 3);
    cadastroTab->addLayout(contacts);

    connect(Command4, &QPushButton::clicked, this, &FORNE::reportsClicked);
    connect(Command8, &QPushButton::clicked, this, &FORNE::fillCarriers);
    connect(Command1, &QPushButton::clicked, this, &FORNE::addContact);
    // Removes the row from the grid only; no database call is made here.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid1->removeRow(row); });

    // Stays at the end, because it is given pointers that the lines above set, such as A31 and
    // Command1.
    finish({a2, A3, A5, A6, A7, A8, A9, A10, A11, A20, A14, A15, A16, A17, A18, A19, A21, A24, A34, A31, A32, Command1,
            Command16, Command3, Command2, Command4, Command7, A4, A1});
}

// Reads the contacts from the grid in row order. A cell without an item yields an empty string,
// since QTableWidget returns null for it.
QList<SupplierContact> FORNE::listedContacts() const
{
    QList<SupplierContact> list;
    auto cell = [this](int r, int c) { return Grid1->item(r, c) ? Grid1->item(r, c)->text() : QString(); };
    for (int r = 0; r < Grid1->rowCount(); ++r) list.append({cell(r, 0), cell(r, 1), cell(r, 2)});
    return list;
}

// Replaces what the grid showed: the row count is set to the new list, then each cell gets a new
// item, which the grid owns and frees.
void FORNE::showContacts(const QList<SupplierContact> &contacts)
{
    Grid1->setRowCount(int(contacts.size()));
    for (int r = 0; r < contacts.size(); ++r) {
        Grid1->setItem(r, 0, new QTableWidgetItem(contacts[r].name));
        Grid1->setItem(r, 1, new QTableWidgetItem(contacts[r].email));
        Grid1->setItem(r, 2, new QTableWidgetItem(contacts[r].extra));
    }
}

// Fetches the contacts by the supplier code in A1. The database error is caught here and shown as
// a message instead of leaving this hook.
void FORNE::afterLoad()
{
    try {
        showContacts(m_registry.contacts(Db::main(), A1->text()));
    } catch (const DbError &) {
        Dialogs::show(QStringLiteral("Operação não realizada."));
    }
}

// Also drops a contact typed but not yet added, so it cannot end up with the next supplier.
void FORNE::afterClear()
{
    Grid1->setRowCount(0);
    A31->clear();
    A32->clear();
}

// Moves the typed contact into a new last row. The name is required, the email may be empty, and
// the extra text starts empty.
void FORNE::addContact()
{
    if (A31->text().isEmpty()) return;
    const int row = Grid1->rowCount();
    Grid1->insertRow(row);
    Grid1->setItem(row, 0, new QTableWidgetItem(A31->text()));
    Grid1->setItem(row, 1, new QTableWidgetItem(A32->text()));
    Grid1->setItem(row, 2, new QTableWidgetItem(QString()));
    A31->clear();
    A32->clear();
    StripeGrid(Grid1);
    A31->setFocus();
}

// Refills the carrier list from the carrier registry on request, keeping the text in the box.
void FORNE::fillCarriers()
{
    // Remembered because clear also empties the edit text, and the first item added to an empty
    // combo box becomes the current one. It is put back last, after a failed read too.
    const QString typed = A24->currentText();
    A24->clear();
    try {
        for (const QStringList &row : PartyRegistry::carriers().listByName(Db::main(), {QStringLiteral("a2")}))
            A24->addItem(row.value(0));
    } catch (const DbError &) {
        Dialogs::show(QStringLiteral("Operação não realizada."));
    }
    A24->setEditText(typed);
}

// Passes this form as the registry to read from and as the parent. The dialog lives on the stack,
// so it exists only for the length of this call.
void FORNE::reportsClicked()
{
    FORIMPE reports(*this, this);
    Modal::exec(reports);
}
