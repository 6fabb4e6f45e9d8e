/*
 * Keeps one trade bill per number in a form, and lists stored bills by due date in a search
 * window. The boxes are named after the table's columns, so saving and loading both work by
 * walking those names. Two remembered numbers steer a save: the one the form proposed, which may
 * give way to another, and the one it loaded or saved, which is overwritten without a question.
 * The search window only puts a clicked number into A1; the stored bill is read when load() runs.
 * Database access goes through attempt(), and saving and deleting stop when it reports failure.
 */
#include "documents/DUPLI.h"

#include "core/AmountInWords.h"
#include "core/Attempt.h"
#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "core/TaxNumbers.h"
#include "data/ReportRun.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentWidgets.h"
#include "documents/Receipts.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;
using DocumentWidgets::offerCustomers;

namespace {
// Both parts or nothing: joined("Centro", "  ", "SP") gives "Centro  SP", while an empty part on
// either side gives an empty text, so no separator is left dangling.
QString joined(const QString &a, const QString &separator, const QString &b)
{
    return a.isEmpty() || b.isEmpty() ? QString() : a + separator + b;
}

// A stored date column shown as dd/mm/yyyy.
QString shownDate(const QString &stored)
{
    // The first ten characters are the ISO date, so a time stored behind it is ignored:
    // "2024-03-05 00:00:00" is read as 5 March 2024. A text that is no date comes back unchanged,
    // so the user still sees what is stored.
    const QDate d = QDate::fromString(stored.left(10), Qt::ISODate);
    return d.isValid() ? dateText(d) : stored;
}
} // namespace

DUPLI::DUPLI(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DUPLI"));
    setWindowTitle(QStringLiteral("Duplicata"));
    A1 = control<QLineEdit>(this, QStringLiteral("A1"));
    A2 = moneyBox(this, QStringLiteral("A2"));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    A4 = moneyBox(this, QStringLiteral("A4"));
    A5 = dateBox(this, QStringLiteral("A5"));
    A6 = control<QLineEdit>(this, QStringLiteral("A6"));
    A7 = control<QLineEdit>(this, QStringLiteral("A7"));
    A8 = control<QLineEdit>(this, QStringLiteral("A8"));
    A9 = comboBox(this, QStringLiteral("A9"));
    // Pointers to the members let one loop create the boxes. The position gives the name (i = 0 is
    // A10, i = 7 is A17), so the order here must follow the numbering or a box would be saved
    // under another column.
    QLineEdit **rest[] = {&A10, &A11, &A12, &A13, &A14, &A15, &A16, &A17};
    for (int i = 0; i < 8; ++i) *rest[i] = control<QLineEdit>(this, QStringLiteral("A%1").arg(10 + i));
    // The issuer's boxes are hidden but still hold text that columnBoxes() hands to each save.
    // They are numbered by position too, from R15 at i = 0 to R20 at i = 5.
    QLineEdit **issuer[] = {&R15, &R16, &R17, &R18, &R19, &R20};
    for (int i = 0; i < 6; ++i) {
        *issuer[i] = control<QLineEdit>(this, QStringLiteral("R%1").arg(15 + i));
        (*issuer[i])->hide();  // kept off the visible area
    }
    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("Grava"));
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("Novo"));
    Command23 = control<QPushButton>(this, QStringLiteral("Command23"), QStringLiteral("Pesquisa"));
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral("Apaga"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Impressão"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("..."));

    auto *grid = new QGridLayout;
    // Rows appear in this order, which is not the column order: A17 stands before A16. A1 has to
    // stay first, because Command1 is placed beside row 0.
    const QList<QPair<QString, QWidget *>> fields{
        {QStringLiteral("DUPLICATA Nº:"), A1},     {QStringLiteral("FATURA VALOR:"), A2},
        {QStringLiteral("FATURA Nº:"), A3},        {QStringLiteral("DUPLICATA VALOR:"), A4},
        {QStringLiteral("VENCIMENTO:"), A5},       {QStringLiteral("DESCONTO DE:"), A6},
        {QStringLiteral("ATÉ:"), A7},              {QStringLiteral("CONDIÇÕES ESPECIAIS:"), A8},
        {QStringLiteral("NOME DO SACADO:"), A9},   {QStringLiteral("ENDEREÇO:"), A10},
        {QStringLiteral("MUNICÍPIO:"), A11},       {QStringLiteral("CEP:"), A12},
        {QStringLiteral("PRAÇA DE PGTO.:"), A13},  {QStringLiteral("CNPJ/CPF:"), A14},
        {QStringLiteral("I.E.:"), A15},            {QStringLiteral("FONE:"), A17},
        {QStringLiteral("VALOR:"), A16}};
    int row = 0;
    for (const auto &[caption, widget] : fields) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(widget, row++, 1);
    }
    grid->addWidget(Command1, 0, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command8, Command23, Command11, Command2, Command7}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    WideForNames(A9);
    onLeave(A9, [this] { fillDrawee(); });
    onLeave(A14, [this] {
        // A CPF already laid out (ddd.ddd.ddd-dd, 14 characters too) stays a CPF.
        const QString t = A14->text();
        // Shorter text stays as typed. From 14 characters on it is laid out as a CNPJ, unless
        // FormatCpf() hands it back unchanged, which marks it as a CPF.
        if (t.size() >= 14 && FormatCpf(t) != t) A14->setText(FormatCnpj(t));
    });
    onLeave(A4, [this] {
        // A16 is stored as it stands, so this keeps the words in step with the amount; wording
        // typed by hand is replaced when this runs again.
        A16->setText(QStringLiteral("(") + AmountInWords(Receipts::wordsInput(A4->value())) + QStringLiteral("')"));
    });
    onLeave(A5, [this] { todayWhenInvalid(A5); });
    connect(Command16, &QPushButton::clicked, this, &DUPLI::saveClicked);
    connect(Command8, &QPushButton::clicked, this, &DUPLI::novo);
    connect(Command23, &QPushButton::clicked, this, [] { Forms::get<BUDP>()->show(); });
    connect(Command11, &QPushButton::clicked, this, &DUPLI::deleteClicked);
    connect(Command2, &QPushButton::clicked, this, &DUPLI::printClicked);
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);
    connect(Command1, &QPushButton::clicked, this, &DUPLI::load);
    // textEdited comes from the user's typing and not from setText(), so the form can fill A1
    // itself without losing its proposal. A number typed by hand counts as the user's own choice,
    // even when it equals the suggested one.
    connect(A1, &QLineEdit::textEdited, this, [this] { m_proposed.clear(); });

    CenterForm(this);
    suggestNumber();
    // The company's data is read once, when the form is built. Without a company record the issuer
    // boxes stay empty and the form still opens.
    attempt([&] {
        const CompanyRecord company = CompanyRecord::read(Db::main());
        if (!company.exists) return;
        const Session &s = Session::current();
        R15->setText(s.companyName);
        R16->setText(s.companyPhone.isEmpty() ? QString() : QStringLiteral("Tel: ") + s.companyPhone);
        R20->setText(s.companyDocument);
        R17->setText(company.FAX);
        R18->setText(QStringLiteral("Endereço: ") + company.END);
        R19->setText(joined(company.CIDADE, QStringLiteral("  "), company.UF));
    });
    // A new bill starts with an amount of zero rather than a blank one, here as in novo();
    // saveClicked() stores a blank amount as null.
    A4->setValue(Money());
    offerCustomers(A9);
}

