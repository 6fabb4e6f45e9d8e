/*
 * Runs the cartridge desk: a product and identification list, the test status of each cartridge,
 * and payments for several cartridges at once. Double-clicking a test grid copies a control number
 * into nr, and leaving that box loads the stored status for editing. Saving or deleting calls
 * refreshLists(), which lists the open cartridges again and rebuilds both number boxes. The
 * payment panel collects items in Grid5, m_payment and m_paymentTotal, which must change together
 * until the payment is confirmed or a new one is started. Database work goes through attempt(), so
 * a failed step leaves the form usable.
 */
#include "service/cartu.h"

#include "core/PictureButton.h"
#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/PickList.h"
#include "data/ReportRun.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/RawPrinterText.h"
#include "service/ServiceLists.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// One table name serves both reading the options and editing them, so T1 and T4 offer what the
// editor changes.
const PickListTable StatusOptions{QStringLiteral("CARTU3_A1")};
QString grid2Amount(Money m) { return m.format(); }
} // namespace

cartu::cartu(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cartu"));
    setWindowTitle(QStringLiteral("Cartuchos"));
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto *searchTab = new QWidget;
    auto *testTab = new QWidget;
    SSTab1->addTab(searchTab, QStringLiteral("01- Pesquisa"));
    SSTab1->addTab(testTab, QStringLiteral("02- Controle de Testes"));

    // Two lists share this grid: loadProducts() leaves the last column blank, while
    // listIdentifications() fills just the first and the last.
    Grid1 = grid(searchTab, QStringLiteral("Grid1"),
                 {QStringLiteral("DESCRIÇÃO DO CARTUCHO"), QStringLiteral("CUSTO"), QStringLiteral("EST. VAZIO"),
                  QStringLiteral("EST. CHEIO"), QStringLiteral("NR.IDENTIFICAÇÃO")},
                 {3500, 1000, 1000, 1000, 1800});
    C6 = control<QLineEdit>(searchTab, QStringLiteral("C6"));
    Command12 = control<QPushButton>(searchTab, QStringLiteral("Command12"), QStringLiteral("< BUSCA"));
    Command14 = control<QPushButton>(searchTab, QStringLiteral("Command14"), QStringLiteral(" ATUALIZA TABELA"));
    Command15 = control<QPushButton>(searchTab, QStringLiteral("Command15"), QStringLiteral(" ATUALIZA IDENTIFICAÇÃO"));
    A3 = comboBox(searchTab, QStringLiteral("A3"));
    A4 = moneyBox(searchTab, QStringLiteral("A4"));
    Command1 = control<QPushButton>(searchTab, QStringLiteral("Command1"), QStringLiteral("< ADICIONA"));
    Command8 = control<QPushButton>(searchTab, QStringLiteral("Command8"), QStringLiteral("> AVANÇA"));
    auto *searchLayout = new QVBoxLayout(searchTab);
    searchLayout->addWidget(Grid1, 1);
    auto *searchForm = new FormGrid;
    searchForm->addRow(QStringLiteral("NR.IDENTIFICAÇÃO:"), C6);
    auto *searchButtons = new QHBoxLayout;
    for (QPushButton *b : {Command12, Command14, Command15}) searchButtons->addWidget(b);
    searchForm->addRow(searchButtons);
    searchForm->addRow(QStringLiteral("NOME "), A3);
    searchForm->addRow(QStringLiteral("VALOR"), A4);
    auto *manualButtons = new QHBoxLayout;
    manualButtons->addWidget(Command1);
    manualButtons->addWidget(Command8);
    searchForm->addRow(manualButtons);
    searchLayout->addLayout(searchForm);

    // Column 0 must stay the control number: the double click and refreshLists() both read it by
    // position.
    Grid2 = grid(testTab, QStringLiteral("Grid2"),
                 {QStringLiteral("NR"), QStringLiteral("CARTUCHO"), QStringLiteral("QUANT."), QStringLiteral("VL.UNIT."),
                  QStringLiteral("SUB.TOTAL"), QStringLiteral("CONTROLE"), QStringLiteral("DATA"),
                  QStringLiteral("CLIENTE"), QStringLiteral("IDENTIFICAÇÃO")},
                 {1000, 2500, 700, 900, 900, 900, 1000, 2000, 1300});
    NNR = control<QLabel>(testTab, QStringLiteral("NNR"));
    Combo1 = comboBox(testTab, QStringLiteral("Combo1"),
                      {QStringLiteral("NÚMERO"), QStringLiteral("CLIENTE"), QStringLiteral("VER TODOS")});
    // Nothing is preselected, because sortChosen() runs only when the user picks an entry and the
    // first listing is in stored order.
    Combo1->setCurrentIndex(-1);
    nr = comboBox(testTab, QStringLiteral("nr"));
    T1 = comboBox(testTab, QStringLiteral("T1"));
    Command13 = control<QPushButton>(testTab, QStringLiteral("Command13"));
    PictureButtons::decorate(Command13, PictureButtons::Picture::Add, QStringLiteral("Cadastro de situações"));
    T2 = dateBox(testTab, QStringLiteral("T2"));
    T3 = comboBox(testTab, QStringLiteral("T3"));
    Command2 = control<QPushButton>(testTab, QStringLiteral("Command2"), QStringLiteral("< GRAVA"));
    Command11 = control<QPushButton>(testTab, QStringLiteral("Command11"), QStringLiteral("< EXCLUI"));
    T4 = comboBox(testTab, QStringLiteral("T4"));
    D1 = dateBox(testTab, QStringLiteral("D1"));
    D2 = dateBox(testTab, QStringLiteral("D2"));
    Command4 = control<QPushButton>(testTab, QStringLiteral("Command4"), QStringLiteral("< CARREGA"));
    Command3 = control<QPushButton>(testTab, QStringLiteral("Command3"), QStringLiteral("< CARREGA"));
    // The control number is the last column here, index 9, and the double click reads it by that
    // index.
    Grid3 = grid(testTab, QStringLiteral("Grid3"),
                 {QStringLiteral("STATUS"), QStringLiteral("CARTUCHO"), QStringLiteral("QUANT."), QStringLiteral("VL.UNIT."),
                  QStringLiteral("SUB.TOTAL"), QStringLiteral("CONTROLE"), QStringLiteral("DATA"),
                  QStringLiteral("CLIENTE"), QStringLiteral("FONE"), QStringLiteral("NR")},
                 {1800, 2500, 700, 900, 900, 900, 1000, 2000, 1200, 1000});
    N = control<QLabel>(testTab, QStringLiteral("N"));
    T = control<QLabel>(testTab, QStringLiteral("T"));
    Command5 = control<QPushButton>(testTab, QStringLiteral("Command5"), QStringLiteral("< IMPRIME"));
    auto *testLayout = new QVBoxLayout(testTab);
    testLayout->addWidget(new QLabel(QStringLiteral("CARTUCHOS EM ABERTO VAZIO")));
    testLayout->addWidget(Grid2, 1);
    auto *openRow = new QHBoxLayout;
    openRow->addWidget(NNR);
    openRow->addWidget(new QLabel(QStringLiteral("ORDENAR POR:")));
    openRow->addWidget(Combo1);
    testLayout->addLayout(openRow);
    auto *statusControl = new QGroupBox(QStringLiteral("CONTROLE DE STATUS"), testTab);
    statusControl->setObjectName(QStringLiteral("statusControl"));
    auto *controlForm = new FormGrid(statusControl);
    controlForm->addRow(QStringLiteral("NR. CONTROLE"), nr);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(T1, 1);
    statusRow->addWidget(Command13);
    controlForm->addRow(QStringLiteral("STATUS"), statusRow);
    controlForm->addRow(QStringLiteral("DATA:"), T2);
    controlForm->addRow(QStringLiteral("TÉCNICO"), T3);
    auto *statusButtons = new QHBoxLayout;
    statusButtons->addWidget(Command2);
    statusButtons->addWidget(Command11);
    controlForm->addRow(statusButtons);
    testLayout->addWidget(statusControl);
    auto *status = new FormGrid;
    status->addRow(QStringLiteral("STATUS"), T4);
    status->addRow(QStringLiteral("DATA INICIAL:"), D1);
    status->addRow(QStringLiteral("DATA FINAL:"), D2);
    auto *periodButtons = new QHBoxLayout;
    periodButtons->addWidget(Command4);
    periodButtons->addWidget(Command3);
    periodButtons->addWidget(Command5);
    status->addRow(periodButtons);
    testLayout->addLayout(status);
    testLayout->addWidget(Grid3, 1);
    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("TOTAIS")));
    totals->addWidget(N);
    totals->addWidget(T);
    testLayout->addLayout(totals);

    // The payment panel is a child of the dialog and not of a tab, so it stays in view beside both
    // tabs.
    auto *payment = new QWidget(this);
    B1 = comboBox(payment, QStringLiteral("B1"));
    B2 = comboBox(payment, QStringLiteral("B2"), Cartridges::BuiltInStatuses);
    B2->setCurrentIndex(-1);
    B3 = moneyBox(payment, QStringLiteral("B3"));
    Command6 = control<QPushButton>(payment, QStringLiteral("Command6"), QStringLiteral("< ADICIONA"));
    Grid5 = grid(payment, QStringLiteral("Grid5"), {QStringLiteral("NR"), QStringLiteral("STATUS"), QStringLiteral("VALOR")},
                 {1000, 2200, 1000});
    TTL = control<QLabel>(payment, QStringLiteral("TTL"));
    Combo2 = comboBox(payment, QStringLiteral("Combo2"));
    Command7 = control<QPushButton>(payment, QStringLiteral("Command7"), QStringLiteral("> NOVO PAGAMENTO"));
    Command10 = control<QPushButton>(payment, QStringLiteral("Command10"), QStringLiteral("> CONFIRMA E IMPRIME"));
    Text1 = control<QLineEdit>(payment, QStringLiteral("Text1"));
    // This box is never shown; it only holds the text that Cartridges::pay() returns.
    Text1->hide();
    auto *pay = new FormGrid(payment);
    pay->addRow(QStringLiteral("NR. CONTROLE"), B1);
    pay->addRow(QStringLiteral("STATUS"), B2);
    pay->addRow(QStringLiteral("VALOR"), B3);
    pay->addRow(Command6);
    pay->addWide(Grid5);
    pay->addRow(QStringLiteral("TOTAL A PAGAR:"), TTL);
    pay->addRow(QStringLiteral("PLANO DE CONTAS PARA DÉBITO:"), Combo2);
    pay->addRow(Command7);
    pay->addRow(Command10);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(SSTab1, 3);
    layout->addWidget(payment, 1);

    EntryBehaviour::apply(this);
    // The box pointer is captured by value because the handler runs long after this loop has
    // ended.
    for (MoneyEdit *box : {A4, B3}) onLeave(box, [box] { zeroWhenEmpty(box); });
    for (QLineEdit *box : {D1, D2}) onLeave(box, [box] { todayWhenInvalid(box); });
    // An unreadable test date is emptied rather than replaced by today, unlike the two period
    // dates, so a status can be saved without a date.
    onLeave(T2, [this] {
        if (!dateOf(T2->text())) T2->clear();
    });
    onLeave(nr, [this] { numberLeft(); });
    onLeave(B1, [this] { paymentNumberLeft(); });
    connect(Command14, &QPushButton::clicked, this, [this] {
        loadProducts();
        StripeGrid(Grid1);
    });
    connect(Command15, &QPushButton::clicked, this, &cartu::listIdentifications);
    connect(Command12, &QPushButton::clicked, this, &cartu::searchIdentification);
    connect(Command1, &QPushButton::clicked, this, &cartu::addManualClicked);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &cartu::grid1DoubleClicked);
    connect(Command8, &QPushButton::clicked, this, [this] { SSTab1->setCurrentIndex(1); });
    connect(Combo1, &QComboBox::textActivated, this, &cartu::sortChosen);
    // The focus goes to nr on purpose: numberLeft() loads the stored status when the user leaves
    // that box, which needs the focus to have been there.
    connect(Grid2, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        nr->setEditText(rowOf(Grid2, row).value(0));
        nr->setFocus();
    });
    // From the period list only the number is copied; the focus stays where it is.
    connect(Grid3, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { nr->setEditText(rowOf(Grid3, row).value(9)); });
    connect(Command2, &QPushButton::clicked, this, &cartu::saveStatusClicked);
    connect(Command11, &QPushButton::clicked, this, &cartu::deleteClicked);
    connect(Command4, &QPushButton::clicked, this, [this] { listPeriod(true); });
    connect(Command3, &QPushButton::clicked, this, [this] { listPeriod(false); });
    connect(Command5, &QPushButton::clicked, this, &cartu::reportClicked);
    connect(Command13, &QPushButton::clicked, this, &cartu::editStatusOptions);
    connect(Command6, &QPushButton::clicked, this, &cartu::addPaymentClicked);
    connect(Command7, &QPushButton::clicked, this, &cartu::newPaymentClicked);
    connect(Command10, &QPushButton::clicked, this, &cartu::confirmPaymentClicked);

    CenterForm(this);
    TTL->setText(QStringLiteral("0"));
    B3->setValue(Money());
    A4->setValue(Money());
    // Both dates start as today, so the first period covers a single day.
    D1->setText(dateText(Clock::today()));
    D2->setText(dateText(Clock::today()));
    // These steps share one attempt: a failure skips the ones after it, but the form still opens.
    attempt([&] {
        Db &db = Db::main();
        refill(Combo2, LedgerLists::costCentres(db));
        fillStatusOptions();
        // This has to follow fillStatusOptions(), which refills T4 with the stored options alone.
        // Inserting at index 0 puts the built-in statuses and the open status ahead of them.
        T4->insertItems(0, Cartridges::BuiltInStatuses + QStringList{Cartridges::Open});
        T4->setCurrentIndex(-1);
        refill(T3, ServiceLists::employeeNames(db));
        loadProducts();
        listOpen(Cartridges::Order::Stored);
        // An empty list shows a blank count here.
        NNR->setText(Grid2->rowCount() ? QString::number(Grid2->rowCount()) : QString());
        refreshLists();
    });
}

