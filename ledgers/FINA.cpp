/*
 * Posts a document's amount to the cash book or to the open bills, in one or several parts, and
 * guards against posting it twice. A caller hands over customer, number and amount through fill;
 * showing the dialog then starts a new record of its own postings and lists the earlier ones.
 * Confirming validates the boxes, lets mayPost weigh earlier postings against the amount handed
 * over, and only then writes. fill must run before the dialog is shown, or the list is read for
 * the previous document.
 */
#include "ledgers/FINA.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "ledgers/Posting.h"
#include "ledgers/ReceiptHandOff.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace LedgerWidgets;

FINA::FINA(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FINA"));
    setWindowTitle(QStringLiteral("Financeiro"));
    D9 = control<QLineEdit>(this, QStringLiteral("D9"));
    D4 = control<QLineEdit>(this, QStringLiteral("D4"));
    D1 = comboBox(this, QStringLiteral("D1"), {Posting::ToCash, Posting::ToBills});
    D3 = dateBox(this, QStringLiteral("D3"));
    D5 = moneyBox(this, QStringLiteral("D5"));
    D6 = comboBox(this, QStringLiteral("D6"));
    D7 = comboBox(this, QStringLiteral("D7"));
    D8 = comboBox(this, QStringLiteral("D8"));
    cd = control<QLineEdit>(this, QStringLiteral("cd"));
    // Hidden; it holds the code of the latest posting and is empty again as soon as another one
    // passes the first checks.
    cd->hide();
    Grid1 = grid(this, QStringLiteral("Grid1"),
                 {QStringLiteral("Controle"), QStringLiteral("Data"), QStringLiteral("Módulo"), QStringLiteral("Valor")},
                 {1300, 1800, 2200, 1400});
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Emissão de recibo"));
    SSCommand2 = control<QPushButton>(this, QStringLiteral("SSCommand2"), QStringLiteral("Confirma"));
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("Volta"));

    auto *form = new FormGrid;
    form->addRow(QStringLiteral("CLIENTE:"), D9);
    form->addRow(QStringLiteral("Nº DOC.:"), D4);
    form->addRow(QStringLiteral("OPERAÇÃO:"), D1);
    form->addRow(QStringLiteral("DATA VENC.:"), D3);
    form->addRow(QStringLiteral("VALOR:"), D5);
    form->addRow(QStringLiteral("HISTÓRICO:"), D6);
    form->addRow(QStringLiteral("TIPO:"), D7);
    form->addRow(QStringLiteral("PLANO DE CONTAS:"), D8);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {SSCommand2, SSCommand5, Command1}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    WideForNames(D9);
    onLeave(D3, [this] { todayWhenInvalid(D3); });
    connect(SSCommand2, &QPushButton::clicked, this, &FINA::confirmClicked);
    connect(SSCommand5, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, &FINA::receiptClicked);

    D1->setEditText(Posting::ToBills);
    // The three lists are read once, when the dialog is built, so entries added later are not
    // offered by this instance.
    attempt([&] {
        Db &db = Db::main();
        refill(D7, LedgerLists::types(db));
        refill(D6, LedgerLists::historyTexts(db));
        refill(D8, LedgerLists::costCentres(db));
    });
    CenterForm(this);
}

// Besides filling the boxes, this records which document the amount belongs to. mayPost compares
// against that record, so editing the customer or number afterwards ends the allowance for unasked
// parts.
void FINA::fill(const QString &customer, const QString &document, const std::optional<Money> &amount)
{
    D9->setText(customer);
    if (!document.isEmpty()) D4->setText(document);
    if (amount) D5->setValue(*amount);
    // The document's amount is the one the box holds, as it shows it.
    m_handed = shownDocument();
    // Without an amount the former one is forgotten, even though the box keeps showing it, so it
    // cannot serve as the limit for this document.
    m_handedAmount = amount ? D5->optionalValue() : std::nullopt;
}

void FINA::fill(const QString &customer, const QString &document, const QString &amount)
{
    // Blank text becomes no amount and not zero, which would overwrite the box.
    fill(customer, document, amount.trimmed().isEmpty() ? std::nullopt : Money::parse(amount));
}

void FINA::disableReceipt() { Command1->setEnabled(false); }

