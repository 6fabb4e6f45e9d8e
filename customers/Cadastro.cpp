/*
 * Builds the customer form and carries one customer's data between its boxes and the database.
 * Controls made for record columns are registered in m_boxes under the column name, and setBox and
 * boxText translate between column text and the kind of widget behind it. Saving gathers the boxes
 * into a row through currentRow, while fillCustomer spreads a found row back over them. An event
 * filter on the boxes turns focus changes into entered and left, and leaving certain boxes starts
 * a duplicate search that can replace the form's contents. The controls must be built before load
 * fills their lists and starting values.
 */
#include "customers/Cadastro.h"

#include "customers/BUSCADA.h"
#include "customers/CustomerHistory.h"
#include "customers/IMPE.h"
#include "customers/OptionLists.h"
#include "customers/PESCADA.h"
#include "customers/PostalCodeLookup.h"
#include "customers/RegisterParts.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/ListEditor.h"
#include "core/Session.h"
#include "core/TaxNumbers.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shown when a DbError is caught while saving, deleting, padding codes or looking for a duplicate.
// Printing the history uses the report's own failure message instead.
const QString notDone = QStringLiteral("Operação não realizada.");

// The hourglass while a step works; the normal pointer again when it ends.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one matching restore, or
    // the hourglass stays on the whole application.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { release(); }
    void release()
    {
        // m_on makes release() safe to repeat. A method can release early, before showing a
        // message, and the destructor then does not pop a second cursor that belongs to someone
        // else.
        if (m_on) QApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    // True while this object still owes Qt one restoreOverrideCursor call.
    bool m_on = true;
};

// Drops the punctuation that an input mask adds, so the length of the result tells whether a
// number was typed in full: "123.456.789-09" gives the eleven digits "12345678909", and an
// untouched CPF box gives an empty string.
QString digitsOf(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit()) digits += c;
    return digits;
}

QString today() { return Values::dateText(Clock::today()); }

// One member of the duplicate check: the box, its question and the fill it makes.
struct DuplicateMember {
    // Serves three purposes with one spelling: the object name of the box, its key in m_boxes and
    // the column searched by firstWhere. It must be upper case, since checkDuplicate looks it up
    // in m_boxes as it stands.
    QString column;
    QString message;
    FillScope scope;
    bool onlyWithoutName;  // asks nothing while the name box holds a name
    // False leaves the pointer alone during the search; in the table below that is the case for
    // A27 only.
    bool hourglass;
};

// Returns the rule for a column, or null when leaving that box calls for no search. left() relies
// on the null to tell the two kinds of box apart.
const DuplicateMember *duplicateMember(const QString &column)
{
    static const QString nameFound = QStringLiteral("Nome encontrado, deseja consultar os dados do mesmo?");
    static const QString phoneFound = QStringLiteral("Telefone encontrado, deseja consultar os dados do mesmo?");
    // The list is static, so the pointers handed out stay valid after the call returns.
    static const QList<DuplicateMember> members{
        {QStringLiteral("A1"), nameFound, FillScope::AllColumns, false, true},
        {QStringLiteral("A2"), nameFound, FillScope::AllColumns, true, true},
        {QStringLiteral("A4"), phoneFound, FillScope::AllColumns, true, true},
        {QStringLiteral("A5"), phoneFound, FillScope::AllColumns, true, true},
        {QStringLiteral("A23"), QStringLiteral("CNPJ encontrado, deseja consultar os dados do mesmo?"), FillScope::AllColumns, false, true},
        {QStringLiteral("A24"), QStringLiteral("CPF encontrado, deseja consultar os dados do mesmo?"), FillScope::AllColumns, false, true},
        {QStringLiteral("A25"), QStringLiteral("Insc.Estadual/RG. encontrado, deseja consultar os dados do mesmo?"),
         FillScope::WithoutNotes, false, true},
        {QStringLiteral("A27"), QStringLiteral("Nº de Série encontrado, deseja consultar os dados do mesmo?"),
         FillScope::RegistryColumns, false, false},
    };
    // The loop variable has to be a reference: the address returned must be that of the list's own
    // element, not of a copy that dies with the loop. The comparison is case-sensitive.
    for (const DuplicateMember &m : members)
        if (m.column == column) return &m;
    return nullptr;
}

void setGridHeader(QTableWidget *grid, const QStringList &headers) { RegisterParts::setUpGrid(grid, headers); }

// Replaces the contents of either history grid. The order of the six cells has to match the
// headers set in build() and the order in which linesOf reads them back. The sixth, l.last,
// appears as ATENDIDO POR in Grid10 and as POSIÇÃO in Grid11.
void showLines(QTableWidget *grid, const QList<CustomerHistory::Line> &lines)
{
    // Sets the row count first, because setItem does not add rows; an empty list leaves the grid
    // without lines.
    grid->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const CustomerHistory::Line &l = lines[r];
        const QStringList cells{l.kind, l.date, l.number, l.description, l.value, l.last};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // Column 4 is VALOR in both grids, so amounts line up on the right.
            if (c == 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The grid takes ownership of the item and deletes any item it replaces, so nothing
            // needs freeing here.
            grid->setItem(r, c, item);
        }
    }
    StripeGrid(grid);
}

// The reverse of showLines: rebuilds the lines from the cell texts, so a printout holds what the
// user sees in the grid.
QList<CustomerHistory::Line> linesOf(const QTableWidget *grid)
{
    QList<CustomerHistory::Line> lines;
    // QTableWidget returns null for a cell that was never given an item; such a cell is read as
    // empty text.
    auto cell = [grid](int r, int c) { return grid->item(r, c) ? grid->item(r, c)->text() : QString(); };
    for (int r = 0; r < grid->rowCount(); ++r)
        lines.append({cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3), cell(r, 4), cell(r, 5)});
    return lines;
}

} // namespace

// Qt::Window makes this a window of its own even when it has a parent. build() has to come before
// load(), which writes to the controls through their member pointers.
Cadastro::Cadastro(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Cadastro"));
    setWindowTitle(QStringLiteral("Cadastro - Clientes"));
    build();
    load();
    CenterForm(this);
}

// ------------------------------------------------------------------ building

QLineEdit *Cadastro::lineBox(const QString &name)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    // Keys are stored in upper case and setBox and boxText convert the name they receive, so
    // column names match whatever their case. The object name keeps the spelling given.
    m_boxes.insert(name.toUpper(), box);
    return box;
}

MoneyEdit *Cadastro::moneyBox(const QString &name)
{
    auto *box = control<MoneyEdit>(this, name);
    // Registered like the other boxes, but setBox and boxText recognise the type and go through
    // Money instead of raw text.
    m_boxes.insert(name.toUpper(), box);
    return box;
}

QLineEdit *Cadastro::dateBox(const QString &name)
{
    QLineEdit *box = lineBox(name);
    // With a mask the text of an untouched box is not empty: Qt leaves out the blanks but keeps
    // the separators, giving "//". Tests for a missing date therefore parse the text rather than
    // call isEmpty().
    box->setInputMask(QStringLiteral("99/99/9999;_"));
    return box;
}

