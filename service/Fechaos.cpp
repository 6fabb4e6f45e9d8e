/*
 * Runs the closing form of a service order: header, service with parts and labour, conditions,
 * search and equipment history. Boxes and combos are registered by name, so clearing, loading and
 * reading the form walk names instead of single members. m_lines holds the parts, labour and
 * totals; edits to it pass through changeLines, which reads the widgets, applies the change and
 * redraws. Loading clears the form and then shows the stored data. Saving runs the other way: read
 * the form, check it, ask the questions, then write.
 */
#include "service/Fechaos.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/Hourglass.h"
#include "core/ListEditor.h"
#include "core/CompanyRecord.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/ResultGrid.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "core/ShopSettings.h"
#include "core/Texts.h"
#include "core/TypeAhead.h"
#include "data/Db.h"
#include "data/Products.h"
#include "data/Values.h"
#include "products/StockDocuments.h"
#include "ledgers/LedgerWidgets.h"
#include "ledgers/FINA.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "service/ServiceLists.h"
#include "service/ServiceOrderOutputs.h"
#include "service/ServiceOrderSearch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Builds an empty, read-only table that selects whole rows. The handlers treat a grid row as an
// index into the matching list of m_lines, so the user must not be able to edit cells in place.
QTableWidget *grid(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *g = control<QTableWidget>(parent, name, 0, int(headers.size()));
    g->setHorizontalHeaderLabels(headers);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// The row must already exist, which is why showLines sets the row count first. The table takes
// ownership of each new item and deletes the one it replaces.
void setRow(QTableWidget *g, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c) g->setItem(row, c, new QTableWidgetItem(cells[c]));
}

} // namespace

template <typename Change> void Fechaos::changeLines(Change &&change)
{
    // Totals typed into the boxes are known only to the widgets until now. Without this step the
    // change would work on old amounts and showLines would then overwrite what the user typed.
    m_lines = shownLines();
    // The copy is taken after the typed values are in, so a failed change undoes only itself. The
    // grids and totals are redrawn in both cases.
    const ClosingLines before = m_lines;
    if (!attempt(change)) m_lines = before;
    showLines();
}