void cartu::fillStatusOptions()
{
    // One sorted list feeds both boxes. Sorting ignores letter case, so "aberto" comes before
    // "Testado" and not after all capitals. Refilling drops the current choice in both.
    QStringList options = ServiceLists::options(Db::main(), StatusOptions.table);
    options.sort(Qt::CaseInsensitive);
    refill(T1, options);
    T1->setCurrentIndex(-1);
    refill(T4, options);
    T4->setCurrentIndex(-1);
}

void cartu::loadProducts()
{
    // Clearing comes before the attempt, so a failed read leaves an empty grid and no outdated
    // stock figures.
    clearRows(Grid1);
    attempt([&] {
        for (const Cartridges::ProductLine &p : Cartridges::productTable(Db::main()))
            appendRow(Grid1, {p.description, p.cost.format(), Values::numberText(p.openEmpties), p.stock, QString()});
    });
}

void cartu::listIdentifications()
{
    clearRows(Grid1);
    attempt([&] {
        // These rows describe single cartridges and not products, so cost and both stock columns
        // stay blank.
        for (const CartridgeRow &r : Cartridges::all(Db::main()))
            appendRow(Grid1, {r.cartridge, QString(), QString(), QString(), r.identification});
    });
    StripeGrid(Grid1);
}

void cartu::searchIdentification()
{
    attempt([&] {
        // A number without a match shows no message, and the grid is left as it was.
        if (auto r = Cartridges::byIdentification(Db::main(), C6->text()))
            Dialogs::show(QStringLiteral("Descrição: ") + r->cartridge + QStringLiteral("\r\nCliente: ") + r->customer +
                          QStringLiteral("\r\nNr.Entrada: ") + r->intake + QStringLiteral("\r\nData: ") + dateText(r->date));
    });
}