QComboBox *Cadastro::comboBox(const QString &name)
{
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->setEditable(true);
    // Text typed by the user stays in the box and is not added to the drop-down list when Enter is
    // pressed.
    box->setInsertPolicy(QComboBox::NoInsert);
    m_boxes.insert(name.toUpper(), box);
    return box;
}

QPlainTextEdit *Cadastro::notesBox(const QString &name)
{
    auto *box = new QPlainTextEdit(this);
    box->setObjectName(name);
    // Tab moves on to the next box instead of being typed into the notes.
    box->setTabChangesFocus(true);
    m_boxes.insert(name.toUpper(), box);
    return box;
}

QCheckBox *Cadastro::flagBox(const QString &name, const QString &caption)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(name);
    m_boxes.insert(name.toUpper(), box);
    return box;
}

QPushButton *Cadastro::button(const QString &name, const QString &caption, const QString &tip)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

void Cadastro::build()
{
    // Each logical row takes two grid rows, the caption on row * 2 and the control just below it.
    // place(g1, 1, 0, ...) therefore uses grid rows 2 and 3, which is why the search buttons
    // beside those boxes are added at row 3. Widgets added directly to the grid must count in
    // these doubled rows.
    auto place = [this](QGridLayout *grid, int row, int col, const QString &caption, QWidget *w, int span = 1) {
        grid->addWidget(new QLabel(caption, this), row * 2, col, 1, span);
        grid->addWidget(w, row * 2 + 1, col, 1, span);
    };
    const QString searchTip = QStringLiteral("Busca registro pelo campo ao lado.");
    const QString lookupTip = QStringLiteral("Busca");

    auto *outer = new QVBoxLayout(this);

    // Top band: buttons, registration date, count and code.
    auto *top = new QGridLayout;
    Command16 = button(QStringLiteral("Command16"), QStringLiteral("Grava"));
    Command8 = button(QStringLiteral("Command8"), QStringLiteral("Novo"));
    Command23 = button(QStringLiteral("Command23"), QStringLiteral("Pesquisa"));
    Command11 = button(QStringLiteral("Command11"), QStringLiteral("Apaga"));
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("Impressão"));
    Command7 = button(QStringLiteral("Command7"), QStringLiteral("Volta"));
    const QList<QPushButton *> topButtons{Command16, Command8, Command23, Command11, Command1, Command7};
    for (int i = 0; i < topButtons.size(); ++i) top->addWidget(topButtons[i], 1, i);
    A3 = dateBox(QStringLiteral("A3"));
    NR = new QLabel(this);
    NR->setObjectName(QStringLiteral("NR"));
    NN = lineBox(QStringLiteral("NN"));
    // lineBox registered the box under its own name, but the record calls this column CODIGO. The
    // entry is moved, so setBox and boxText reach the box only as CODIGO.
    m_boxes.remove(QStringLiteral("NN"));
    m_boxes.insert(QStringLiteral("CODIGO"), NN);
    // The user cannot type a code. The form writes it itself, for example with the code that a
    // save returns.
    NN->setEnabled(false);
    top->addWidget(new QLabel(QStringLiteral("DATA:"), this), 0, 7);
    top->addWidget(A3, 1, 7);
    top->addWidget(new QLabel(QStringLiteral("NR.REGISTROS:"), this), 0, 8);
    top->addWidget(NR, 1, 8);
    top->addWidget(new QLabel(QStringLiteral("CÓDIGO:"), this), 0, 9);
    top->addWidget(NN, 1, 9);
    outer->addLayout(top);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    outer->addWidget(SSTab1);

    // Tab 1: the registry data.
    auto *tab1 = new QWidget(this);
    auto *g1 = new QGridLayout(tab1);
    A1 = comboBox(QStringLiteral("A1"));
    Command9 = button(QStringLiteral("Command9"), QStringLiteral("..."), searchTip);
    Command21 = button(QStringLiteral("Command21"), QStringLiteral("Mostrar"));
    A2 = comboBox(QStringLiteral("A2"));
    Command10 = button(QStringLiteral("Command10"), QStringLiteral("..."), searchTip);
    A8 = lineBox(QStringLiteral("A8"));
    place(g1, 0, 0, QStringLiteral("NOME / RAZÃO SOCIAL:"), A1, 3);
    g1->addWidget(Command9, 1, 3);
    g1->addWidget(Command21, 1, 4);
    place(g1, 0, 5, QStringLiteral("APELIDO / NOME FANTASIA: (+)"), A2, 2);
    g1->addWidget(Command10, 1, 7);
    place(g1, 0, 8, QStringLiteral("CONTATO:"), A8, 2);

    A4 = lineBox(QStringLiteral("A4"));
    Command12 = button(QStringLiteral("Command12"), QStringLiteral("..."), searchTip);
    A5 = lineBox(QStringLiteral("A5"));
    Command13 = button(QStringLiteral("Command13"), QStringLiteral("..."), searchTip);
    A6 = lineBox(QStringLiteral("A6"));
    A23 = lineBox(QStringLiteral("A23"));
    // The mask holds 8 + 4 + 2 = 14 digits, the count that checkDuplicate demands before it
    // verifies the number.
    A23->setInputMask(QStringLiteral("99999999/9999-99;_"));
    Command14 = button(QStringLiteral("Command14"), QStringLiteral("..."), searchTip);
    A24 = lineBox(QStringLiteral("A24"));
    // The mask holds 3 + 3 + 3 + 2 = 11 digits, again the count checked when the box is left.
    A24->setInputMask(QStringLiteral("999.999.999-99;_"));
    Command15 = button(QStringLiteral("Command15"), QStringLiteral("..."), searchTip);
    A25 = lineBox(QStringLiteral("A25"));
    place(g1, 1, 0, QStringLiteral("1º TELEFONE:"), A4);
    g1->addWidget(Command12, 3, 1);
    place(g1, 1, 2, QStringLiteral("2º TELEFONE: "), A5);
    g1->addWidget(Command13, 3, 3);
    place(g1, 1, 4, QStringLiteral("3º TELEFONE: "), A6);
    place(g1, 1, 5, QStringLiteral("CNPJ: "), A23);
    g1->addWidget(Command14, 3, 6);
    place(g1, 1, 7, QStringLiteral("CPF: "), A24);
    g1->addWidget(Command15, 3, 8);
    place(g1, 1, 9, QStringLiteral("INSC. ESTADUAL / RG:"), A25);

    A9 = lineBox(QStringLiteral("A9"));
    A10 = lineBox(QStringLiteral("A10"));
    A11 = lineBox(QStringLiteral("A11"));
    A12 = lineBox(QStringLiteral("A12"));
    A13 = comboBox(QStringLiteral("A13"));
    A14 = lineBox(QStringLiteral("A14"));
    A14->setMaxLength(64);
    Command19 = button(QStringLiteral("Command19"), QStringLiteral("CEP"), lookupTip);
    place(g1, 2, 0, QStringLiteral("1º ENDEREÇO:"), A9, 3);
    place(g1, 2, 3, QStringLiteral("COMPLEMENTO:"), A10, 2);
    place(g1, 2, 5, QStringLiteral("BAIRRO:"), A11);
    place(g1, 2, 6, QStringLiteral("CIDADE:"), A12);
    place(g1, 2, 7, QStringLiteral("UF:"), A13);
    place(g1, 2, 8, QStringLiteral("CEP:"), A14);
    g1->addWidget(Command19, 5, 9);

    A16 = lineBox(QStringLiteral("A16"));
    A17 = lineBox(QStringLiteral("A17"));
    A19 = lineBox(QStringLiteral("A19"));
    A20 = comboBox(QStringLiteral("A20"));
    A21 = lineBox(QStringLiteral("A21"));
    A21->setMaxLength(64);
    Command20 = button(QStringLiteral("Command20"), QStringLiteral("CEP"), lookupTip);
    place(g1, 3, 0, QStringLiteral("2º ENDEREÇO:"), A16, 3);
    place(g1, 3, 3, QStringLiteral("COMPLEMENTO:"), A17, 3);
    place(g1, 3, 6, QStringLiteral("CIDADE:"), A19);
    place(g1, 3, 7, QStringLiteral("UF:"), A20);
    place(g1, 3, 8, QStringLiteral("CEP:"), A21);
    g1->addWidget(Command20, 7, 9);

    A27 = lineBox(QStringLiteral("A27"));
    A30 = lineBox(QStringLiteral("A30"));
    A15 = lineBox(QStringLiteral("A15"));
    A34 = dateBox(QStringLiteral("A34"));
    A39 = flagBox(QStringLiteral("A39"), QStringLiteral("SERASA"));
    A40 = flagBox(QStringLiteral("A40"), QStringLiteral("SPC"));
    A41 = flagBox(QStringLiteral("A41"), QStringLiteral("TELE-CHEQUE"));
    A42 = flagBox(QStringLiteral("A42"), QStringLiteral("BLOQUEADO"));
    place(g1, 4, 0, QStringLiteral("REFERÊNCIA:"), A27, 3);
    place(g1, 4, 3, QStringLiteral("TELEFONE:"), A30, 2);
    place(g1, 4, 5, QStringLiteral("E-MAIL:"), A15, 3);
    place(g1, 4, 8, QStringLiteral("DT.NASC.:"), A34);
    auto *flags = new QVBoxLayout;
    for (QCheckBox *f : {A39, A40, A41, A42}) flags->addWidget(f);
    // Spans grid rows 8 to 11, so the four flags stand beside logical rows 4 and 5.
    g1->addLayout(flags, 8, 9, 4, 1);

    A28 = lineBox(QStringLiteral("A28"));
    A29 = lineBox(QStringLiteral("A29"));
    A31 = moneyBox(QStringLiteral("A31"));
    A32 = moneyBox(QStringLiteral("A32"));
    D16 = comboBox(QStringLiteral("D16"));
    place(g1, 5, 0, QStringLiteral("REFERÊNCIA:"), A28, 3);
    place(g1, 5, 3, QStringLiteral("TELEFONE:"), A29, 2);
    place(g1, 5, 5, QStringLiteral("RENDA:"), A31);
    place(g1, 5, 6, QStringLiteral("CRÉDITO:"), A32);
    place(g1, 5, 7, QStringLiteral("FORMA PREFERENCIAL DE PGTO:"), D16, 2);

    A36 = notesBox(QStringLiteral("A36"));
    A36->setStyleSheet(QStringLiteral("color: red;"));
    A26 = comboBox(QStringLiteral("A26"));
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("+"));
    A22 = comboBox(QStringLiteral("A22"));
    Command4 = button(QStringLiteral("Command4"), QStringLiteral("+"));
    A35 = comboBox(QStringLiteral("A35"));
    Command5 = button(QStringLiteral("Command5"), QStringLiteral("+"));
    A18 = comboBox(QStringLiteral("A18"));
    A38 = comboBox(QStringLiteral("A38"));
    A7 = lineBox(QStringLiteral("A7"));
    // Hidden but still registered in m_boxes, so setBox and boxText reach it like a visible box.
    A7->hide();
    g1->addWidget(new QLabel(QStringLiteral("OBSERVAÇÕES:"), this), 12, 0, 1, 5);
    // Covers grid rows 13 to 21, the same height as the five option rows at its right, which end
    // with the box on row 21. Adding an option row means changing this span and moving the widgets
    // on row 22.
    g1->addWidget(A36, 13, 0, 9, 5);
    // Takes real grid rows, unlike place: the caption goes on row and the box on row + 1. The
    // first call uses 12 because logical row 5 above ends on grid row 11. A null editor leaves out
    // the "+" button.
    auto optionRow = [&](int row, const QString &caption, QComboBox *box, QPushButton *editor) {
        g1->addWidget(new QLabel(caption, this), row, 5, 1, 4);
        g1->addWidget(box, row + 1, 5, 1, 4);
        if (editor) g1->addWidget(editor, row + 1, 9);
    };
    optionRow(12, QStringLiteral("CLASSIFICAÇÃO:"), A26, Command3);
    optionRow(14, QStringLiteral("TIPO / REGIÃO:"), A22, Command4);
    optionRow(16, QStringLiteral("PROFISSÃO / RAMO DE ATIVIDADE:"), A35, Command5);
    optionRow(18, QStringLiteral("VENDEDOR / ATENDENTE:"), A18, nullptr);
    optionRow(20, QStringLiteral("TRANSPORTADORA:"), A38, nullptr);
    // Not registered in m_boxes, so it is a setting of the window and not part of the customer:
    // clearing the form or loading a record leaves it as the user set it.
    Check1 = new QCheckBox(QStringLiteral("Desativa busca letra a letra"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    // An invisible holder for the session's company name, which currentRow copies into the NOME
    // column. It is not in m_boxes, so currentRow has to read it directly.
    NOME = new QLabel(this);
    NOME->setObjectName(QStringLiteral("NOME"));
    NOME->hide();
    g1->addWidget(Check1, 22, 0, 1, 5);
    g1->addWidget(A7, 22, 8);
    SSTab1->addTab(tab1, QStringLiteral("01- Dados Cadastrais"));

    // Tab 2: general information and the contact register.
    auto *tab2 = new QWidget(this);
    auto *g2 = new QGridLayout(tab2);
    D1 = lineBox(QStringLiteral("D1"));
    D2 = lineBox(QStringLiteral("D2"));
    D3 = lineBox(QStringLiteral("D3"));
    place(g2, 0, 0, QStringLiteral("EMPRESA/EMPREGO:"), D1, 2);
    place(g2, 0, 2, QStringLiteral("ENDEREÇO:"), D2);
    place(g2, 0, 3, QStringLiteral("TELEFONE:"), D3);
    D4 = moneyBox(QStringLiteral("D4"));
    D5 = lineBox(QStringLiteral("D5"));
    D6 = lineBox(QStringLiteral("D6"));
    D7 = lineBox(QStringLiteral("D7"));
    place(g2, 1, 0, QStringLiteral("RENDA:"), D4);
    place(g2, 1, 1, QStringLiteral("CARGO:"), D5);
    place(g2, 1, 2, QStringLiteral("ESTADO CIVIL:"), D6);
    place(g2, 1, 3, QStringLiteral("NATURALIDADE:"), D7);
    D8 = lineBox(QStringLiteral("D8"));
    D9 = dateBox(QStringLiteral("D9"));
    D10 = lineBox(QStringLiteral("D10"));
    D10->setInputMask(QStringLiteral("999.999.999-99;_"));
    D11 = lineBox(QStringLiteral("D11"));
    place(g2, 2, 0, QStringLiteral("CÔNJUGE:"), D8);
    place(g2, 2, 1, QStringLiteral("DT.NASC.:"), D9);
    place(g2, 2, 2, QStringLiteral("CPF:"), D10);
    place(g2, 2, 3, QStringLiteral("RG: "), D11);
    D15 = lineBox(QStringLiteral("D15"));
    D13 = dateBox(QStringLiteral("D13"));
    D14 = lineBox(QStringLiteral("D14"));
    place(g2, 3, 0, QStringLiteral("EMPRESA/EMPREGO:"), D15, 2);
    place(g2, 3, 2, QStringLiteral("DT.ADMISSÃO:"), D13);
    place(g2, 3, 3, QStringLiteral("CARGO / TELEFONE:"), D14);
    D17 = lineBox(QStringLiteral("D17"));
    D18 = lineBox(QStringLiteral("D18"));
    place(g2, 4, 0, QStringLiteral("FIALIAÇÃO:"), D17, 2);
    // Has no caption of its own: grid row 9 is the control row of logical row 4, so the box
    // continues the one to its left.
    g2->addWidget(D18, 9, 2, 1, 2);
    g2->addWidget(new QLabel(QStringLiteral("REGISTRO DE CONTATO COM O CLIENTE "), this), 10, 0, 1, 4);
    // Cc1 and C2 are created directly and not through lineBox, which keeps them out of m_boxes.
    // They are filled when the tab is opened, and neither clearing nor loading by column touches
    // them.
    Cc1 = new QLineEdit(this);
    Cc1->setObjectName(QStringLiteral("Cc1"));
    C2 = new QLineEdit(this);
    C2->setObjectName(QStringLiteral("C2"));
    DR = dateBox(QStringLiteral("DR"));
    place(g2, 6, 0, QStringLiteral("CLIENTE:"), Cc1, 2);
    place(g2, 6, 2, QStringLiteral("ATENDIDO POR:"), C2);
    place(g2, 6, 3, QStringLiteral("DT.RETORNO:"), DR);
    MEMO = notesBox(QStringLiteral("MEMO"));
    g2->addWidget(MEMO, 14, 0, 1, 4);
    D12 = moneyBox(QStringLiteral("D12"));
    D12->keepDecimals();  // a percentage
    auto *margin = new QHBoxLayout;
    margin->addWidget(new QLabel(QStringLiteral("MARGEM PARA TABELA:"), this));
    margin->addWidget(D12);
    margin->addWidget(new QLabel(QStringLiteral("%"), this));
    margin->addWidget(new QLabel(QStringLiteral("AO PREENCHER ESTE CAMPO, SERÁ APLICADO A MARGEM INFORMADA NO PEDIDO DE VENDA."), this), 1);
    g2->addLayout(margin, 15, 0, 1, 4);
    SSTab1->addTab(tab2, QStringLiteral("02- Informações Gerais"));

    // Tab 3: the customer's history.
    auto *tab3 = new QWidget(this);
    auto *g3 = new QGridLayout(tab3);
    // The period boxes K1 and K2 are search limits, not customer columns, so they stay out of
    // m_boxes. That is why they need their own installEventFilter calls further down.
    K1 = new QLineEdit(this);
    K1->setObjectName(QStringLiteral("K1"));
    K1->setInputMask(QStringLiteral("99/99/9999;_"));
    K2 = new QLineEdit(this);
    K2->setObjectName(QStringLiteral("K2"));
    K2->setInputMask(QStringLiteral("99/99/9999;_"));
    Command17 = button(QStringLiteral("Command17"), QStringLiteral("Mostra"));
    Command18 = button(QStringLiteral("Command18"), QStringLiteral("Imprime"));
    place(g3, 0, 0, QStringLiteral("DT.INICIAL:"), K1);
    place(g3, 0, 1, QStringLiteral("DT.FINAL:"), K2);
    g3->addWidget(Command17, 1, 2);
    g3->addWidget(Command18, 1, 3);
    Grid10 = new QTableWidget(this);
    Grid10->setObjectName(QStringLiteral("Grid10"));
    // Six headers for the six cells written by showLines; a change here has to be made in
    // showLines, linesOf and the other grid too.
    setGridHeader(Grid10, {QStringLiteral("TIPO"), QStringLiteral("DATA"), QStringLiteral("NÚMERO"),
                           QStringLiteral("PRODUTO/SERVIÇO"), QStringLiteral("VALOR"), QStringLiteral("ATENDIDO POR")});
    Grid10->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    Grid11 = new QTableWidget(this);
    Grid11->setObjectName(QStringLiteral("Grid11"));
    setGridHeader(Grid11, {QStringLiteral("TIPO"), QStringLiteral("DATA"), QStringLiteral("NÚMERO"),
                           QStringLiteral("DESCRITIVO"), QStringLiteral("VALOR"), QStringLiteral("POSIÇÃO")});
    Grid11->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    g3->addWidget(new QLabel(QStringLiteral("VENDAS E SERVIÇOS"), this), 2, 0, 1, 5);
    g3->addWidget(Grid10, 3, 0, 1, 5);
    g3->addWidget(new QLabel(QStringLiteral("FINANCEIRO"), this), 4, 0, 1, 5);
    g3->addWidget(Grid11, 5, 0, 1, 5);
    // The empty fifth column takes the spare width, so the date boxes and buttons stay together on
    // the left.
    g3->setColumnStretch(4, 1);
    SSTab1->addTab(tab3, QStringLiteral("03- Histórico"));

    // The status line with the hint of the field being typed.
    Barra = new QLabel(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setStyleSheet(QStringLiteral("background: #C0C0C0; color: blue;"));
    outer->addWidget(Barra);
    outer->addWidget(NOME);

    setStyleSheet(QStringLiteral("Cadastro { background: #E0E0E0; }"));

    // Hints of the status line.
    const QList<QPair<QList<QWidget *>, QString>> hints{
        {{A1}, QStringLiteral(" INICIE DIGITANDO O NOME OU RAZÃO SOCIAL DO CADASTRO E TECLE [ENTER].")},
        {{A2}, QStringLiteral(" DIGITE O APELIDO OU NOME FANTASIA E TECLE [ENTER].")},
        {{A3}, QStringLiteral(" DIGITE A DATA DO CADASTRO E TECLE [TAB].")},
        {{A4}, QStringLiteral(" DIGITE O 1º TELEFONE E TECLE [ENTER].")},
        {{A5}, QStringLiteral(" DIGITE O 2º TELEFONE E TECLE [ENTER].")},
        {{A6}, QStringLiteral(" DIGITE O FAX E TECLE [ENTER].")},
        {{A8}, QStringLiteral(" DIGITE O NOME DO CONTATO NO CASO DE PESSOA JURÍDICA E TECLE [ENTER].")},
        {{A9}, QStringLiteral(" DIGITE O ENDEREÇO E NÚMERO E TECLE [ENTER].")},
        {{A10, A17}, QStringLiteral(" DIGITE O COMPLEMENTO (BLOCO - CONJ. - ETC.), E TECLE [ENTER].")},
        {{A11}, QStringLiteral(" DIGITE O BAIRRO E TECLE [ENTER].")},
        {{A12, A19}, QStringLiteral(" DIGITE A CIDADE E TECLE [ENTER].")},
        {{A13, A20}, QStringLiteral(" SELECIONE O ESTADO E TECLE [ENTER]")},
        {{A14, A21}, QStringLiteral(" DIGITE O CEP E TECLE [ENTER].")},
        {{A15}, QStringLiteral(" DIGITE O E MAIL E TECLE [ENTER].")},
        {{A16}, QStringLiteral(" DIGITE O 2º ENDEREÇO E TECLE [ENTER].")},
        {{A18}, QStringLiteral(" DIGITE OU SELECIONE O VENDEDOR E TECLE [ENTER]. PARA CADASTRAR NOVA OPÇÃO CLIQUE NA ÍCONE DA MÃO AO LADO.")},
        {{A22}, QStringLiteral(" DIGITE OU SELECIONE O TIPO/REGIÃO E TECLE [ENTER]. PARA CADASTRAR NOVA OPÇÃO CLIQUE NA ÍCONE DA MÃO AO LADO.")},
        {{A25}, QStringLiteral(" DIGITE A INSCRIÇÃO ESTADUAL OU RG E TECLE [ENTER].")},
        {{A26}, QStringLiteral(" DIGITE OU SELECIONE A CLASSIFICAÇÃO E TECLE [ENTER]. PARA CADASTRAR NOVA OPÇÃO CLIQUE NA ÍCONE DA MÃO AO LADO.")},
        {{A27, A28}, QStringLiteral(" DIGITE O NOME DA REFERÊNCIA E TECLE [ENTER].")},
        {{A29, A30}, QStringLiteral(" DIGITE O TELEFONE DA REFERÊNCIA E TECLE [ENTER].")},
        {{A31}, QStringLiteral(" DIGITE A RENDA E TECLE [ENTER].")},
        {{A32}, QStringLiteral(" DIGITE O LIMITE DE CRÉDITO E TECLE [ENTER].")},
        {{A34}, QStringLiteral(" DIGITE A DATA DE NASCIMENTO E TECLE [TAB].")},
        {{A35}, QStringLiteral(" DIGITE OU SELECIONE A PROFISSÃO E TECLE [ENTER]. PARA CADASTRAR NOVA OPÇÃO CLIQUE NA ÍCONE DA MÃO AO LADO.")},
        {{A36}, QStringLiteral(" DIGITE AS OBSERVAÇÕES E CLIQUE NO BOTÃO INCLUI. PARA SAIR DESTE CAMPO TECLE [Tab].")},
        {{A38}, QStringLiteral(" DIGITE OU SELECIONE A TRANSPORTADORA E TECLE [ENTER]. PARA CADASTRAR NOVA OPÇÃO CLIQUE NA ÍCONE DA MÃO AO LADO.")},
    };
    // Flattens the groups into one entry per widget, so entered() needs a single look-up although
    // some boxes share a hint.
    for (const auto &[widgets, hint] : hints)
        for (QWidget *w : widgets) m_hints.insert(w, hint);

    // The shared entry behaviour first, so that this form's own handling of a
    // box (installed after it) sees each event before it.
    EntryBehaviour::apply(this);
    for (QWidget *name : std::initializer_list<QWidget *>{A1, A2, D2}) WideForNames(name);
    EntryBehaviour::keepEnter(A3);
    // Check boxes are left out because they have neither a hint nor a rule to apply on leaving. Qt
    // runs the filter installed last first, which is what gives this form its turn before the
    // shared behaviour.
    for (QWidget *box : std::as_const(m_boxes))
        if (!qobject_cast<QCheckBox *>(box)) box->installEventFilter(this);
    K1->installEventFilter(this);
    K2->installEventFilter(this);

    // Buttons.
    connect(Command16, &QPushButton::clicked, this, &Cadastro::saveClicked);
    connect(Command8, &QPushButton::clicked, this, &Cadastro::limpa);
    connect(Command23, &QPushButton::clicked, this, &Cadastro::searchClicked);
    connect(Command11, &QPushButton::clicked, this, &Cadastro::deleteClicked);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    connect(Command9, &QPushButton::clicked, this, &Cadastro::nameSearchClicked);
    connect(Command21, &QPushButton::clicked, this, [this] { fillNameLists(); });
    // This button and the four after it run the very check that leaving the box runs, so a search
    // can be repeated without editing the value.
    connect(Command10, &QPushButton::clicked, this, [this] { checkDuplicate(QStringLiteral("A2")); });
    connect(Command12, &QPushButton::clicked, this, [this] { checkDuplicate(QStringLiteral("A4")); });
    connect(Command13, &QPushButton::clicked, this, [this] { checkDuplicate(QStringLiteral("A5")); });
    connect(Command14, &QPushButton::clicked, this, [this] { checkDuplicate(QStringLiteral("A23")); });
    connect(Command15, &QPushButton::clicked, this, [this] { checkDuplicate(QStringLiteral("A24")); });
    connect(Command19, &QPushButton::clicked, this, &Cadastro::firstAddressLookup);
    connect(Command20, &QPushButton::clicked, this, &Cadastro::secondAddressLookup);
    connect(Command17, &QPushButton::clicked, this, &Cadastro::showHistoryClicked);
    connect(Command18, &QPushButton::clicked, this, &Cadastro::printHistoryClicked);
    // The contact register names the customer and its salesperson.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        // Index 1 is the second tab. The two boxes are refilled each time it is opened, so they
        // follow the customer on the first tab and replace whatever was typed in them.
        if (index != 1) return;
        Cc1->setText(A1->currentText());
        C2->setText(A18->currentText());
    });
    connect(Command1, &QPushButton::clicked, this, &Cadastro::printClicked);
    // The one-column lists of classifications, types/regions and activities.
    connect(Command3, &QPushButton::clicked, this,
            [this] { ListEditor::edit<C1>(QStringLiteral("CADASTRO DE CLASSIFICAÇÃO"), A26, this); });
    connect(Command4, &QPushButton::clicked, this,
            [this] { ListEditor::edit<C1>(QStringLiteral("CADASTRO DE TIPO/REGIÃO"), A22, this); });
    connect(Command5, &QPushButton::clicked, this,
            [this] { ListEditor::edit<C1>(QStringLiteral("CADASTRO DE PROFISSÃO/ATIVIDADE"), A35, this); });
    auto *f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    // Makes F12 work whichever control of this window has the focus, without reacting while
    // another window is being used.
    f12->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f12, &QShortcut::activated, this, &Cadastro::ATUALIZACOD);
}

