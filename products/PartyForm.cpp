/*
 * Runs a company record form on top of a PartyRegistry, with a tab of entry boxes and a tab
 * listing the companies. Each box is kept in m_boxes under its lower-case column name; showRow
 * copies a stored row into the boxes and currentRow gathers them into a row to save. The search
 * buttons, the navigator and leaving the code or name box look a row up in the registry, show it
 * if found and then normally call afterLoad. The constructor only builds the widgets: finish has
 * to follow once all the boxes exist, because it hooks their focus events, sets the tab order and
 * loads the list.
 */
#include "products/PartyForm.h"

#include "products/FormEvents.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Hourglass.h"
#include "core/ResultGrid.h"
#include "core/TaxNumbers.h"
#include "core/TypeAhead.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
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
const QString notDone = QStringLiteral("Operação não realizada.");
QString today() { return Values::dateText(Clock::today()); }

// Shows a stored CNPJ or CPF in its printed layout; anything else as stored.
QString documentDisplay(const QString &stored)
{
    // The length alone decides: 14 characters are laid out as a CNPJ and 11 as a CPF, with no look
    // at the check digits. Text of another length comes back untrimmed.
    const QString trimmed = stored.trimmed();
    if (trimmed.size() == 14) return FormatCnpj(trimmed);
    if (trimmed.size() == 11) return FormatCpf(trimmed);
    return stored;
}
} // namespace

// The form is not ready after this: today's date, the search list, the count and the focus
// handling wait for finish().
PartyForm::PartyForm(const PartyRegistry &registry, const Setup &setup, QWidget *parent)
    : QWidget(parent, Qt::Window), m_registry(registry), m_setup(setup)
{
    setObjectName(setup.formName);
    setWindowTitle(setup.caption);
    build();
}

// Without a column the control's own name is the key, so "A5" is stored as "a5". The key is
// lower-cased because setBox and boxText lower-case the column they look up.
QLineEdit *PartyForm::lineBox(const QString &name, const QString &column)
{
    auto *box = control<QLineEdit>(this, name);
    m_boxes.insert((column.isEmpty() ? name : column).toLower(), box);
    return box;
}

QComboBox *PartyForm::comboBox(const QString &name, const QString &column)
{
    auto *box = control<QComboBox>(this, name);
    box->setEditable(true);
    // A typed name stays in the edit field and is not added to the drop-down list when Enter is
    // pressed.
    box->setInsertPolicy(QComboBox::NoInsert);
    m_boxes.insert((column.isEmpty() ? name : column).toLower(), box);
    return box;
}

// One form row takes two grid rows, the caption above its widget: row 2 puts the caption in grid
// row 4 and the box in grid row 5. Widgets added to fieldsGrid directly must use these real grid
// rows.
void PartyForm::place(int row, int col, const QString &caption, QWidget *w, int span)
{
    fieldsGrid->addWidget(new QLabel(caption, this), row * 2, col, 1, span);
    fieldsGrid->addWidget(w, row * 2 + 1, col, 1, span);
}