void cartu::addManualClicked()
{
    if (!A3->currentText().isEmpty()) {
        // The product is stored first. If that fails, no line is added and the name and value stay
        // in their boxes for another try.
        if (attempt([&] { Cartridges::addManual(Db::main(), A3->currentText(), A4->value()); })) {
            // Just the name and the value are known for a manual entry, so the other cells stay
            // unfilled until the table is loaded again.
            appendRow(Grid1, {A3->currentText(), A4->value().format()});
            A3->setEditText(QString());
            A4->setValue(Money());
        }
    }
    A3->setFocus();
}

void cartu::grid1DoubleClicked(int row)
{
    // The description in column 0 is the key passed to removeManual(), so that column must keep
    // the plain name.
    const QString name = rowOf(Grid1, row).value(0);
    // The line leaves the grid only once it left the table.
    if (!attempt([&] { Cartridges::removeManual(Db::main(), name); })) return;
    Grid1->removeRow(row);
}

void cartu::listOpen(Cartridges::Order order)
{
    // There is no attempt() in here: errors pass to the caller, and each caller runs inside one.
    // As the rows are cleared first, an error leaves the grid empty.
    clearRows(Grid2);
    for (const CartridgeRow &r : Cartridges::openCartridges(Db::main(), order))
        appendRow(Grid2, {r.control, r.cartridge, Values::numberText(r.quantity), grid2Amount(r.value),
                          grid2Amount(r.subtotal()), r.intake, dateText(r.date), r.customer, r.identification});
}

