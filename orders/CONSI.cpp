/*
 * Edits one consignment on three tabs: the seller, the product lines, and the totals with notes.
 * Leaving a box drives most of the work: look-ups fill the seller and product boxes, priceLeft
 * turns the product boxes into grid lines and restarts the totals, and totalLeft works out IPI,
 * discount and surcharge. Grid1 is the only holder of the lines, m_pieces the count behind PC, and
 * m_held the number of the document saved or loaded here. save gathers the screen through shown,
 * and reload puts a stored document back. The totals boxes have to be passed after the last line
 * is added.
 */
#include "orders/CONSI.h"

#include "core/FormGrid.h"
#include "core/Grids.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/Employees.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/ProposedNumber.h"
#include "core/TypeAhead.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/DollarRate.h"
#include "data/Products.h"
#include "data/Values.h"
#include "orders/Consignments.h"
#include "orders/DocumentScreens.h"
#include "orders/IMPEPEDc.h"
#include "orders/OrderEntry.h"
#include "orders/pesconsi.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "quotes/Bundles.h"
#include "quotes/DocumentTotals.h"
#include "quotes/LineGrid.h"
#include "quotes/TotalsBoxes.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString notFound = QStringLiteral("Pedido não localizado.");

// The consignment's boxes that hold a rate, not an amount.
bool holdsRate(const MoneyEdit *box)
{
    return box->objectName() == QLatin1String("A41") || box->objectName() == QLatin1String("A43");
}

QString today() { return Values::dateText(Clock::today()); }

} // namespace