void PartyForm::build()
{
    outer = new QVBoxLayout(this);
    auto button = [this](const QString &name, const QString &caption, const QString &tip = {}) {
        auto *b = control<QPushButton>(this, name, caption);
        b->setToolTip(tip);
        b->setAutoDefault(false);
        return b;
    };

    // Top band: the action buttons, the navigator and the count.
    auto *top = new QGridLayout;
    Command16 = button(QStringLiteral("Command16"), QStringLiteral("Grava"));
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("Novo"));
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("Apaga"));
    Command7 = button(QStringLiteral("Command7"), QStringLiteral("Volta"));
    top->addWidget(Command16, 1, 0);
    top->addWidget(Command3, 1, 1);
    top->addWidget(Command2, 1, 2);
    top->addWidget(Command7, 1, 5);
    Command9 = button(QStringLiteral("Command9"), QStringLiteral("|<"), QStringLiteral("Primeiro"));
    Command10 = button(QStringLiteral("Command10"), QStringLiteral("<"), QStringLiteral("Volta"));
    Command11 = button(QStringLiteral("Command11"), QStringLiteral(">"), QStringLiteral("Avança"));
    Command12 = button(QStringLiteral("Command12"), QStringLiteral(">|"), QStringLiteral("Último"));
    auto *navigator = new QHBoxLayout;
    for (QPushButton *b : {Command9, Command10, Command11, Command12}) navigator->addWidget(b);
    top->addLayout(navigator, 1, 6);
    nr = control<QLabel>(this, QStringLiteral("nr"));
    top->addWidget(new QLabel(QStringLiteral("NR.REGISTROS:"), this), 0, 7);
    top->addWidget(nr, 1, 7);
    top->setColumnStretch(8, 1);
    outer->addLayout(top);

    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    outer->addWidget(SSTab1);
    auto *tab1 = new QWidget(this);
    cadastroTab = new QVBoxLayout(tab1);
    fieldsGrid = new QGridLayout;
    cadastroTab->addLayout(fieldsGrid);
    SSTab1->addTab(tab1, QStringLiteral("Cadastro"));

    const QString findTip = QStringLiteral("Busca");
    A1 = lineBox(QStringLiteral("A1"));
    A4 = lineBox(QStringLiteral("A4"));
    // With this mask a blank date box still reads "//" and not an empty string, so the code tests
    // the date with parseDate instead of isEmpty.
    A4->setInputMask(QStringLiteral("99/99/9999;_"));
    place(0, 0, QStringLiteral("CÓDIGO"), A1);
    place(0, 1, QStringLiteral("DT.CADASTRO"), A4);

    // The control's name varies with the setup, so the column is given explicitly; findByName and
    // the row transfer rely on the key "a2".
    nameBox = comboBox(m_setup.nameControl, QStringLiteral("a2"));
    TypeAhead::attach(nameBox, m_registry.names());
    WideForNames(nameBox);
    Command17 = button(QStringLiteral("Command17"), QStringLiteral("..."), findTip);
    A3 = lineBox(QStringLiteral("A3"));
    place(1, 0, QStringLiteral("RAZÃO SOCIAL"), nameBox, 3);
    // Grid row 3 is the widget line of form row 1, and column 3 is the first one free after the
    // name box, which spans columns 0 to 2.
    fieldsGrid->addWidget(Command17, 3, 3);
    place(1, 4, QStringLiteral("NOME FANTASIA"), A3, 3);

    A5 = lineBox(QStringLiteral("A5"));
    phone1Find = button(m_setup.phone1Button, QStringLiteral("..."), findTip);
    A6 = lineBox(QStringLiteral("A6"));
    phone2Find = button(m_setup.phone2Button, QStringLiteral("..."), findTip);
    A7 = lineBox(QStringLiteral("A7"));
    A8 = lineBox(QStringLiteral("A8"));
    // Eighteen characters hold a fully punctuated CNPJ: 14 digits and 4 separators. The limit of
    // 14 digits while typing is applied in entered().
    A8->setMaxLength(18);
    documentFind = button(m_setup.documentButton, QStringLiteral("..."), findTip);
    A9 = lineBox(QStringLiteral("A9"));
    place(2, 0, QStringLiteral("TELEFONE 1"), A5);
    fieldsGrid->addWidget(phone1Find, 5, 1);
    place(2, 2, QStringLiteral("TELEFONE 2"), A6);
    fieldsGrid->addWidget(phone2Find, 5, 3);
    place(2, 4, QStringLiteral("FAX"), A7);
    place(2, 5, m_setup.documentCaption, A8);
    fieldsGrid->addWidget(documentFind, 5, 6);
    place(2, 7, QStringLiteral("INSC.ESTADUAL"), A9);

    A10 = lineBox(QStringLiteral("A10"));
    A11 = lineBox(QStringLiteral("A11"));
    A14 = lineBox(QStringLiteral("A14"));
    A15 = lineBox(QStringLiteral("A15"));
    A15->setMaxLength(2);
    A16 = lineBox(QStringLiteral("A16"));
    A16->setMaxLength(10);
    place(3, 0, QStringLiteral("ENDEREÇO"), A10, 3);
    place(3, 3, QStringLiteral("BAIRRO"), A11, 2);
    place(3, 5, QStringLiteral("CIDADE"), A14);
    place(3, 6, QStringLiteral("UF"), A15);
    place(3, 7, QStringLiteral("CEP"), A16);

    // Only created here; finish() puts it at the bottom of the tab, below whatever has been added
    // to cadastroTab by then.
    A34 = control<QPlainTextEdit>(this, QStringLiteral("A34"));
    A34->setTabChangesFocus(true);
    // Registered by hand, since lineBox and comboBox do it only for the widgets they create.
    m_boxes.insert(QStringLiteral("a34"), A34);

    // The search tab: every company in name order.
    auto *tab2 = new QWidget(this);
    auto *searchLayout = new QVBoxLayout(tab2);
    Grid2 = new ResultGrid(this, QStringLiteral("Grid2"), m_setup.gridHeaders);
    Grid2->verticalHeader()->setMinimumSectionSize(33);  // 500 twips
    Grid2->setAlternatingRowColors(m_setup.stripeList);
    Grid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    searchLayout->addWidget(Grid2);
    SSTab1->addTab(tab2, QStringLiteral("Pesquisa"));

    connect(Command16, &QPushButton::clicked, this, &PartyForm::saveClicked);
    connect(Command3, &QPushButton::clicked, this, &PartyForm::limpa);
    connect(Command2, &QPushButton::clicked, this, &PartyForm::deleteClicked);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    // The step codes of navigate(): -2 and 2 jump to the first and last company, -1 and 1 move to
    // the neighbour.
    connect(Command9, &QPushButton::clicked, this, [this] { navigate(-2); });
    connect(Command10, &QPushButton::clicked, this, [this] { navigate(-1); });
    connect(Command11, &QPushButton::clicked, this, [this] { navigate(1); });
    connect(Command12, &QPushButton::clicked, this, [this] { navigate(2); });
    connect(Command17, &QPushButton::clicked, this, &PartyForm::findByName);
    connect(phone1Find, &QPushButton::clicked, this, [this] { findBy(QStringLiteral("a5"), A5->text()); });
    connect(phone2Find, &QPushButton::clicked, this, [this] { findBy(QStringLiteral("a6"), A6->text()); });
    // The search uses bare digits because currentRow() saves a8 that way; punctuation left in the
    // box would not match.
    connect(documentFind, &QPushButton::clicked, this,
            [this] { findBy(QStringLiteral("a8"), PartyRegistry::digitsOf(A8->text())); });
    // A double click on the search list finds the company by its name.
    connect(Grid2, &ResultGrid::cellDoubleClicked, this, [this](int row, int) {
        // Column 1 of the list must hold the company name, whichever columns the setup chooses for
        // the grid.
        nameBox->setEditText(Grid2->text(row, 1));
        SSTab1->setCurrentIndex(0);
        nameBox->setFocus();
        findByName();
    });
}

