/*
 * Edits a sales quote from the first entry to storage and printing. The entry boxes of the product
 * tab become a line in Grid1 through addLine, which also moves the running totals; removeLine
 * takes a line back into those boxes. Leaving a code, description, customer or percentage box
 * starts a look-up or recalculation, so much of the flow hangs on the hooks set in the
 * constructor. Header boxes are named after the columns they store, which lets save and load match
 * them by object name. m_heldNumber remembers which stored quote is on the screen, and limpa
 * forgets it.
 */
#include "quotes/ORCA.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/FormGrid.h"
#include "core/FormParts.h"
#include "core/ListEditor.h"
#include "core/Screens.h"
#include "customers/CustomerQuickInsert.h"
#include "data/ServiceOrders.h"
#include "platform/Modal.h"
#include "products/LineEntry.h"
#include "products/ProductRegistry.h"
#include "products/TABELADEPRECO1.h"
#include "products/TABELADEPRECO2.h"
#include "quotes/Bundles.h"
#include "quotes/IMPEOR.h"
#include "core/EntryBehaviour.h"
#include "core/Session.h"
#include "core/TaxNumbers.h"
#include "core/Texts.h"
#include "counter/CounterParts.h"
#include "counter/CounterSale.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/OrderDocuments.h"
#include "data/Products.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "quotes/ComputerQuoteSettings.h"
#include "quotes/ComputerQuotes.h"
#include "quotes/FormHooks.h"
#include "core/ProposedNumber.h"
#include "quotes/QuoteBook.h"
#include "quotes/DocumentTotals.h"
#include "quotes/LineGrid.h"
#include "quotes/TotalsBoxes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTableWidget>

namespace {
// Shows a stored text in a box: an amount box takes its value, blank when empty;
// a totals box holds it as it shows it.
void showStored(QLineEdit *box, const QString &text)
{
    // The amount box is tested first because it is a line edit too: a plain setText would bypass
    // its value. Blank text is passed on as no value, which keeps an amount that was not given
    // apart from a zero.
    if (auto *money = qobject_cast<MoneyEdit *>(box))
        TotalsBoxes::show(money, text.trimmed().isEmpty() ? std::nullopt : Money::parse(text));
    else
        box->setText(text);
}
// The text a box stores: an amount box its plain value ("1234,5").
QString storedText(const QLineEdit *box)
{
    if (const auto *money = qobject_cast<const MoneyEdit *>(box)) return money->plainText();
    return box->text();
}
QStringList listOf(Db &db, const QString &sql)
{
    // Takes the first column of each record in the order of the query; no records give an empty
    // list.
    QStringList items;
    for (RecordSet rows = db.query(sql); !rows.eof(); rows.moveNext()) items.append(rows.text(0));
    return items;
}
// Appends a row of texts to the grid; its index.
int appendRow(QTableWidget *grid, const QStringList &cells)
{
    const int r = grid->rowCount();
    grid->insertRow(r);
    for (int c = 0; c < cells.size(); ++c) grid->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    return r;
}
// The number box shows five digits; an empty box stays empty.
void padNumber(QLineEdit *box)
{
    // "42" becomes "00042". A text that does not convert to a number counts as zero and becomes
    // "00000".
    if (!box->text().isEmpty()) box->setText(Keys::pad(box->text().toULongLong(), 5));
}
} // namespace