// ------------------------------------------------------------------ boxes

void Cadastro::setBox(const QString &column, const QString &text)
{
    // An unknown column gives a null box; every cast of null is null, so the call then does
    // nothing. MoneyEdit is tried before QLineEdit because left() handles money boxes as line
    // edits too, and the general case would otherwise catch them. Blank text empties an amount
    // instead of making it zero, and a flag is ticked only by exactly "S".
    QWidget *box = m_boxes.value(column.toUpper());
    if (auto *amount = qobject_cast<MoneyEdit *>(box))
        amount->setValue(text.trimmed().isEmpty() ? std::nullopt : Money::parse(text));
    else if (auto *line = qobject_cast<QLineEdit *>(box)) line->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(box)) combo->setEditText(text);
    else if (auto *notes = qobject_cast<QPlainTextEdit *>(box)) notes->setPlainText(text);
    else if (auto *flag = qobject_cast<QCheckBox *>(box)) flag->setChecked(text == QLatin1String("S"));
}

QString Cadastro::boxText(const QString &column) const
{
    // The counterpart of setBox, with the same order of casts; an unknown column reads as empty
    // text. Masked boxes return their separators even when untouched, such as "//" for a date, and
    // that is what currentRow passes on.
    QWidget *box = m_boxes.value(column.toUpper());
    // An amount is written as its plain decimal-comma text ("1250,5"), as typed.
    if (auto *amount = qobject_cast<MoneyEdit *>(box)) return amount->isBlank() ? QString() : amount->value().toText();
    if (auto *line = qobject_cast<QLineEdit *>(box)) return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(box)) return combo->currentText();
    if (auto *notes = qobject_cast<QPlainTextEdit *>(box)) return notes->toPlainText();
    // An unticked flag is stored as empty text, not as an "N".
    if (auto *flag = qobject_cast<QCheckBox *>(box)) return flag->isChecked() ? QStringLiteral("S") : QString();
    return {};
}