// Call this once, after the last box has been created: a box registered later gets no focus
// handling here.
void PartyForm::finish(const QList<QWidget *> &focusOrder)
{
    auto *notes = new QVBoxLayout;
    notes->addWidget(new QLabel(QStringLiteral("OBSERVAÇÕES"), this));
    notes->addWidget(A34);
    cadastroTab->addLayout(notes);

    EntryBehaviour::apply(this);
    for (QWidget *box : std::as_const(m_boxes)) box->installEventFilter(this);
    // Each widget is chained to the one before it, so the loop starts at 1 and a list with fewer
    // than two widgets changes nothing.
    for (int i = 1; i < focusOrder.size(); ++i) setTabOrder(focusOrder[i - 1], focusOrder[i]);

    // Opening the form.
    A4->setText(today());
    fillLists();
    refreshCount();
    CenterForm(this);
    nameBox->setFocus();
}

// ------------------------------------------------------------------ boxes

void PartyForm::setBox(const QString &column, const QString &text)
{
    // An unknown column gives a null pointer, all three casts then fail, and the text is dropped
    // without an error.
    QWidget *box = m_boxes.value(column.toLower());
    if (auto *line = qobject_cast<QLineEdit *>(box)) line->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(box)) combo->setEditText(text);
    else if (auto *notes = qobject_cast<QPlainTextEdit *>(box)) notes->setPlainText(text);
}

QString PartyForm::boxText(const QString &column) const
{
    // A column that has no box reads as an empty string, and currentRow() puts that into the row.
    QWidget *box = m_boxes.value(column.toLower());
    if (auto *line = qobject_cast<QLineEdit *>(box)) return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(box)) return combo->currentText();
    if (auto *notes = qobject_cast<QPlainTextEdit *>(box)) return notes->toPlainText();
    return {};
}

PartyRow PartyForm::currentRow() const
{
    PartyRow row;
    for (const QString &column : m_registry.columns()) row.set(column, boxText(column));
    // Replaces the text the loop has just copied: a box showing 11.222.333/0001-44 goes into the
    // row as 11222333000144. This has to stay after the loop.
    row.set(QStringLiteral("a8"), PartyRegistry::digitsOf(A8->text()));
    return row;
}

void PartyForm::showDocument(const QString &stored) { A8->setText(documentDisplay(stored)); }