// Builds the tabs, then the entry behaviour, the event filters and the connections, then loads the
// lists. limpa comes last because it writes to boxes on all three tabs. Filling a box from code
// emits no editingFinished, so loading data does not set off the look-ups connected here.
CONSI::CONSI(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CONSI"));
    setWindowTitle(QStringLiteral("Consignação"));
    auto *layout = new QVBoxLayout(this);

    auto *buttons = new QHBoxLayout;
    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("Grava"));
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("Novo"));
    Command23 = control<QPushButton>(this, QStringLiteral("Command23"), QStringLiteral("Pesquisa"));
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral("Apaga"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Impressão"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));
    for (QPushButton *b : {Command16, Command8, Command23, Command11, Command1, Command7}) buttons->addWidget(b);
    Combo3 = control<QComboBox>(this, QStringLiteral("Combo3"));
    Combo3->addItems({QStringLiteral("TABELA 1"), QStringLiteral("TABELA 2"), QStringLiteral("TABELA 3")});
    buttons->addWidget(new QLabel(QStringLiteral("USAR TABELA:")));
    buttons->addWidget(Combo3);
    buttons->addWidget(new QLabel(QStringLiteral("DÓLAR")));
    DR = control<QLabel>(this, QStringLiteral("DR"));
    buttons->addWidget(DR);
    layout->addLayout(buttons);

    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);
    BARRA = control<QLineEdit>(this, QStringLiteral("BARRA"));
    BARRA->setReadOnly(true);
    BARRA->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(BARRA);

    // The helpers below capture this pointer by reference. Each tab points it at its own grid
    // before making captioned boxes; until then it is null and a captioned box cannot be added.
    FormGrid *form = nullptr;
    auto newBox = [](QWidget *page, const char *name) { return control<QLineEdit>(page, QLatin1String(name)); };
    auto newCombo = [](QWidget *page, const char *name) {
        auto *c = control<QComboBox>(page, QLatin1String(name));
        c->setEditable(true);
        // Enter in an editable combo box would otherwise add the typed text to its list.
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    // With an empty caption the box gets no row, and the caller has to place or hide it. A blank
    // such as " " is not empty and still makes a row, which is how the clause boxes get theirs.
    auto box = [&](QWidget *page, const char *name, const QString &caption) {
        QLineEdit *edit = newBox(page, name);
        if (!caption.isEmpty()) form->addRow(caption, edit);
        return edit;
    };
    auto moneyBox = [&](QWidget *page, const char *name, const QString &caption) {
        auto *edit = control<MoneyEdit>(page, QLatin1String(name));
        if (!caption.isEmpty()) form->addRow(caption, edit);
        return edit;
    };
    auto combo = [&](QWidget *page, const char *name, const QString &caption) {
        QComboBox *c = newCombo(page, name);
        form->addRow(caption, c);
        return c;
    };

    // The seller and the consignment, then the clauses.
    auto *seller = new QWidget;
    form = new FormGrid(seller, 2);
    NP = newBox(seller, "NP");
    // Digits only, but an empty box passes too, so reload still has to deal with text that is no
    // number.
    NP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), NP));
    NP->setToolTip(QStringLiteral("Digite aqui o número do pedido que deseja consultar e tecle ENTER."));
    Command5 = control<QPushButton>(seller, QStringLiteral("Command5"), QStringLiteral("< Busca"));
    form->addRow(QStringLiteral("Nº DOC.:"), FormGrid::beside({NP, Command5}));
    A3 = box(seller, "A3", QStringLiteral("DATA:"));
    A1 = combo(seller, "A1", QStringLiteral("NOME VENDEDOR:"));
    A9 = box(seller, "A9", QStringLiteral("ENDEREÇO:"));
    A11 = box(seller, "A11", QStringLiteral("BAIRRO:"));
    A12 = box(seller, "A12", QStringLiteral("CIDADE:"));
    A13 = combo(seller, "A13", QStringLiteral("UF:"));
    form->breakColumn();
    A4 = box(seller, "A4", QStringLiteral("TELEFONE:"));
    A6 = box(seller, "A6", QStringLiteral("FAX:"));
    A24 = box(seller, "A24", QStringLiteral("CPF:"));
    A25 = box(seller, "A25", QStringLiteral("INSC. ESTADUAL / RG:"));
    // Made without a row of its own, since it shares one with its two buttons.
    A22 = newCombo(seller, "A22");
    SSCommand9 = control<QPushButton>(seller, QStringLiteral("SSCommand9"), QStringLiteral("< Altera"));
    Command2 = control<QPushButton>(seller, QStringLiteral("Command2"), QStringLiteral("..."));
    form->addRow(QStringLiteral("POSIÇÃO:"), FormGrid::beside({A22, SSCommand9, Command2}));
    Command4 = control<QPushButton>(seller, QStringLiteral("Command4"), QStringLiteral("Tela 2 >"));
    form->addRow(QString(), Command4);
    // Keeps the tab's outer grid while form points at the section, so that the clause boxes made
    // next land inside it.
    FormGrid *fields = form;
    fields->newBand();
    form = fields->addSection(QStringLiteral("CONDIÇÃO DA CONSIGNAÇÃO:"), 2);
    CC1 = box(seller, "CC1", QStringLiteral(" "));
    CC2 = box(seller, "CC2", QStringLiteral(" "));
    CC3 = box(seller, "CC3", QStringLiteral(" "));
    CC4 = box(seller, "CC4", QStringLiteral(" "));
    CC5 = box(seller, "CC5", QStringLiteral(" "));
    CC6 = box(seller, "CC6", QStringLiteral(" "));
    CC7 = box(seller, "CC7", QStringLiteral(" "));
    CC8 = box(seller, "CC8", QStringLiteral(" "));
    Command3 = control<QPushButton>(seller, QStringLiteral("Command3"), QStringLiteral("< Grava >"));
    form->addRow(QString(), Command3);
    SSTab1->addTab(seller, QStringLiteral("&Dados do Vendedor"));

    auto *products = new QWidget;
    form = new FormGrid(products, 3);
    P1 = moneyBox(products, "P1", QStringLiteral("QTDA.:"));
    P2 = combo(products, "P2", QStringLiteral("CÓDIGO:"));
    P3 = combo(products, "P3", QStringLiteral("DESCRIÇÃO DO PRODUTO:"));
    P4 = box(products, "P4", QStringLiteral("UNID.:"));
    P5 = box(products, "P5", QStringLiteral("ESTOQUE:"));
    P5->setReadOnly(true);
    P6 = moneyBox(products, "P6", QStringLiteral("VLR. VENDA:"));
    // These three carry figures the user does not see: IPI and C1 take theirs from the product and
    // pass them on to the line, and C2 receives the commission of the line just added.
    IPI = moneyBox(products, "IPI", {});
    C1 = moneyBox(products, "C1", {});
    C2 = moneyBox(products, "C2", {});
    for (MoneyEdit *hidden : {IPI, C1, C2}) hidden->hide();
    Grid1 = control<QTableWidget>(products, QStringLiteral("Grid1"), 0, 8);
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Qtda."), QStringLiteral("Código"), QStringLiteral("Descrição do Produto"),
                                      QStringLiteral("Unid."), QStringLiteral("Vlr.Unit."), QStringLiteral("Sub.Total"),
                                      QStringLiteral("Comissão"), QStringLiteral("IPI")});
    // Widths in pixels of the twips the layout was drawn in (15 twips a pixel).
    const int widths[] = {700, 1000, 3900, 500, 1200, 1200, 1000, 800};
    // The division drops the remainder: 700 twips give 46 pixels, 3900 give 260.
    for (int c = 0; c < 8; ++c) Grid1->setColumnWidth(c, widths[c] / 15);
    Grid1->setToolTip(QStringLiteral("Para eliminar um item, de um duplo clique sobre o mesmo."));
    // A double click takes a line off the grid. With the default triggers it would also open the
    // cell for typing.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    form->addWide(Grid1);
    TL = control<MoneyEdit>(products, QStringLiteral("TL"));
    // Shows the number of pieces, beside the products total in TL. It is written through setPieces
    // only.
    PC = newBox(products, "PC");
    form->addRow(QStringLiteral("TOTAL:"), FormGrid::beside({TL, new QLabel(QStringLiteral("TOTAL:")), PC}));
    SSTab1->addTab(products, QStringLiteral("&Produtos"));

    // The totals, headed "TOTAIS" and "(Use Tab)", beside the settlement date and notes.
    auto *extra = new QWidget;
    fields = new FormGrid(extra, 2);
    form = fields->addSection(QStringLiteral("TOTAIS"), 1);
    form->addRow(new QLabel(QStringLiteral("(Use Tab)")));
    A39 = moneyBox(extra, "A39", QStringLiteral("TOTAL PRODUTOS"));
    IP = moneyBox(extra, "IP", QStringLiteral("TOTAL IPI"));
    // A percentage box, the label "%" and the amount box it goes with.
    auto percentAndAmount = [&](MoneyEdit *&percent, const char *percentName, MoneyEdit *&value, const char *valueName) {
        percent = moneyBox(extra, percentName, {});
        auto *sign = new QLabel(QStringLiteral("%"));
        value = moneyBox(extra, valueName, {});
        return FormGrid::beside({percent, sign, value});
    };
    form->addRow(QStringLiteral("DESCONTO"), percentAndAmount(A41, "A41", A42, "A42"));
    form->addRow(QStringLiteral("ACRÉSCIMO"), percentAndAmount(A43, "A43", A44, "A44"));
    A45 = moneyBox(extra, "A45", QStringLiteral("TOTAL"));
    fields->breakColumn();
    form = fields;
    A19 = box(extra, "A19", QStringLiteral("DATA PARA ACERTO:"));
    A36 = box(extra, "A36", QStringLiteral("OBSERVAÇÕES:"));
    SSTab1->addTab(extra, QStringLiteral("Dados A&dicionais"));

    EntryBehaviour::apply(this);
    // The quantity, the unit price (multiplied before the line total is rounded)
    // and the percentages keep the decimals they are given.
    for (MoneyEdit *figure : {P1, P6, C1, IPI, A41, A43}) figure->keepDecimals();
    EntryBehaviour::keepEnter(A36);

    // Keyed by the widget that receives the focus. For the editable combo boxes that is the combo
    // box itself, as its inner line edit passes the focus on to it.
    m_hints = {
        {A1, QStringLiteral(" INICIE DIGITANDO O NOME OU RAZÃO SOCIAL DO CLIENTE E TECLE [ENTER],OU CLIQUE NO BOTÃO BUSCA .")},
        {A4, QStringLiteral(" DIGITE O TELEFONE DO CLIENTE E TECLE [ENTER].")},
        {A6, QStringLiteral(" DIGITE O FAX DO CLIENTE E TECLE [ENTER].")},
        {A9, QStringLiteral(" DIGITE O ENDEREÇO DO CLIENTE E TECLE [ENTER].")},
        {A11, QStringLiteral(" DIGITE O BAIRRO DO CLIENTE E TECLE [ENTER].")},
        {A12, QStringLiteral(" DIGITE A CIDADE DO CLIENTE E TECLE [ENTER].")},
        {A13, QStringLiteral(" DIGITE O ESTADO DO CLIENTE E TECLE [ENTER].")},
        {A24, QStringLiteral(" DIGITE O CPF DO CLIENTE E TECLE [ENTER].")},
        {A25, QStringLiteral(" DIGITE A INSCRIÇÃO ESTADUAL DO CLIENTE E TECLE [ENTER].")},
        {A22, QStringLiteral(" SELECIONE A POSIÇÃO DO PEDIDO E TECLE [ENTER].")},
        {NP, QStringLiteral(" TECLE [ENTER].")},
        {A19, QStringLiteral(" DIGITE O PRAZO DE ENTREGA DO PEDIDO E TECLE [ENTER].")},
        {A36, QStringLiteral(" DIGITE AS OBSERVAÇÕES DO PEDIDO E TECLE [TAB].")},
        {P1, QStringLiteral(" DIGITE A QUANTIDADE DO PRODUTO E TECLE [ENTER].")},
        {P2, QStringLiteral(" DIGITE O CÓDIGO DO PRODUTO E TECLE [ENTER].")},
        {P3, QStringLiteral(" SELECIONE O PRODUTO E TECLE [ENTER].")},
        {P4, QStringLiteral(" DIGITE A UNIDADE DO PRODUTO E TECLE [ENTER].")},
        {P6, QStringLiteral(" DIGITE O VALOR DE VENDA UNITÁRIO DO PRODUTO E TECLE [ENTER].")},
        {A41, QStringLiteral(" DIGITE A PORCENTAGEM DO DESCONTO DO PEDIDO E TECLE [ENTER].")},
        {A43, QStringLiteral(" DIGITE A PORCENTAGEM DE ACRÉSCIMO DO PEDIDO E TECLE [ENTER].")},
        {A45, QStringLiteral(" VALOR TOTAL DO PEDIDO, CLIQUE NO BOTÃO INCLUI.")},
    };
    // P1 and IP do work when entered, so they are watched for more than a hint; IP has none. P1 is
    // also a key of m_hints, but installing the same filter again only moves it, and each event
    // still reaches it once.
    for (QObject *field : {static_cast<QObject *>(P1), static_cast<QObject *>(IP)}) field->installEventFilter(this);
    for (auto it = m_hints.begin(); it != m_hints.end(); ++it) it.key()->installEventFilter(this);

    connect(Command16, &QPushButton::clicked, this, &CONSI::save);
    connect(Command8, &QPushButton::clicked, this, &CONSI::limpa);
    connect(Command23, &QPushButton::clicked, this, &CONSI::openSearch);
    connect(Command11, &QPushButton::clicked, this, &CONSI::remove);
    connect(Command1, &QPushButton::clicked, this, &CONSI::print);
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);
    connect(Command5, &QPushButton::clicked, this, &CONSI::reload);
    connect(SSCommand9, &QPushButton::clicked, this, &CONSI::changePosition);
    connect(Command2, &QPushButton::clicked, this, &CONSI::editPositions);
    connect(Command3, &QPushButton::clicked, this, &CONSI::saveClauses);
    connect(Command4, &QPushButton::clicked, this, [this] {
        SSTab1->setCurrentIndex(1);
        P1->setFocus();
    });
    // The shortcut takes Escape before QDialog does. Otherwise the key would close the dialog
    // without escapePressed looking for an unsaved document.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &CONSI::escapePressed);
    connect(A1->lineEdit(), &QLineEdit::editingFinished, this, &CONSI::sellerLeft);
    connect(A4, &QLineEdit::editingFinished, this, &CONSI::phoneLeft);
    connect(A24, &QLineEdit::editingFinished, this, &CONSI::cpfLeft);
    connect(A3, &QLineEdit::editingFinished, this, &CONSI::dateLeft);
    connect(P2->lineEdit(), &QLineEdit::editingFinished, this, &CONSI::codeLeft);
    connect(P3->lineEdit(), &QLineEdit::editingFinished, this, &CONSI::descriptionLeft);
    connect(P6, &QLineEdit::editingFinished, this, &CONSI::priceLeft);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &CONSI::lineDoubleClicked);
    // The box is captured by value, so each connection tells totalLeft which of the six was left.
    for (MoneyEdit *total : {IP, A41, A42, A43, A44, A45})
        connect(total, &QLineEdit::editingFinished, this, [this, total] { totalLeft(total); });

    Db &db = Db::main();
    refreshPositions();
    const QStringList clauses = Consignments::clauses(db);
    const QList<QLineEdit *> clauseBoxes{CC1, CC2, CC3, CC4, CC5, CC6, CC7, CC8};
    // value(n) gives an empty text past the end of the list, so fewer than eight stored clauses
    // leave the last boxes blank.
    for (int n = 0; n < clauseBoxes.size(); ++n) clauseBoxes[n]->setText(clauses.value(n));
    for (const Employees::Listed &employee : Employees::list(db, false)) A1->addItem(employee.name);
    // Prices in dollars are converted at the rate DR shows.
    m_dollarRate = DollarRate::shown(db);
    // Without a rate DR stays empty, and descriptionLeft prices bundles at zero.
    if (m_dollarRate) DR->setText(Values::formatMoney(*m_dollarRate));
    // The product registry is never loaded whole: the boxes offer what begins with the typed text.
    TypeAhead::attach(P2, TypeAhead::column(Products::table, QStringLiteral("CODIGO")));
    TypeAhead::attach(P3, TypeAhead::column(Products::table, QStringLiteral("E5")));
    // A code or barcode is taken as typed: completing it could pick another product.
    EntryBehaviour::typedAsIs(P2);
    limpa();
}

