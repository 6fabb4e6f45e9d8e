/*
 * A dialog that keeps the register of payment forms, with one tab for entry and one that lists
 * what is stored. The boxes travel to PaymentForms as a single PaymentForm built by typed(), and a
 * stored one comes back through display(). The name in K1 is the key for looking up and deleting.
 * Saving and deleting both end in newClicked(), which blanks the boxes and has fillLists() reload
 * the name list and the grid from one query, so both follow the database.
 */
#include "core/VENDAPG.h"

#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/FormParts.h"
#include "core/Controls.h"
#include "core/Texts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kYes = QStringLiteral("SIM");
const QString kNo = QStringLiteral("NÃO");

// NoInsert keeps Enter from adding typed text to the list, whose entries are set by the code
// alone. The object name matters too: saveClicked() finds the box to focus by it.
QComboBox *comboBox(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QLineEdit *lineEdit(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The layout moves the box from its first parent to the new row, which then owns it. The stretch
// takes the spare width, so the percent sign stays beside the box.
QWidget *withPercent(QWidget *parent, QWidget *box)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addWidget(new QLabel(QStringLiteral("(%)"), row));
    layout->addStretch();
    return row;
}
} // namespace

VENDAPG::VENDAPG(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VENDAPG"));
    setWindowTitle(QStringLiteral("Cadastro - Formas de pagamentos"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *entry = new QWidget(SSTab1);
    auto *search = new QWidget(SSTab1);
    SSTab1->addTab(entry, QStringLiteral("Cadastro"));
    SSTab1->addTab(search, QStringLiteral("Pesquisa"));

    K1 = comboBox(entry, "K1");
    WideForNames(K1);
    Command17 = FormParts::button(entry, QStringLiteral("..."), "Command17");
    K2 = control<MoneyEdit>(entry, QStringLiteral("K2"));
    K3 = control<MoneyEdit>(entry, QStringLiteral("K3"));
    for (MoneyEdit *percentage : {K2, K3}) percentage->keepDecimals();
    K4 = lineEdit(entry, "K4");
    K5 = lineEdit(entry, "K5");
    K6 = comboBox(entry, "K6");
    K7 = comboBox(entry, "K7");
    K8 = comboBox(entry, "K8");
    for (QLineEdit *count : {K4, K5}) {
        count->setMaxLength(3);
        // The pattern accepts an empty text as well as one to three digits. QLineEdit sends
        // editingFinished only for acceptable input, so the padding connected below also runs on
        // an empty box.
        count->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), count));
    }
    for (QComboBox *flag : {K7, K8}) flag->addItems({kYes, kNo});

    auto *nameRow = new QWidget(entry);
    auto *nameLayout = new QHBoxLayout(nameRow);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->addWidget(K1);
    nameLayout->addWidget(Command17);
    auto *form = new FormGrid(entry);
    form->addRow(QStringLiteral("Nome......"), nameRow);
    form->addRow(QStringLiteral("Acréscimo ao total da venda..............."), withPercent(entry, K2));
    form->addRow(QStringLiteral("Desconto por parcela da operadora......"), withPercent(entry, K3));
    form->addRow(QStringLiteral("Número de parcelas............................"), K4);
    form->addRow(QStringLiteral("Número de dias para a 1º parcela........"), K5);
    form->addRow(QStringLiteral("Lançar no centro de custo.................."), K6);
    form->addRow(QStringLiteral("Lançar parcelas no contas a receber?.."), K7);
    form->addRow(QStringLiteral("Lançar o total no caixa?....................."), K8);

    Grid1 = new QTableWidget(0, 2, search);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Nr.Parc.")});
    // Without this a double click would open a cell editor; here it loads the row into the entry
    // tab.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(search))->addWidget(Grid1);

    Command16 = FormParts::button(this, QStringLiteral("Grava"), "Command16");
    Command5 = FormParts::button(this, QStringLiteral("Novo"), "Command5");
    Command11 = FormParts::button(this, QStringLiteral("Apaga"), "Command11");
    Command4 = FormParts::button(this, QStringLiteral("Volta"), "Command4");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(FormParts::buttonRow({Command16, Command5, Command11, Command4}));

    connect(Command17, &QPushButton::clicked, this, &VENDAPG::lookUp);
    // Leaving K1 or pressing Enter in it looks the name up just as the "..." button does.
    connect(K1->lineEdit(), &QLineEdit::editingFinished, this, &VENDAPG::lookUp);
    for (QLineEdit *count : {K4, K5})
        connect(count, &QLineEdit::editingFinished, count,
                [count] { count->setText(PaymentForms::threeDigits(count->text())); });
    connect(Command16, &QPushButton::clicked, this, &VENDAPG::saveClicked);
    connect(Command5, &QPushButton::clicked, this, &VENDAPG::newClicked);
    connect(Command11, &QPushButton::clicked, this, &VENDAPG::deleteClicked);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { gridDoubleClicked(row); });

    EntryBehaviour::apply(this);

    // newClicked() sets the same starting values, so a new default belongs in both places.
    K2->setValue(Money());
    K3->setValue(Money());
    K7->setEditText(kYes);
    K8->setEditText(kYes);
    fillLists();
    // Cost centres are read once, here; fillLists() does not touch them, so the list stays as it
    // was when the dialog was built.
    attempt([&] { K6->addItems(PaymentForms::costCentres(Db::main())); });
    // Adding entries to an empty combo box selects the first one. Blanking the text keeps that
    // cost centre from being taken as the user's choice.
    K6->setEditText(QString());
    CenterForm(this);
}