// Builds the pages first, then fills lists and start values, and connects the field handlers last.
// In that order the start values set here do not run handlers that expect a finished form.
Fechaos::Fechaos(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Fechamento de Ordem de Serviço"));
    auto *layout = new QVBoxLayout(this);
    auto *strip = new QHBoxLayout;
    Command18 = control<QPushButton>(this, QStringLiteral("Command18"), QStringLiteral("Grava"));
    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("Novo"));
    Command15 = control<QPushButton>(this, QStringLiteral("Command15"), QStringLiteral("Apaga"));
    Command14 = control<QPushButton>(this, QStringLiteral("Command14"), QStringLiteral("Impressão"));
    Command32 = control<QPushButton>(this, QStringLiteral("Command32"), QStringLiteral("Financeiro"));
    Command13 = control<QPushButton>(this, QStringLiteral("Command13"), QStringLiteral("Volta"));
    for (auto *b : {Command18, Command16, Command15, Command14, Command32, Command13}) strip->addWidget(b);
    DR = control<QLabel>(this, QStringLiteral("DR"));
    NOME = control<QLabel>(this, QStringLiteral("NOME"));
    strip->addWidget(DR);
    strip->addWidget(NOME);
    layout->addLayout(strip);
    // The print menu is not available yet.
    Command14->setEnabled(Screens::isRegistered(QStringLiteral("IMPEOSF")));

    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1, 1);
    // The helpers below capture this pointer by reference. page() and the later addSection calls
    // move it, so a field added by them lands in the page or section opened last; the order of the
    // calls is the layout.
    FormGrid *form = nullptr;
    auto page = [&](const QString &title) {
        auto *w = new QWidget;
        SSTab1->addTab(w, title);
        form = new FormGrid(w);
        return w;
    };
    // A single-line field (a money box among them), found later by its name.
    auto kept = [this](auto *b) {
        // Money boxes go into the same map as plain ones, since MoneyEdit is a QLineEdit. readForm
        // tells them apart again by a cast.
        m_boxes.insert(b->objectName(), b);
        return b;
    };
    auto newBox = [&](const QString &name) { return kept(control<QLineEdit>(this, name)); };
    auto newMoney = [&](const QString &name) { return kept(control<MoneyEdit>(this, name)); };
    auto newCombo = [this](const QString &name) {
        auto *c = control<QComboBox>(this, name);
        // Editable matters beyond typing: setCurrentText can then show a stored value that is not
        // in the list, and lineEdit(), which the connections below use, exists only for an
        // editable combo.
        c->setEditable(true);
        m_combos.insert(name, c);
        return c;
    };
    auto placed = [&](const QString &label, auto *field) {
        form->addRow(label, field);
        return field;
    };
    auto addBox = [&](const QString &name, const QString &label) { return placed(label, newBox(name)); };
    auto addMoney = [&](const QString &name, const QString &label) { return placed(label, newMoney(name)); };
    auto addCombo = [&](const QString &name, const QString &label) { return placed(label, newCombo(name)); };
    // Several lines of text, a few lines high: the form keeps to the screen.
    auto text = [](QWidget *parent, const QString &name, int lines) {
        auto *t = control<QPlainTextEdit>(parent, name);
        // Line spacing times lines, plus both frame edges and 8 pixels of room. With a spacing of
        // 16 and a frame of 1, five lines give 80 + 2 + 8 = 90.
        t->setFixedHeight(t->fontMetrics().lineSpacing() * lines + 2 * t->frameWidth() + 8);
        return t;
    };

    // 01- the order header, in two columns: three would not leave its names and
    // addresses the width of a whole name.
    QWidget *page0 = page(QStringLiteral("01- Ordem de Serviço"));
    form->setColumns(2);
    // Made with newBox, not addBox, because it shares its row with the two buttons; addBox would
    // give it a row of its own.
    QLineEdit *number = newBox(QStringLiteral("CODIGO"));
    Command4 = control<QPushButton>(page0, QStringLiteral("Command4"), QStringLiteral("< Busca"));
    Command2 = control<QPushButton>(page0, QStringLiteral("Command2"), QStringLiteral("..."));
    Command2->setToolTip(QStringLiteral("Pesquisa"));
    form->addRow(QStringLiteral("NÚMERO DA ORD. DE SERVIÇO:"), FormGrid::beside({number, Command4, Command2}));
    addCombo(QStringLiteral("O11"), QStringLiteral("TIPO DE ATENDIMENTO:"));
    addBox(QStringLiteral("TEXT1"), QStringLiteral("POSIÇÃO DA ORD. SERVIÇO:"))->setReadOnly(true);
    addCombo(QStringLiteral("O10"), QStringLiteral("ATENDIDO POR:"));
    // With this mask an empty box reads as "//", not as an empty string. Code that asks whether
    // the date was left out must therefore use Values::isBlankDate, as unreadableDate does.
    addBox(QStringLiteral("O2"), QStringLiteral("DATA ABERTURA:"))->setInputMask(QStringLiteral("99/99/9999"));
    const QList<QPair<const char *, const char *>> header{
        {"O1", "NOME / RAZÃO SOCIAL:"}, {"O17", "APELIDO / NOME FANTASIA"}, {"O6", "ENDEREÇO:"}, {"O18", "COMPLEMENTO:"},
        {"O7", "BAIRRO:"}, {"O19", "CIDADE:"}};
    for (const auto &[name, label] : header) addBox(QLatin1String(name), QString::fromUtf8(label));
    addCombo(QStringLiteral("O20"), QStringLiteral("UF:"));
    const QList<QPair<const char *, const char *>> header2{
        {"O4", "TELEFONE:"}, {"O5", "CELULAR:"}, {"O3", "CONTATO:"}, {"O8", "ENDEREÇO P/ ATENDIMENTO:"}, {"O9", "BAIRRO:"},
        {"O15", "NÚMERO DE SÉRIE:"}, {"O13", "EQUIPAMENTO:"}, {"O14", "MARCA:"}, {"Text3", "MODELO:"},
        {"O22", "ACESSÓRIOS E/OU OBSERVAÇÕES:"}, {"D1", "DATA COMPRA:"}, {"D2", "NR. NOTA FISCAL:"}};
    for (const auto &[name, label] : header2) addBox(QLatin1String(name), QString::fromUtf8(label));
    box(QStringLiteral("D1"))->setInputMask(QStringLiteral("99/99/9999"));
    O16 = text(page0, QStringLiteral("O16"), 5);
    form->addRow(QStringLiteral("PROBLEMA RECLAMADO:"), O16);
    // Never shown: it only carries the company's F8 text from the load of the form to saveClicked,
    // which passes it on when deciding whether to ask about stock.
    XX5 = control<QLabel>(page0, QStringLiteral("XX5"));
    XX5->hide();

    // 02- service, parts and labour: the service above, the parts at the left, the
    // labour and the totals at the right.
    QWidget *page1 = page(QStringLiteral("02- Serviço e Peças"));
    form->setColumns(2);
    T1 = addMoney(QStringLiteral("T1"), QStringLiteral("VLR. ORÇAMENTO:"));
    addBox(QStringLiteral("T2"), QStringLiteral("PRAZO DE ENTREGA:"));
    addCombo(QStringLiteral("T3"), QStringLiteral("EXECUTADO POR:"));
    QComboBox *position = newCombo(QStringLiteral("T4"));
    Image3 = control<QPushButton>(page1, QStringLiteral("Image3"), QStringLiteral("..."));
    form->addRow(QStringLiteral("NOVA POSIÇÃO DA ORD. SERVIÇO:"), FormGrid::beside({position, Image3}));
    form->breakColumn();
    T5 = text(page1, QStringLiteral("T5"), 4);
    form->addRow(QStringLiteral("SERVIÇO:"), T5);
    form->newBand();
    // The page's own grid is kept here because form is about to point at its sections. The later
    // sections are opened from this one, not from each other.
    FormGrid *sections = form;
    form = sections->addSection(QString(), 2);
    T6 = addMoney(QStringLiteral("T6"), QStringLiteral("QUANT.:"));
    T6->keepDecimals();  // a quantity
    addCombo(QStringLiteral("T7"), QStringLiteral("CÓDIGO:"));
    QComboBox *description = newCombo(QStringLiteral("T8"));
    Command19 = control<QPushButton>(page1, QStringLiteral("Command19"), QStringLiteral("..."));
    Command19->setToolTip(QStringLiteral("Busca registro pelo campo ao lado."));
    form->addRow(QStringLiteral("DESCRIÇÃO DO PRODUTO:"), FormGrid::beside({description, Command19}));
    T11 = addMoney(QStringLiteral("T11"), QStringLiteral("VLR.UNITÁRIO:"));
    T11->keepDecimals();  // a unit price, multiplied before the line total is rounded
    addBox(QStringLiteral("SERI"), QStringLiteral("SERIAL:"));
    addBox(QStringLiteral("T10"), QStringLiteral("ESTOQUE:"))->setReadOnly(true);
    Command7 = control<QPushButton>(page1, QStringLiteral("Command7"), QStringLiteral("< Lança"));
    form->addRow(QString(), Command7);
    Grid1 = grid(page1, QStringLiteral("Grid1"), {QStringLiteral("QUANT"), QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO DO PRODUTO"),
                                                  QStringLiteral("UNID"), QStringLiteral("VLR.UNIT."), QStringLiteral("SUB.TOTAL"), QStringLiteral("SERIAL")});
    form->addWide(Grid1);
    addBox(QStringLiteral("T9"), QStringLiteral("UNID.:"));
    sections->breakColumn();
    form = sections->addSection(QString(), 1);
    // The long caption stands above its list.
    auto *serviceCaption = new QLabel(QStringLiteral("DESCRIÇÃO DO SERVIÇO (CONTROLE INTERNO NÃO IMPRIME):"));
    form->addRow(serviceCaption);
    QComboBox *service = newCombo(QStringLiteral("SS1"));
    serviceCaption->setBuddy(service);
    form->addRow(service);
    SS2 = newMoney(QStringLiteral("SS2"));
    SS2->keepDecimals();  // a price per hour, multiplied before the line amount is rounded
    QLineEdit *hours = newBox(QStringLiteral("SS3"));
    // Two characters limit one labour line to 99 hours.
    hours->setMaxLength(2);
    Command5 = control<QPushButton>(page1, QStringLiteral("Command5"), QStringLiteral("< LANÇA"));
    auto *hoursCaption = new QLabel(QStringLiteral("HORAS:"));
    hoursCaption->setBuddy(hours);
    form->addRow(QStringLiteral("VALOR:"), FormGrid::beside({SS2, hoursCaption, hours, Command5}));
    Grid2 = grid(page1, QStringLiteral("Grid2"), {QStringLiteral("DESCRIÇÃO DO SERVIÇO"), QStringLiteral("VALOR"), QStringLiteral("HORAS")});
    form->addWide(Grid2);
    Command6 = control<QPushButton>(page1, QStringLiteral("Command6"), QStringLiteral("MOSTRA SERVIÇOS NA IMPRESSÃO"));
    form->addRow(QString(), Command6);
    form = sections->addSection(QString(), 1);
    T12 = addMoney(QStringLiteral("T12"), QStringLiteral("PEÇAS..............."));
    T13 = addMoney(QStringLiteral("T13"), QStringLiteral("MÃO DE OBRA...."));
    addBox(QStringLiteral("desconto"), QStringLiteral("DESCONTO OU ACRESCIMO:"));
    Option1 = control<QRadioButton>(page1, QStringLiteral("Option1"), QStringLiteral("+"));
    Option2 = control<QRadioButton>(page1, QStringLiteral("Option2"), QStringLiteral("-"));
    // Set before the toggled signals are connected, so the form starts on minus without running
    // signChosen.
    Option2->setChecked(true);
    T14 = newMoney(QStringLiteral("T14"));
    form->addRow(QString(), FormGrid::beside({Option1, Option2, T14}));
    T15 = addMoney(QStringLiteral("T15"), QStringLiteral("TOTAL DA O.S....."));

    // 03- conditions.
    page(QStringLiteral("03- Condições"));
    addCombo(QStringLiteral("T18"), QStringLiteral("TIPO DE PAGAMENTO:"));
    addBox(QStringLiteral("FE"), QStringLiteral("DT FECHAMENTO:"));
    QLineEdit *days = newBox(QStringLiteral("DI"));
    // Three characters, so at most 999 days are added to the closing date in warrantyDaysLeft.
    days->setMaxLength(3);
    form->addRow(QStringLiteral("DIAS DE  GARANTIA:"), FormGrid::beside({days, newBox(QStringLiteral("T16"))}));
    // Hours of work: nine digits always make a whole number.
    addBox(QStringLiteral("T17"), QStringLiteral("TEMPO DE MÃO DE OBRA:"))->setMaxLength(9);
    addBox(QStringLiteral("RE"), QStringLiteral("RETIRADA:"));
    addBox(QStringLiteral("T19"), QStringLiteral("OBSERVAÇÃO:"));

    // 04- search: each search button beside the value it looks for.
    QWidget *page3 = page(QStringLiteral("04- Pesquisa "));
    form->setColumns(2);
    // The button hands its column to searchClicked; an empty column stands for the search by
    // period. The names are string literals, so the QLatin1String captured in the handler stays
    // valid for the life of the form.
    auto search = [&](const char *name, const char *column) {
        auto *button = control<QPushButton>(page3, QLatin1String(name), QStringLiteral("< Ver"));
        connect(button, &QPushButton::clicked, this, [this, col = QLatin1String(column)] { searchClicked(col); });
        return button;
    };
    // The wide default period lets a search run before any date is typed. Once left with
    // unreadable text, either box falls back to today.
    addBox(QStringLiteral("I"), QStringLiteral("DT.INICIAL:"))->setText(QStringLiteral("01/01/2001"));
    addBox(QStringLiteral("F"), QStringLiteral("DT.FINAL:"))->setText(QStringLiteral("01/01/2099"));
    QComboBox *dateKind = newCombo(QStringLiteral("Combo3"));
    dateKind->addItems({QStringLiteral("EMISSÃO"), QStringLiteral("FECHAMENTO")});
    form->addRow(QStringLiteral("BUSCAR PELA:"), FormGrid::beside({dateKind, search("Command8", "")}));
    // The pairs of field and column here must match the table in searchClicked, which goes from
    // the column back to the field. A new search needs an entry in both.
    const QList<std::tuple<const char *, const char *, const char *, const char *>> byValue{
        {"Text4", "BUSCA PELO TELEFONE:", "Command20", "O4"}, {"Combo1", "BUSCA POR CLIENTE:", "Command9", "O1"},
        {"X1", "BUSCA POR POSIÇÃO:", "Command10", "O21"}, {"Combo2", "EXECUTADO POR:", "Command11", "T3"},
        {"Text6", "NÚMERO DE SÉRIE:", "Command3", "O15"}};
    for (const auto &[name, label, button, column] : byValue) {
        const QString field = QLatin1String(name);
        // The name decides the kind of widget: one that starts with "Text" becomes a line box,
        // another a combo. searchClicked copes with both by asking box first and combo second.
        QWidget *value = field.startsWith(QLatin1String("Text")) ? static_cast<QWidget *>(newBox(field)) : newCombo(field);
        form->addRow(QString::fromUtf8(label), FormGrid::beside({value, search(button, column)}));
    }
    Grid10 = new ResultGrid(page3, QStringLiteral("Grid10"),
                            {QStringLiteral("Número"), QStringLiteral("Data"), QStringLiteral("Posição"), QStringLiteral("Cliente")});
    form->addWide(Grid10);
    NNR = control<QLabel>(page3, QStringLiteral("NNR"), QStringLiteral("0"));
    form->addRow(QStringLiteral("PARA CONSULTAR UMA ORDEM DE SERVIÇO. DE UM DUPLO CLIQUE SOBRE A MESMA."), NNR);

    // 05- equipment history.
    QWidget *page4 = page(QStringLiteral("05- Histórico"));
    form->setColumns(1);
    addBox(QStringLiteral("Text2"), QStringLiteral("NÚMERO DE SÉRIE:"));
    T20 = text(page4, QStringLiteral("T20"), 12);
    form->addRow(QStringLiteral("HISTÓRICO DE SERVIÇOS EFETUADOS:"), T20);
    Command1 = control<QPushButton>(page4, QStringLiteral("Command1"), QStringLiteral("Al&tera"));
    Command1->setToolTip(QStringLiteral("Altera o histórico de serviço."));
    SSCommand1 = control<QPushButton>(page4, QStringLiteral("SSCommand1"), QStringLiteral("A&paga"));
    SSCommand1->setToolTip(QStringLiteral("Apaga o histórico de serviço."));
    form->addRow(QString(), FormGrid::beside({Command1, SSCommand1}));
    addBox(QStringLiteral("SITE"), QStringLiteral("ENDEREÇO DO SITE PARA ATUALIZAR ORD.SERVIÇO:"));
    Command17 = control<QPushButton>(page4, QStringLiteral("Command17"), QStringLiteral(">> ATUALIZAR O.S. NO SITE"));
    form->addRow(QString(), Command17);

    for (const char *name : {"O1", "O17"}) WideForNames(box(QLatin1String(name)));
    WideForNames(combo(QStringLiteral("Combo1")));
    // A product's description is as long as a name.
    WideForNames(combo(QStringLiteral("T8")));
    EntryBehaviour::apply(this);
    // The pattern also accepts an empty text. That is needed because a QLineEdit does not emit
    // editingFinished while its validator finds the text unacceptable, and an emptied box must
    // still be left normally.
    for (const char *name : {"CODIGO", "T17"})
        box(QLatin1String(name))->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    // Only these three boxes pass through eventFilter, which prepares them each time they receive
    // the focus.
    for (const char *name : {"T6", "SS3", "T1"}) box(QLatin1String(name))->installEventFilter(this);

    // The lists and the shop's settings, read once per load.
    Db &db = Db::main();
    combo(QStringLiteral("SS1"))->addItems(ServiceLists::column(db, QStringLiteral("SELECT A1 FROM SERVI_SERVI ORDER BY A1")));
    // Products and customers are asked for as the user types.
    TypeAhead::attach(combo(QStringLiteral("T8")), ServiceLists::productDescriptions());
    TypeAhead::attach(combo(QStringLiteral("T7")), TypeAhead::column(QStringLiteral("Esto_ESTO"), QStringLiteral("CODIGO")));
    // A code or barcode is taken as typed: completing it could pick another product.
    EntryBehaviour::typedAsIs(combo(QStringLiteral("T7")));
    combo(QStringLiteral("T18"))->addItems(ServiceLists::column(db, QStringLiteral("SELECT k1 FROM venpg_venpg ORDER BY k1")));
    const QStringList positions = ServiceLists::column(db, QStringLiteral("SELECT A1 FROM C18_A1 ORDER BY A1"));
    combo(QStringLiteral("T4"))->addItems(positions);
    combo(QStringLiteral("X1"))->addItems(positions);
    const QStringList employees = ServiceLists::employeeNames(db);
    combo(QStringLiteral("T3"))->addItems(employees);
    combo(QStringLiteral("Combo2"))->addItems(employees);
    TypeAhead::attach(combo(QStringLiteral("Combo1")), TypeAhead::values(QStringLiteral("OS_OS"), QStringLiteral("O1")));
    // A combo selects its first entry when items are added to it while empty. Without this reset,
    // a new form would show a position, an employee and a payment type that nobody chose.
    for (auto *c : m_combos) c->setCurrentIndex(-1);
    // The period search accepts just the two texts of this combo, so it starts on the first of
    // them instead of blank.
    combo(QStringLiteral("Combo3"))->setCurrentIndex(0);
    DR->setText(DollarRate::text(db));
    const CompanyRecord company = CompanyRecord::read(db);
    // Without a company record the name, the site address and the XX5 text stay empty.
    if (company.exists) {
        NOME->setText(Session::current().companyName);
        box(QStringLiteral("SITE"))->setText(company.comp);
        XX5->setText(company.F8);
    }
    SS2->setValue(Money());
    showLines();

    connect(Command4, &QPushButton::clicked, this, &Fechaos::loadOrder);
    connect(Command18, &QPushButton::clicked, this, &Fechaos::saveClicked);
    connect(Command16, &QPushButton::clicked, this, &Fechaos::limpa);
    connect(Command15, &QPushButton::clicked, this, &Fechaos::deleteClicked);
    connect(Command32, &QPushButton::clicked, this, &Fechaos::postClicked);
    connect(Command13, &QPushButton::clicked, this, &QWidget::close);
    connect(Command14, &QPushButton::clicked, this, [] {
        if (auto *menu = qobject_cast<QDialog *>(Screens::get(QStringLiteral("IMPEOSF")))) Modal::exec(*menu);
    });
    connect(Command2, &QPushButton::clicked, this, &Fechaos::searchDialogClicked);
    connect(Command19, &QPushButton::clicked, this, [] {
        if (auto *search = qobject_cast<QDialog *>(Screens::get(QStringLiteral("ospes")))) Modal::exec(*search);
    });
    connect(Image3, &QPushButton::clicked, this, [this] {
        Hourglass::set();
        ListEditor::edit<C6>({}, nullptr, this);
    });
    // The price list beside the form, whatever field has the focus.
    connect(new QShortcut(QKeySequence(Qt::Key_F12), this), &QShortcut::activated, this,
            [] { Screens::open(QStringLiteral("TABELADEPRECO")); });
    connect(box(QStringLiteral("SERI")), &QLineEdit::editingFinished, this, &Fechaos::serialLeft);
    connect(Command7, &QPushButton::clicked, this, &Fechaos::addPartClicked);
    connect(Command5, &QPushButton::clicked, this, &Fechaos::addLabourClicked);
    connect(Command6, &QPushButton::clicked, this, [this] {
        // When there is no text to give, the service description stays as typed; otherwise it is
        // replaced whole, not appended to.
        if (const auto text = m_lines.labourAsServiceText()) T5->setPlainText(*text);
    });
    // The grid is drawn in list order, so the clicked row is also the index of the part to remove.
    // changeLines redraws afterwards, which keeps the two in step.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row) { changeLines([&] { m_lines.removePart(row); }); });
    connect(Grid2, &QTableWidget::cellDoubleClicked, this, [this](int row) { changeLines([&] { m_lines.removeLabour(row); }); });
    connect(box(QStringLiteral("CODIGO")), &QLineEdit::editingFinished, this, [this] {
        QLineEdit *number = box(QStringLiteral("CODIGO"));
        // "42" becomes "00042", while five or more digits stay as they are. An empty box is left
        // empty so that it does not turn into "00000".
        if (!number->text().isEmpty()) number->setText(number->text().rightJustified(5, QLatin1Char('0')));
    });
    connect(combo(QStringLiteral("T7"))->lineEdit(), &QLineEdit::editingFinished, this, &Fechaos::codeLeft);
    // A description that matches a product sets its code and lets codeLeft fill the rest. Without
    // a match the typed text stays, so a part can be described freely.
    connect(combo(QStringLiteral("T8"))->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const auto product = Products::byDescription(Db::main(), combo(QStringLiteral("T8"))->currentText());
        if (!product) return;
        combo(QStringLiteral("T7"))->setCurrentText(product->code());
        codeLeft();
    });
    connect(combo(QStringLiteral("SS1"))->lineEdit(), &QLineEdit::editingFinished, this, &Fechaos::serviceLeft);
    // labourEdited needs no argument: changeLines has already copied the amount typed in T13 into
    // m_lines when it runs.
    connect(T13, &QLineEdit::editingFinished, this, [this] { changeLines([this] { m_lines.labourEdited(); }); });
    connect(T14, &QLineEdit::editingFinished, this, &Fechaos::adjustmentEdited);
    // An empty amount box becomes zero when left.
    for (MoneyEdit *amount : {T1, T15, SS2}) connect(amount, &QLineEdit::editingFinished, amount, [amount] {
        if (amount->isBlank()) amount->setValue(Money());
    });
    for (QRadioButton *sign : {Option1, Option2})
        connect(sign, &QRadioButton::toggled, this, [this](bool on) {
            // One click toggles both buttons, one on and one off. Reacting only to the one
            // switched on applies the sign once.
            if (on) signChosen();
        });
    connect(box(QStringLiteral("DI")), &QLineEdit::editingFinished, this, &Fechaos::warrantyDaysLeft);
    for (const char *name : {"FE", "RE"})
        connect(box(QLatin1String(name)), &QLineEdit::editingFinished, this, [b = box(QLatin1String(name))] {
            // An unreadable closing or pick-up date is emptied, since both may be left open. The
            // warranty end and the search period fall back to today instead.
            if (!Values::parseDate(b->text())) b->clear();
        });
    connect(box(QStringLiteral("T16")), &QLineEdit::editingFinished, this, [b = box(QStringLiteral("T16"))] {
        if (!Values::parseDate(b->text())) b->setText(Values::dateText(Clock::today()));
    });
    connect(box(QStringLiteral("Text2")), &QLineEdit::editingFinished, this, &Fechaos::historyLeft);
    connect(Command1, &QPushButton::clicked, this, &Fechaos::historyRewriteClicked);
    connect(Command17, &QPushButton::clicked, this, &Fechaos::exportClicked);
    connect(Grid10, &ResultGrid::cellDoubleClicked, this, [this](int row) {
        if (row < 0 || row >= Grid10->rowCount()) return;
        // The number must be in its box before loadOrder runs, because loadOrder takes it from
        // there.
        setNumber(Grid10->text(row, 0));
        SSTab1->setCurrentIndex(0);
        box(QStringLiteral("CODIGO"))->setFocus();
        loadOrder();
    });
    for (const char *name : {"I", "F"})
        connect(box(QLatin1String(name)), &QLineEdit::editingFinished, this, [b = box(QLatin1String(name))] {
            if (!Values::parseDate(b->text())) b->setText(Values::dateText(Clock::today()));
        });
    connect(SSCommand1, &QPushButton::clicked, this, &Fechaos::historyDeleteClicked);
}