// Only looks the next number up and reserves nothing, so another workstation may be offered the
// same one. saveClicked() passes on that the number was a proposal, and the store settles the
// clash.
void DUPLI::suggestNumber()
{
    attempt([&] { A1->setText(Duplicatas::nextNumber(Db::main())); });
    // Copied from the box rather than from the lookup: if the lookup fails on an empty A1, the
    // proposal is empty too and a number typed later is not taken for one.
    m_proposed = A1->text();
}

// The number, the due date and m_owned stay as they are, so a later save goes to the bill whose
// number the form already shows.
void DUPLI::fillDuplicata(const DuplicataData &data)
{
    A4->setText(data.amount.format());
    A9->setCurrentText(data.customer);
}

// The object name of each box is the column it is saved in. A1 is left out because it is the key,
// and A9 because it is a combo box; saveClicked() adds A9 itself.
QList<QLineEdit *> DUPLI::columnBoxes() const
{
    return {A2, A3, A4, A5, A6, A7, A8, A10, A11, A12, A13, A14, A15, A16, A17, R15, R16, R17, R18, R19, R20};
}

// Copies the customer's data into the bill, where it can be edited and is stored with it. A name
// that matches no customer leaves the boxes as they were, so a drawee outside the customer table
// can be typed in by hand.
void DUPLI::fillDrawee()
{
    const QString name = A9->currentText();
    if (name.isEmpty()) return;
    attempt([&] {
        // The binary collation makes the match exact, capitals included.
        RecordSet rs = Db::main().table(QStringLiteral("Cada_CADA"), QStringLiteral("\"A1\" = ? COLLATE BINARY"), {name});
        if (rs.eof()) return;
        auto col = [&](const char *c) { return rs.text(QLatin1String(c)); };
        const QString cityState = joined(col("A12"), QStringLiteral("    "), col("A13"));
        A10->setText(joined(col("A9"), QStringLiteral("    "), col("A11")));
        A11->setText(cityState);
        A12->setText(col("A14"));
        A13->setText(cityState);
        A14->setText(col("A23"));
        A15->setText(col("A25"));
        A17->setText(col("A4"));
        // A24 is used only when A23 is empty. The length test comes after that choice, so it
        // covers either source: the 11 digits 12345678901 become 123.456.789-01, and other lengths
        // stay as stored.
        if (A14->text().isEmpty()) A14->setText(col("A24"));
        if (A14->text().size() == 11) A14->setText(FormatCpf(A14->text()));
    });
}

