/*
 * Runs the screen on which a service order is opened, looked up, changed and handed on to printing
 * or closing. The constructor builds the widgets, installs event filters and calls load(), which
 * prepares an empty new order. Leaving certain boxes starts a lookup: eventFilter() passes the
 * focus change to numberLeft(), nameLeft(), nicknameOrPhoneLeft() or serialLeft(), which fill
 * other boxes. typedOrder() and showOrder() carry an order between the boxes and a row, while
 * m_opening does the numbering, checking and saving; adopt() has to tell it which stored order the
 * form holds.
 */
#include "service/Abreos.h"

#include "service/Fechaos.h"

#include "core/PictureButton.h"
#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/DADOS.h"
#include "core/EntryBehaviour.h"
#include "core/ListEditor.h"
#include "core/PickList.h"
#include "core/ProposedNumber.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "customers/CustomerQuickInsert.h"
#include "customers/CustomerRecord.h"
#include "customers/PostalCodeLookup.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "service/GridText.h"
#include "service/ServiceOrderSearch.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The busy pointer while a step runs.
struct BusyPointer {
    // Scoped, so that the pointer is restored on an early return or an exception as well. The
    // customer lookups open a block around their query to end the busy state before a dialog
    // appears.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

const QList<QPair<QString, int>> &gridColumns()
{
    // The order of the columns is a contract: listOrders() appends its cells in this order and
    // gridDoubleClicked() reads the order number from column 2, NºO.S. A column inserted before it
    // shifts both.
    static const QList<QPair<QString, int>> columns = {
        {QStringLiteral("Data"), 1050},   {QStringLiteral("Hora"), 1000}, {QStringLiteral("NºO.S."), 800},
        {QStringLiteral("Cliente"), 4500}, {QStringLiteral("Tipo"), 1500}, {QStringLiteral("Equipamento"), 3500}};
    return columns;
}

const QHash<QString, QString> &hints()
{
    // Keyed by object name. The constructor installs the event filter on the widgets whose names
    // are found here, and eventFilter() looks the text up when one gets the focus. Removing O1,
    // O4, O15 or O17 from this table would therefore also switch off the lookup done when that box
    // is left.
    static const QHash<QString, QString> texts = {
        {"O1", " INICIE SELECIONANDO OU DIGITANDO O NOME DO CLIENTE E TECLE [ENTER]."},
        {"O17", " DIGITE O APELIDO / NOME FANTASIA DO CLIENTE E TECLE [ENTER]."},
        {"O6", " DIGITE O ENDEREÇO E TECLE [ENTER]."},
        {"O18", " DIGITE O COMPLEMENTO DO ENDEREÇO E TECLE [ENTER]."},
        {"O7", " DIGITE O BAIRRO E TECLE [ENTER]."},
        {"O19", " DIGITE A CIDADE E TECLE [ENTER]."},
        {"O20", " SELECIONE O ESTADO E TECLE [ENTER]."},
        {"O4", " DIGITE O TELEFONE E TECLE [ENTER]."},
        {"O5", " DIGITE O FAX E TECLE [ENTER]."},
        {"O3", " DIGITE O NOME DO CONTATO NA EMPRESA E TECLE [ENTER]."},
        {"O8", " DIGITE O ENDEREÇO PARA ATENDIMENTO E TECLE [ENTER]."},
        {"O9", " DIGITE O BAIRRO DO ATENDIMENTO E TECLE [ENTER]."},
        {"O10", " SELECIONE O NOME DO FUNCIONÁRIO E TECLE [ENTER]."},
        {"O11", " SELECIONE O TIPO DE ATENDIMENTO E TECLE [ENTER]."},
        {"O13", " SELECIONE O NOME DO EQUIPAMENTO E TECLE [ENTER]."},
        {"O14", " SELECIONE A MARCA DO EQUIPAMENTO E TECLE [ENTER]."},
        {"O15", " DIGITE O NÚMERO DE SÉRIE DO EQUIPAMENTO E TECLE [ENTER]."},
        {"O16", " DIGITE O PROBLEMA RECLAMADO E TECLE [TAB]."},
        {"O22", " SELECIONE OS ACESSÓRIOS E CLIQUE NO BOTÃO [INCLUI]."},
        {"Text1", " DIGITE O MODELO DO EQUIPAMENTO E TECLE [ENTER]."}};
    return texts;
}

void fillCombo(QComboBox *combo, const QStringList &items)
{
    // clear() also wipes the typed text and addItems() would select the first entry, so the text
    // is saved and put back. An editable box takes it even when the new list does not contain it;
    // an empty box stays empty.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentText(text);
}

QComboBox *editableCombo(QWidget *parent, const QString &name)
{
    auto *combo = control<QComboBox>(parent, name);
    combo->setEditable(true);
    // Without this, Enter in the box would add the typed text to the list as a new entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QStringList listOf(const char *table) { return PickList::options(Db::main(), {QString::fromLatin1(table)}); }

QString digitsOf(const QString &text)
{
    // Serves to tell an empty masked box from a filled one as well as to strip punctuation:
    // 111.222.333-44 gives 11122233344, while a mask holding separators alone gives an empty
    // string.
    QString digits;
    for (QChar c : text)
        if (c.isDigit()) digits += c;
    return digits;
}

} // namespace

Abreos::Abreos(QWidget *parent) : QDialog(parent), m_opening(Db::main())
{
    setObjectName(QStringLiteral("Abreos"));
    setWindowTitle(QStringLiteral("Abertura de Ordem de Serviço"));
    // The widgets must exist before the steps below, which walk the children or use the member
    // pointers; load() comes last because it writes into them.
    buildLayout();
    for (QWidget *name : QList<QWidget *>{O1, O17, Combo2}) WideForNames(name);
    EntryBehaviour::apply(this);
    // Esc has no role here: a half-typed order is not dropped by it.
    EntryBehaviour::ignoreEscape(this);
    EntryBehaviour::keepEnter(O16);
    EntryBehaviour::keepEnter(SERVI);
    // findChildren() searches all levels, so it reaches the boxes inside the tab pages too.
    for (QWidget *w : findChildren<QWidget *>())
        if (hints().contains(w->objectName())) w->installEventFilter(this);
    // These five have no hint text but still react to the focus in eventFilter(), so they get the
    // filter by name here.
    for (QWidget *w : QList<QWidget *>{CODIGO, O2, D1, X1, Barra}) w->installEventFilter(this);
    load();
}

void Abreos::buildLayout()
{
    auto button = [this](const char *name, const QString &text = {}) {
        auto *b = control<QPushButton>(this, QString::fromLatin1(name), text);
        // In a dialog an auto-default button is pressed by Enter in a line edit; here Enter is the
        // key that the hints give for confirming a field.
        b->setAutoDefault(false);
        return b;
    };
    Command16 = button("Command16", QStringLiteral("Grava"));
    Command8 = button("Command8", QStringLiteral("Novo"));
    Command5 = button("Command5", QStringLiteral("Altera"));
    Command2 = button("Command2", QStringLiteral("Impressão"));
    Command37 = button("Command37", QStringLiteral("Dados"));
    Command7 = button("Command7", QStringLiteral("Volta"));
    Command4 = button("Command4", QStringLiteral("FECHAR O.S."));
    CODIGO = control<QLineEdit>(this, QStringLiteral("CODIGO"));
    CODIGO->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), CODIGO));
    Barra = control<QLineEdit>(this, QStringLiteral("Barra"));
    Barra->setReadOnly(true);
    HH = control<QLabel>(this, QStringLiteral("HH"));
    Timer1 = control<QTimer>(this, QStringLiteral("Timer1"));
    // The two intervals make O12 blink once both timers run: Timer1 paints it red every 300 ms and
    // Timer2 white every 600 ms. They are prepared here and started by serialLeft().
    Timer1->setInterval(300);
    Timer2 = control<QTimer>(this, QStringLiteral("Timer2"));
    Timer2->setInterval(600);
    nn = control<QLineEdit>(this, QStringLiteral("nn"));
    // Hidden holder for the customer code that quickInsertClicked() gets back.
    nn->hide();
    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));

    // Both pages are created without a parent; addTab() takes over their ownership.
    auto *opening = new QWidget;
    auto *search = new QWidget;
    SSTab1->addTab(opening, QStringLiteral("01- Abertura de Ordem de Serviço"));
    SSTab1->addTab(search, QStringLiteral("02 - Pesquisa"));

    O1 = editableCombo(opening, QStringLiteral("O1"));
    TypeAhead::attach(O1, CustomerRecord::names());
    Command21 = button("Command21", QStringLiteral("Mostrar"));
    A23 = control<QLineEdit>(opening, QStringLiteral("A23"));
    // The blank character is a space, and text() still returns the separators of an empty box.
    // Tests for emptiness therefore look for digits or letters in the text instead of calling
    // isEmpty().
    A23->setInputMask(QStringLiteral("99999999/9999-99; "));
    Command18 = button("Command18");
    A24 = control<QLineEdit>(opening, QStringLiteral("A24"));
    A24->setInputMask(QStringLiteral("999.999.999-99; "));
    Command17 = button("Command17");
    for (QPushButton *b : {Command17, Command18})
        PictureButtons::decorate(b, PictureButtons::Picture::Search, QStringLiteral("Busca registro pelo campo ao lado."));
    O2 = control<QLineEdit>(opening, QStringLiteral("O2"));
    O2->setInputMask(QStringLiteral("99/99/9999;_"));
    A14 = control<QLineEdit>(opening, QStringLiteral("A14"));
    A14->setMaxLength(64);
    Command19 = button("Command19");
    PictureButtons::decorate(Command19, PictureButtons::Picture::Search, QStringLiteral("Busca"));
    O6 = control<QLineEdit>(opening, QStringLiteral("O6"));
    O7 = control<QLineEdit>(opening, QStringLiteral("O7"));
    O19 = control<QLineEdit>(opening, QStringLiteral("O19"));
    O20 = editableCombo(opening, QStringLiteral("O20"));
    O20->addItems(QStringLiteral("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO")
                      .split(QLatin1Char(' ')));
    // addItems() on an empty box selects the first entry, so a new order would otherwise start
    // with AC.
    O20->setCurrentText(QString());
    O4 = control<QLineEdit>(opening, QStringLiteral("O4"));
    O5 = control<QLineEdit>(opening, QStringLiteral("O5"));
    O3 = control<QLineEdit>(opening, QStringLiteral("O3"));
    O18 = editableCombo(opening, QStringLiteral("O18"));
    O18->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO")});
    O18->setCurrentText(QString());
    O17 = editableCombo(opening, QStringLiteral("O17"));
    O8 = control<QLineEdit>(opening, QStringLiteral("O8"));
    O9 = control<QLineEdit>(opening, QStringLiteral("O9"));
    O21 = editableCombo(opening, QStringLiteral("O21"));
    Command10 = button("Command10");
    O10 = editableCombo(opening, QStringLiteral("O10"));
    O11 = editableCombo(opening, QStringLiteral("O11"));
    Command9 = button("Command9");
    SSCommand4 = button("SSCommand4", QStringLiteral("&Inclui no Cadastro"));

    PictureButtons::decorate(Command10, PictureButtons::Picture::Add, QStringLiteral("Cadastro de posições"));
    PictureButtons::decorate(Command9, PictureButtons::Picture::Add, QStringLiteral("Cadastro de tipos de atendimento"));
    SSTab2 = control<QTabWidget>(opening, QStringLiteral("SSTab2"));
    auto *equipment = new QWidget;
    auto *service = new QWidget;
    SSTab2->addTab(equipment, QStringLiteral("Equipamento"));
    SSTab2->addTab(service, QStringLiteral("Serviço"));
    O15 = control<QLineEdit>(equipment, QStringLiteral("O15"));
    Command1 = button("Command1");
    O13 = editableCombo(equipment, QStringLiteral("O13"));
    Command11 = button("Command11");
    O14 = editableCombo(equipment, QStringLiteral("O14"));
    Command13 = button("Command13");
    O12 = control<QLabel>(equipment, QStringLiteral("O12"));
    O12->setAutoFillBackground(true);
    O22 = editableCombo(equipment, QStringLiteral("O22"));
    Command12 = button("Command12");
    Text1 = control<QLineEdit>(equipment, QStringLiteral("Text1"));
    PictureButtons::decorate(Command1, PictureButtons::Picture::Print, QStringLiteral("Etiqueta do equipamento"));
    PictureButtons::decorate(Command11, PictureButtons::Picture::Add, QStringLiteral("Cadastro de equipamentos"));
    PictureButtons::decorate(Command13, PictureButtons::Picture::Add, QStringLiteral("Cadastro de marcas"));
    PictureButtons::decorate(Command12, PictureButtons::Picture::Add, QStringLiteral("Cadastro de acessórios"));
    D1 = control<QLineEdit>(equipment, QStringLiteral("D1"));
    D1->setInputMask(QStringLiteral("99/99/9999;_"));
    D2 = control<QLineEdit>(equipment, QStringLiteral("D2"));
    O16 = control<QPlainTextEdit>(equipment, QStringLiteral("O16"));
    SERVI = control<QPlainTextEdit>(service, QStringLiteral("SERVI"));

    Combo2 = editableCombo(search, QStringLiteral("Combo2"));
    TypeAhead::attach(Combo2, CustomerRecord::names());
    Command15 = button("Command15", QStringLiteral("Busca"));
    Combo1 = editableCombo(search, QStringLiteral("Combo1"));
    Command14 = button("Command14", QStringLiteral("Busca"));
    X1 = editableCombo(search, QStringLiteral("X1"));
    Command6 = button("Command6", QStringLiteral("Busca"));
    RD = editableCombo(search, QStringLiteral("RD"));
    RD->addItems({NumberingMode::Local, NumberingMode::Network});
    Command3 = button("Command3", QStringLiteral("Grava"));
    Grid2 = control<QTableWidget>(search, QStringLiteral("Grid2"));

    // Layout in the order of the fields.
    auto rowsOf = [](QWidget *page, const QList<QList<QPair<QString, QWidget *>>> &rows) {
        // An empty caption takes no column. In the first row of the opening page the name label
        // sits in column 0, O1 in 1, Command21 in 2, the date label in 3 and O2 in 4.
        auto *grid = new QGridLayout(page);
        for (int r = 0; r < rows.size(); ++r) {
            int c = 0;
            for (const auto &[caption, widget] : rows[r]) {
                if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, page), r, c++);
                // button() creates its buttons as children of the dialog; this moves them to the
                // page they are shown on.
                widget->setParent(page);
                grid->addWidget(widget, r, c++);
            }
        }
        return grid;
    };
    auto *openingGrid = rowsOf(opening, {
        {{"NOME / RAZÃO SOCIAL: (+)", O1}, {"", Command21}, {"DATA:", O2}},
        {{"CNPJ: ", A23}, {"", Command18}, {"CPF: ", A24}, {"", Command17}},
        {{"CEP:", A14}, {"", Command19}, {"ENDEREÇO:", O6}},
        {{"BAIRRO:", O7}, {"CIDADE:", O19}, {"UF:", O20}},
        {{"TELEFONE: (+)", O4}, {"CELULAR:", O5}, {"CONTATO:", O3}},
        {{"VAI PARA O SITE?:", O18}, {"APELIDO / NOME FANTASIA: (+)", O17}},
        {{"ENDEREÇO P/ ATENDIMENTO:", O8}, {"BAIRRO:", O9}},
        {{"POSIÇÃO INICIAL:", O21}, {"", Command10}, {"ATENDIDO POR:", O10}},
        {{"TIPO DE ATENDIMENTO:", O11}, {"", Command9}, {"", SSCommand4}},
    });
    // The nine rows above occupy grid rows 0 to 8, so the inner tabs start at row 9. Another row
    // above needs this number raised.
    openingGrid->addWidget(SSTab2, 9, 0, 1, 8);
    rowsOf(equipment, {
        {{"NR. SÉRIE: (+)", O15}, {"", Command1}, {"VENC.GARANTIA", O12}},
        {{"EQUIPAMENTO:", O13}, {"", Command11}, {"MARCA:", O14}, {"", Command13}},
        {{"ACESSÓRIOS E/OU OBSERVAÇÕES:", O22}, {"", Command12}},
        {{"MODELO:", Text1}, {"DATA COMPRA:", D1}, {"NR. NOTA FISCAL:", D2}},
        {{"PROBLEMA RECLAMADO:", O16}},
    });
    rowsOf(service, {{{"DESCRIÇÃO DO SERVIÇO:", SERVI}}});
    auto *searchGrid = rowsOf(search, {
        {{"BUSCA PELO NOME:", Combo2}, {"", Command15}},
        {{"BUSCA PELA POSIÇÃO:", Combo1}, {"", Command14}},
        {{"BUSCA PELO TIPO DE  ATENDIMENTO:", X1}, {"", Command6}},
        {{"OPERAÇÃO:", RD}, {"", Command3}},
    });
    // Row 4 is the first one free after the four search rows, 0 to 3.
    searchGrid->addWidget(Grid2, 4, 0, 1, 4);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command8, Command5, Command2, Command37, Command7}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Command4);
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(QStringLiteral("Nº Ord. de Serviço:"), this));
    numberRow->addWidget(CODIGO);
    numberRow->addWidget(HH);
    numberRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(numberRow);
    layout->addWidget(SSTab1);
    layout->addWidget(Barra);

    connect(Timer1, &QTimer::timeout, this, [this] { O12->setStyleSheet(QStringLiteral("background-color: red")); });
    connect(Timer2, &QTimer::timeout, this, [this] { O12->setStyleSheet(QStringLiteral("background-color: white")); });
    connect(Command16, &QPushButton::clicked, this, &Abreos::saveClicked);
    connect(Command8, &QPushButton::clicked, this, &Abreos::newClicked);
    connect(Command5, &QPushButton::clicked, this, &Abreos::changeClicked);
    connect(Command2, &QPushButton::clicked, this, &Abreos::printClicked);
    connect(Command37, &QPushButton::clicked, this, &Abreos::textsClicked);
    connect(Command7, &QPushButton::clicked, this, &Abreos::close);
    connect(Command4, &QPushButton::clicked, this, &Abreos::closeOrderClicked);
    connect(Command21, &QPushButton::clicked, this, &Abreos::fillCustomerNames);
    connect(Command17, &QPushButton::clicked, this, &Abreos::cpfClicked);
    connect(Command18, &QPushButton::clicked, this, &Abreos::cnpjClicked);
    connect(SSCommand4, &QPushButton::clicked, this, &Abreos::quickInsertClicked);
    connect(Command19, &QPushButton::clicked, this, &Abreos::postalCodeClicked);
    connect(Command10, &QPushButton::clicked, this, [this] { ListEditor::edit<C6>({}, nullptr, this); });
    connect(Command9, &QPushButton::clicked, this, [this] { ListEditor::edit<C5>({}, O11, this); });
    connect(Command1, &QPushButton::clicked, this, [] {
        if (auto *label = qobject_cast<QDialog *>(Screens::get(QStringLiteral("etix")))) Modal::exec(*label);
    });
    connect(Command11, &QPushButton::clicked, this,
            [this] { editList(QStringLiteral("CADASTRO DE EQUIPAMENTOS"), O13); });
    connect(Command13, &QPushButton::clicked, this, [this] { editList(QStringLiteral("CADASTRO DE MARCAS"), O14); });
    connect(Command12, &QPushButton::clicked, this,
            [this] { editList(QStringLiteral("CADASTRO DE ACESSÓRIOS"), O22); });
    connect(Command14, &QPushButton::clicked, this, [this] {
        // The box and the column it searches have different names: Combo1 looks in O21, Combo2 in
        // O1 and X1 in O11.
        searchClicked(Combo1, QStringLiteral("O21"), QStringLiteral("Primeiro selecione a posição."));
    });
    connect(Command15, &QPushButton::clicked, this,
            [this] { searchClicked(Combo2, QStringLiteral("O1"), QStringLiteral("Primeiro selecione o nome.")); });
    connect(Command6, &QPushButton::clicked, this, [this] {
        searchClicked(X1, QStringLiteral("O11"), QStringLiteral("Primeiro selecione o tipo de atendimento."));
    });
    connect(Command3, &QPushButton::clicked, this, &Abreos::modeSaveClicked);
    connect(Grid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { gridDoubleClicked(row); });
}