bool Fechaos::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The quantity and the hours start at one on every visit; the quote value
        // lives on the service tab.
        if (watched == T6) T6->setValue(Money::fromCents(100));
        else if (watched == box(QStringLiteral("SS3"))) box(QStringLiteral("SS3"))->setText(QStringLiteral("01"));
        else if (watched == T1) SSTab1->setCurrentIndex(1);
        // With the text selected, the first key typed replaces the preset value instead of adding
        // to it.
        if (auto *b = qobject_cast<QLineEdit *>(watched)) b->selectAll();
    }
    // The event is passed on to the base class and not swallowed, so the box still receives its
    // focus normally.
    return QWidget::eventFilter(watched, event);
}

// Writes only the values the entry holds and leaves the other boxes alone. Setting text from code
// emits no editingFinished, so codeLeft does not run and cannot replace the price given here with
// its own.
void Fechaos::fillLineEntry(const LineEntry &entry)
{
    if (entry.code) combo(QStringLiteral("T7"))->setCurrentText(*entry.code);
    if (entry.description) combo(QStringLiteral("T8"))->setCurrentText(*entry.description);
    if (entry.quantity) box(QStringLiteral("T6"))->setText(Values::numberText(*entry.quantity));
    if (entry.unit) box(QStringLiteral("T9"))->setText(*entry.unit);
    if (entry.unitPrice) box(QStringLiteral("T11"))->setText(entry.unitPrice->format());
    // The service tab is brought forward before the focus is set, because a box on a hidden page
    // cannot take the keyboard.
    switch (entry.focus) {
    case LineEntry::Focus::Quantity: SSTab1->setCurrentIndex(1); box(QStringLiteral("T6"))->setFocus(); break;
    case LineEntry::Focus::Code: SSTab1->setCurrentIndex(1); combo(QStringLiteral("T7"))->setFocus(); break;
    case LineEntry::Focus::UnitPrice: SSTab1->setCurrentIndex(1); box(QStringLiteral("T11"))->setFocus(); break;
    case LineEntry::Focus::None: break;
    }
}

