/*
 * Edits one receipt on a dialog: it proposes a number, loads a stored receipt by number, saves,
 * deletes, and can pass a saved receipt on to the FINA screen. Control turns on m_proposed, which
 * holds the drawn number as long as it is still only a suggestion. Typing in the number box,
 * loading a receipt or taking over a settlement's number clears it, and saving tells
 * Receipts::insert whether the number is such a proposal. After a save the form follows the number
 * actually stored.
 */
#include "documents/RECIBO.h"

#include "core/Attempt.h"
#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Hourglass.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "core/TaxNumbers.h"
#include "data/Keys.h"
#include "documents/DocumentWidgets.h"
#include "documents/Receipts.h"
#include "ledgers/FINA.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// Reads one column of a whole table, sorted by that column. If reading fails, the names collected
// so far are returned, possibly none.
QStringList columnOf(const QString &table, const QString &column)
{
    QStringList names;
    attempt([&] {
        for (RecordSet rs = Db::main().table(table, {}, {}, Db::quote(column)); !rs.eof(); rs.moveNext())
            names.append(rs.text(column));
    });
    return names;
}

// Joins two texts only when both are present: a city without its state gives an empty text, not
// half of the pair.
QString joined(const QString &a, const QString &b)
{
    return a.isEmpty() || b.isEmpty() ? QString() : a + QStringLiteral("  ") + b;
}
} // namespace

RECIBO::RECIBO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RECIBO"));
    setWindowTitle(QStringLiteral("Recibo"));
    R1 = control<QLineEdit>(this, QStringLiteral("R1"));
    R1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), R1));
    R2 = comboBox(this, QStringLiteral("R2"));
    R3 = control<QLineEdit>(this, QStringLiteral("R3"));
    R4 = dateBox(this, QStringLiteral("R4"));
    R5 = control<QLineEdit>(this, QStringLiteral("R5"));
    R6 = control<QLineEdit>(this, QStringLiteral("R6"));
    R7 = control<QLineEdit>(this, QStringLiteral("R7"));
    R8 = comboBox(this, QStringLiteral("R8"),
                  QString::fromLatin1("AC AL AM AP BA CE DF ES EX GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO")
                      .split(QLatin1Char(' ')));
    R9 = moneyBox(this, QStringLiteral("R9"));
    R10 = control<QLineEdit>(this, QStringLiteral("R10"));
    R11 = control<QPlainTextEdit>(this, QStringLiteral("R11"));
    R12 = control<QLineEdit>(this, QStringLiteral("R12"));
    R13 = comboBox(this, QStringLiteral("R13"));
    // The seven issuer boxes are created in one loop, so position i is box R(15 + i): position 4
    // is R19. saveClicked lists them in the same order to fill r.issuer.
    QLineEdit **issuer[] = {&R15, &R16, &R17, &R18, &R19, &R20, &R21};
    for (int i = 0; i < 7; ++i) *issuer[i] = control<QLineEdit>(this, QStringLiteral("R%1").arg(15 + i));
    R19->hide();  // kept off the visible area
    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("Grava"));
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("Novo"));
    Command23 = control<QPushButton>(this, QStringLiteral("Command23"), QStringLiteral("Pesquisa"));
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral("Apaga"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Impressão"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));

    auto *grid = new QGridLayout;
    const QList<QPair<QString, QWidget *>> fields{
        {QStringLiteral("NÚMERO:"), R1},          {QStringLiteral("RECEBEMOS DE:"), R2}, {QStringLiteral("CNPJ/CPF:"), R3},
        {QStringLiteral("DATA:"), R4},            {QStringLiteral("ENDEREÇO:"), R5},    {QStringLiteral("BAIRRO:"), R6},
        {QStringLiteral("CIDADE:"), R7},          {QStringLiteral("UF:"), R8},          {QStringLiteral("A IMPORTÂNCIA DE:"), R9},
        {QString(), R10},                         {QStringLiteral("REFERENTE:"), R11},  {QStringLiteral("BANCO / Nº CHEQUE"), R12},
        {QStringLiteral("RECEBIDO POR:"), R13}};
    int row = 0;
    for (const auto &[caption, widget] : fields) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(widget, row++, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("EMITIDO POR:"), this), row++, 0);
    // R19 is left out of the layout because it is hidden, but its text is still saved with the
    // receipt.
    for (QLineEdit *box : {R15, R16, R17, R18, R20, R21}) grid->addWidget(box, row++, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command8, Command23, Command11, Command1, Command7}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    onLeave(R1, [this] { loadNumber(); });
    // textEdited is emitted for the user's typing and not for setText. Numbers written by the code
    // therefore leave the proposal alone, while a typed one is taken as the user's own choice.
    connect(R1, &QLineEdit::textEdited, this, [this] { m_proposed.clear(); });
    onLeave(R2, [this] { fillPayer(); });
    onLeave(R9, [this] { amountLeft(); });
    connect(Command16, &QPushButton::clicked, this, &RECIBO::saveClicked);
    connect(Command8, &QPushButton::clicked, this, &RECIBO::limpa);
    // The cast gives null when the screen is missing or is not a dialog, and the click then does
    // nothing.
    connect(Command23, &QPushButton::clicked, this, [] {
        if (auto *search = qobject_cast<QDialog *>(Screens::get(QStringLiteral("BUSRECI")))) Modal::exec(*search);
    });
    connect(Command11, &QPushButton::clicked, this, &RECIBO::deleteClicked);
    connect(Command1, &QPushButton::clicked, this, [] {
        if (auto *print = qobject_cast<QDialog *>(Screens::get(QStringLiteral("reciimpe")))) Modal::exec(*print);
    });
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);

    CenterForm(this);
    R4->setText(dateText(Clock::today()));
    drawNumber();
    R13->addItems(columnOf(QStringLiteral("SALA_SALA"), QStringLiteral("X2")));
    R13->setCurrentIndex(-1);
    DocumentWidgets::offerCustomers(R2);
    R8->setCurrentIndex(-1);
    fillIssuer();
}