ORCA::ORCA(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Orçamentos"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new FormGrid(nullptr, 3);
    layout->addLayout(top);
    FormGrid *form = top;
    // The name given here matters beyond the constructor: save, load and the customer look-ups use
    // it as the column name, so renaming a box changes what is stored and shown.
    auto box = [&](const char *name) { return control<QLineEdit>(this, QLatin1String(name)); };
    auto list = [&](const char *name) {
        auto *c = control<QComboBox>(this, QLatin1String(name));
        c->setEditable(true);
        return c;
    };
    // A box or a list beside its caption, in the current grid.
    auto line = [&](const char *name, const QString &caption) {
        // Rows go to whatever grid the variable form points to at the time of the call. It is
        // captured by reference and changed by page and by the totals section, so moving one of
        // these calls can move its field to another tab.
        QLineEdit *e = box(name);
        form->addRow(caption, e);
        return e;
    };
    auto money = [&](const char *name) { return control<MoneyEdit>(this, QLatin1String(name)); };
    auto moneyLine = [&](const char *name, const QString &caption) {
        MoneyEdit *e = money(name);
        form->addRow(caption, e);
        return e;
    };
    auto combo = [&](const char *name, const QString &caption) {
        QComboBox *c = list(name);
        form->addRow(caption, c);
        return c;
    };
    auto button = [&](const char *name, const QString &caption) { return control<QPushButton>(this, QLatin1String(name), caption); };
    NP = box("NP");
    NP->setToolTip(QStringLiteral("Digite aqui o número do pedido que deseja consultar"));
    // Limits typing to digits. It does not check texts set by the program, since setText passes a
    // validator by.
    NP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), NP));
    Command5 = button("Command5", QStringLiteral("< Busca"));
    form->addRow(QStringLiteral("Nº ORÇAMENTO:"), FormGrid::beside({NP, Command5}));
    VD = line("VD", QStringLiteral("AGENDAR RETORNO:"));
    Combo3 = combo("Combo3", QStringLiteral("USAR TABELA:"));
    Combo3->addItems({"TABELA 1", "TABELA 2", "TABELA 3"});
    DR = control<QLabel>(this, "DR");
    form->addRow(QStringLiteral("DÓLAR"), DR);
    Combo1 = combo("Combo1", QStringLiteral("OPERAÇÃO:"));
    Combo1->addItems({"ORD.COMPRA", "PEDIDO", "PROPOSTA"});
    RD = combo("RD", QString());
    RD->addItems({"LOCAL", "REDE"});
    R1 = control<QLineEdit>(this, "R1", QStringLiteral("01/01/1800"));
    R2 = control<QLineEdit>(this, "R2", QStringLiteral("01/01/2800"));
    R1->hide();
    R2->hide();

    SSTab1 = control<QTabWidget>(this, "SSTab1");
    layout->addWidget(SSTab1, 1);
    auto page = [&](const QString &title, int columns) {
        // Opens a new tab and points form at its grid, so the fields created after this call land
        // on that tab.
        auto *w = new QWidget;
        SSTab1->addTab(w, title);
        form = new FormGrid(w, columns);
    };
    // The customer, contact and address; the position, documents and credit (two
    // columns, so that the names and the address show a whole name).
    page(QStringLiteral(" Dados do Cliente"), FormGrid::Automatic);
    A1 = list("A1");
    Command11 = button("Command11", QStringLiteral("..."));
    Command11->setToolTip(QStringLiteral("Busca registro pelo campo ao lado."));
    form->addRow(QStringLiteral("NOME / RAZÃO SOCIAL: (+)"), FormGrid::beside({A1, Command11}));
    Command2 = button("Command2", QStringLiteral("Incluir no Cadastro"));
    form->addRow(QString(), Command2);
    A2 = combo("A2", QStringLiteral("APELIDO / NOME FANTASIA: (+)"));
    A3 = line("A3", QStringLiteral("DATA:"));
    A4 = line("A4", QStringLiteral("TELEFONE:"));
    A6 = line("A6", QStringLiteral("FAX:"));
    A8 = line("A8", QStringLiteral("CONTATO:"));
    A9 = line("A9", QStringLiteral("ENDEREÇO:"));
    A10 = line("A10", QStringLiteral("COMPLEMENTO:"));
    A11 = line("A11", QStringLiteral("BAIRRO:"));
    A12 = line("A12", QStringLiteral("CIDADE:"));
    A13 = combo("A13", QStringLiteral("UF:"));
    A14 = line("A14", QStringLiteral("CEP:"));
    form->breakColumn();
    A22 = list("A22");
    Command13 = button("Command13", QStringLiteral("..."));
    form->addRow(QStringLiteral("POSIÇÃO DO ORÇAMENTO:"), FormGrid::beside({A22, Command13}));
    SSCommand9 = button("SSCommand9", QStringLiteral("Altera posição        "));
    form->addRow(QString(), SSCommand9);
    A23 = line("A23", QStringLiteral("CNPJ:"));
    A24 = line("A24", QStringLiteral("CPF:"));
    A25 = line("A25", QString());
    Combo2 = combo("Combo2", QStringLiteral("FORNECEDOR / REPRESENTADA:"));
    A32 = moneyLine("A32", QStringLiteral("CRÉDITO:"));
    SL = moneyLine("SL", QStringLiteral("SL.DEVEDOR:"));
    Grid2 = control<QTableWidget>(this, "Grid2", 0, 6);
    Grid2->setHorizontalHeaderLabels({"Data", "NºPed.", "Qtda.", "Descrição do Produto", "Vl.Unit.", "Forma Pgto."});
    Grid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths are given in twips and divided by 15 to get pixels: 1100 gives 73 and 3900 gives 260.
    for (const auto &[column, twips] : {std::pair{0, 1100}, {1, 600}, {2, 800}, {3, 3900}, {4, 1200}, {5, 2300}})
        Grid2->setColumnWidth(column, twips / 15);
    Command1 = button("Command1", QStringLiteral("Ver Histórico          "));
    form->addRow(QStringLiteral("HISTÓRICO DO CLIENTE:"), Command1);
    form->addWide(Grid2);

    page(QStringLiteral("Produtos"), 3);
    P1 = moneyLine("P1", QStringLiteral("QTDA.:"));
    P2 = combo("P2", QStringLiteral("CÓDIGO:"));
    P3 = combo("P3", QStringLiteral("DESCRIÇÃO DO PRODUTO:"));
    P4 = line("P4", QStringLiteral("UNID.:"));
    P5 = line("P5", QStringLiteral("ESTOQUE:"));
    P6 = moneyLine("P6", QStringLiteral("VLR. VENDA:"));
    IPI = moneyLine("IPI", QStringLiteral("IPI"));
    C1 = money("C1");
    C2 = money("C2");
    form->addRow(QString(), FormGrid::beside({C1, C2}));
    Command12 = button("Command12", QStringLiteral(" Lança"));
    Command3 = button("Command3", QStringLiteral("Zera valores        "));
    form->addRow(FormGrid::beside({Command12, Command3}));
    Command6 = button("Command6", QStringLiteral("Ver Observações   "));
    form->addRow(Command6);
    Command17 = button("Command17", QStringLiteral("TABELA DE PREÇO PRODUTOS"));
    Command22 = button("Command22", QStringLiteral("TABELA DE PREÇO SERVIÇOS"));
    form->addRow(FormGrid::beside({Command17, Command22}));
    // Eight columns, so the serial number that LineGrid lays out as a ninth text has no place on a
    // quote. The commission is column 6, which appendBundle relies on.
    Grid1 = control<QTableWidget>(this, "Grid1", 0, 8);
    Grid1->setHorizontalHeaderLabels({"QTDA", "CÓDIGO", "DESCRIÇÃO DO PRODUTO", "UNID.", "VLR.UNITÁRIO",
                                      "SUB TOTAL", "COMISSÃO", "IPI"});
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setToolTip(QStringLiteral("Para eliminar um item, de um duplo clique sobre o mesmo."));
    form->addWide(Grid1);
    TL = money("TL");
    PC = box("PC");
    PC->setAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("TOTAL:"), FormGrid::beside({TL, PC}));

    // The commercial terms, and beside them the totals.
    page(QStringLiteral(" Dados Adicionais"), 2);
    A15 = combo("A15", QStringLiteral("CONDIÇÕES DE PAGAMENTO:"));
    A18 = combo("A18", QStringLiteral("VENDEDOR / ATENDENTE:"));
    A19 = line("A19", QStringLiteral("PRAZO DE ENTREGA:"));
    A36 = line("A36", QStringLiteral("OBSERVAÇÕES:"));
    A37 = combo("A37", QStringLiteral("TRANSPORTE:"));
    A38 = line("A38", QStringLiteral("GARANTIA:"));
    form->breakColumn();
    form = form->addSection(QStringLiteral("TOTAIS"), 1);
    IP = moneyLine("IP", QStringLiteral("TOTAL IPI..............................."));
    A39 = moneyLine("A39", QStringLiteral("TOTAL PRODUTOS..................."));
    // A percentage box, the label "%" and the amount box it goes with.
    auto percentAndAmount = [&](MoneyEdit *&percent, const char *percentName, MoneyEdit *&value, const char *valueName) {
        // Both members are passed by reference because this call creates the boxes and assigns
        // them; before it they point to nothing usable.
        percent = money(percentName);
        auto *sign = new QLabel(QStringLiteral("%"));
        value = money(valueName);
        return FormGrid::beside({percent, sign, value});
    };
    form->addRow(QStringLiteral("DESCONTO........."), percentAndAmount(A41, "A41", A42, "A42"));
    form->addRow(QStringLiteral("ACRÉSCIMO........"), percentAndAmount(A43, "A43", A44, "A44"));
    A45 = moneyLine("A45", QStringLiteral("TOTAL ..................................."));
    form->addRow(QStringLiteral("VLR.COMISSÃO:"), percentAndAmount(A46, "A46", A47, "A47"));

    Command16 = button("Command16", QStringLiteral("Grava"));
    Command10 = button("Command10", QStringLiteral("Novo"));
    Command23 = button("Command23", QStringLiteral("Pesquisa"));
    Command9 = button("Command9", QStringLiteral("Apaga"));
    Command8 = button("Command8", QStringLiteral("Impressão"));
    Command7 = button("Command7", QStringLiteral("Volta"));
    layout->addLayout(FormParts::buttonRow({Command16, Command10, Command23, Command9, Command8, Command7}));
    EntryBehaviour::apply(this);
    // The quantity, the unit price (multiplied before the line total is rounded)
    // and the percentages keep the decimals they are given.
    for (MoneyEdit *figure : {P1, P6, C1, IPI, A41, A43, A46}) figure->keepDecimals();
    // The customer's name and nickname share the first column.
    WideForNames(A1);
    // The look-up buttons beside a box are as narrow as their "...".
    for (QPushButton *more : {Command11, Command13}) more->setMaximumWidth(more->fontMetrics().horizontalAdvance(more->text()) + 16);

    connect(Command16, &QPushButton::clicked, this, &ORCA::save);
    connect(Command10, &QPushButton::clicked, this, &ORCA::limpa);
    connect(Command5, &QPushButton::clicked, this, &ORCA::load);
    connect(Command9, &QPushButton::clicked, this, &ORCA::remove);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    connect(Command12, &QPushButton::clicked, this, &ORCA::addLine);
    connect(Command3, &QPushButton::clicked, this, &ORCA::zeroPrices);
    connect(Command1, &QPushButton::clicked, this, &ORCA::showHistory);
    connect(SSCommand9, &QPushButton::clicked, this, &ORCA::changePosition);
    connect(Command11, &QPushButton::clicked, this, &ORCA::lookUpCustomer);
    connect(Command2, &QPushButton::clicked, this, &ORCA::insertCustomer);
    connect(Command6, &QPushButton::clicked, this, &ORCA::showProductNotes);
    connect(Command8, &QPushButton::clicked, this, &ORCA::openPrintDialog);
    connect(Command23, &QPushButton::clicked, this, [] { Screens::open(QStringLiteral("busorca")); });
    connect(Command13, &QPushButton::clicked, this, [this] {
        C6 editor(this);
        editor.useQuotePositions();
        editor.run();
    });
    connect(Command17, &QPushButton::clicked, this, [this] {
        TABELADEPRECO1 picker(this);
        picker.TP->setText(QStringLiteral("2"));
        Modal::exec(picker);
    });
    connect(Command22, &QPushButton::clicked, this, [this] {
        TABELADEPRECO2 picker(this);
        picker.TP->setText(QStringLiteral("2"));
        Modal::exec(picker);
    });
    // Reacts to the user's click and not to the change of tab, so limpa can return to the first
    // tab from code without this hook moving the focus.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int tab) {
        if (QWidget *first = tab == 0 ? static_cast<QWidget *>(A1) : tab == 1 ? static_cast<QWidget *>(P1) : A19)
            first->setFocus();
    });
    FormHooks::onDoubleClick(Grid1, [this](int row) { removeLine(row); });
    FormHooks::onDoubleClick(Grid2, [this](int row) {
        // Copies the number of a past document from column 1 of the history into the number box.
        // Nothing is loaded yet: that takes the search button.
        if (const QTableWidgetItem *number = Grid2->item(row, 1)) {
            NP->setText(number->text());
            NP->setFocus();
            padNumber(NP);
        }
    });
    FormHooks::onLeave(P2, [this] { lookUpCode(); });
    FormHooks::onLeave(P3, [this] { lookUpDescription(); });
    FormHooks::onLeave(A1, [this] { lookUpCustomer(); });
    FormHooks::onLeave(A2, [this] { lookUpNickname(); });
    FormHooks::onLeave(RD, [this] { storeNumberingMode(); });
    // Refilled on each entry, so a position added to the list in the meantime appears without
    // reopening the screen.
    FormHooks::onEnter(A22, [this] { fillPositions(); });
    // A new line starts with no commission percentage or amount. addLine tests both for blank, so
    // values left from the line before would otherwise be charged to the next product.
    FormHooks::onEnter(P1, [this] {
        C1->setBlank();
        C2->setBlank();
    });
    FormHooks::onLeave(NP, [this] { padNumber(NP); });
    // A date that cannot be read becomes today's, so the quote keeps a date. The follow-up date
    // below is optional and is cleared instead.
    FormHooks::onLeave(A3, [this] {
        if (!Values::parseDate(NormalizeDateText(A3->text()))) A3->setText(Values::dateText(Clock::today()));
    });
    FormHooks::onLeave(VD, [this] {
        if (!Values::parseDate(NormalizeDateText(VD->text()))) VD->clear();
    });
    // The totals boxes rebuild the total from the parts before them, in tab order.
    // A figure beyond what a box holds is told ("Valor muito grande.") and changes nothing.
    FormHooks::onEnter(IP, [this] { attempt([this] { TotalsBoxes::show(IP, DocumentTotals::ipi(lines())); }); });
    FormHooks::onLeave(IP, [this] {
        if (IP->isBlank()) IP->setValue(Money());
        attempt([this] { TotalsBoxes::show(A45, DocumentTotals::total(A39->value(), Money(), IP->value())); });
    });
    // These steps build on one another: the discount reads the products total and the IPI, the
    // surcharge also reads the discount in A42, and the commission reads the total in A45. After a
    // change to the discount, A43 has to be left again for its surcharge to count in the total.
    FormHooks::onLeave(A41, [this] {
        attempt([this] {
            const auto d = DocumentTotals::discount(A39->value(), A41->number(), IP->value());
            TotalsBoxes::show(A42, d.discount);
            TotalsBoxes::show(A45, d.total);
        });
    });
    FormHooks::onLeave(A43, [this] {
        attempt([this] {
            // Without a result the surcharge and the total stay as they are shown.
            if (const auto s = DocumentTotals::surcharge(A39->value(), A43->number(), A42->value(), IP->value())) {
                TotalsBoxes::show(A44, s->surcharge);
                TotalsBoxes::show(A45, s->total);
            }
        });
    });
    FormHooks::onLeave(A46, [this] {
        // A blank commission value becomes zero before the calculation, so the box shows a number
        // even when no commission comes back.
        if (A47->isBlank()) A47->setValue(Money());
        attempt([this] {
            if (const auto c = DocumentTotals::commission(A45->value(), A46->number())) TotalsBoxes::show(A47, *c);
        });
    });
    for (MoneyEdit *b : {A41, A42, A43, A44, A45, A47})
        FormHooks::onLeave(b, [b] {
            if (b->isBlank()) b->setValue(Money());
        });

    Db &db = Db::main();
    Combo3->setEditText(QStringLiteral("TABELA 1"));
    if (const auto rate = ComputerQuotes::shownRate(db)) DR->setText(rate->format());
    // Must come before limpa below, which proposes a number or not according to RD. With no stored
    // mode the combo box keeps its first item, "LOCAL".
    const QString mode = NumberingMode::read(db);
    if (!mode.isEmpty()) RD->setEditText(mode);
    A37->addItems(listOf(db, QStringLiteral("SELECT a2 FROM TRAN_cli ORDER BY a2")));
    A15->addItems(listOf(db, QStringLiteral("SELECT k1 FROM venpg_venpg ORDER BY k1")));
    A18->addItems(QuoteLists::employees(db));
    // Customers, suppliers, active products and bundles are asked for as the user types.
    TypeAhead::attach(A1, CustomerRecord::names());
    TypeAhead::attach(A2, CustomerRecord::nicknames());
    TypeAhead::attach(Combo2, TypeAhead::column(CustomerRecord::table, QStringLiteral("A1"), QStringLiteral("\"A26\" = 'FORNECEDOR'")));
    TypeAhead::attach(P3, Bundles::withProductDescriptions());
    TypeAhead::attach(P2, ProductRegistry::activeCodes());
    // A code or barcode is taken as typed: completing it could pick another product.
    EntryBehaviour::typedAsIs(P2);
    fillPositions();
    limpa();
    // Set after limpa, which empties the seller box. The user's name is therefore proposed when
    // the screen opens, while a quote started later with the new button begins without a seller.
    // limpa does not touch the document kind.
    Combo1->setEditText(QStringLiteral("PEDIDO"));
    A18->setEditText(Session::current().user);
}