void cartu::sortChosen(const QString &order)
{
    const Cartridges::Order chosen = order == QStringLiteral("NÚMERO")    ? Cartridges::Order::Number
                                     : order == QStringLiteral("CLIENTE") ? Cartridges::Order::Customer
                                                                          : Cartridges::Order::All;
    attempt([&] { listOpen(chosen); });
    // The count is taken from the grid after the attempt, so it matches what is on screen even
    // when the listing failed.
    NNR->setText(QString::number(Grid2->rowCount()));
}

void cartu::numberLeft()
{
    attempt([&] {
        // An unknown number leaves the three boxes untouched, so a status already typed is not
        // lost.
        if (auto r = Cartridges::byControl(Db::main(), nr->currentText())) {
            T1->setEditText(r->status);
            T2->setText(dateText(r->testDate));
            T3->setEditText(r->technician);
        }
    });
}

void cartu::refreshLists()
{
    Db &db = Db::main();
    // The grid must be filled first, because the numbers offered in nr are read from its column 0
    // and not queried again. This listing is in stored order, whatever sorting was chosen before.
    listOpen(Cartridges::Order::Stored);
    QStringList open;
    for (int row = 0; row < Grid2->rowCount(); ++row) open << rowOf(Grid2, row).value(0);
    refill(nr, open);
    // The payment box offers closed numbers, while nr offers the open ones.
    refill(B1, Cartridges::closedNumbers(db));
}