// Runs once, from the constructor. Loading a receipt or starting a new one does not touch these
// boxes, so they keep the current company. Without a company record they stay empty.
void RECIBO::fillIssuer()
{
    attempt([&] {
        const CompanyRecord company = CompanyRecord::read(Db::main());
        if (!company.exists) return;
        const Session &s = Session::current();
        R15->setText(s.companyName);
        R16->setText(s.companyPhone.isEmpty() ? QString() : QStringLiteral("Tel: ") + s.companyPhone);
        R21->setText(s.companyDocument);
        R17->setText(company.FAX);
        R18->setText(company.END);
        R19->setText(company.BAIRRO);
        R20->setText(joined(company.CIDADE, company.UF));
    });
}

void RECIBO::drawNumber()
{
    attempt([&] { R1->setText(Receipts::nextNumber(Db::main())); });
    // Keeps the text exactly as shown, because saveClicked compares it with R1 to tell whether the
    // proposal is still in use.
    m_proposed = R1->text();
}

// Takes over the data of a settlement. Without a number of its own, the drawn number stays and
// remains a proposal. The words are left empty here, and saveClicked writes them if the amount box
// is not left before then.
void RECIBO::fillReceipt(const ReceiptData &data)
{
    if (!data.number.isEmpty()) {
        R1->setText(data.number);  // the settlement's own number: kept as it is
        m_proposed.clear();
    }
    R2->setCurrentText(data.payer);
    R9->setValue(data.amount);
    R10->clear();  // the words of another amount never stay beside this one
    R11->setPlainText(data.reference);
}

void RECIBO::loadNumber()
{
    const QString typed = R1->text().trimmed();
    if (typed.isEmpty()) return;
    // Padded before the lookup, so a number typed in short form is searched in the padded form.
    // The box shows that form too, and it is what gets saved.
    R1->setText(Keys::pad(typed.toULongLong(), 5));
    attempt([&] {
        const auto r = Receipts::find(Db::main(), R1->text());
        // An unused number leaves the other boxes untouched, so the number can be changed while a
        // new receipt is being written.
        if (!r) return;
        // The number now belongs to a stored receipt, so it must no longer count as a proposal
        // that may be replaced on saving.
        m_proposed.clear();
        R2->setCurrentText(r->payer);
        R3->setText(r->document);
        R4->setText(dateText(r->date));
        R5->setText(r->address);
        R6->setText(r->district);
        R7->setText(r->city);
        R8->setCurrentText(r->state);
        R9->setValue(r->amount);
        // The words are loaded as they were stored and not worked out again from the amount.
        R10->setText(r->amountInWords);
        R11->setPlainText(r->reference);
        R12->setText(r->cheque);
        R13->setCurrentText(r->receivedBy);
    });
}

void RECIBO::fillPayer()
{
    const QString name = R2->currentText();
    if (name.isEmpty()) return;
    attempt([&] {
        RecordSet rs = Db::main().table(QStringLiteral("Cada_CADA"), QStringLiteral("\"A1\" = ? COLLATE BINARY"), {name});
        // A payer who is not registered keeps whatever has been typed in the address and document
        // boxes.
        if (rs.eof()) return;
        R5->setText(rs.text(QStringLiteral("A9")));
        R6->setText(rs.text(QStringLiteral("A11")));
        R7->setText(rs.text(QStringLiteral("A12")));
        R8->setCurrentText(rs.text(QStringLiteral("A13")));
        // Both documents are tried in turn and the later one overwrites the earlier. When the
        // record has neither, the box keeps its text.
        if (!rs.text(QStringLiteral("A23")).isEmpty()) R3->setText(rs.text(QStringLiteral("A23")));
        if (!rs.text(QStringLiteral("A24")).isEmpty()) R3->setText(rs.text(QStringLiteral("A24")));  // the CPF wins
        // Exactly 11 characters are taken for a CPF without punctuation; other lengths stay as
        // they are.
        if (R3->text().size() == 11) R3->setText(FormatCpf(R3->text()));
    });
}