CustomerRow Cadastro::currentRow() const
{
    CustomerRow row;
    for (const QString &column : CustomerRecord::formColumns()) row.set(column, boxText(column));
    // NOME has no entry in m_boxes, so boxText would give empty text for it. Setting it after the
    // loop ensures that the company name is what remains in the row.
    row.set(QStringLiteral("NOME"), NOME->text());
    return row;
}

// ------------------------------------------------------------------ loading and clearing

void Cadastro::load()
{
    Db &db = Db::main();
    TypeAhead::attach(A1, CustomerRecord::names());
    TypeAhead::attach(A2, CustomerRecord::nicknames());
    // Both limits start as today, so the history covers a single day until the user widens the
    // period.
    K1->setText(today());
    K2->setText(today());
    D16->addItems(OptionLists::values(db, QStringLiteral("venpg_venpg"), QStringLiteral("k1")));
    // The amounts start at zero and not blank, the same state that limpa() restores.
    for (MoneyEdit *amount : {D4, D12, A31, A32}) amount->setValue(Money());
    SSTab1->setCurrentIndex(0);
    A3->setText(today());
    setCompanyName();
    A18->addItems(OptionLists::values(db, QStringLiteral("SALA_SALA"), QStringLiteral("X2")));
    A22->addItems(OptionLists::values(db, QStringLiteral("C2_A1"), QStringLiteral("A1")));
    A26->addItems(OptionLists::values(db, QStringLiteral("C3_A1"), QStringLiteral("A1")));
    A35->addItems(OptionLists::values(db, QStringLiteral("C4_A1"), QStringLiteral("A1")));
    A38->addItems(OptionLists::values(db, QStringLiteral("TRAN_cli"), QStringLiteral("a2")));
    A13->addItems(OptionLists::states());
    A20->addItems(OptionLists::states());
    // A drop-down shows its list only when opened; its box starts empty.
    for (QComboBox *combo : {D16, A18, A22, A26, A35, A38, A13, A20}) combo->setEditText(QString());
}