// Only puts the chosen number into its box; the order is read when the user then presses Command4.
// A double click in Grid10, by contrast, loads at once. An empty number means nothing was chosen.
void Fechaos::searchDialogClicked()
{
    bos search(this);
    Modal::exec(search);
    if (search.chosenNumber().isEmpty()) return;
    setNumber(search.chosenNumber());
    SSTab1->setCurrentIndex(0);
    box(QStringLiteral("CODIGO"))->setFocus();
}

void Fechaos::serialLeft()
{
    const QString serial = box(QStringLiteral("SERI"))->text();
    if (serial.isEmpty()) return;
    // A known serial sets the product code. With an unknown one codeLeft still runs, on whatever
    // code is already in the box.
    if (const auto code = StockDocuments::productWithSerial(Db::main(), serial)) combo(QStringLiteral("T7"))->setCurrentText(*code);
    codeLeft();
}

// Takes the number as it comes: setText emits no editingFinished, so the padding to five digits is
// not applied here.
void Fechaos::setNumber(const QString &number) { box(QStringLiteral("CODIGO"))->setText(number); }

// Clears the order but leaves its number, O11 and the labour lines. loadOrder replaces the lines
// right afterwards through show; limpa clears the remaining three itself.
void Fechaos::limpa1()
{
    // A name may belong to a box or to a combo. One found in neither map is passed over, such as
    // O16, which is a text area and is cleared separately below.
    for (const char *name : {"TEXT1", "O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8", "O9", "O13", "O14", "O15", "O16", "O17",
                             "O18", "O19", "O22", "Text3", "Text2", "T2", "T7", "T8", "T9", "T10", "T16", "T17", "T19",
                             "FE", "RE", "DI", "SS1"})
        if (QLineEdit *b = box(QLatin1String(name))) b->clear();
        else if (QComboBox *c = combo(QLatin1String(name))) c->setCurrentText({});
    for (const char *name : {"O10", "O20", "T3", "T4", "T18"}) combo(QLatin1String(name))->setCurrentText({});
    O16->clear();
    T5->clear();
    T20->clear();
    T6->setBlank();
    for (MoneyEdit *amount : {T1, T11, SS2}) amount->setValue(Money());
    m_lines.parts.clear();
    m_lines.partsTotal = m_lines.labourTotal = m_lines.adjustment = m_lines.total = Money();
    // No value at all, not zero, so that showLines leaves T17 blank.
    m_lines.labourHours.reset();
    showLines();
}