void PartyForm::showRow(const PartyRow &row)
{
    for (const QString &column : m_registry.columns()) setBox(column, row.value(column));
    // The loop has put the stored a8 into the box as it is; this second write lays it out, so it
    // must come last.
    showDocument(row.value(QStringLiteral("a8")));
}

void PartyForm::fillLists()
{
    // The search list reads a screen of companies at a time; the name box offers
    // the names that begin with what is typed.
    Grid2->rows()->clear();
    try {
        Grid2->rows()->setQuery(Db::main(), m_registry.listing(m_setup.gridColumns));
    } catch (const DbError &) {
        Dialogs::show(notDone);
    }
}

void PartyForm::refreshCount()
{
    try {
        // The count is padded to six places, the same width codeLeft() gives a numeric code.
        nr->setText(Keys::pad(qulonglong(m_registry.count(Db::main())), 6));
    } catch (const DbError &) {
        // A failed count only blanks the label; no message is shown, unlike the other database
        // errors here.
        nr->clear();
    }
}

// ------------------------------------------------------------------ finding and loading

void PartyForm::BUSCA()
{
    // A code that is not found leaves the boxes as they are. afterLoad() runs in every case, even
    // after a database error, so it cannot take a freshly loaded row for granted.
    try {
        if (const auto row = m_registry.byCode(Db::main(), A1->text())) showRow(*row);
    } catch (const DbError &) {
        Dialogs::show(notDone);
    }
    afterLoad();
}

void PartyForm::findBy(const QString &column, const QString &value)
{
    // An empty search value ends here without afterLoad(), so leaving a blank name box disturbs
    // nothing already typed.
    if (value.isEmpty()) return;
    try {
        // When several companies share the value, only the first one the registry returns is
        // shown.
        if (const auto row = m_registry.firstWhere(Db::main(), column, value)) showRow(*row);
    } catch (const DbError &) {
        Dialogs::show(notDone);
    }
    afterLoad();
}

void PartyForm::findByName()
{
    const QString cleaned = CustomerRecord::cleanName(nameBox->currentText());
    // The cleaned name goes back into the box first, so the text searched for is also the text
    // shown and later saved.
    if (cleaned != nameBox->currentText()) nameBox->setEditText(cleaned);
    findBy(QStringLiteral("a2"), cleaned);
}

void PartyForm::codeLeft()
{
    // An empty code box is a new company: leaving it finds nothing and keeps the
    // contacts typed so far.
    const QString code = A1->text().trimmed();
    if (code.isEmpty()) return;
    bool digits = false;
    const qulonglong number = code.toULongLong(&digits);
    // Pads a numeric code to six places before the lookup, so 12 finds 000012. A code that is not
    // a plain number is looked up as typed.
    if (digits) A1->setText(Keys::pad(number, 6));
    BUSCA();
}

void PartyForm::navigate(int step)
{
    Db &db = Db::main();
    const QString code = A1->text();
    try {
        std::optional<PartyRow> row;
        // The two ends need no starting point, so they work even with an empty code box.
        if (step == -2 || step == 2) {
            row = step < 0 ? m_registry.first(db) : m_registry.last(db);
        } else {
            // Without a code there is no neighbour to move to, and the boxes stay untouched.
            if (code.isEmpty()) return;
            if (!m_registry.byCode(db, code)) {
                // "Avança" from a code that is not stored starts at the first company.
                if (step > 0) row = m_registry.first(db);
            } else {
                row = step > 0 ? m_registry.after(db, code) : m_registry.before(db, code);
                // Returning here also skips afterLoad(), since the company on screen has not
                // changed.
                if (!row) return;  // already at the end
            }
        }
        // The row is still empty when the registry holds no company, or when "<" was pressed from
        // a code that is not stored. The boxes then keep their text, but afterLoad() runs all the
        // same.
        if (row) showRow(*row);
    } catch (const DbError &) {
        Dialogs::show(notDone);
        // Unlike findBy(), a database error here ends the move without afterLoad().
        return;
    }
    afterLoad();
}

// ------------------------------------------------------------------ new, save, delete

void PartyForm::limpa()
{
    fillLists();
    A4->setText(today());
    refreshCount();
    // The date column is left out because it has just been set to today, and clearing it would
    // undo that.
    for (const QString &column : m_registry.columns())
        if (column != QLatin1String("a4")) setBox(column, QString());
    // Runs only once the column boxes are empty, so the hook sees a cleared form.
    afterClear();
    nameBox->setFocus();
}