// Called on loading and on every clearing, so the company written with a customer is the one the
// session names at that moment.
void Cadastro::setCompanyName() { NOME->setText(Session::current().companyName); }

void Cadastro::fillNameLists()
{
    // The boxes offer the names that begin with what is typed, asked as the user types.
    for (QComboBox *names : {A1, A2}) TypeAhead::refresh(names);
    // Shows the number of customers padded to five digits, so 37 appears as 00037.
    NR->setText(Keys::pad(CustomerRecord::count(Db::main()), 5));
}

void Cadastro::limpa()
{
    // The return date and the notes of the contact register are cleared by name, so emptying them
    // does not depend on the list of form columns.
    DR->clear();
    MEMO->clear();
    fillNameLists();
    BusyPointer busy;
    A23->clear();
    SSTab1->setCurrentIndex(0);
    // Works by column name, so a box whose column is in formColumns() is emptied without being
    // named here. NOME is passed over because setCompanyName() fills it below.
    for (const QString &column : CustomerRecord::formColumns())
        if (column != QLatin1String("NOME")) setBox(column, QString());
    A3->setText(today());
    // Has to follow the loop: setBox with empty text leaves an amount blank, and a new customer
    // starts with zeros. The registration date above is restored after the loop for the same
    // reason.
    for (MoneyEdit *amount : {A31, A32, D4, D12}) amount->setValue(Money());
    setCompanyName();
    // Released before the focus moves, because entering A1 removes every override cursor still on
    // the stack. The hourglass is then taken off by its owner.
    busy.release();
    A1->setFocus();
}