void Fechaos::limpa()
{
    limpa1();
    box(QStringLiteral("CODIGO"))->clear();
    combo(QStringLiteral("O11"))->setCurrentText({});
    m_lines.labour.clear();
    // limpa1 has already redrawn the grids, but with the labour lines still there, so they must be
    // drawn again after the clear.
    showLines();
    box(QStringLiteral("CODIGO"))->setFocus();
}

void Fechaos::loadOrder()
{
    const QString number = box(QStringLiteral("CODIGO"))->text();
    // show writes only the fields the loaded data contains. Without clearing first, values of the
    // order shown before would remain in the others and could be saved under this number.
    limpa1();
    show(ServiceOrderClosing::load(Db::main(), number));
}

void Fechaos::show(const ServiceOrderClosingData &data)
{
    // The keys are widget names. A key that is neither a box nor a combo is skipped, which is why
    // the text areas O16 and T5 are set one by one below.
    for (auto it = data.fields.begin(); it != data.fields.end(); ++it) {
        if (QLineEdit *b = box(it.key())) b->setText(it.value());
        else if (QComboBox *c = combo(it.key())) c->setCurrentText(it.value());
    }
    const QList<QPair<const char *, QDate>> dates{{"O2", data.opened},  {"D1", data.purchased}, {"FE", data.closed},
                                                 {"RE", data.pickedUp}, {"T16", data.warrantyEnd}};
    for (const auto &[name, date] : dates) box(QLatin1String(name))->setText(Values::dateText(date));
    T1->setValue(data.quote);
    O16->setPlainText(data.field(QStringLiteral("O16")));
    T5->setPlainText(data.field(QStringLiteral("T5")));
    T20->setPlainText(data.history);
    // Emptied after the loop, so even a stored T4 does not stay on screen: the new position has to
    // be chosen for each save. The check refuses an order without one, and saveClicked then leads
    // back to this field.
    combo(QStringLiteral("T4"))->setCurrentText({});
    m_lines = data.lines;
    // The sign and the totals are shown from m_lines, so both calls must follow its assignment.
    showSign();
    showLines();
}