QLineEdit *ORCA::box(const QString &name) const
{
    // Also finds amount boxes, as they are line edits. The result is null when no box has that
    // name, so save and load test it before use.
    return findChild<QLineEdit *>(name);
}

void ORCA::limpa()
{
    // Empties the screen for a new quote. The grid, the running total and the piece count are
    // reset together because addLine and removeLine adjust the last two step by step instead of
    // summing the grid again. Combo1, Combo3 and RD keep their choice.
    for (MoneyEdit *b : {SL, A46, A47, IP, A32}) b->setValue(Money());
    Combo2->setEditText(QString());
    NP->clear();
    for (QLineEdit *b : {A19, A36, A4, A6, A8, A9, A10, A11, A12, A14, P4, P5, A38, A23, A24, A25}) b->clear();
    P1->setBlank();
    for (QComboBox *c : {A2, A13, A15, A1, P2, P3, A37, A18}) c->setEditText(QString());
    A3->setText(Values::dateText(Clock::today()));
    for (MoneyEdit *b : {A39, A41, A42, A43, A44, A45, P6, TL}) b->setValue(Money());
    setPieces(0);
    SSTab1->setCurrentIndex(0);
    Grid1->setRowCount(0);
    Grid2->setRowCount(0);
    // What is on the screen no longer stands for a stored quote, so the next save does not pass on
    // the number of the one shown before.
    m_heldNumber.clear();
    // A number is proposed in "LOCAL" mode; otherwise the box stays empty until save returns the
    // stored number.
    if (RD->currentText() == QLatin1String("LOCAL"))
        NP->setText(OrderDocuments::proposeNumber(Db::main(), OrderDocuments::quotes()));
    A1->setFocus();
}