void Cadastro::fillCustomer(const CustomerRow &row, FillScope)
{
    for (const QString &column : CustomerRecord::formColumns()) {
        // NOME shows the session's company and not a value of the customer, so loading a record
        // leaves it alone.
        if (column == QLatin1String("NOME")) continue;
        setBox(column, row.value(column));
    }
}

// ------------------------------------------------------------------ save, delete, codes

void Cadastro::saveClicked()
{
    // A blank amount would be written as empty text, so a margin left empty is turned into zero
    // before the row is gathered.
    if (D12->isBlank()) D12->setValue(Money());
    // The name is the only box this method insists on. The test comes before the hourglass and
    // before any database work, and the user is put back in the box.
    if (A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
        A1->setFocus();
        return;
    }
    // The same default that entering the box gives, for a user who never went there.
    if (A26->currentText().isEmpty()) A26->setEditText(QStringLiteral("CLIENTE"));
    BusyPointer busy;
    try {
        const QString code = CustomerRecord::save(Db::main(), currentRow());
        // Puts the code returned by the save on the form. Deleting needs it, and a later save of
        // the same customer is made with it showing.
        NN->setText(code);
    } catch (const ValueError &e) {
        // The pointer is restored before the message, here and in the other handlers, since
        // Dialogs::show would otherwise appear under the hourglass. A ValueError brings its own
        // text for the user, while a DbError gets the general one.
        busy.release();
        Dialogs::show(e.message());
        return;
    } catch (const DbError &) {
        busy.release();
        Dialogs::show(notDone);
        return;
    }
    busy.release();
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
}