ServiceOrderClosingData Fechaos::readForm() const
{
    ServiceOrderClosingData data;
    // Money boxes are left out because their amounts travel as Money, in the quote and the lines,
    // and not as text. The boxes of the search and history tabs are in the map too, so their texts
    // are included.
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it)
        if (!qobject_cast<const MoneyEdit *>(it.value())) data.fields.insert(it.key(), it.value()->text());
    for (auto it = m_combos.begin(); it != m_combos.end(); ++it) data.fields.insert(it.key(), it.value()->currentText());
    // Moves a date out of the text fields and into a typed member, so it is not handed over twice.
    // Unreadable text becomes a null date here, the same as a blank one; unreadableDate tells the
    // two apart.
    auto date = [this, &data](const char *name) {
        data.fields.remove(QLatin1String(name));
        return Values::parseDate(box(QLatin1String(name))->text()).value_or(QDate());
    };
    data.opened = date("O2");
    data.purchased = date("D1");
    data.closed = date("FE");
    data.pickedUp = date("RE");
    data.warrantyEnd = date("T16");
    data.quote = T1->value();
    data.fields.insert(QStringLiteral("O16"), O16->toPlainText());
    data.fields.insert(QStringLiteral("T5"), T5->toPlainText());
    data.lines = shownLines();
    return data;
}

// Combines the stored lists with what the widgets show now: parts and labour come from m_lines,
// the sign and the amounts from the form. It changes nothing itself; changeLines stores the
// result, readForm only passes it on.
ClosingLines Fechaos::shownLines() const
{
    ClosingLines lines = m_lines;
    lines.sign = Option1->isChecked() ? ClosingLines::Sign::Plus : ClosingLines::Sign::Minus;
    lines.partsTotal = T12->value();
    lines.labourTotal = T13->value();
    lines.adjustment = T14->value();
    lines.total = T15->value();
    const QString hours = box(QStringLiteral("T17"))->text();
    // A blank box means no hours given, which is kept apart from a typed 0.
    lines.labourHours = hours.isEmpty() ? std::nullopt : std::optional<int>(hours.toInt());
    return lines;
}

// Returns the caption of the first date that has text but cannot be read, or an empty string. The
// warranty end is not in the list because saveClicked has by then replaced an unreadable one with
// the date from the checked data.
QString Fechaos::unreadableDate() const
{
    const QList<QPair<const char *, const char *>> dates{
        {"O2", "DATA ABERTURA"}, {"D1", "DATA COMPRA"}, {"FE", "DT FECHAMENTO"}, {"RE", "RETIRADA"}};
    for (const auto &[name, caption] : dates) {
        const QString text = box(QLatin1String(name))->text();
        if (!Values::isBlankDate(text) && !Values::parseDate(text)) return QString::fromUtf8(caption);
    }
    return {};
}

void Fechaos::showLines()
{
    // Setting the count first drops the rows of removed lines and creates the new ones setRow
    // needs. It works on m_lines alone, so a caller that wants to keep typed totals must read them
    // in beforehand, as changeLines does.
    Grid1->setRowCount(int(m_lines.parts.size()));
    for (int r = 0; r < m_lines.parts.size(); ++r) {
        const ClosingPartLine &p = m_lines.parts[r];
        // The line total in the grid's own format: no digit before the comma below one real.
        setRow(Grid1, r, {Values::numberText(p.quantity), p.code, p.description, p.unit, p.unitPrice.format(),
                          LedgerWidgets::gridAmount(p.total), p.serial});
    }
    Grid2->setRowCount(int(m_lines.labour.size()));
    for (int r = 0; r < m_lines.labour.size(); ++r) {
        const ClosingLabourLine &line = m_lines.labour[r];
        setRow(Grid2, r, {line.description, line.amount.format(), line.hoursText()});
    }
    T12->setValue(m_lines.partsTotal);
    T13->setValue(m_lines.labourTotal);
    T14->setValue(m_lines.adjustment);
    T15->setValue(m_lines.total);
    box(QStringLiteral("T17"))->setText(m_lines.labourHours ? QString::number(*m_lines.labourHours) : QString());
}