void ORCA::limpa1()
{
    // Clears for load but keeps the number, the IPI and the commission boxes. The number has to be
    // put back because limpa empties the box and may propose another, and load reads the quote by
    // it. The values are taken as optional so that a blank box comes back blank and not as zero.
    const QString number = NP->text();
    const auto a46 = A46->optionalValue(), a47 = A47->optionalValue(), ip = IP->optionalValue();
    limpa();
    NP->setText(number);
    A46->setValue(a46);
    A47->setValue(a47);
    IP->setValue(ip);
    // Blank rather than the zero limpa leaves, so a total the stored quote does not fill is not
    // shown as an amount.
    for (MoneyEdit *b : {P6, A39, A41, A42, A43, A44, A45}) b->setBlank();
}

QList<DocumentLine> ORCA::lines() const
{
    return LineGrid::lines(Grid1);
}

void ORCA::setPieces(double pieces)
{
    // The count is kept as a number and PC merely shows it, so adding and removing lines does not
    // depend on reading the text back.
    m_pieces = pieces;
    PC->setText(Values::numberText(pieces));
}

// A line added: the running total, the products total and the quote total follow
// it, and its commission is added to the commission value, each as shown.
void ORCA::addToTotals(Money lineTotal, Money commission)
{
    // The sum starts from TL and is written to all three boxes, so a discount or surcharge already
    // worked into A45 is replaced until its box is left again. With 100,00 in TL and a line of
    // 25,50, TL, A39 and A45 all show 125,50.
    const Money running = TL->value().plusShown(lineTotal);
    for (MoneyEdit *b : {TL, A39, A45}) TotalsBoxes::show(b, running);
    TotalsBoxes::show(A47, A47->value().plusShown(commission));
}