void Cadastro::deleteClicked()
{
    // Brings the registry data into view first, so the user sees which customer the question is
    // about.
    SSTab1->setCurrentIndex(0);
    // The code identifies the row to delete. Without one, the form holds no stored customer,
    // whatever is typed in the other boxes.
    if (NN->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Realize a consulta, para depois excluir."));
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Deseja realmente excluir este cadastro?"))) return;
    BusyPointer busy;
    try {
        // When nothing was removed the method ends without a message and the form keeps its
        // contents; the destructor of busy restores the pointer.
        if (!CustomerRecord::remove(Db::main(), NN->text())) return;
    } catch (const DbError &) {
        busy.release();
        Dialogs::show(notDone);
        return;
    }
    busy.release();
    Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
    // Empties the form after a deletion, so the removed customer cannot be saved again by pressing
    // the save button.
    limpa();
}

void Cadastro::ATUALIZACOD()
{
    BusyPointer busy;
    QStringList kept;
    try {
        // The result lists the codes that were left as they were because their padded form already
        // belongs to another customer.
        kept = CustomerRecord::padCodes(Db::main());
    } catch (const DbError &) {
        busy.release();
        Dialogs::show(notDone);
        return;
    }
    // The customer on the form follows its new code, so its next save finds its row.
    const QString shown = NN->text();
    // Changes the shown code only where the stored one changed. "42" becomes "00042"; "00042"
    // already has five characters, "A7" is not made of digits alone, and a code listed in kept was
    // not altered, so these stay as they are.
    if (!shown.isEmpty() && !kept.contains(shown) && shown.size() < 5 && digitsOf(shown) == shown)
        NN->setText(Keys::pad(shown.toULongLong(), 5));
    busy.release();
    Dialogs::show(QStringLiteral("Atualizado"));
    if (!kept.isEmpty())
        Dialogs::warn(QStringLiteral("Os códigos a seguir não foram alterados, pois o código com cinco dígitos "
                                     "já pertence a outro cliente: %1.")
                          .arg(kept.join(QStringLiteral(", "))));
}

// ------------------------------------------------------------------ duplicate check

void Cadastro::checkDuplicate(const QString &column)
{
    const DuplicateMember *member = duplicateMember(column);
    if (!member) return;
    // Null for A1 and A2, which are combo boxes. It is used only in the A23 and A24 branches,
    // whose boxes are line edits.
    auto *line = qobject_cast<QLineEdit *>(m_boxes.value(column));
    QString value = boxText(column);

    if (column == QLatin1String("A1") || column == QLatin1String("A2")) {
        // The search uses the cleaned name, and the box is rewritten only if cleaning changed
        // something. For A2 this happens even when the next test ends the check.
        value = CustomerRecord::cleanName(value);
        if (value != boxText(column)) setBox(column, value);
    }
    // With a name already in A1 the user is filling in a known customer, so a matching nickname or
    // telephone brings no question. A2, A4 and A5 search only while A1 is empty.
    if (member->onlyWithoutName && !A1->currentText().isEmpty()) return;
    if (column == QLatin1String("A23")) {
        // An unfinished number is wiped without a message. This is also the path of an untouched
        // box, whose text is just the mask's "/-".
        if (digitsOf(value).size() != 14) {
            line->clear();
            return;
        }
        // The answer is text with more than two outcomes. "True" lets the search go on, "False"
        // empties the box and returns the user to it, and anything else empties the box but lets
        // the focus move on.
        const QString answer = CheckCnpj(value);
        if (answer != QLatin1String("True")) {
            line->clear();
            if (answer == QLatin1String("False")) line->setFocus();
            return;
        }
    } else if (column == QLatin1String("A24")) {
        // From here on value holds the bare eleven digits, for the check as well as for the
        // search. The CNPJ branch keeps the mask's punctuation instead.
        value = digitsOf(value);
        if (value.size() != 11) {
            line->clear();
            return;
        }
        // A check that could not run (and said why) lets the search go on.
        if (CheckCpf(value) == QLatin1String("False")) {
            line->clear();
            line->setFocus();
            return;
        }
    } else if (column == QLatin1String("A25") && value.toUpper() == QLatin1String("ISENTO")) {
        // "Isento" means exempt, so it is no number of one customer and a match on it would say
        // nothing. The upper-case comparison accepts it however it was typed.
        return;
    }
    // Stops here for an empty box, so customers who lack the same detail are not reported as
    // duplicates.
    if (value.isEmpty()) return;

    std::optional<CustomerRow> found;
    {
        // An optional, so the pointer changes only for members that ask for it. The enclosing
        // block ends before the question is put, which takes the hourglass away in time.
        std::optional<BusyPointer> busy;
        if (member->hourglass) busy.emplace();
        try {
            found = CustomerRecord::firstWhere(Db::main(), column, value);
        } catch (const DbError &) {
            busy.reset();
            Dialogs::show(notDone);
            return;
        }
    }
    if (!found) return;
    // Answering no leaves everything as typed, so a second customer with the same value can still
    // be entered.
    if (!Dialogs::yes(member->message)) return;
    // Overwrites the form with the found customer, including what was typed before the search.
    fillCustomer(*found, member->scope);
}

// ------------------------------------------------------------------ entering and leaving boxes

bool Cadastro::eventFilter(QObject *watched, QEvent *event)
{
    // Applies to D16 at all times, and to A1 only while Check1 is ticked.
    if (event->type() == QEvent::KeyPress && (watched == D16 || (watched == A1 && Check1->isChecked()))) {
        // These lists take the typed letters as they are, without completing them.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Arrow keys carry no text, and Enter or Backspace carry a control character; they fail
        // this test and take the normal route, so moving and deleting still work.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            // Hands the key to the inner line edit directly. Returning true then keeps it from the
            // combo box and from the filters installed earlier, so the letter is not handled
            // twice.
            QCoreApplication::sendEvent(static_cast<QComboBox *>(watched)->lineEdit(), event);
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        entered(static_cast<QWidget *>(watched));
    } else if (event->type() == QEvent::FocusOut) {
        // A drop-down opening its list, or another window taking the focus, is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Without the test for the window reason, the question opened by checkDuplicate would
        // itself take the focus from the box and start the same check again.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            left(static_cast<QWidget *>(watched));
    }
    // The base class returns false, so focus events and the remaining keys still reach the box
    // after this form has looked at them.
    return QWidget::eventFilter(watched, event);
}

void Cadastro::entered(QWidget *box)
{
    // A box without a hint, such as A23, leaves the previous text on the status line.
    if (m_hints.contains(box)) Barra->setText(m_hints.value(box));
    // Removes the whole stack of override cursors, not just one. No BusyPointer should therefore
    // be active when the focus is moved to A1.
    if (box == A1)
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (box == A26 && A26->currentText().isEmpty()) A26->setEditText(QStringLiteral("CLIENTE"));
    // The money boxes A31, A32, D4 and D12 select their whole amount by themselves.
    static const QStringList selectAll{QStringLiteral("A12"), QStringLiteral("A19"), QStringLiteral("A23"),
                                       QStringLiteral("A24"), QStringLiteral("D9"),  QStringLiteral("D10"),
                                       QStringLiteral("D13"), QStringLiteral("DR")};
    // Lists boxes by object name; the cast also leaves out any control that is not a line edit.
    if (auto *line = qobject_cast<QLineEdit *>(box); line && selectAll.contains(box->objectName()))
        QTimer::singleShot(0, line, &QLineEdit::selectAll);
}

void Cadastro::left(QWidget *box)
{
    const QString name = box->objectName();
    // Boxes in the duplicate table are handled entirely by checkDuplicate, including their own
    // validation, so the rules below never see them.
    if (duplicateMember(name)) {
        checkDuplicate(name);
        return;
    }
    auto *line = qobject_cast<QLineEdit *>(box);
    // The remaining drop-downs and the notes have no rule for leaving.
    if (!line) return;
    if (box == A3 || box == K1 || box == K2) {
        // These dates must always hold something: a blank, partial or impossible date is replaced
        // with today's.
        if (!Values::parseDate(line->text())) line->setText(today());
    } else if (box == A34 || box == D9 || box == D13 || box == DR) {
        // These dates are optional, so text that is not a date is emptied and no date is invented.
        if (!Values::parseDate(line->text())) line->clear();
    } else if (box == A31 || box == D4 || box == D12) {
        auto *amount = static_cast<MoneyEdit *>(box);
        // An amount the user wiped out returns to zero, so it is not saved as empty text.
        if (amount->isBlank()) amount->setValue(Money());
    } else if (box == D10) {
        // The same rules as for A24, but without a search: fewer than eleven digits empties the
        // box, and a number found false also returns the user to it.
        const QString digits = digitsOf(line->text());
        if (digits.size() != 11) {
            line->clear();
        } else if (CheckCpf(digits) == QLatin1String("False")) {
            line->clear();
            line->setFocus();
        }
    }
}

// ------------------------------------------------------------------ searches and look-ups

void Cadastro::searchClicked()
{
    // The dialog receives this form as its target, because a chosen customer is shown here. It
    // lives on the stack, so it has to be finished when this method returns.
    BUSCADA search(this);
    Modal::exec(search);
}

void Cadastro::printClicked()
{
    // The reports window stays beside this one and reads its boxes when it prints;
    // the return date is copied now.
    IMPE *reports = Forms::get<IMPE>();
    reports->setReturnDate(DR->text());
    reports->show();
    // show() does nothing for a window that is already open, so raise() is needed to bring it out
    // from behind others.
    reports->raise();
}

void Cadastro::nameSearchClicked()
{
    // Opens a search window, unlike the "..." buttons of the other boxes, which run the duplicate
    // check.
    PESCADA search(this);
    Modal::exec(search);
}

void Cadastro::firstAddressLookup()
{
    // The look-up gets one function per part of the address and needs no knowledge of this form's
    // boxes. Both address buttons share it by passing different targets.
    PostalCodeLookup::Targets targets;
    targets.street = [this](const QString &t) { A9->setText(t); };
    targets.district = [this](const QString &t) { A11->setText(t); };
    targets.city = [this](const QString &t) { A12->setText(t); };
    // setEditText accepts any text, so the state is shown even if it is not an entry of the list.
    targets.state = [this](const QString &t) { A13->setEditText(t); };
    PostalCodeLookup::run(this, A14->text(), targets, A10);
}

void Cadastro::secondAddressLookup()
{
    // The second address has no district box.
    PostalCodeLookup::Targets targets;
    targets.street = [this](const QString &t) { A16->setText(t); };
    targets.city = [this](const QString &t) { A19->setText(t); };
    targets.state = [this](const QString &t) { A20->setEditText(t); };
    PostalCodeLookup::run(this, A21->text(), targets, A17);
}

// ------------------------------------------------------------------ history

void Cadastro::showHistoryClicked()
{
    // The history is searched by the name in A1, not by the code, so the name must be there before
    // anything is asked.
    if (A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Primeiro busque o cliente."));
        SSTab1->setCurrentIndex(0);
        A1->setFocus();
        return;
    }
    // A limit that cannot be read as a date counts as today, the same rule that left() applies to
    // these boxes.
    const QDate from = Values::parseDate(K1->text()).value_or(Clock::today());
    const QDate to = Values::parseDate(K2->text()).value_or(Clock::today());
    BusyPointer busy;
    // Empties both grids before the first query, so lines of the previous customer do not stand
    // beside the new name if a query fails.
    Grid10->setRowCount(0);
    Grid11->setRowCount(0);
    showLines(Grid10, CustomerHistory::salesAndServices(Db::main(), A1->currentText(), from, to));
    showLines(Grid11, CustomerHistory::bills(Db::main(), A1->currentText(), from, to));
}

void Cadastro::printHistoryClicked()
{
    // The period comes from the boxes as they are now, while the lines come from the grid. After
    // changing a date, the history has to be shown again for the two to agree.
    const QString from = NormalizeDateText(K1->text()), to = NormalizeDateText(K2->text());
    try {
        // Writes the lines of Grid10 to the staging table that the report reads, so it must
        // succeed before the report starts. The lines of Grid11 are not part of this printout.
        CustomerHistory::stage(Db::main(), linesOf(Grid10), A1->currentText(), from, to);
    } catch (const DbError &) {
        // Returns here so that the report is not run on a staging table that was not filled for
        // this customer.
        Dialogs::show(ReportOutput::failureMessage());
        return;
    }
    // The heading comes from named values too, so a history without lines still names its customer.
    ReportRun(QStringLiteral("histo1"))
        .fromStaging(CustomerHistory::stagingTable)
        .value(QStringLiteral("X10"), A1->currentText())
        .value(QStringLiteral("DI"), from)
        .value(QStringLiteral("DF"), to)
        .to(ReportDestination::Preview)
        .exec();
}