// Shows the hint of the box that gains the focus and does the work of entering P1 or IP. The event
// is passed on in every case, so the box still handles its own focus.
bool CONSI::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // A box without a hint leaves the previous one in BARRA.
        if (const auto hint = m_hints.constFind(watched); hint != m_hints.constEnd()) BARRA->setText(*hint);
        if (watched == P1) {
            // Entering the quantity starts a new line, so the commission figures of the last
            // product are dropped. C1 is filled again by a product look-up, which therefore has to
            // come after the quantity.
            C1->setBlank();
            C2->setBlank();
        } else if (watched == IP) {
            ipiEntered();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Starts a new consignment. limpa1 blanks the boxes, then the amounts are set to zero, which shown
// passes on as a value where a blank would be a null. With m_held empty, no stored document counts
// as being on the screen.
void CONSI::limpa()
{
    limpa1();
    for (MoneyEdit *e : {IP, A39, A41, A42, A43, A44, A45, P6}) e->setValue(Money());
    m_held.clear();
    NP->setText(OrderDocuments::proposeNumber(Db::main(), OrderDocuments::consignments()));
    // A1 is on the first tab, which limpa1 has already brought to the front.
    A1->setFocus();
}

// The answer rests on the grid, the number in NP and m_held, which is empty after limpa and holds
// a number after a save or a successful reload.
bool CONSI::holdsUnsavedDocument() const
{
    return DocumentScreens::holdsUnsaved(Grid1, OrderDocuments::consignments(), NP->text(), m_held);
}

void CONSI::escapePressed()
{
    DocumentScreens::quitAsking(holdsUnsavedDocument());
}

// Clears the screen for limpa and for reload. NP is left alone because reload writes it before
// this call and reads it afterwards. The position in A22 and the clauses are kept too.
void CONSI::limpa1()
{
    for (QLineEdit *e : {A19, A36, A4, A6, A9, A11, A12, A24, A25, P4, P5}) e->clear();
    for (MoneyEdit *e : {P1, A39, A41, A42, A43, A44, A45, P6}) e->setBlank();
    for (QComboBox *c : {A13, A1, P2, P3}) c->setEditText({});
    A3->setText(today());
    // Zero and not blank: priceLeft adds each new line's total to this box.
    TL->setValue(Money());
    setPieces(0);
    SSTab1->setCurrentIndex(0);
    Grid1->setRowCount(0);
}

// Reads the lines back from the grid's cells on each call, so a change to the grid shows in the
// next total or save without a second list to keep in step.
QList<DocumentLine> CONSI::gridLines() const
{
    return LineGrid::lines(Grid1);
}

QStringList CONSI::clauseLines() const
{
    QStringList lines;
    for (const QLineEdit *box : {CC1, CC2, CC3, CC4, CC5, CC6, CC7, CC8}) lines.append(box->text());
    return lines;
}

// Gathers the screen into the document that save stores. Fields go under the object names of their
// boxes, and reload looks them up by the same names, so renaming a control also changes where its
// value is kept.
Document CONSI::shown() const
{
    Document doc;
    doc.number = NP->text().trimmed();
    for (const QLineEdit *box : {A4, A6, A9, A11, A12, A24, A25, A19, A36}) doc.setField(box->objectName(), box->text());
    // The date is kept valid when A3 is left.
    doc.setField(QStringLiteral("A3"), Values::parseDate(A3->text()).value_or(QDate()));
    for (const MoneyEdit *box : {A39, A41, A42, A43, A44, A45, IP}) {
        // A blank box becomes a null and not a zero. A rate is stored as a plain number and the
        // rest as Money: 10 in A41 stays the number 10, while 10,00 in A42 becomes an amount.
        if (box->isBlank()) doc.setField(box->objectName(), QVariant());
        else if (holdsRate(box)) doc.setField(box->objectName(), box->number());
        else doc.setField(box->objectName(), QVariant::fromValue(box->value()));
    }
    for (const QComboBox *c : {A1, A13, A22}) doc.setField(c->objectName(), c->currentText());
    doc.lines = gridLines();
    return doc;
}

// The same screen as shown, but as text: amounts are taken as laid out in their boxes and lines as
// the grid displays them. IP is not among these boxes.
Consignments::Shown CONSI::printed() const
{
    Consignments::Shown p;
    p.number = NP->text().trimmed();
    for (const QLineEdit *box : {A4, A6, A9, A11, A12, A24, A25, A19, A36}) p.boxes.insert(box->objectName(), box->text());
    // The date is kept valid when A3 is left.
    p.boxes.insert(QStringLiteral("A3"), Values::dateText(Values::parseDate(A3->text()).value_or(QDate())));
    for (const MoneyEdit *box : {A39, A41, A42, A43, A44, A45}) p.boxes.insert(box->objectName(), box->laidOut());
    for (const QComboBox *c : {A1, A13, A22}) p.boxes.insert(c->objectName(), c->currentText());
    p.lines = LineGrid::shown(Grid1);
    return p;
}

// Changes the count and its display together. save stores m_pieces and never reads PC, so setting
// either one alone would let the screen and the stored count drift apart.
void CONSI::setPieces(double pieces)
{
    m_pieces = pieces;
    PC->setText(Values::numberText(pieces));
}

void CONSI::sellerLeft()
{
    EmployeeRow employee;
    // A name that is not registered is accepted, and the other boxes keep what was typed.
    if (!Employees::findByName(Db::main(), A1->currentText(), employee)) return;
    // The employee's columns are read by position, and their order is not that of the boxes: 14 is
    // the registration or RG, 15 the CPF, 16 to 19 the address down to the state, 20 the telephone
    // and 21 the fax.
    A4->setText(employee[20]);
    A6->setText(employee[21]);
    A25->setText(employee[14]);
    A24->setText(employee[15]);
    A9->setText(employee[16]);
    A11->setText(employee[17]);
    A12->setText(employee[18]);
    A13->setEditText(employee[19]);
}

// Fills the seller boxes from the first customer whose column holds the value. Customer fields
// carry the same names as the boxes here, which is why the object name serves as the key. Without
// a match nothing changes.
void CONSI::fillFromCustomer(const QString &column, const QString &value)
{
    const auto customer = CustomerRecord::firstWhere(Db::main(), column, value);
    if (!customer) return;
    A1->setEditText(customer->value(QStringLiteral("A1")));
    A13->setEditText(customer->value(QStringLiteral("A13")));
    for (QLineEdit *box : {A4, A6, A9, A11, A12, A24, A25}) box->setText(customer->value(box->objectName()));
    // A match by telephone has filled the rest of the form, so the focus jumps to the position.
    // After a match by CPF it goes on as usual.
    if (column == QLatin1String("A4")) A22->setFocus();
}

void CONSI::phoneLeft()
{
    // An empty box starts no search, so passing through it cannot bring in a customer who merely
    // has no telephone.
    if (!A4->text().isEmpty()) fillFromCustomer(QStringLiteral("A4"), A4->text());
}

void CONSI::cpfLeft()
{
    if (!A24->text().isEmpty()) fillFromCustomer(QStringLiteral("A24"), A24->text());
}

// Replaces a text that is no date with today's date. shown and printed count on this when they
// parse A3.
void CONSI::dateLeft()
{
    if (!Values::parseDate(A3->text())) A3->setText(today());
}

// Copies a product into the entry boxes for codeLeft and descriptionLeft. priceTable counts from
// 1, like the captions in Combo3. The price comes last and may be missing: the other boxes are
// filled by then, and P6 changes only when there is a price.
void CONSI::fillFromProduct(const ProductRow &product, int priceTable)
{
    IPI->setText(product.value(QStringLiteral("E15")));
    C1->setText(product.value(QStringLiteral("E17")));
    P2->setEditText(product.code());
    P3->setEditText(product.description());
    P4->setText(product.unit());
    P5->setText(product.value(QStringLiteral("E30")));
    // Dollar prices are converted at the rate the screen shows in DR, as bundles are;
    // a price beyond what the box holds is told and the box keeps what it had.
    std::optional<Money> price;
    attempt([&] { price = Products::salePrice(Db::main(), product, priceTable, Products::DollarRateAs::Shown); });
    if (price) P6->setValue(*price);
}

// Looks the typed text up as a code first and as a barcode second, so a text that is both is taken
// as a code. An unknown one stays in the box: the line can be typed by hand, and priceLeft offers
// to register the product.
void CONSI::codeLeft()
{
    // Cleared before the search, so a product typed by hand does not take over the IPI of the one
    // before.
    IPI->setBlank();
    const QString typed = P2->currentText();
    if (typed.isEmpty()) return;
    Db &db = Db::main();
    auto product = Products::byCode(db, typed);
    if (!product) product = Products::byBarcode(db, typed);
    if (!product) return;
    // The list counts from 0 and the tables from 1: "TABELA 1" has index 0 and gives table 1.
    fillFromProduct(*product, Combo3->currentIndex() + 1);
    P6->setFocus();
}

void CONSI::descriptionLeft()
{
    const QString typed = P3->currentText();
    // A filled code wins over the description. Returning before IPI is cleared keeps the rate that
    // codeLeft brought with that code.
    if (typed.isEmpty() || !P2->currentText().isEmpty()) return;
    IPI->setBlank();
    Db &db = Db::main();
    // The description look-up always prices from table 1.
    if (const auto product = Products::byDescription(db, typed)) fillFromProduct(*product, 1);
    // Looked up even when a product was found, so a bundle of the same name replaces that
    // product's code, unit and price. The code "KIT" set here is what priceLeft later recognises a
    // bundle by.
    if (const auto bundle = Bundles::load(db, typed)) {
        P2->setEditText(QStringLiteral("KIT"));
        P4->setText(QStringLiteral("CONJ"));
        // The value is multiplied by the rate read when the window opened: 100 at a rate of 5,50
        // gives 550,00.
        attempt([&] { P6->setValue(bundle->value * m_dollarRate.value_or(0), MoneyLayout::Grouped); });
    }
}

// Leaving the price is what adds the line. The new lines and the new total are worked out before
// anything on the screen changes, so a refusal leaves the grid, the totals and the entry boxes as
// they were.
void CONSI::priceLeft()
{
    // A blank price counts as zero, but a blank quantity adds nothing and sends the user back to
    // P1.
    if (P6->isBlank()) P6->setValue(Money());
    if (P1->isBlank()) {
        P1->setFocus();
        return;
    }
    Db &db = Db::main();
    // Copied before the boxes are cleared; the question about an unknown product still uses these
    // values.
    const Consignments::LineEntry entry{P1->number(), P2->currentText(), P3->currentText(), P4->text(), P6->value(),
                                        C1->number(), IPI->number()};
    // A line or a products total beyond what the boxes hold is refused with its message.
    QList<DocumentLine> lines;
    Money total;
    if (!attempt([&] {
            lines = Consignments::linesFor(db, entry);
            // Only the first line counts towards the total, also when a bundle brings its parts
            // along as further lines. With 100,00 in TL and a first line of 50,00 the total
            // becomes 150,00.
            if (!lines.isEmpty()) total = OrderEntry::withinBound(TL->value().plusShown(lines.first().total));
        }))
        return;
    if (lines.isEmpty()) return;
    const bool bundle = entry.code == QLatin1String("KIT");
    LineGrid::append(Grid1, lines, LineGrid::Amounts::Entered, bundle, P1->asTyped());
    C2->setValue(lines.first().commission, MoneyLayout::Plain);
    // A piece is a whole unit: "2,5" adds 2 (a bundle counts its sets, its parts none).
    setPieces(m_pieces + Consignments::piecesOf(entry.quantity));
    // A new line restarts the totals from the products: discount, surcharge and
    // IPI apply again as the user passes through their boxes.
    for (MoneyEdit *box : {TL, A39, A45}) TotalsBoxes::show(box, total);
    // Asked after the line is in the grid, so answering No keeps the line and only leaves the
    // product unregistered. A bundle is never offered, as "KIT" is no product code.
    if (!bundle && !Products::exists(db, entry.code)
        && Dialogs::yes(QStringLiteral("Produto não encontrado no estoque, deseja incluir o mesmo no cadastro?")))
        Products::quickInsert(db, {entry.code, entry.description, entry.unit, entry.price, {}});
    P2->setEditText({});
    P3->setEditText({});
    P4->clear();
    P6->setBlank();
    P5->setText(QStringLiteral("0"));
    // Blanked before the focus moves. Should P6 report the end of editing again as it loses the
    // focus, the blank quantity stops the same line from being added twice.
    P1->setBlank();
    P1->setFocus();
}

// Moves a line back into the entry boxes and takes it off the grid, to be corrected and entered
// again or simply dropped.
void CONSI::lineDoubleClicked(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    // Once the number has a stored header its lines are fixed. The user has to delete the document
    // first, which leaves the lines on the screen.
    if (OrderDocuments::headerExists(Db::main(), OrderDocuments::consignments(), NP->text().trimmed()))
        return Dialogs::warn(QStringLiteral(
            "Consignação já foi registrada, para poder alterar os produtos da mesma, clique antes em [Apagar]."));
    const DocumentLine line = LineGrid::line(Grid1, row);
    // Taken from the cell and not from the parsed line, so the quantity returns as it was
    // displayed.
    P1->setText(Grids::cell(Grid1, row, 0));
    P2->setEditText(line.code);
    P3->setEditText(line.description);
    P4->setText(line.unit);
    P6->setValue(line.price);
    setPieces(m_pieces - Consignments::piecesOf(line.quantity));
    // Each box loses the line's total from its own amount: with 150,00 in TL, removing a line of
    // 50,00 leaves 100,00. This has to use the line read above, since the row is gone afterwards.
    for (MoneyEdit *box : {TL, A39, A45}) TotalsBoxes::show(box, box->value().plusShown(-line.total));
    Grid1->removeRow(row);
    if (Grid1->rowCount() > 0) P1->setFocus();
}

// Works the IPI out from the grid each time the box is entered, replacing an amount typed there
// earlier. What the user then changes is what totalLeft uses on leaving.
void CONSI::ipiEntered()
{
    // The box selects its whole amount as it takes the focus.
    attempt([this] { TotalsBoxes::show(IP, DocumentTotals::ipi(gridLines())); });
}

// Recalculates as the user moves from IPI to discount to surcharge. Each of these steps rewrites
// A45, and the surcharge builds on the discount in A42, so the order matters. Leaving A42, A44 or
// A45 only turns a blank into zero.
void CONSI::totalLeft(MoneyEdit *box)
{
    if (box->isBlank()) box->setValue(Money());
    const Money products = A39->value();
    // A total beyond what a box holds is told, and the boxes keep what they had.
    attempt([&] {
        if (box == IP) {
            // Takes neither the discount nor the surcharge from their boxes. The focus goes on to
            // A41, where the discount is applied again.
            TotalsBoxes::show(A45, DocumentTotals::total(products, Money(), IP->value()));
            A41->setFocus();
        } else if (box == A41) {
            // Uses the products, the percentage and the IPI but not A44, so a surcharge already
            // shown enters the total again only when A43 is left.
            const auto discounted = DocumentTotals::discount(products, A41->number(), IP->value());
            TotalsBoxes::show(A42, discounted.discount);
            TotalsBoxes::show(A45, discounted.total);
        } else if (box == A43) {
            // There may be no result, and then A44 and A45 stay as they are.
            if (const auto surcharged = DocumentTotals::surcharge(products, A43->number(), A42->value(), IP->value())) {
                TotalsBoxes::show(A44, surcharged->surcharge);
                TotalsBoxes::show(A45, surcharged->total);
            }
        }
    });
}

// Checks the document, stores it and takes over the number it was stored under. A refusal or a
// failure stops before m_held and NP change.
void CONSI::save()
{
    Db &db = Db::main();
    Document doc = shown();
    // Tells why a document is refused and returns true if it was. It serves both the check made
    // beforehand and the outcome of the save itself, which can refuse as well.
    const auto refused = [this](Consignments::SaveCheck outcome) {
        switch (outcome) {
        case Consignments::SaveCheck::NoName:
            Dialogs::warn(QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
            A1->setFocus();
            return true;
        case Consignments::SaveCheck::AlreadySaved:
            Dialogs::warn(QStringLiteral("Este documento já foi incluido."));
            return true;
        case Consignments::SaveCheck::Ok:
            return false;
        }
        return false;
    };
    if (refused(Consignments::check(db, doc, m_held))) return;
    // Kept to compare with the number returned, which may differ from the one on the screen; the
    // user is told if it does.
    const QString shownNumber = doc.number;
    Consignments::Saved saved;
    if (!attempt([&] { saved = Consignments::save(db, doc, m_pieces, m_held); })) return;
    if (refused(saved.outcome)) return;
    m_held = saved.number;
    NP->setText(saved.number);
    ProposedNumber::tellIfChanged(shownNumber, saved.number);
    // Only the display changes here: the document went to storage with these blanks as nulls.
    for (MoneyEdit *box : {A41, A42, A43, A44})
        if (box->isBlank()) box->setValue(Money());
    Dialogs::info(QStringLiteral("Inclusão realizada com sucesso."));
}

// Loads the document whose number is in NP. The screen is cleared before the read, so an unknown
// number, or a document without lines, leaves an empty form with that number in place.
void CONSI::reload()
{
    bool ok = false;
    const qulonglong typed = NP->text().trimmed().toULongLong(&ok);
    // The typed number is padded with zeros to the stored width, so 57 and 0057 find the same
    // document. An empty text, or one too large for the conversion, becomes number 0.
    NP->setText(QString::number(ok ? typed : 0).rightJustified(OrderDocuments::NumberWidth, QLatin1Char('0')));
    limpa1();
    const auto stored = OrderDocuments::read(Db::main(), OrderDocuments::consignments(), NP->text());
    if (!stored || stored->lines.isEmpty()) return;
    m_held = NP->text();
    // The two percentages are set as text, like the plain boxes, and the amounts follow
    // separately. The casts give the list a single element type.
    for (QLineEdit *box : {A3, A4, A6, A9, A11, A12, A24, A25, A19, A36, static_cast<QLineEdit *>(A41),
                           static_cast<QLineEdit *>(A43)})
        box->setText(stored->field(box->objectName()));
    // The totals are held as they show.
    for (MoneyEdit *box : {A39, A42, A44, A45, IP}) TotalsBoxes::showStored(box, *stored);
    for (QComboBox *c : {A1, A13, A22}) c->setEditText(stored->field(c->objectName()));
    // A stored consignment shows its prices, totals and commissions "###,###.00".
    LineGrid::append(Grid1, stored->lines, LineGrid::Amounts::Stored);
    // Neither the pieces nor TL is among the fields read back. Both are worked out from the lines,
    // and TL reads them from the grid, so the append has to come first.
    setPieces(Consignments::pieces(stored->lines));
    TotalsBoxes::show(TL, Consignments::productsTotal(gridLines()));
}

// Writes the position alone for the number in NP. A full save would not do, as it refuses a
// document that is already stored.
void CONSI::changePosition()
{
    DocumentScreens::storePosition(OrderDocuments::consignments(), NP->text(), A22->currentText());
}

// Deletes the stored document with the number in NP, after a question. The screen is not cleared,
// so the lines stay at hand to be corrected and saved again.
void CONSI::remove()
{
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este documento?"))) return;
    bool removed = false;
    if (!attempt([&] { removed = Consignments::remove(Db::main(), NP->text().trimmed()); })) return;
    // A false result means the deletion ran but found no such document; a failure has already
    // ended the method above.
    if (!removed) return Dialogs::warn(notFound);
    Dialogs::info(QStringLiteral("Exclusão realizada com sucesso."));
}

// Clearing the list also clears the text, and adding items selects the first one, so the shown
// position is saved before and put back after.
void CONSI::refreshPositions()
{
    const QString shownPosition = A22->currentText();
    A22->clear();
    A22->addItems(PickList::options(Db::main(), Consignments::positions));
    A22->setEditText(shownPosition);
}

// One dialog both adds and removes: an answer already in the list is removed after a Yes, any
// other is added. It opens with the current position, so pressing OK at once on a listed one asks
// to remove it. Cancelling or an empty answer does nothing.
void CONSI::editPositions()
{
    const QString title = QStringLiteral("Cadastro");
    const auto answer = Dialogs::input(QStringLiteral("Digite a nova opção e clique no botão OK "), title, A22->currentText());
    if (!answer || answer->isEmpty()) return;
    Db &db = Db::main();
    // The list is matched exactly: an answer that differs in capitals is a new option,
    // so a reflex Yes never removes another spelling.
    if (Consignments::positionListed(db, *answer)) {
        if (!Dialogs::yes(QStringLiteral("Confirma exclusão: ") + *answer + QStringLiteral("?"), title)) return;
        if (!attempt([&] { Consignments::removePosition(db, *answer); })) return;
        Dialogs::info(QStringLiteral("Operação realizada com sucesso."), title);
    } else if (!attempt([&] { Consignments::addPosition(db, *answer); })) {
        return;
    }
    refreshPositions();
}

// The clauses are saved on their own and not with a document. They go in the order CC1 to CC8, and
// the constructor hands them back to the boxes by that position.
void CONSI::saveClauses()
{
    if (!attempt([this] { Consignments::saveClauses(Db::main(), clauseLines()); })) return;
    Dialogs::info(QStringLiteral("Cláusulas gravadas."));
}

void CONSI::openSearch()
{
    pesconsi search(this);
    Modal::exec(search);
}

// Copies the date and four amounts to the print dialog before it opens. The amounts go as optional
// values, so a blank box can be told from a zero.
void CONSI::print()
{
    IMPEPEDc dialog(this);
    dialog.A3->setText(A3->text());
    dialog.A45->setValue(A45->optionalValue());
    dialog.A42->setValue(A42->optionalValue());
    dialog.A39->setValue(A39->optionalValue());
    dialog.A44->setValue(A44->optionalValue());
    Modal::exec(dialog);
}