void ORCA::priceFromProduct(const ProductRow &product)
{
    Db &db = Db::main();
    // The table number follows the seven characters of "TABELA ", so "TABELA 2" gives 2. Another
    // text gives 0, which is outside the range tested below and leaves the price as it was.
    const int table = Combo3->currentText().startsWith(QLatin1String("TABELA ")) ? Combo3->currentText().mid(7).toInt() : 0;
    const auto rate = ComputerQuotes::shownRate(db);
    // Without a dollar rate a dollar price cannot be converted: the price stays as it was.
    const bool convertible = !product.inDollars() || rate.has_value();
    // A product in a currency other than dollar or real also leaves the price box unchanged.
    const bool known = product.inDollars() || product.currency() == Products::Real;
    // The price as stored, times the rate for a product kept in dollars, with its
    // four places: the line total is rounded once it is multiplied by the quantity.
    const auto inReais = [&](Money price) { return product.inDollars() ? price * rate->toDouble() : price; };
    if (table >= 1 && table <= 3 && convertible && known) P6->setValue(inReais(product.storedPrice(table)));
    showStored(C1, product.value(QStringLiteral("E17")));
    // Comes last so that on a purchase order the amount in E19 replaces the price just taken from
    // the table.
    if (Combo1->currentText() == QLatin1String("ORD.COMPRA") && convertible && known)
        P6->setValue(inReais(product.amount(QStringLiteral("E19"))));
}

void ORCA::lookUpCode()
{
    // Blanked before the search so the IPI of the product before cannot stay on a line whose code
    // is not found.
    IPI->setBlank();
    if (P2->currentText().isEmpty()) return;
    Db &db = Db::main();
    auto product = Products::byCode(db, P2->currentText());
    // The code has priority over the barcode. When the barcode matches, the box is rewritten with
    // the product's code, which is what the line stores.
    if (!product) product = Products::byBarcode(db, P2->currentText());
    // An unknown code leaves the other boxes free to be typed by hand; addLine later offers to
    // register the product.
    if (!product) return;
    showStored(IPI, product->value(QStringLiteral("E15")));
    P2->setEditText(product->code());
    P3->setEditText(product->description());
    P4->setText(product->unit());
    P5->setText(product->value(QStringLiteral("E30")));
    priceFromProduct(*product);
    P6->setFocus();
}

void ORCA::lookUpDescription()
{
    const QString description = P3->currentText();
    if (description.isEmpty()) return;
    IPI->setBlank();
    Db &db = Db::main();
    // Product and bundle are both looked up. The bundle comes second, so where a name belongs to
    // both, its code, unit and price win.
    if (const auto product = Products::byDescription(db, description)) {
        showStored(IPI, product->value(QStringLiteral("E15")));
        P2->setEditText(product->code());
        P4->setText(product->unit());
        P5->setText(product->value(QStringLiteral("E30")));
        priceFromProduct(*product);
    }
    // A bundle is always priced in dollars, at the rate shown.
    if (const auto bundle = Bundles::load(db, description)) {
        // This code is the mark by which addLine chooses the bundle path, so the two texts have to
        // stay equal.
        P2->setEditText(QStringLiteral("KIT"));
        P4->setText(QStringLiteral("CONJ"));
        // Without a rate the price box keeps what it had, and the seller can type the price.
        if (const auto rate = ComputerQuotes::shownRate(db))
            P6->setValue(ComputerQuotes::inReais(bundle->value, Products::Dollar, rate));
    }
}