// Checks the required boxes, collects the columns, settles whether the number may be written, and
// then stores. Each early return leaves the form as filled in, so the user can correct it and save
// again.
void DUPLI::saveClicked()
{
    if (A1->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Duplicata número não pode ficar em branco."));
        A1->setFocus();
        return;
    }
    if (A9->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Nome do sacado não pode ficar em branco."));
        A9->setFocus();
        return;
    }
    // Corrects the box before it is read, so the date on the screen is the one that gets stored.
    todayWhenInvalid(A5);
    Fields columns;
    for (QLineEdit *box : columnBoxes()) {
        // Plain boxes are stored as text, A5 as a date and the money boxes as amounts. A blank
        // amount becomes null, which keeps it apart from zero.
        QVariant value = box->text();
        if (box == A5) value = dateOr(A5->text(), Clock::today());
        else if (const auto *amount = qobject_cast<const MoneyEdit *>(box))
            value = amount->isBlank() ? QVariant() : QVariant::fromValue(amount->value());
        columns.append({box->objectName(), value});
    }
    columns.append({QStringLiteral("A9"), A9->currentText()});

    const QString number = A1->text();
    // Suppose the form proposed 00012. The first save is proposed; it makes 00012 owned, so a
    // second save overwrites it silently. If the user then types 00007, it is neither, and the
    // table is searched before anything is replaced.
    const bool owned = !m_owned.isEmpty() && number == m_owned;
    const bool proposed = !owned && !m_proposed.isEmpty() && number == m_proposed;
    if (!owned && !proposed) {
        // A typed number of another duplicata: replaced only when the user says so.
        bool stored = false;
        // A failed search ends the save, since it would be unknown whether a stored bill is about
        // to be replaced.
        if (!attempt([&] { stored = Duplicatas::find(Db::main(), number).has_value(); })) return;
        if (stored && !Dialogs::yes(QStringLiteral("Duplicata já cadastrada, deseja substituir?"))) {
            A1->setFocus();
            return;
        }
    }
    QString saved;
    if (!attempt([&] { saved = Duplicatas::save(Db::main(), number, columns, proposed); })) return;
    // Set only after the save succeeded. From here on the number belongs to this form and is no
    // longer a proposal.
    m_owned = saved;
    m_proposed.clear();
    // The two differ only when a proposed number was already taken: shown 00012, stored under
    // 00013, for instance. A1 must follow, or a later load, print or delete would reach the other
    // bill.
    if (saved != number) {
        A1->setText(saved);
        DocumentWidgets::numberChanged(saved);
    }
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
}

// Fills the form from the stored row and marks its number as owned, so saving the changes asks no
// question. A number that is not stored leaves the form untouched.
void DUPLI::load()
{
    if (A1->text().isEmpty()) return;
    attempt([&] {
        const auto stored = Duplicatas::find(Db::main(), A1->text());
        if (!stored) return;
        m_owned = A1->text();
        m_proposed.clear();
        for (const auto &[name, value] : *stored) {
            // The issuer boxes keep the company's data read at the start, so a later save writes
            // that data instead of what the row held. The key is already in A1.
            if (name.startsWith(QLatin1Char('R')) || name == QStringLiteral("CODIGO")) continue;
            if (name == QStringLiteral("A9")) {
                A9->setCurrentText(value.toString());
            } else if (auto *amount = findChild<MoneyEdit *>(name)) {
                // Money boxes are line edits as well, so they have to be looked for before the
                // plain boxes. An empty column is passed on as no value rather than as zero.
                const QString stored = value.toString();
                amount->setValue(stored.isEmpty() ? std::nullopt : Money::parse(stored));
            } else if (auto *box = findChild<QLineEdit *>(name)) {
                box->setText(name == QStringLiteral("A5") ? shownDate(value.toString()) : value.toString());
            }
        }
    });
}