void cartu::saveStatusClicked()
{
    // Only the number and the status are required, and the first missing one gets the focus. Date
    // and technician may stay empty.
    if (nr->currentText().isEmpty()) return nr->setFocus();
    if (T1->currentText().isEmpty()) return T1->setFocus();
    // A status the database refused stays in the boxes, to be saved again.
    if (!attempt([&] {
            // An empty or unreadable date is passed on as a null date.
            Cartridges::saveStatus(Db::main(), nr->currentText(), T1->currentText(), dateOf(T2->text()).value_or(QDate()),
                                   T3->currentText());
        }))
        return;
    nr->setEditText(QString());
    T1->setEditText(QString());
    T2->clear();
    T3->setEditText(QString());
    // The status is already stored at this point, so a failure here concerns just the lists and
    // needs its own attempt.
    attempt([&] { refreshLists(); });
}

void cartu::deleteClicked()
{
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    attempt([&] {
        // The lists are refreshed only after a successful removal, since both calls share one
        // attempt.
        Cartridges::remove(Db::main(), nr->currentText());
        refreshLists();
    });
}

// Serves both load buttons: with ofStatus the status in T4 narrows the period, without it every
// status is asked for.
void cartu::listPeriod(bool ofStatus)
{
    clearRows(Grid3);
    Money total;
    attempt([&] {
        // An empty T4 is still passed as a status when ofStatus is set; only nullopt leaves the
        // status out.
        const std::optional<QString> status = ofStatus ? std::optional<QString>(T4->currentText()) : std::nullopt;
        for (const CartridgeRow &r : Cartridges::inPeriod(Db::main(), status, dateOr(D1->text(), Clock::today()),
                                                          dateOr(D2->text(), Clock::today()))) {
            appendRow(Grid3, {r.status, r.cartridge, Values::numberText(r.quantity), grid2Amount(r.value),
                              grid2Amount(r.subtotal()), r.intake, dateText(r.date), r.customer, r.phone, r.control});
            total += r.value;
        }
    });
    // This counts the listed lines, not the cartridge quantities in them.
    N->setText(QString::number(Grid3->rowCount()));
    T->setText(Grid3->rowCount() ? total.format() : QStringLiteral("0"));
}