// Replaces the words each time the amount box is left, including words edited by hand.
// saveClicked, in contrast, only fills them in when they are empty.
void RECIBO::amountLeft() { R10->setText(Receipts::receiptWords(R9->value())); }

void RECIBO::saveClicked()
{
    // The boxes and the messages below are matched by position, so both lists must keep the same
    // order. The check stops at the first empty box and puts the focus there.
    const QList<QPair<QWidget *, QString>> required{
        {R2, R2->currentText()}, {R13, R13->currentText()}, {R11, R11->toPlainText()}};
    const QString messages[] = {QStringLiteral("O campo [Recebemos de], não pode ficar em branco."),
                                QStringLiteral("O campo [Recebido por], não pode ficar em branco."),
                                QStringLiteral("O campo [Referente], não pode ficar em branco.")};
    for (int i = 0; i < 3; ++i) {
        if (required[i].second.isEmpty()) {
            Dialogs::show(messages[i]);
            required[i].first->setFocus();
            return;
        }
    }
    ReceiptRecord r;
    r.number = R1->text();
    r.payer = R2->currentText();
    r.document = R3->text();
    // A text that is not a date is handed on as an invalid QDate; saving is not stopped here.
    r.date = dateOr(R4->text(), QDate());
    r.address = R5->text();
    r.district = R6->text();
    r.city = R7->text();
    r.state = R8->currentText();
    r.amount = R9->optionalValue();
    // A receipt always carries its amount in words, also when the amount box was never left.
    if (r.amount && R10->text().isEmpty()) R10->setText(Receipts::receiptWords(*r.amount));
    r.amountInWords = R10->text();
    r.reference = R11->toPlainText();
    r.cheque = R12->text();
    r.receivedBy = R13->currentText();
    const QLineEdit *issuer[] = {R15, R16, R17, R18, R19, R20, R21};
    for (int i = 0; i < 7; ++i) r.issuer[i] = issuer[i]->text();
    // True only while R1 still shows the drawn number. The first condition is needed because an
    // empty proposal would otherwise match an empty number box.
    const bool proposed = !m_proposed.isEmpty() && R1->text() == m_proposed;
    std::optional<QString> stored;
    // A failure leaves the form and m_proposed unchanged, so saving can be tried again with the
    // same standing. An empty result without a failure means the number is already in use.
    if (!attempt([&] { stored = Receipts::insert(Db::main(), r, proposed); })) return;
    if (!stored) {
        Dialogs::show(QStringLiteral("Este recibo já foi incluido, [Verifique]."));
        return;
    }
    // The number is now taken. Saving the same form again passes it as a fixed number and not as a
    // proposal.
    m_proposed.clear();
    // A receipt may be stored under another number than the one shown. The box is corrected first,
    // so a later deletion or lookup from this form uses the stored number, and then the user is
    // told.
    if (*stored != R1->text()) {
        R1->setText(*stored);
        DocumentWidgets::numberChanged(*stored);
    }
    Dialogs::show(QStringLiteral("Inclusão realizada com sucesso."));
    // The receipt is already stored at this point; answering no, or having no FINA screen, does
    // not undo it.
    if (!Dialogs::yes(QStringLiteral("Deseja lançar este recibo no financeiro?"))) return;
    auto *fina = qobject_cast<FINA *>(Screens::get(QStringLiteral("FINA")));
    if (!fina) return;
    fina->disableReceipt();
    fina->fill(R2->currentText(), {}, R9->optionalValue());
    // If the screen is already open it is only filled in, since running it modally again would
    // start a second loop on the same dialog.
    if (!fina->isVisible()) Modal::exec(*fina);
}

// Empties the form for the next receipt and draws a new number, which becomes the current
// proposal. The issuer boxes are not cleared, because they are filled only when the form is
// created.
void RECIBO::limpa()
{
    drawNumber();
    for (QLineEdit *box : {R3, R5, R6, R7, R10, R12}) box->clear();
    R9->setBlank();
    for (QComboBox *box : {R2, R8, R13}) box->setCurrentText(QString());
    R11->clear();
    R4->setText(dateText(Clock::today()));
    R1->setFocus();
}

void RECIBO::deleteClicked()
{
    // An empty payer is taken as the sign that no receipt has been loaded.
    if (R2->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Realize a consulta, para depois apagar."));
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este recibo?"))) return;
    Hourglass::set();
    bool removed = false;
    // The receipt is removed by the number now in R1. When none was removed, the form stays as it
    // is and no success message appears; otherwise it is emptied for the next receipt.
    if (!attempt([&] { removed = Receipts::remove(Db::main(), R1->text()); })) return;
    if (!removed) return;
    Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
    limpa();
}