void DUPLI::novo()
{
    // The issuer boxes are not in this list, because only the constructor fills them and clearing
    // them would save the next bill without its issuer.
    for (QLineEdit *box : {A1, A3, A5, A6, A7, A8, A10, A11, A12, A13, A14, A15, A16, A17}) box->clear();
    A2->setBlank();
    A9->setCurrentText(QString());
    A4->setValue(Money());
    // Without this, typing the previous bill's number again would overwrite that bill without the
    // question.
    m_owned.clear();
    suggestNumber();
    A3->setFocus();
}

void DUPLI::deleteClicked()
{
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este registro?"))) return;
    // Deletes by the number A1 shows at this moment, whether or not that bill was loaded. On
    // failure the form keeps its contents.
    if (!attempt([&] { Duplicatas::remove(Db::main(), A1->text()); })) return;
    novo();
}

// The report reads the table and not the form, so changes not yet saved do not appear in the
// preview.
void DUPLI::printClicked()
{
    Dialogs::service().choosePrinter();
    ReportRun(QStringLiteral("DP"))
        .fromTable(QString::fromLatin1(Duplicatas::Table))
        .where(QStringLiteral("CODIGO"), ReportRun::Op::Equal, A1->text())
        .to(ReportDestination::Preview)
        .exec();
}

BUDP::BUDP(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BUDP"));
    setWindowTitle(QStringLiteral("Busca Duplicatas"));
    A2 = dateBox(this, QStringLiteral("A2"));
    A3 = dateBox(this, QStringLiteral("A3"));
    A9 = comboBox(this, QStringLiteral("A9"));
    Grid1 = grid(this, QStringLiteral("Grid1"), {QString(), QString(), QString(), QString()}, {1100, 4500, 1200, 900});
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Relatório"));
    SSCommand1 = control<QPushButton>(this, QStringLiteral("SSCommand1"), QStringLiteral("&Volta"));
    auto *top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("DATA INICIAL:"), this), 0, 0);
    top->addWidget(A2, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("DATA FINAL:"), this), 1, 0);
    top->addWidget(A3, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("CLIENTE:"), this), 2, 0);
    top->addWidget(A9, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(SSCommand1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Para consultar, de um duplo clique sobre a mesma."), this));
    layout->addWidget(Grid1);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    WideForNames(A9);
    onLeave(A2, [this] { todayWhenInvalid(A2); });
    // Leaving the end date lists the period for all drawees, whatever A9 holds; leaving A9 with a
    // name in it runs the search again for that name alone.
    onLeave(A3, [this] { search({}); });
    onLeave(A9, [this] {
        if (!A9->currentText().isEmpty()) search(A9->currentText());
    });
    connect(Grid1, &QTableWidget::cellClicked, this, [this](int row, int) {
        // Column 3 holds the number, as search() fills it; a cell without an item has no bill to
        // hand over.
        if (!Grid1->item(row, 3)) return;
        DUPLI *form = Forms::get<DUPLI>();
        form->A1->setText(Grid1->item(row, 3)->text());
        close();
        form->A1->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, &BUDP::reportClicked);
    connect(SSCommand1, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
    A2->setText(dateText(Clock::today()));
    A3->setText(dateText(Clock::today()));
    offerCustomers(A9);
}

void BUDP::search(const QString &drawee)
{
    // The end date is corrected in its box, while an invalid start date is only replaced by today
    // for the query. The grid is emptied before the query, so a failed search shows no rows from
    // an earlier one.
    todayWhenInvalid(A3);
    clearRows(Grid1);
    const QDate from = dateOr(A2->text(), Clock::today());
    const QDate to = dateOr(A3->text(), Clock::today());
    attempt([&] {
        // Both dates are included. The order of the cells matters, because the click handler takes
        // the number from the last one.
        for (const auto &d : Duplicatas::dueIn(Db::main(), from, to, drawee))
            appendRow(Grid1, {dateText(d.due), d.drawee, gridAmount(d.value), d.number});
    });
}

void BUDP::reportClicked()
{
    // The heading values DI and DF are taken from the boxes as text, so both must be valid before
    // the run or they would disagree with the dates used in the filter. The drawee in A9 does not
    // narrow this report.
    todayWhenInvalid(A3);
    todayWhenInvalid(A2);
    ReportRun(QStringLiteral("D"))
        .fromTable(QString::fromLatin1(Duplicatas::Table))
        .where(QStringLiteral("A5"), ReportRun::Op::GreaterOrEqual, dateOr(A2->text(), Clock::today()))
        .where(QStringLiteral("A5"), ReportRun::Op::LessOrEqual, dateOr(A3->text(), Clock::today()))
        .orderBy({QStringLiteral("A5"), QStringLiteral("CODIGO")})
        .value(QStringLiteral("DI"), A2->text())
        .value(QStringLiteral("DF"), A3->text())
        .to(ReportDestination::Preview)
        .exec();
}