// The report selects from the table itself and does not use Grid3, so it follows what T4, D1 and
// D2 hold now, even if the list was loaded with other choices. The status condition is part of it
// in every case. An unreadable date counts as today, as it does in listPeriod().
void cartu::reportClicked()
{
    // The status is a bound value of the selection, never part of its text.
    ReportRun(QStringLiteral("CARTU"))
        .fromTable(Cartridges::table)
        .where(QStringLiteral("PS"), ReportRun::Op::Equal, T4->currentText())
        .where(QStringLiteral("DATA"), ReportRun::Op::GreaterOrEqual, dateOr(D1->text(), Clock::today()))
        .where(QStringLiteral("DATA"), ReportRun::Op::LessOrEqual, dateOr(D2->text(), Clock::today()))
        .to(ReportDestination::Preview)
        .exec();
}

void cartu::editStatusOptions()
{
    attempt([&] {
        // The text in T1 names the option to edit. When the editor reports no change, both status
        // boxes keep their entries.
        if (!ServiceLists::editOption(Db::main(), StatusOptions.table, T1->currentText())) return;
        // After a change the period list offers the stored options only.
        T1->clear();
        T4->clear();
        fillStatusOptions();
    });
}

void cartu::paymentNumberLeft()
{
    // The stored status and value are only a proposal: both boxes can be edited before the item is
    // added. An unknown number changes neither.
    attempt([&] {
        if (auto r = Cartridges::byControl(Db::main(), B1->currentText())) {
            B2->setEditText(r->status);
            B3->setValue(r->value);
        }
    });
}

void cartu::addPaymentClicked()
{
    const Money value = B3->value();
    // The new total is worked out and checked before anything is stored. A refused item therefore
    // leaves the grid, the list and the total as they were, with its entries still in the boxes.
    const Money total = m_paymentTotal.plusShown(value, Cartridges::Layout);
    if (!total.withinBound()) {
        Dialogs::warn(MoneyOverflow::message());
        return;
    }
    // The grid row and the m_payment entry must be added together: confirmPaymentClicked() tests
    // the grid for emptiness, but the receipt prints m_payment. Starting empty, items of 10 and 5
    // give two rows, two entries and a total of 15.
    appendRow(Grid5, {B1->currentText(), B2->currentText(), value.format()});
    m_payment.append({B1->currentText(), B2->currentText(), value});
    m_paymentTotal = total;
    TTL->setText(m_paymentTotal.format());
    B1->setEditText(QString());
    B2->setEditText(QString());
    B3->setValue(Money());
    B1->setFocus();
}

void cartu::newPaymentClicked()
{
    TTL->setText(QStringLiteral("0"));
    clearRows(Grid5);
    m_payment.clear();
    // The grid, the list and the total are reset as one; a total left over would be added to the
    // next payment.
    m_paymentTotal = Money();
    B1->setEditText(QString());
    B2->setEditText(QString());
    B3->setValue(Money());
    // This is the only place that enables the button again after a payment was confirmed.
    Command10->setEnabled(true);
    B1->setFocus();
}

void cartu::confirmPaymentClicked()
{
    if (Grid5->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Adicione ao menos um cartucho ao pagamento."));
        B1->setFocus();
        return;
    }
    Text1->clear();
    // One copy of the total goes to both the booking and the receipt, so the two state the same
    // amount.
    const Money total = m_paymentTotal;
    // A failed payment returns before the button is disabled, so the same items can be confirmed
    // again.
    if (!attempt([&] { Text1->setText(Cartridges::pay(Db::main(), total, Combo2->currentText())); })) return;
    // A payment is paid once: a new one starts with "> NOVO PAGAMENTO".
    Command10->setEnabled(false);
    // The payment is already booked when this question appears; answering no skips only the
    // printout.
    if (!Dialogs::yes(QStringLiteral("Baixa realizada - Deseja imprimir o comprovante de pagamento agora?"))) return;
    // The receipt lists the collected items, which are still in place because only
    // newPaymentClicked() clears them.
    Cartridges::paymentReceipt(m_payment, total, Clock::now()).send();
}