// Completes the part entry from a code or a barcode. If neither matches, the boxes keep what they
// hold, so a part that is not in the product table can still be typed by hand.
void Fechaos::codeLeft()
{
    Db &db = Db::main();
    QComboBox *code = combo(QStringLiteral("T7"));
    if (code->currentText().isEmpty()) return;
    auto product = Products::byCode(db, code->currentText());
    // Tried only after the code, so a text that is one product's code and another's barcode picks
    // the former. The barcode is then replaced by the product's own code.
    if (!product) product = Products::byBarcode(db, code->currentText());
    if (!product) return;
    code->setCurrentText(product->code());
    combo(QStringLiteral("T8"))->setCurrentText(product->description());
    box(QStringLiteral("T9"))->setText(product->unit());
    box(QStringLiteral("T10"))->setText(product->value(QStringLiteral("E30")));
    // Without a price for the product, T11 keeps the value it had.
    if (const auto price = ClosingPartPrice(db, product->code())) T11->setValue(*price);
}

void Fechaos::serviceLeft()
{
    // COLLATE BINARY makes the match exact, including upper and lower case. A service typed freely
    // finds no row, and the value already in SS2 stays.
    const QVariant price = Db::main().scalar(QStringLiteral("SELECT A2 FROM SERVI_SERVI WHERE A1 = ? COLLATE BINARY"),
                                             {combo(QStringLiteral("SS1"))->currentText()});
    if (price.isValid()) SS2->setNumber(price.toDouble());
}

void Fechaos::addPartClicked()
{
    bool added = false;
    changeLines([&] {
        // A blank quantity is passed on as missing, not as zero, so addPart can tell the two
        // apart.
        const std::optional<Money> quantity = T6->optionalValue();
        added = m_lines.addPart(quantity ? std::optional<double>(quantity->toDouble()) : std::nullopt,
                                combo(QStringLiteral("T7"))->currentText(), combo(QStringLiteral("T8"))->currentText(),
                                box(QStringLiteral("T9"))->text(), T11->value(), box(QStringLiteral("SERI"))->text());
    });
    // The boxes are emptied only when the line went in. If the change was refused or failed, added
    // is still false and the user can correct the entry instead of typing it again.
    if (added) {
        for (const char *name : {"SERI", "T9"}) box(QLatin1String(name))->clear();
        T6->setBlank();
        T11->setBlank();
        combo(QStringLiteral("T7"))->setCurrentText({});
        combo(QStringLiteral("T8"))->setCurrentText({});
        box(QStringLiteral("T10"))->setText(QStringLiteral("0"));
    }
    // Runs in both cases: the quantity returns to 1 and takes the focus, ready for the next part
    // or another try.
    T6->setValue(Money::fromCents(100));
    T6->setFocus();
}

void Fechaos::addLabourClicked()
{
    bool added = false;
    QLineEdit *hours = box(QStringLiteral("SS3"));
    changeLines([&] {
        // toInt reads base ten, so the preset "01" gives 1 and "08" gives 8. A blank box is passed
        // on as no hours.
        const std::optional<int> worked = hours->text().isEmpty() ? std::nullopt : std::optional<int>(hours->text().toInt());
        added = m_lines.addLabour(combo(QStringLiteral("SS1"))->currentText(), SS2->value(), worked);
    });
    // A refused line leaves the service, price and hours as typed; they are reset only for a line
    // that was added.
    if (!added) return;
    hours->setText(QStringLiteral("01"));
    combo(QStringLiteral("SS1"))->setCurrentText({});
    SS2->setValue(Money());
    combo(QStringLiteral("SS1"))->setFocus();
}

void Fechaos::adjustmentEdited()
{
    changeLines([this] { m_lines.adjustmentEdited(); });
}

void Fechaos::signChosen()
{
    changeLines([this] { m_lines.setSign(Option1->isChecked() ? ClosingLines::Sign::Plus : ClosingLines::Sign::Minus); });
}

void Fechaos::showSign()
{
    // Without the blockers, checking a button would run signChosen and changeLines. That would
    // read the boxes, which still show the previous order's totals, over the lines just loaded
    // into m_lines.
    const QSignalBlocker plus(Option1), minus(Option2);
    (m_lines.sign == ClosingLines::Sign::Plus ? Option1 : Option2)->setChecked(true);
}

// Works out the end of the warranty from the closing date: 1 March and 30 days give 31 March. The
// closing date is filled in even when no days were entered.
void Fechaos::warrantyDaysLeft()
{
    QLineEdit *closing = box(QStringLiteral("FE"));
    // Also what makes the later dereference valid: after this line the closing box always holds a
    // date that can be parsed.
    if (!Values::parseDate(closing->text())) closing->setText(Values::dateText(Clock::today()));
    const QString days = box(QStringLiteral("DI"))->text();
    if (!days.isEmpty())
        box(QStringLiteral("T16"))->setText(Values::dateText(Values::parseDate(closing->text())->addDays(days.toInt())));
}