// ------------------------------------------------------------------ load

void Abreos::load()
{
    CenterForm(this);
    stopTimers();
    fillLists();
    RD->setCurrentText(m_opening.mode());
    // typedOrder() takes O23 from this label, so the time that goes with an order is the one at
    // which the form was loaded.
    HH->setText(Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    O21->setCurrentText(ServiceOrders::Open);
    O2->setText(Values::dateText(Clock::today()));
    // A proposal: the number that counts is the one m_opening.save() returns, and saveClicked()
    // puts that one into the box.
    CODIGO->setText(m_opening.numberToShow());
    QStringList employees;
    for (RecordSet rs = Db::main().query(QStringLiteral("SELECT \"X2\" FROM \"SALA_SALA\" ORDER BY \"X2\""));
         !rs.eof(); rs.moveNext())
        employees << rs.text(0);
    fillCombo(O10, employees);
    // The current user is proposed as attendant. The box is editable, so the name is shown even
    // when SALA_SALA has no such entry.
    O10->setCurrentText(Session::current().user);
    GridText::setHeader(Grid2, gridColumns());
    // Comes last, on top of a form already prepared as a new order; it leaves the number, date,
    // position and attendant set above as they are.
    fillFromStoredRequest();
}

void Abreos::fillLists()
{
    // One read serves both the entry box and the search box, so the two offer the same values; the
    // positions below are handled likewise.
    const QStringList callTypes = listOf("C16_A1");
    fillCombo(O11, callTypes);
    fillCombo(X1, callTypes);
    fillCombo(O13, listOf("C22_A1"));
    fillCombo(O14, listOf("C23_A1"));
    fillCombo(O22, listOf("C24_A1"));
    const QStringList positions = listOf("C18_A1");
    fillCombo(O21, positions);
    fillCombo(Combo1, positions);
}

void Abreos::fillCustomerNames()
{
    for (QComboBox *combo : {O1, Combo2}) TypeAhead::refresh(combo);
}

// An empty date mask still returns its slashes; this turns it into an empty string. A half-typed
// date is passed on as it stands, because it has digits.
QString Abreos::dateText(const QLineEdit *box) { return digitsOf(box->text()).isEmpty() ? QString() : box->text(); }

// ----------------------------------------------------------- events

bool Abreos::eventFilter(QObject *watched, QEvent *event)
{
    // Watches without consuming: the event goes on to the base class at the end, so the widget
    // still gets its own focus event. FocusOut also covers a half-typed date, for which
    // editingFinished would not do: a masked line edit does not emit that signal while its mask is
    // incomplete.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && event->type() == QEvent::FocusIn) {
        const QString hint = hints().value(widget->objectName());
        // A pending notice has priority over the hint once. serialLeft() stores it while O15 loses
        // the focus, and the next widget to gain the focus would otherwise overwrite it at once;
        // exchange() empties it so that later hints show again.
        if (!m_notice.isEmpty()) Barra->setText(std::exchange(m_notice, QString()));
        else if (!hint.isEmpty()) Barra->setText(hint);
        if (widget == CODIGO) {
            // The number box lies outside the tabs and can be reached while the search is showing,
            // so the tab with the order fields is brought to the front.
            SSTab1->setCurrentIndex(0);
            // Deferred to the event loop, since the mouse press that gave the focus would place
            // the cursor and undo a selection made now.
            QTimer::singleShot(0, CODIGO, &QLineEdit::selectAll);
        } else if (widget == X1) {
            SSTab1->setCurrentIndex(1);
        } else if (widget == Barra) {
            // Barra is read-only, so the focus is handed to the next widget instead of resting
            // there.
            focusNextChild();
        }
    } else if (widget && event->type() == QEvent::FocusOut) {
        // On leaving, an unreadable date in O2 becomes today's date and one in D1 is emptied, so
        // neither box keeps a half-typed date. The other branches start lookups.
        if (widget == CODIGO) numberLeft();
        else if (widget == O2 && !Values::parseDate(O2->text())) O2->setText(Values::dateText(Clock::today()));
        else if (widget == D1 && !Values::parseDate(D1->text())) D1->clear();
        else if (widget == O1) nameLeft();
        else if (widget == O17) nicknameOrPhoneLeft(QStringLiteral("A2"), O17->currentText());
        else if (widget == O4) nicknameOrPhoneLeft(QStringLiteral("A4"), O4->text());
        else if (widget == O15) {
            // A question box raised while the user already types into the box he
            // clicked would take his keystrokes ("N" answering it): only a serial
            // confirmed with Enter or Tab asks.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            serialLeft(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Abreos::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F12) {
        Screens::open(QStringLiteral("TABELADEPRECO"));
        return;
    }
    QDialog::keyPressEvent(event);
}

// ------------------------------------------------------- order fields

namespace {
// The order's columns and the boxes that hold them (D1 and O2 are date boxes).
const QList<QPair<const char *, QLineEdit *Abreos::*>> &lineColumns()
{
    // Column name and box name agree except for T1, which is held in Text1. typedOrder() and
    // showOrder() both walk this table, so one entry here makes a box both stored and shown;
    // clearOrderFields() and holdsUnsavedOrder() keep lists of their own, which have to be
    // extended separately.
    static const QList<QPair<const char *, QLineEdit *Abreos::*>> columns = {
        {"O3", &Abreos::O3}, {"O4", &Abreos::O4},   {"O5", &Abreos::O5},     {"O6", &Abreos::O6},
        {"O7", &Abreos::O7}, {"O8", &Abreos::O8},   {"O9", &Abreos::O9},     {"O15", &Abreos::O15},
        {"O19", &Abreos::O19}, {"T1", &Abreos::Text1}, {"D2", &Abreos::D2}};
    return columns;
}
const QList<QPair<const char *, QComboBox *Abreos::*>> &comboColumns()
{
    // O21 is left out although it is a combo box too; typedOrder() and showOrder() handle the
    // position by name.
    static const QList<QPair<const char *, QComboBox *Abreos::*>> columns = {
        {"O1", &Abreos::O1},   {"O10", &Abreos::O10}, {"O11", &Abreos::O11}, {"O13", &Abreos::O13},
        {"O14", &Abreos::O14}, {"O17", &Abreos::O17}, {"O18", &Abreos::O18}, {"O20", &Abreos::O20},
        {"O22", &Abreos::O22}};
    return columns;
}
} // namespace

OpenedOrder Abreos::typedOrder() const
{
    // The boxes are copied as text, but the two dates travel apart as QDate values. Text that is
    // no valid date gives a null QDate, which is passed on to m_opening as it is.
    OpenedOrder order;
    ServiceOrderRow &texts = order.texts;
    for (const auto &[column, box] : lineColumns()) texts.set(QString::fromLatin1(column), (this->*box)->text());
    for (const auto &[column, box] : comboColumns())
        texts.set(QString::fromLatin1(column), (this->*box)->currentText());
    texts.set(QStringLiteral("O21"), O21->currentText());
    texts.set(QStringLiteral("A14"), A14->text());
    texts.set(QStringLiteral("O16"), O16->toPlainText());
    texts.set(QStringLiteral("SERVI"), SERVI->toPlainText());
    texts.set(QStringLiteral("O23"), HH->text());
    order.opened = Values::parseDate(O2->text()).value_or(QDate());
    order.purchased = Values::parseDate(D1->text()).value_or(QDate());
    return order;
}

ServiceOrderRow Abreos::shownOrder() const
{
    // Starts from typedOrder() and adds what that keeps out of the texts: the number, and both
    // dates as shown, empty when a box has no digits.
    ServiceOrderRow order = typedOrder().texts;
    order.set(QStringLiteral("CODIGO"), CODIGO->text());
    order.set(QStringLiteral("O2"), dateText(O2));
    order.set(QStringLiteral("D1"), dateText(D1));
    return order;
}

void Abreos::showOrder(const ServiceOrderRow &order, bool withPostalCodeAndService)
{
    CODIGO->setText(order.number());
    // With false, A14 and SERVI keep their present text. gridDoubleClicked() uses that and then
    // puts the focus in CODIGO, so numberLeft() reads the order again with true when that box is
    // left.
    if (withPostalCodeAndService) {
        A14->setText(order.value(QStringLiteral("A14")));
        SERVI->setPlainText(order.value(QStringLiteral("SERVI")));
    }
    for (const auto &[column, box] : lineColumns()) (this->*box)->setText(order.value(QString::fromLatin1(column)));
    for (const auto &[column, box] : comboColumns())
        (this->*box)->setCurrentText(order.value(QString::fromLatin1(column)));
    // The position as stored, so that saving the order again does not reopen it.
    O21->setCurrentText(order.value(QStringLiteral("O21")));
    O2->setText(order.value(QStringLiteral("O2")));
    D1->setText(order.value(QStringLiteral("D1")));
    O16->setPlainText(order.value(QStringLiteral("O16")));
    // Tells m_opening which stored order is on the form; holdsUnsavedOrder() relies on this
    // through holds().
    m_opening.adopt(order.number());
}

void Abreos::clearOrderFields()
{
    // Shared by numberLeft() and newClicked(). O21 is not touched here, so both callers set the
    // position afterwards; newClicked() also empties CODIGO, A14, A23, A24, D1 and D2 itself, as
    // they are not covered here.
    Text1->clear();
    SERVI->clear();
    for (QLineEdit *box : {O3, O4, O5, O6, O7, O8, O9, O15, O19}) box->clear();
    for (QComboBox *box : {O1, O10, O11, O13, O14, O17, O18, O20, O22, X1}) box->setCurrentText(QString());
    O16->clear();
    O12->clear();
    O2->setText(Values::dateText(Clock::today()));
}

void Abreos::stopTimers()
{
    Timer1->stop();
    Timer2->stop();
}

void Abreos::listOrders(const QList<ServiceOrderRow> &orders)
{
    GridText::setHeader(Grid2, gridColumns());
    for (const ServiceOrderRow &o : orders)
        GridText::appendRow(Grid2, {o.value(QStringLiteral("O2")), o.value(QStringLiteral("O23")), o.number(),
                                    o.value(QStringLiteral("O1")), o.value(QStringLiteral("O11")),
                                    o.value(QStringLiteral("O13"))});
}

// O21 holds the position, so this lists the orders whose position equals ServiceOrders::Open.
// saveClicked() and newClicked() call it at their end to bring the grid up to date.
void Abreos::listOpenOrders()
{
    listOrders(ServiceOrders::byColumn(Db::main(), QStringLiteral("O21"), ServiceOrders::Open));
}

// ------------------------------------------------------------ commands

void Abreos::numberLeft()
{
    // The number is normalised before the lookup and shown in that form. The fields are emptied
    // before the result is known, so a number without an order leaves a blank form, and text typed
    // into those fields earlier is gone as well.
    CODIGO->setText(ServiceOrders::formatNumber(CODIGO->text()));
    clearOrderFields();
    GridText::setHeader(Grid2, gridColumns());
    if (const auto order = ServiceOrders::byNumber(Db::main(), CODIGO->text()))
        showOrder(*order, true);
    else
        O21->setCurrentText(ServiceOrders::Open);  // a new order starts open, not in a loaded one's position
}

void Abreos::saveClicked()
{
    // A snapshot taken once, so that the check and the save work on the same values.
    const OpenedOrder order = typedOrder();
    const auto refusal = m_opening.check(CODIGO->text(), order);
    if (refusal == ServiceOrderOpening::Refusal::AlreadySaved) {
        Dialogs::show(QStringLiteral("Ordem de Serviço já foi incluida."));
        return;
    }
    stopTimers();
    // The two refusals below put the focus into a box on the first tab, so that tab has to be in
    // front. The already-saved refusal above returns earlier and leaves tab and timers as they
    // were.
    SSTab1->setCurrentIndex(0);
    if (refusal == ServiceOrderOpening::Refusal::NoCustomer) {
        Dialogs::show(QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
        O1->setFocus();
        return;
    }
    if (refusal == ServiceOrderOpening::Refusal::NoCallType) {
        Dialogs::show(QStringLiteral("O campo [Tipo de Atendimento], não pode ficar em branco."));
        O11->setFocus();
        return;
    }
    // Kept before saving, because CODIGO is overwritten below and tellIfChanged() needs the number
    // that was on screen.
    const QString shown = ServiceOrders::formatNumber(CODIGO->text());
    QString number;
    try {
        // Declared inside the try block: unwinding destroys it before a handler runs, so the
        // messages below appear with the normal pointer.
        BusyPointer busy;
        number = m_opening.save(CODIGO->text(), order);
    } catch (const ValueError &e) {
        // Both handlers return before CODIGO and O15 are touched, so the typed order stays on the
        // form for another attempt.
        Dialogs::warn(e.message());
        O2->setFocus();
        return;
    } catch (const DbError &e) {
        showDbFailure(e);
        return;
    }
    // The saved number stands in for an empty serial on the form. The test reads CODIGO as it was
    // before the save, so it has to run before the next line fills that box.
    if (O15->text().isEmpty() && !CODIGO->text().isEmpty()) O15->setText(number);
    CODIGO->setText(number);
    ProposedNumber::tellIfChanged(shown, number);
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
    listOpenOrders();
}

void Abreos::newClicked()
{
    stopTimers();
    for (QLineEdit *box : {Text1, A14, A23, A24, D1, D2, CODIGO}) box->clear();
    SERVI->clear();
    BusyPointer busy;
    fillCustomerNames();
    CODIGO->setText(m_opening.numberToShow());
    // The empty number tells m_opening that the form no longer shows a stored order.
    m_opening.adopt(QString());
    clearOrderFields();
    O21->setCurrentText(ServiceOrders::Open);
    listOpenOrders();
    // Moving the focus can fire the leave handler of the box that had it. From CODIGO this runs
    // numberLeft(), which clears fields, so a caller has to fill the form after newClicked() and
    // not before.
    O1->setFocus();
}

void Abreos::changeClicked()
{
    // Two results are kept apart: attempt() returning false means the call itself failed, while
    // changed staying false means that no order with this number was found.
    bool changed = false;
    if (!attempt([&] { changed = m_opening.change(CODIGO->text(), typedOrder()); })) return;
    if (!changed) {
        Dialogs::show(QStringLiteral("Ordem de Serviço não localizada."));
        return;
    }
    Dialogs::show(QStringLiteral("Operação realizada."));
}

void Abreos::printClicked()
{
    // The print menu reads the open order, its date included, from this form.
    if (auto *menu = qobject_cast<QDialog *>(Screens::get(QStringLiteral("IMPEOS")))) Modal::exec(*menu);
}

void Abreos::textsClicked()
{
    DADOS texts(this);
    Modal::exec(texts);
}

void Abreos::closeOrderClicked()
{
    // The permission is asked before the closing screen is fetched, and the number is handed over
    // before that screen is opened, so it opens on the order shown here.
    if (!HasPermission(QStringLiteral("Fechamento de Ordem de Serviço"))) return;
    auto *closing = qobject_cast<Fechaos *>(Screens::get(QStringLiteral("Fechaos")));
    if (!closing) return;
    closing->setNumber(CODIGO->text());
    Screens::open(QStringLiteral("Fechaos"));
}

void Abreos::gridDoubleClicked(int row)
{
    if (row < 0) return;
    // Column 2 holds the number. When the order is no longer in the database the form keeps its
    // content, but the view still returns to the first tab.
    if (const auto order = ServiceOrders::byNumber(Db::main(), GridText::cell(Grid2, row, 2))) showOrder(*order, false);
    SSTab1->setCurrentIndex(0);
    CODIGO->setFocus();
}

void Abreos::searchClicked(QComboBox *choice, const QString &column, const QString &message)
{
    // An empty choice is refused instead of searched; the message and the column come from the
    // button that was clicked.
    if (choice->currentText().isEmpty()) {
        Dialogs::show(message);
        choice->setFocus();
        return;
    }
    listOrders(ServiceOrders::byColumn(Db::main(), column, choice->currentText()));
    StripeGrid(Grid2);
}

void Abreos::modeSaveClicked()
{
    // Staying false after a successful attempt() means the value was not accepted. RD is editable,
    // so it can hold text other than the two modes it lists.
    bool written = false;
    if (!attempt([&] { written = NumberingMode::write(Db::main(), RD->currentText()); })) return;
    if (!written) Dialogs::show(NumberingMode::refusedMessage);
}

// ------------------------------------------------------- customer part

void Abreos::fillFromCustomer(const CustomerRow &customer, const QStringList &boxes)
{
    // Maps a box of this form to its customer column. The numbers need not agree: O4 comes from
    // A4, but O3 from A8 and O6 from A9. A name passed in boxes has to be a key here, or the
    // column looked up is an empty name.
    static const QHash<QString, QString> columnOf = {
        {"A23", "A23"}, {"A24", "A24"}, {"O1", "A1"},  {"O4", "A4"},  {"O3", "A8"},  {"O6", "A9"},  {"O7", "A11"},
        {"O17", "A2"},  {"O5", "A6"},   {"A14", "A14"}, {"O19", "A12"}, {"O20", "A13"}, {"O18", "A10"}};
    for (const QString &name : boxes) {
        // The value is written even when it is empty, so text from an earlier customer does not
        // survive beside the new data. A name is tried as a line edit first and as a combo box
        // second.
        const QString text = customer.value(columnOf.value(name));
        if (auto *line = findChild<QLineEdit *>(name)) line->setText(text);
        else if (auto *combo = findChild<QComboBox *>(name)) combo->setCurrentText(text);
    }
}

namespace {
// Leaves out A23 and A24: the lookup by name adds both, the one by CPF adds A23 and the one by
// CNPJ adds A24, so a document box that was searched from keeps what was typed. O18 is absent too,
// so these three lookups leave it alone.
const QStringList documentLookupBoxes = {"O1", "O4", "O3", "O6", "O7", "O17", "O5", "A14", "O19", "O20"};

void showObservations(const CustomerRow &customer)
{
    // quickInsertClicked() writes a fixed text into the same column, so a customer added from this
    // form brings up that text when looked up again by name.
    const QString notes = customer.value(QStringLiteral("A36"));
    if (!notes.isEmpty()) Dialogs::show(notes);
}
} // namespace

void Abreos::nameLeft()
{
    // A name without a match is kept as typed, for a customer who is not registered. A match
    // overwrites the address and contact boxes each time the name box is left, so changes to them
    // belong after the name.
    if (O1->currentText().isEmpty()) return;
    std::optional<CustomerRow> customer;
    {
        BusyPointer busy;
        customer = CustomerRecord::firstWhere(Db::main(), QStringLiteral("A1"), O1->currentText());
    }
    if (!customer) return;
    A23->clear();
    fillFromCustomer(*customer, QStringList{"A23", "A24"} + documentLookupBoxes);
    showObservations(*customer);
}

void Abreos::nicknameOrPhoneLeft(const QString &column, const QString &typed)
{
    // Works only while the name is empty: once a customer is chosen, correcting the nickname or
    // the telephone does not swap him for another. The caller names the column, A2 for O17 and A4
    // for O4.
    if (typed.isEmpty() || !O1->currentText().isEmpty()) return;
    std::optional<CustomerRow> customer;
    {
        BusyPointer busy;
        customer = CustomerRecord::firstWhere(Db::main(), column, typed);
    }
    if (!customer) return;
    fillFromCustomer(*customer, {"O1", "O4", "O3", "O6", "O7", "O17", "O5", "O18", "O19", "O20"});
    // The customer's own boxes are filled by now, so entry goes on at the address for the service
    // call.
    O8->setFocus();
}

void Abreos::cpfClicked()
{
    const QString cpf = digitsOf(A24->text());
    if (cpf.isEmpty()) return;
    std::optional<CustomerRow> customer;
    {
        BusyPointer busy;
        customer = CustomerRecord::firstWhere(Db::main(), QStringLiteral("A24"), cpf);
    }
    if (!customer) return;
    A23->clear();
    fillFromCustomer(*customer, QStringList{"A23"} + documentLookupBoxes);
    showObservations(*customer);
}

void Abreos::cnpjClicked()
{
    // Without this guard an empty mask, whose text consists of separators, would be searched for
    // as if it were a value.
    if (digitsOf(A23->text()).isEmpty()) return;
    std::optional<CustomerRow> customer;
    {
        BusyPointer busy;
        customer = CustomerRecord::firstWhere(Db::main(), QStringLiteral("A23"), A23->text());
    }
    if (!customer) return;
    fillFromCustomer(*customer, QStringList{"A24"} + documentLookupBoxes);
    showObservations(*customer);
}

void Abreos::quickInsertClicked()
{
    CustomerRow row;
    row.set(QStringLiteral("A1"), O1->currentText());
    row.set(QStringLiteral("A2"), O17->currentText());
    row.set(QStringLiteral("A3"), dateText(O2));
    row.set(QStringLiteral("A9"), O6->text());
    row.set(QStringLiteral("A10"), O18->currentText());
    row.set(QStringLiteral("A11"), O7->text());
    row.set(QStringLiteral("A12"), O19->text());
    row.set(QStringLiteral("A13"), O20->currentText());
    row.set(QStringLiteral("A4"), O4->text());
    row.set(QStringLiteral("A6"), O5->text());
    row.set(QStringLiteral("A8"), O3->text());
    row.set(QStringLiteral("A18"), O10->currentText());
    row.set(QStringLiteral("A14"), A14->text());
    row.set(QStringLiteral("A36"), QStringLiteral("Inclusão realizada pela Ordem de Serviço."));
    // Set only when digits were typed, so an empty mask does not put its bare separators into the
    // row. The same holds for A24 below.
    if (!digitsOf(A23->text()).isEmpty()) row.set(QStringLiteral("A23"), A23->text());
    if (!digitsOf(A24->text()).isEmpty()) row.set(QStringLiteral("A24"), A24->text());
    const auto result = quickInsertCustomer(Db::main(), row);
    // An empty name sends the user back to O1, and the code of an inserted customer is kept in nn.
    // After another outcome the form is left as it is.
    if (result.outcome == CustomerRecord::QuickInsert::Outcome::EmptyName) O1->setFocus();
    if (result.outcome == CustomerRecord::QuickInsert::Outcome::Inserted) nn->setText(result.code);
}

void Abreos::postalCodeClicked()
{
    // The lookup gets four setters instead of the boxes themselves, which lets the state go
    // through setCurrentText(), since O20 is a combo box, while the others use setText().
    PostalCodeLookup::Targets targets;
    targets.street = [this](const QString &t) { O6->setText(t); };
    targets.district = [this](const QString &t) { O7->setText(t); };
    targets.city = [this](const QString &t) { O19->setText(t); };
    targets.state = [this](const QString &t) { O20->setCurrentText(t); };
    PostalCodeLookup::run(this, A14->text(), targets, O6);
}

// ------------------------------------------------------ equipment part

void Abreos::serialLeft(bool ask)
{
    const QString serial = O15->text();
    if (serial.isEmpty()) return;
    // The opening date goes along with the serial; a date that cannot be read is passed as a null
    // QDate.
    const auto found = m_opening.equipment(serial, Values::parseDate(O2->text()).value_or(QDate()));
    if (found.underContract) {
        const QString notice = QStringLiteral("Este número de serie encontra-se cadastrado no cadastro de equipamentos, "
                                              "para o cliente: ") +
                               found.contractCustomer;
        // Without asking, the notice goes to Barra and also into m_notice. The focus is on its way
        // to another widget at this moment, and the stored copy lets eventFilter() show the notice
        // there in place of the hint.
        if (ask) Dialogs::show(notice);
        else Barra->setText(m_notice = notice);
    }
    // Without a kind, the equipment boxes and the warranty label stay as they are. With one, a
    // missing brand is shown as empty instead of leaving the old brand in place.
    if (found.kind) {
        O13->setCurrentText(*found.kind);
        O14->setCurrentText(found.brand.value_or(QString()));
        O12->setText(Values::dateText(found.warrantyEnd));
        if (found.warrantyExpired) {
            // An expired warranty makes the date in O12 blink until stopTimers() is called, as
            // saving or starting a new order does.
            Timer1->start();
            Timer2->start();
        }
    }
    if (found.underContract) D2->setText(QStringLiteral("CONTRATO"));
    // The order of the test matters: with ask false the evaluation stops there and the question is
    // not shown at all.
    if (ask && Dialogs::show(QStringLiteral("Deseja consultar histórico de O.S.?"), Dialogs::Buttons::YesNo,
                      Dialogs::Icon::Question) == Dialogs::Answer::Yes) {
        bus2 history(O1->currentText(), serial, this);
        Modal::exec(history);
    }
}

// One editor serves three lists; the title and the combo box are all that differs between the
// three calls.
void Abreos::editList(const QString &title, QComboBox *list) { ListEditor::edit<C8>(title, list, this); }

// ------------------------------------------------- web service requests

void Abreos::fillFromStoredRequest()
{
    // Without a code, or when no row has it, the form stays the blank order that load() prepared.
    const QString code = StoredServiceRequest::code();
    if (code.isEmpty()) return;
    RecordSet rs = Db::main().query(QStringLiteral("SELECT * FROM \"a6x_a6\" WHERE \"cd\" = ? LIMIT 1"), {code});
    if (rs.eof()) return;
    // Holds the record set by reference, so it can be used only while rs is alive, and it reads
    // the row rs stands on.
    const auto t = [&rs](const char *column) { return rs.text(QLatin1String(column)); };
    O1->setCurrentText(t("a1"));
    O17->setCurrentText(t("a1"));
    O3->setText(t("a2"));
    O4->setText(t("a3"));
    O6->setText(t("a4"));
    O7->setText(t("a6"));
    O11->setCurrentText(t("a7"));
    O13->setCurrentText(t("a8"));
    O15->setText(t("a10"));  // the second serial number wins over a9
    Text1->setText(t("a11"));
    // The parts are joined even when some are empty: A, B and C give A, two spaces, B, two spaces,
    // then Prometido:C. The word Prometido stays when a16 is empty, so the box is not blank after
    // a request.
    O16->setPlainText(t("a12") + QStringLiteral("  ") + t("a13") + QStringLiteral("  Prometido:") + t("a16"));
    O22->setCurrentText(t("a14"));
    D2->setText(t("a15"));
    // Orders opened from a web request are published back to the site.
    O18->setCurrentText(QStringLiteral("SIM"));
}

bool Abreos::holdsUnsavedOrder() const
{
    const QString number = ServiceOrders::formatNumber(CODIGO->text());
    // An order that m_opening holds and the database still has counts as saved, even when its
    // boxes were edited since. holds() is tested first, which spares the query for a number it
    // does not hold.
    if (m_opening.holds(number) && ServiceOrders::byNumber(Db::main(), number)) return false;
    // A box counts as filled when it holds a letter or a digit: the masked boxes
    // show their separators when empty. The date, position and attendant boxes
    // start filled on every new order and do not count.
    const auto filled = [](const QString &text) {
        // An empty date mask, being only slashes, gives false; a mask with a single digit in it
        // gives true.
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    for (const QLineEdit *box : {O3, O4, O5, O6, O7, O8, O9, O15, O19, Text1, D1, D2, A14, A23, A24})
        if (filled(box->text())) return true;
    for (const QComboBox *box : {O1, O11, O13, O14, O17, O18, O20, O22})
        if (filled(box->currentText())) return true;
    return filled(O16->toPlainText()) || filled(SERVI->toPlainText());
}

bool Abreos::receiveWebRequest(const WebServiceRequest &r)
{
    // The question appears only when something would be lost, and before anything is changed, so
    // false tells the caller that the form still shows the order it had.
    if (holdsUnsavedOrder()
        && !Dialogs::yes(QStringLiteral("Documento não gravado. Deseja substituí-lo pela solicitação do site?")))
        return false;
    // Has to come before the boxes are filled: it clears the form, proposes a number and sets the
    // position to open, and its focus move may run numberLeft(), which clears the fields again.
    newClicked();
    O2->setText(r.date);
    // Filling boxes from code moves no focus, so the lookups by name and serial do not run on
    // these values here. newClicked() has put the focus on O1, so the customer is looked up when
    // the user leaves that box.
    O1->setCurrentText(r.customer);
    O13->setCurrentText(r.equipment);
    Text1->setText(r.model);
    O14->setCurrentText(r.brand);
    O22->setCurrentText(r.remarks);
    O16->setPlainText(r.problem);
    O15->setText(r.serial);
    O6->setText(r.address);
    O7->setText(r.district);
    O19->setText(r.city);
    O4->setText(r.phone);
    return true;
}