// Runs the checks from cheap to costly and writes last. Each return before the posting leaves the
// boxes for correction, and the dialog stays open after success for a further part.
void FINA::confirmClicked()
{
    if (!Dialogs::yes(QStringLiteral("Confirma operação?"))) return;
    if (D5->isBlank()) {
        D5->setFocus();
        return;
    }
    todayWhenInvalid(D3);
    cd->clear();
    if (D6->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Digite o histórico, antes de confirmar."));
        D6->setFocus();
        return;
    }
    if (!mayPost(D5->value())) return;
    Posting::Input input;
    input.operation = D1->currentText();
    input.customer = D9->text();
    input.document = D4->text();
    input.amount = D5->value();
    input.due = dateOr(D3->text(), Clock::today());
    input.history = D6->currentText();
    input.type = D7->currentText();
    input.costCentre = D8->currentText();
    std::optional<Posting::PostedRow> posted;
    if (!attempt([&] { posted = Posting::post(Db::main(), input); }) || !posted) return;
    cd->setText(posted->code);
    // Recorded only after a successful posting. postedForShownDocument needs it for parts that the
    // database query does not return.
    m_postedHere.append({shownDocument(), *posted});
    const bool toCash = input.operation == Posting::ToCash;
    Dialogs::show(toCash ? QStringLiteral("Conta incluida no caixa com sucesso.")
                         : QStringLiteral("Conta incluida em contas com sucesso."));
    refreshPosted();
    if (toCash) D1->setFocus();
}

void FINA::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, such as restoring a minimised window. The
    // dialog was not opened anew then, so its record of postings has to survive.
    if (event->spontaneous()) return;
    m_postedHere.clear();
    refreshPosted();
}

FINA::Document FINA::shownDocument() const { return {D9->text(), D4->text()}; }

// Joins the database's rows with those posted here and sums them. No value means the query failed,
// which is different from a total of zero.
std::optional<Money> FINA::postedForShownDocument()
{
    const Document document = shownDocument();
    QList<Posting::PostedRow> rows;
    if (!attempt([&] { rows = Posting::postedFor(Db::main(), document.customer, document.number, D5->value()); }))
        return std::nullopt;
    // A posting of this dialog counts once, whether or not the database lists it
    // for the document (a cash part of another amount is not listed).
    for (const PostedHere &here : m_postedHere) {
        if (!(here.document == document)) continue;
        // Module and code together identify a posting; one that is already listed is not added
        // again. With 100 listed and also recorded here, plus 50 only recorded here, the total is
        // 150.
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const Posting::PostedRow &row) {
            return row.module == here.row.module && row.code == here.row.code;
        });
        if (!listed) rows.append(here.row);
    }
    Money total;
    for (const Posting::PostedRow &row : rows) total += row.amount;
    return total;
}

// Without a document number there is nothing to compare, so the posting passes unasked.
bool FINA::mayPost(Money amount)
{
    if (D4->text().isEmpty()) return true;
    const std::optional<Money> posted = postedForShownDocument();
    // If earlier postings cannot be read, the posting is stopped, since a duplicate could not be
    // ruled out.
    if (!posted) return false;
    if (posted->isZero()) return true;
    // Parts that together stay within the document's amount are what the dialog
    // stays open for; more than the amount is the document posted twice.
    const bool handed = m_handedAmount && m_handed == shownDocument();
    // With 1000 handed over and 600 posted, a part of 400 reaches exactly 1000 and passes; 500
    // would make 1100 and brings the question.
    if (handed && *posted + amount <= *m_handedAmount) return true;
    return Dialogs::yesNotByDefault(
        QStringLiteral("Esta O.S. já tem lançamentos no financeiro (%1). Deseja lançar novamente?").arg(posted->format()));
}

// Shows only what the database lists for the boxes' current contents. Recorded postings that the
// query leaves out do not appear here, though mayPost counts them.
void FINA::refreshPosted()
{
    clearRows(Grid1);
    QList<Posting::PostedRow> rows;
    attempt([&] { rows = Posting::postedFor(Db::main(), D9->text(), D4->text(), D5->value()); });
    for (const Posting::PostedRow &row : rows) appendRow(Grid1, {row.code, dateText(row.date), row.module, gridAmount(row.amount)});
}

// Hands the boxes' present contents to the receipt form without posting anything. A blank amount
// is passed on as missing, not as zero.
void FINA::receiptClicked()
{
    ReceiptData receipt;
    receipt.reference = QStringLiteral("Referente Ordem de Serviço número: ") + D4->text();
    receipt.payer = D9->text();
    receipt.amount = D5->optionalValue();
    ReceiptHandOff::show(receipt);
}