void ORCA::addLine()
{
    // A missing price counts as zero, so an item can go on the quote without one. A missing
    // quantity sends the focus back, while a zero quantity or an empty code or description ends
    // the entry with nothing added.
    if (P6->isBlank()) P6->setValue(Money());
    if (P1->isBlank()) {
        P1->setFocus();
        return;
    }
    if (P1->value().isZero() || P2->currentText().isEmpty() || P3->currentText().isEmpty()) return;
    const double quantity = P1->number();
    const Money price = P6->value();
    // A line whose total the quote's boxes could not hold is not added.
    Money total;
    // Tests the line total and the new running total before the grid or any total changes, so a
    // refusal leaves the quote as it was. With 3 at 10,50 and 100,00 in TL, it checks 31,50 and
    // then 131,50.
    if (!attempt([&] {
            total = price * quantity;
            if (!total.withinBound() || !(TL->value() + total).withinBound()) throw MoneyOverflow();
        }))
        return;
    if (P2->currentText() == QLatin1String("KIT")) {
        appendBundle(P3->currentText(), quantity, P4->text(), price);
    } else {
        // The line's commission is the plain amount; the grid and the totals show it to the cent.
        if (!C1->isBlank()) C2->setValue(total.percent(C1->number()), MoneyLayout::Plain);
        if (C2->isBlank()) C2->setValue(Money(), MoneyLayout::Plain);
        if (IPI->isBlank()) IPI->setValue(Money(), MoneyLayout::Plain);
        // Built by position, with the amounts in the order price, total, commission. They share
        // one type, so a swap would go unnoticed by the compiler.
        const DocumentLine line{quantity, P2->currentText(), P3->currentText(), P4->text(), price, total, C2->value(),
                                IPI->number(), {}};
        LineGrid::append(Grid1, {line}, LineGrid::Amounts::Entered, false, P1->asTyped());
        StripeGrid(Grid1);
        setPieces(m_pieces + quantity);
        addToTotals(total, C2->value());
        // Has to run before the boxes are emptied below, because it reads the code, description,
        // unit and price from them.
        offerQuickProduct();
    }
    P4->clear();
    P1->setBlank();
    P6->setBlank();
    P2->setEditText(QString());
    P3->setEditText(QString());
    P5->setText(QStringLiteral("0"));
    // Returning to the quantity also runs its enter hook, which blanks the commission boxes for
    // the next line.
    P1->setFocus();
}

void ORCA::appendBundle(const QString &name, double quantity, const QString &unit, Money price)
{
    // The first line returned is the bundle itself and the rest are its components. The code below
    // takes that first line for granted, so the list must not be empty.
    const QList<DocumentLine> bundle = Bundles::lines(Db::main(), quantity, name, unit, price, false);
    LineGrid::append(Grid1, bundle, LineGrid::Amounts::Entered, true, P1->asTyped());
    // Without a stored bundle of that name the line carries no commission.
    if (bundle.size() == 1) Grid1->item(Grid1->rowCount() - 1, 6)->setText(QString());
    // Counts bundles and not their contents: two bundles of five components add 2.
    setPieces(m_pieces + quantity);
    // Only the bundle's own line enters the totals, as its price already covers the components
    // listed under it.
    addToTotals(bundle.first().total, bundle.first().commission);
}

// A code typed that no product has can be registered at once, with the quote's
// supplier as the product's supplier; the line stays on the quote either way.
void ORCA::offerQuickProduct()
{
    Db &db = Db::main();
    // Asks again by code because the look-up on leaving the box may have failed and the user gone
    // on typing by hand. A registered code ends here without a question.
    if (Products::byCode(db, P2->currentText())) return;
    if (!Dialogs::yes(QStringLiteral("Produto não encontrado no estoque, deseja incluir o mesmo no cadastro?"))) return;
    try {
        Products::quickInsert(db, {P2->currentText(), P3->currentText(), P4->text(), P6->value(), Combo2->currentText()});
    } catch (const DbError &) {
        // A failed insert is told and goes no further. The line was appended before the question,
        // so it remains on the quote.
        Dialogs::show(QStringLiteral("Operação não realizada."));
    }
}

void ORCA::removeLine(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    // Taken as a copy before the row is deleted further down, since the line is stored in the
    // row's own cell.
    const DocumentLine line = LineGrid::line(Grid1, row);
    // The row goes back into the entry boxes as it shows, the quantity as typed.
    P1->setText(Grid1->item(row, 0)->text());
    P2->setEditText(line.code);
    P3->setEditText(line.description);
    P4->setText(line.unit);
    P6->setValue(line.price);
    setPieces(m_pieces - line.quantity);
    // Each box gives up the line's total from its own value, unlike addToTotals, so an adjustment
    // in A45 survives. With 100,00 in TL and 90,00 in A45, removing a line of 25,00 leaves 75,00
    // and 65,00.
    for (MoneyEdit *b : {TL, A39, A45}) TotalsBoxes::show(b, b->value().plusShown(-line.total));
    TotalsBoxes::show(A47, A47->value().plusShown(-line.commission));
    Grid1->removeRow(row);
    P1->setFocus();
}