// Every test and question comes before the write, so a refusal, an unreadable date or a failed
// save leaves the order on screen to be corrected. The stock question is put only if asksForStock
// calls for it, and answering no still saves the order.
void Fechaos::saveClicked()
{
    Db &db = Db::main();
    ServiceOrderClosingData data = readForm();
    const bool warrantyShown = Values::parseDate(box(QStringLiteral("T16"))->text()).has_value();
    const auto check = ServiceOrderClosing::check(db, data);
    // The check works on data, so the warranty end and days it holds afterwards are written back
    // and the screen agrees with what is saved. A warranty date the user typed readably is not
    // touched.
    if (!warrantyShown) box(QStringLiteral("T16"))->setText(Values::dateText(data.warrantyEnd));
    box(QStringLiteral("DI"))->setText(data.field(QStringLiteral("DI")));
    if (check.refusal != ServiceOrderClosing::Refusal::None) {
        Dialogs::info(check.message);
        if (check.refusal == ServiceOrderClosing::Refusal::NoPosition) {
            SSTab1->setCurrentIndex(1);
            combo(QStringLiteral("T4"))->setFocus();
        }
        return;
    }
    // A typed date must be readable before anything is written.
    if (const QString caption = unreadableDate(); !caption.isEmpty()) {
        Dialogs::info(QStringLiteral("Data inválida em %1.").arg(caption));
        return;
    }
    // Questions first, then one transaction for every write.
    const bool takeStock = ServiceOrderClosing::asksForStock(data, XX5->text())
        && Dialogs::yes(QStringLiteral("Confirma movimentação no estoque?"));
    // Parts whose lines left the order go back to stock without a question.
    bool stockMoved = false;
    // On failure the method ends here, before any message of success and before the offer to post
    // the order.
    if (!attempt([&] { stockMoved = ServiceOrderClosing::save(db, data, takeStock); })) return;
    if (takeStock || stockMoved) Dialogs::info(QStringLiteral("Estoque movimentado"));
    Dialogs::info(QStringLiteral("Operação confirmada com sucesso."));
    if (Dialogs::yes(QStringLiteral("Deseja lançar está O.S., no financeiro?")))
        postClicked();
    else
        SSTab1->setCurrentIndex(0);
}

void Fechaos::postClicked()
{
    auto *fina = qobject_cast<FINA *>(Screens::get(QStringLiteral("FINA")));
    // The cast gives null when the screen is missing or of another type, and the button then does
    // nothing.
    if (!fina) return;
    // The form is filled before it is opened, since exec returns only when the user is done. The
    // total is taken from the box as shown now.
    fina->fill(box(QStringLiteral("O1"))->text(), box(QStringLiteral("CODIGO"))->text(), T15->value().toText());
    Modal::exec(*fina);
}

void Fechaos::deleteClicked()
{
    if (!HasPermission(QStringLiteral("Ordem de Serviço apaga"))) return;
    Db &db = Db::main();
    const QString number = box(QStringLiteral("CODIGO"))->text();
    bool found = false;
    // A failed look-up ends the method, so "not found" is reported only when the query really ran
    // and found nothing.
    if (!attempt([&] { found = ServiceOrderClosing::exists(db, number); })) return;
    if (!found) {
        Dialogs::info(QStringLiteral("Ordem de Serviço não localizada."));
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar está Ordem de Serviço?"))) return;
    if (!attempt([&] { ServiceOrderClosing::remove(db, number); })) return;
    Dialogs::info(QStringLiteral("Exclusão realizada com sucesso."));
    // The order no longer exists, so its data is taken off the screen along with its number.
    limpa();
}

void Fechaos::searchClicked(const QString &column)
{
    Db &db = Db::main();
    // Leads from the searched column to the widget holding its value.
    static const QHash<QString, QString> fields{{QStringLiteral("O4"), QStringLiteral("Text4")}, {QStringLiteral("O1"), QStringLiteral("Combo1")},
                                                {QStringLiteral("O21"), QStringLiteral("X1")}, {QStringLiteral("T3"), QStringLiteral("Combo2")},
                                                {QStringLiteral("O15"), QStringLiteral("Text6")}};
    Listing found;
    if (column.isEmpty()) {
        const QString which = combo(QStringLiteral("Combo3"))->currentText();
        // The combo is editable and may hold any text; anything but the two known kinds ends the
        // search and keeps the old result.
        if (which != QStringLiteral("EMISSÃO") && which != QStringLiteral("FECHAMENTO")) return;
        const auto from = Values::parseDate(box(QStringLiteral("I"))->text());
        const auto to = Values::parseDate(box(QStringLiteral("F"))->text());
        // A date that cannot be read counts as today.
        found = OrderListSearch::byPeriod(which, from.value_or(Clock::today()), to.value_or(Clock::today()));
    } else {
        const QString name = fields.value(column);
        const QString value = box(name) ? box(name)->text() : combo(name)->currentText();
        if (value.isEmpty()) return;
        found = OrderListSearch::byValue(column, value);
    }
    // The old result goes before the query runs, so a failed search shows an empty list and 0, not
    // the orders of the previous search.
    Grid10->rows()->clear();
    NNR->setText(QStringLiteral("0"));
    attempt([&] {
        Grid10->rows()->setQuery(db, found);
        NNR->setText(QString::number(found.count(db)));
    });
}

void Fechaos::exportClicked()
{
    const QString site = box(QStringLiteral("SITE"))->text();
    if (site.isEmpty()) return;
    if (!Dialogs::yes(QStringLiteral("Confirma operação?"))) return;
    // The export comes first, and the browser is opened only if it succeeded. An address that
    // yields no page is reported after the export has already run.
    if (!attempt([] { ServiceOrderStatusExport::run(Db::main()); })) return;
    const std::optional<QUrl> page = ServiceOrderStatusExport::statusPage(site);
    if (!page) {
        Dialogs::info(QStringLiteral("Endereço do site inválido."));
        return;
    }
    Shell::openUrl(page->toString());
}

// Replaces the whole text with the history of the serial typed on this tab, including any changes
// not yet stored with Command1.
void Fechaos::historyLeft() { T20->setPlainText(EquipmentHistory::text(Db::main(), box(QStringLiteral("Text2"))->text())); }

void Fechaos::historyRewriteClicked()
{
    QLineEdit *serial = box(QStringLiteral("Text2"));
    if (serial->text().isEmpty()) {
        Dialogs::info(QStringLiteral("Digite o Número de Série que deseja alterar o histórico."));
        serial->setFocus();
        return;
    }
    // Stores the complete text of T20 as the history of this serial, so it has to contain the
    // parts to be kept as well as the changes.
    if (!attempt([&] { EquipmentHistory::rewrite(Db::main(), serial->text(), T20->toPlainText()); })) return;
    Dialogs::info(QStringLiteral("Alteração registrada com sucesso."));
}

void Fechaos::historyDeleteClicked()
{
    QLineEdit *serial = box(QStringLiteral("Text2"));
    if (serial->text().isEmpty()) {
        Dialogs::info(QStringLiteral("Digite o Número de Série que deseja apagar."));
        serial->setFocus();
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar o histórico destá máquina?"))) return;
    bool removed = false;
    // A failed delete and one that removed nothing both end here, without the success message and
    // with serial and text still on screen.
    if (!attempt([&] { removed = EquipmentHistory::remove(Db::main(), serial->text()); }) || !removed) return;
    Dialogs::info(QStringLiteral("Exlusão de histórico realizado com sucesso."));
    T20->clear();
    serial->clear();
    serial->setFocus();
}