// Clearing K1 and adding its first entry both change the text shown, so the name is saved
// beforehand and put back at the end, even when the query fails.
void VENDAPG::fillLists()
{
    const QString name = K1->currentText();
    K1->clear();
    Grid1->setRowCount(0);
    attempt([&] {
        for (const PaymentForm &f : PaymentForms::all(Db::main())) {
            K1->addItem(f.k1);
            const int row = Grid1->rowCount();
            Grid1->insertRow(row);
            Grid1->setItem(row, 0, new QTableWidgetItem(f.k1));
            Grid1->setItem(row, 1, new QTableWidgetItem(f.k4));
        }
    });
    K1->setEditText(name);
}

// A name that is not found leaves the other boxes as they are, so a new form can be filled in
// under it. When it is found, the stored values replace what the boxes hold.
void VENDAPG::lookUp()
{
    const QString name = K1->currentText();
    std::optional<PaymentForm> found;
    if (!attempt([&] { found = PaymentForms::find(Db::main(), name); }) || !found) return;
    display(*found);
}

void VENDAPG::display(const PaymentForm &f)
{
    K1->setEditText(f.k1);
    K2->setNumber(f.k2);
    K3->setNumber(f.k3);
    K4->setText(f.k4);
    K5->setText(f.k5);
    K6->setEditText(f.k6);
    K7->setEditText(f.k7);
    K8->setEditText(f.k8);
}

// The values are matched by position, so their order must follow the fields of PaymentForm.
// Neighbours such as K2 and K3 come from the same kind of box, and the compiler would not notice a
// swap.
PaymentForm VENDAPG::typed() const
{
    return {K1->currentText(), K2->number(),       K3->number(),       K4->text(),
            K5->text(),        K6->currentText(), K7->currentText(), K8->currentText()};
}

void VENDAPG::saveClicked()
{
    PaymentForm form = typed();
    std::optional<PaymentForms::Refusal> refusal;
    // save() receives the local form itself and may fill in defaults there, which is why the boxes
    // are written again from it afterwards.
    const bool done = attempt([&] { refusal = PaymentForms::save(Db::main(), form); });
    // The defaults are in the boxes whatever happened next.
    K2->setNumber(form.k2);
    K3->setNumber(form.k3);
    K4->setText(form.k4);
    K5->setText(form.k5);
    if (!done) return;
    // A refusal names the box at fault by its object name. The entries stay in place for
    // correction, and a name that matches no widget only costs the change of focus.
    if (refusal) {
        Dialogs::show(refusal->message);
        if (auto *field = findChild<QWidget *>(refusal->field)) field->setFocus();
        return;
    }
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
    newClicked();
}

void VENDAPG::newClicked()
{
    K2->setValue(Money());
    K3->setValue(Money());
    K7->setEditText(kYes);
    K8->setEditText(kYes);
    K1->setEditText(QString());
    K4->clear();
    K5->clear();
    K6->setEditText(QString());
    // fillLists() puts back the name it finds in K1, so K1 has to be emptied before this call for
    // the form to end up blank.
    fillLists();
    K1->setFocus();
}

void VENDAPG::deleteClicked()
{
    const QString name = K1->currentText();
    if (name.isEmpty()) {
        Dialogs::show(QStringLiteral("Faça a busca do cadastro para depois excluir."));
        K1->setFocus();
        return;
    }
    if (Dialogs::show(QStringLiteral("Confirma exclusão?"), Dialogs::Buttons::YesNo, Dialogs::Icon::Question) !=
        Dialogs::Answer::Yes)
        return;
    // On failure the boxes keep their contents, so the deletion can be tried again.
    if (!attempt([&] { PaymentForms::remove(Db::main(), name); })) return;
    newClicked();
}

void VENDAPG::gridDoubleClicked(int row)
{
    const QTableWidgetItem *item = Grid1->item(row, 0);
    if (!item) return;
    // The name goes in first because lookUp() reads it from K1. The entry tab comes forward before
    // K1 is given the focus, as the grid sits on the other tab.
    K1->setEditText(item->text());
    SSTab1->setCurrentIndex(0);
    K1->setFocus();
    lookUp();
}