void ORCA::save()
{
    // The customer's name is the one field tested here; the check comes before anything is
    // collected or stored.
    if (A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
        A1->setFocus();
        return;
    }
    Document quote;
    quote.number = NP->text();
    // Fills the header by matching column names to object names, combo boxes first. A column with
    // no box of that name is left unset.
    for (const QString &column : OrderDocuments::lineHeaderColumns()) {
        if (auto *c = findChild<QComboBox *>(column)) quote.setField(column, c->currentText());
        else if (QLineEdit *e = box(column)) quote.setField(column, storedText(e));
    }
    // Set after the loop on purpose: the box named A10 holds the address complement, while the
    // column A10 holds the document kind. Moving this line above the loop could let the box
    // overwrite the kind.
    quote.setField(QStringLiteral("A10"), Combo1->currentText());  // the document kind
    quote.setField(QStringLiteral("COMBO2"), Combo2->currentText());
    // Every line as the grid shows it; a component row's amounts are zero.
    quote.lines = lines();
    // The number is put aside because the box is overwritten after the save, and the comparison
    // below needs what the user saw before it.
    const QString shown = NP->text();
    QString stored;
    // An empty or unreadable follow-up date is passed on as a null date.
    const auto followUp = Values::parseDate(VD->text());
    // If the save fails, the method ends with the number box, the held number and the lines
    // unchanged, so the user can try again.
    if (!attempt([&] {
            stored = QuoteBook::save(Db::main(), quote, RD->currentText(), followUp.value_or(QDate()), Clock::today(),
                                     m_heldNumber);
        }))
        return;
    // The screen now stands for this stored quote, and the next save hands its number over as the
    // one held.
    m_heldNumber = stored;
    NP->setText(stored);
    // "REDE" stores every save under a new number by design; only "LOCAL" shows a proposal.
    if (RD->currentText() == QLatin1String("LOCAL")) ProposedNumber::tellIfChanged(shown, stored);
    Dialogs::show(QStringLiteral("Inclusão realizada com sucesso."));
}

void ORCA::load()
{
    // Padded first because the padded text is the key the quote is read by: typing 42 looks for
    // "00042".
    NP->setText(Keys::pad(NP->text().toULongLong(), 5));
    // Clears before the search, so nothing of the quote shown before mixes with the new one. When
    // no quote is found, or it has no lines, the screen stays cleared and no number is held.
    limpa1();
    const auto quote = OrderDocuments::read(Db::main(), OrderDocuments::quotes(), NP->text());
    if (!quote || quote->lines.isEmpty()) return;
    m_heldNumber = NP->text();
    for (auto it = quote->fields.begin(); it != quote->fields.end(); ++it) {
        // A10 holds the document kind, not the address complement that the box of that name shows,
        // so it is kept out of the loop and goes to Combo1 below.
        if (it.key() == QLatin1String("A10") || it.key() == QLatin1String("A7")) continue;
        if (auto *c = findChild<QComboBox *>(it.key())) c->setEditText(quote->field(it.key()));
        else if (QLineEdit *e = box(it.key())) showStored(e, quote->field(it.key()));
    }
    Combo1->setEditText(quote->field(QStringLiteral("A10")));
    Combo2->setEditText(quote->field(QStringLiteral("COMBO2")));
    // A loaded quote shows its prices, totals and commissions "###,###.00"; the
    // running total adds the line totals as they show.
    LineGrid::append(Grid1, quote->lines, LineGrid::Amounts::Stored);
    // The sum reads the lines back from the grid, whose amounts append has brought to what is
    // shown, so TL agrees with the rows. A39 and A45 are not worked out again here.
    Money running;
    double pieces = 0;
    for (const DocumentLine &line : lines()) {
        pieces += line.quantity;
        running += line.total;
    }
    setPieces(pieces);
    TotalsBoxes::show(TL, running);
    StripeGrid(Grid1);
}

void ORCA::remove()
{
    // The question comes first and the existence test second, so a number without a stored quote
    // is reported after the user has confirmed. The screen is cleared only after a removal.
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este orçamento?"))) return;
    if (!OrderDocuments::headerExists(Db::main(), OrderDocuments::quotes(), NP->text())) {
        Dialogs::show(QStringLiteral("Orçamento não localizado."));
        return;
    }
    OrderDocuments::remove(Db::main(), OrderDocuments::quotes(), NP->text());
    Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
    limpa();
}

void ORCA::changePosition()
{
    // Writes the position straight to the stored quote with the number shown. Other changes on the
    // screen still need a save.
    if (!OrderDocuments::setPosition(Db::main(), OrderDocuments::quotes(), NP->text(), A22->currentText())) {
        Dialogs::show(QStringLiteral("Pedido não localizado."));
        return;
    }
    Dialogs::show(QStringLiteral("Alteração da posição realizada com sucesso."));
}

void ORCA::zeroPrices()
{
    for (int r = 0; r < Grid1->rowCount(); ++r) {
        DocumentLine line = LineGrid::line(Grid1, r);
        line.price = Money();
        line.total = Money();
        // The kept line and the cells are separate, so both are changed: setLine for what save
        // stores, and columns 4 and 5, the unit price and the line total, for what the user sees.
        LineGrid::setLine(Grid1, r, line);
        Grid1->item(r, 4)->setText(Money().format());
        Grid1->item(r, 5)->setText(Money().format());
    }
    Dialogs::show(QStringLiteral("Itens zerados"));
}