void PartyForm::saveClicked()
{
    if (nameBox->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo Razão Social, não pode ficar em branco."));
        nameBox->setFocus();
        return;
    }
    Hourglass::set();
    // Must come before currentRow() reads the boxes: an unreadable date is replaced by today and
    // never reaches the row.
    if (!Values::parseDate(A4->text())) A4->setText(today());
    try {
        // save() returns the company's code, which goes into A1 so that a later delete or move
        // starts from this record. If it throws, A1 keeps its old text.
        A1->setText(m_registry.save(Db::main(), currentRow(), contactsToSave()));
    } catch (const DbError &) {
        Dialogs::show(notDone);
        // The boxes stay filled after a failure, so the user can try again without retyping.
        return;
    }
    refreshCount();
    Dialogs::show(QStringLiteral(" Operação realizada com  sucesso."), Dialogs::Buttons::Ok, Dialogs::Icon::Information,
                  windowTitle());
}

void PartyForm::deleteClicked()
{
    if (nameBox->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Faça a busca do cadastro para depois excluir."));
        nameBox->setFocus();
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    Hourglass::set();
    try {
        // The code in A1 picks the record to remove; the name is only tested above for being
        // filled in.
        m_registry.remove(Db::main(), A1->text());
    } catch (const DbError &) {
        Dialogs::show(notDone);
        return;
    }
    // A setup with an empty message deletes without a closing notice.
    if (!m_setup.deletedMessage.isEmpty()) Dialogs::show(m_setup.deletedMessage);
    // Besides emptying the boxes, this reloads the list and the count, so the deleted company
    // disappears from both.
    limpa();
}

// ------------------------------------------------------------------ entering and leaving boxes

bool PartyForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The cast relies on the filter being installed on widgets only, as finish() does with the
        // entries of m_boxes.
        entered(static_cast<QWidget *>(watched));
    } else if (isLeaving(event)) {
        left(static_cast<QWidget *>(watched));
    }
    // The event is passed on after the form's own work, so the box still does its normal focus
    // handling.
    return QWidget::eventFilter(watched, event);
}

void PartyForm::entered(QWidget *box)
{
    if (box == A8) {
        // While typed, the box holds the digits alone (at most fourteen).
        A8->setText(PartyRegistry::digitsOf(A8->text()).left(14));
        // The selection waits for the next turn of the event loop: this filter runs before the box
        // handles the event itself, and that handling could undo a selection made now.
        QTimer::singleShot(0, A8, &QLineEdit::selectAll);
    } else if (box == A4) {
        QTimer::singleShot(0, A4, &QLineEdit::selectAll);
    } else if (auto *line = qobject_cast<QLineEdit *>(box)) {
        // Only line edits are selected on entry; the combo boxes and the notes box match none of
        // these branches.
        QTimer::singleShot(0, line, &QLineEdit::selectAll);
    }
}

void PartyForm::left(QWidget *box)
{
    // Leaving the code or name box runs a lookup, so a match fills the whole form at that moment.
    // The document box is only checked, and its search needs the button.
    if (box == A1) codeLeft();
    else if (box == nameBox) findByName();
    else if (box == A8) documentLeft();
    else if (box == A4 && !Values::parseDate(A4->text())) A4->setText(today());
}

void PartyForm::documentLeft()
{
    const QString digits = PartyRegistry::digitsOf(A8->text());
    // An empty box also lands here. A wrong length clears the box but lets the focus move on, so a
    // company can be kept without a document.
    if (digits.size() != 11 && digits.size() != 14) {
        A8->clear();
        return;
    }
    // ddddddddd-dd or dddddddd/dddd-dd while shown after typing.
    const QString laidOut = digits.size() == 11 ? digits.left(9) + QLatin1Char('-') + digits.mid(9)
                                                : digits.left(8) + QLatin1Char('/') + digits.mid(8, 4) + QLatin1Char('-') + digits.mid(12);
    // The two checks take different input: the CPF as bare digits, the CNPJ already laid out, as
    // in 11222333/0001-44. Both answer with a text, which is compared with "True".
    const QString valid = digits.size() == 11 ? CheckCpf(digits) : CheckCnpj(laidOut);
    if (valid == QLatin1String("True")) {
        // This layout has fewer separators than the one documentDisplay() gives a loaded record,
        // but both reduce to the same digits when saved or searched.
        A8->setText(laidOut);
        return;
    }
    A8->clear();
    // A number of the right length with wrong check digits calls the focus back to the box to be
    // typed again.
    A8->setFocus();
}