void ORCA::lookUpCustomer()
{
    const QString name = A1->currentText();
    if (name.isEmpty()) return;
    Db &db = Db::main();
    if (const auto customer = CustomerRecord::firstWhere(db, QStringLiteral("A1"), name)) {
        // A refused customer ends the look-up before a single box is filled.
        if (CounterParts::refuseBlockedCustomer(A1, CounterSales::blocked(*customer))) return;
        auto v = [&](const char *column) { return customer->value(QLatin1String(column)); };
        showStored(A32, v("A32"));
        A1->setEditText(v("A1"));
        A2->setEditText(v("A2"));
        A4->setText(v("A4"));
        A6->setText(v("A6"));
        A8->setText(v("A8"));
        // Joins the street and the complement in one box with two spaces between them, so "Rua A,
        // 10" and "Sala 2" show as "Rua A, 10  Sala 2". The A10 box is not filled here.
        A9->setText(v("A9") + QStringLiteral("  ") + v("A10"));
        A11->setText(v("A11"));
        A12->setText(v("A12"));
        A13->setEditText(v("A13"));
        A14->setText(v("A14"));
        // The customer's own seller replaces the one on the quote; a customer
        // without one leaves the quote's seller as it is.
        if (!v("A18").isEmpty()) A18->setEditText(v("A18"));
        A23->setText(v("A23"));
        A24->setText(v("A24"));
        // The customer's own state registration, never the one of a customer chosen before.
        A25->setText(v("A25"));
        if (!v("A36").isEmpty()) Dialogs::show(v("A36"));
        // A CPF has eleven digits; a shorter or empty text is left as stored.
        if (A24->text().size() >= 11) A24->setText(FormatCpf(A24->text()));
        A22->setFocus();
    }
    // Runs for a name that is not registered too. For a customer found above, the credit box is
    // already filled, which the comparison needs: 1.500,00 open against a credit of 1.000,00 gives
    // the warning, equal amounts do not.
    const Money open = QuoteBook::openReceivables(db, A1->currentText());
    SL->setValue(open);
    if (open > A32->value())
        Dialogs::show(QStringLiteral("Atenção este cliente tem contas a pagar superior ao seu crédito."));
}

void ORCA::showHistory()
{
    if (A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
        A1->setFocus();
        return;
    }
    const auto lines = QuoteBook::history(Db::main(), A1->currentText());
    if (lines.isEmpty()) return;
    Grid2->setRowCount(0);
    for (const auto &l : lines) {
        // The order follows the six headings of Grid2. The document number must stay in column 1,
        // where the double-click hook reads it.
        appendRow(Grid2, {Values::dateText(l.date), l.number, Values::numberText(l.quantity), l.description,
                          FormatGridMoney(l.price.toText()), l.payment});
    }
}

void ORCA::lookUpNickname()
{
    // Works only while the name is empty, so a nickname cannot replace a customer already chosen.
    if (A2->currentText().isEmpty() || !A1->currentText().isEmpty()) return;
    const auto customer = CustomerRecord::firstWhere(Db::main(), QStringLiteral("A2"), A2->currentText());
    if (!customer || CounterParts::refuseBlockedCustomer(A2, CounterSales::blocked(*customer))) return;
    auto v = [&](const char *column) { return customer->value(QLatin1String(column)); };
    A1->setEditText(v("A1"));
    A2->setEditText(v("A2"));
    A13->setEditText(v("A13"));
    if (!v("A18").isEmpty()) A18->setEditText(v("A18"));
    // These boxes carry the names of the customer columns, so one loop fills them. Credit and open
    // receivables are not set here; lookUpCustomer does that when the name box is left.
    for (QLineEdit *b : {A4, A6, A8, A9, A11, A12, A14, A23, A24, A25}) b->setText(customer->value(b->objectName()));
    A22->setFocus();
}

void ORCA::insertCustomer()
{
    CustomerRow row;
    row.set(QStringLiteral("A1"), A1->currentText());
    row.set(QStringLiteral("A2"), A2->currentText());
    // Column A3 of the new customer gets today's date and not the quote's date from the box of the
    // same name. A13 is a combo box, so it is set apart from the line edits in the loop.
    row.set(QStringLiteral("A3"), Values::dateText(Clock::today()));
    row.set(QStringLiteral("A13"), A13->currentText());
    for (QLineEdit *b : {A9, A10, A11, A12, A4, A6, A8}) row.set(b->objectName(), b->text());
    row.set(QStringLiteral("A36"), QStringLiteral("Inclusão realizada pelo orca."));
    // An empty name is the one outcome handled here: the focus goes to the box that has to be
    // filled.
    if (quickInsertCustomer(Db::main(), row).outcome == CustomerRecord::QuickInsert::Outcome::EmptyName) A1->setFocus();
}

void ORCA::showProductNotes()
{
    if (const auto product = Products::byCode(Db::main(), P2->currentText()))
        Dialogs::show(product->value(QStringLiteral("E27")));
}

void ORCA::storeNumberingMode()
{
    // Called on leaving RD. It does not change the number already shown; a new proposal waits for
    // the next limpa.
    if (!NumberingMode::write(Db::main(), RD->currentText())) Dialogs::show(NumberingMode::refusedMessage);
}

void ORCA::fillPositions()
{
    // Clearing and refilling would lose the chosen position and select the first item, so the text
    // is put aside and restored.
    const QString text = A22->currentText();
    A22->clear();
    A22->addItems(PickList::options(Db::main(), {QStringLiteral("C18x_A1")}));
    A22->setEditText(text);
}

void ORCA::openPrintDialog()
{
    IMPEOR dialog(this);
    // The dialog starts with the date of the quote on the screen.
    dialog.A3->setText(A3->text());
    Modal::exec(dialog);
}

void ORCA::fillLineEntry(const LineEntry &entry)
{
    // A field the caller left out keeps what the box already shows, so a picker can hand back just
    // a code or a price. Setting the texts does not start the look-ups, which run when a box is
    // left.
    if (entry.code) P2->setEditText(*entry.code);
    if (entry.description) P3->setEditText(*entry.description);
    if (entry.quantity) P1->setNumber(*entry.quantity);
    if (entry.unit) P4->setText(*entry.unit);
    if (entry.unitPrice) P6->setValue(*entry.unitPrice);
    switch (entry.focus) {
    case LineEntry::Focus::Quantity: P1->setFocus(); break;
    case LineEntry::Focus::Code: P2->setFocus(); break;
    case LineEntry::Focus::UnitPrice: P6->setFocus(); break;
    case LineEntry::Focus::None: break;
    }
}
