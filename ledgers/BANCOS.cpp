/*
 * Runs a form in which the password typed in B2 selects the bank account: leaving that box fills
 * the fields with the matching account, or proposes a new code when none matches. Loading,
 * clearing and saving walk the same BankAccounts::textColumns list through textOf and setTextOf,
 * while the limit, the rate and the opening date are handled apart. Saving and deleting send the
 * text of B2 again, so it must still be in the box at that moment. Database work runs inside
 * attempt, and a false result from it ends a save or a deletion before the success message.
 */
#include "ledgers/BANCOS.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "data/Keys.h"
#include "ledgers/BankAccounts.h"
#include "ledgers/EXTRATO.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// The labels of the account's columns, in the order of the form.
const QList<QPair<QString, QString>> &captions()
{
    // Built once, on the first call, and reused by later ones. A column added here gets a plain
    // text box in the constructor unless it is given a branch there; to be loaded and saved as
    // text it must also be in BankAccounts::textColumns.
    static const QList<QPair<QString, QString>> c{
        {QStringLiteral("B3"), QStringLiteral("NOME DO TITULAR:")},   {QStringLiteral("B4"), QStringLiteral("NÚMERO DA CONTA:")},
        {QStringLiteral("B5"), QStringLiteral("AGÊNCIA:")},           {QStringLiteral("B6"), QStringLiteral("NOME DO BANCO:")},
        {QStringLiteral("B7"), QStringLiteral("LIMITE:")},            {QStringLiteral("B8"), QStringLiteral("GERENTE:")},
        {QStringLiteral("B9"), QStringLiteral("TIPO DE CONTA:")},     {QStringLiteral("B10"), QStringLiteral("TELEFONE AGÊNCIA:")},
        {QStringLiteral("B11"), QStringLiteral("FAX AGENCIA:")},      {QStringLiteral("B12"), QStringLiteral("TELEFONE SUPORTE:")},
        {QStringLiteral("B13"), QStringLiteral("TELEFONE P/ SALDO:")}, {QStringLiteral("B14"), QStringLiteral("HOME PAGE:")},
        {QStringLiteral("B15"), QStringLiteral("E-MAIL:")},           {QStringLiteral("B16"), QStringLiteral("ENDEREÇO:")},
        {QStringLiteral("B17"), QStringLiteral("COMPLEMENTO:")},      {QStringLiteral("B18"), QStringLiteral("BAIRRO:")},
        {QStringLiteral("B19"), QStringLiteral("CIDADE:")},           {QStringLiteral("B20"), QStringLiteral("DATA ABERTURA:")},
        {QStringLiteral("B21"), QStringLiteral("IMPOSTOS: (%)")}};
    return c;
}
} // namespace

BANCOS::BANCOS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BANCOS"));
    setWindowTitle(QStringLiteral("Bancos"));
    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("Grava"));
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("Novo"));
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral("Apaga"));
    Command37 = control<QPushButton>(this, QStringLiteral("Command37"), QStringLiteral("Extrato"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));
    B1 = control<QLineEdit>(this, QStringLiteral("B1"));
    // Four digit positions, with underscores shown for the empty ones; text() leaves the blanks
    // out, so a partly typed code reads as "12".
    B1->setInputMask(QStringLiteral("9999;_"));
    B2 = control<QLineEdit>(this, QStringLiteral("B2"));
    B2->setEchoMode(QLineEdit::Password);
    B4 = comboBox(this, QStringLiteral("B4"));
    B9 = comboBox(this, QStringLiteral("B9"), {QStringLiteral("CONTA CORRENTE"), QStringLiteral("CONTA POUPANÇA")});
    B7 = moneyBox(this, QStringLiteral("B7"));
    B20 = dateBox(this, QStringLiteral("B20"));
    B21 = moneyBox(this, QStringLiteral("B21"));
    B21->keepDecimals();  // a rate

    auto *form = new FormGrid;
    form->addRow(QStringLiteral("NÚMERO:"), B1);
    form->addRow(QStringLiteral("SENHA:"), B2);
    // The five widgets with a branch exist already. Any other column gets a line edit that is
    // stored in texts under its column name, the key by which textOf, setTextOf and deleteClicked
    // find it.
    for (const auto &[column, caption] : captions()) {
        QWidget *field = nullptr;
        if (column == QLatin1String("B4")) field = B4;
        else if (column == QLatin1String("B9")) field = B9;
        else if (column == QLatin1String("B7")) field = B7;
        else if (column == QLatin1String("B20")) field = B20;
        else if (column == QLatin1String("B21")) field = B21;
        else {
            auto *box = control<QLineEdit>(this, column);
            texts.insert(column, box);
            field = box;
        }
        form->addRow(caption, field);
    }
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command8, Command11, Command37, Command7}) buttons->addWidget(b);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(form);

    EntryBehaviour::apply(this);
    // Entering the password box blanks the account shown, so the fields never sit beside a
    // password that is being changed; passwordLeft fills them again.
    onEnter(B2, [this] { limpa1(); });
    onLeave(B2, [this] { passwordLeft(); });
    onLeave(B1, [this] {
        bool ok = false;
        // An empty box fails the conversion and stays empty; a typed 12 goes through Keys::pad
        // with a width of 4.
        const qulonglong code = B1->text().trimmed().toULongLong(&ok);
        if (ok) B1->setText(Keys::pad(code, 4));
    });
    onLeave(B7, [this] { zeroWhenEmpty(B7); });
    onLeave(B21, [this] { zeroWhenEmpty(B21); });
    onLeave(B20, [this] { todayWhenInvalid(B20); });
    connect(Command16, &QPushButton::clicked, this, &BANCOS::saveClicked);
    connect(Command8, &QPushButton::clicked, this, &BANCOS::limpa);
    connect(Command11, &QPushButton::clicked, this, &BANCOS::deleteClicked);
    connect(Command37, &QPushButton::clicked, this, &BANCOS::statementClicked);
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);

    B20->setText(dateText(Clock::today()));
    B7->setValue(Money());
    B21->setValue(Money());
    attempt([&] {
        // Done before a password can be typed, so that passwordLeft looks accounts up after the
        // conversion. A failure here also skips the filling of B4.
        BankAccounts::convertPlainPasswords(Db::main());
        refill(B4, LedgerLists::accountNumbers(Db::main()));
    });
    // A combo box that has just been filled can show its first entry; emptying the text keeps that
    // entry from being saved as if it had been chosen.
    B4->setEditText(QString());
    B9->setEditText(QString());
    proposeCode();
    CenterForm(this);
}

// The combo boxes are read by their edit text, so an entry typed outside their list counts too.
// The column must be B4, B9 or a key of texts, because the pointer looked up is used without a
// check.
QString BANCOS::textOf(const QString &column) const
{
    if (column == QLatin1String("B4")) return B4->currentText();
    if (column == QLatin1String("B9")) return B9->currentText();
    return texts.value(column)->text();
}

void BANCOS::setTextOf(const QString &column, const QString &text)
{
    if (column == QLatin1String("B4")) B4->setEditText(text);
    else if (column == QLatin1String("B9")) B9->setEditText(text);
    else texts.value(column)->setText(text);
}

// If the next code cannot be read, B1 keeps what it held.
void BANCOS::proposeCode()
{
    attempt([&] { B1->setText(BankAccounts::nextCode(Db::main())); });
}

// Unlike limpa, this leaves B1 and B2 alone, because it runs while the password box is being
// entered.
void BANCOS::limpa1()
{
    for (const QString &column : BankAccounts::textColumns()) setTextOf(column, QString());
    B7->setValue(Money());
    B21->setValue(Money());
    B20->setText(dateText(Clock::today()));
    // Waits for the next turn of the event loop, since the click that gave the focus would
    // otherwise undo the selection. B2 is the timer's context, so nothing runs if the box is
    // destroyed first.
    QTimer::singleShot(0, B2, [box = B2] { box->selectAll(); });
}

// The password goes too, so that nothing on the form still leads to the previous account. The
// focus set at the end can run limpa1, which does not touch the code just proposed.
void BANCOS::limpa()
{
    B2->clear();
    for (const QString &column : BankAccounts::textColumns()) setTextOf(column, QString());
    B20->setText(dateText(Clock::today()));
    B7->setValue(Money());
    B21->setValue(Money());
    proposeCode();
    B2->setFocus();
}

// B2 is not touched: the password that opened the account stays typed for a later save or
// deletion.
void BANCOS::display(const BankAccount &account)
{
    B1->setText(account.code);
    for (const QString &column : BankAccounts::textColumns()) setTextOf(column, account.texts.value(column));
    B7->setValue(account.limit);
    B21->setNumber(account.taxRate);
    B20->setText(dateText(account.opened));
}

void BANCOS::passwordLeft()
{
    // Without a password nothing is looked up, and the code in B1 stays.
    if (B2->text().isEmpty()) return;
    std::optional<BankAccount> account;
    // A failed lookup is kept apart from a password that matches nothing: it returns here, so that
    // an error does not lead to a new code.
    if (!attempt([&] { account = BankAccounts::open(Db::main(), B2->text()); })) return;
    // A password that opens no account starts a new one, so the save never
    // overwrites the account shown before under another password.
    if (account) display(*account);
    else proposeCode();
}

void BANCOS::saveClicked()
{
    // Corrects the box itself, so that the date on screen is the one stored.
    todayWhenInvalid(B20);
    BankAccount account;
    account.code = B1->text().trimmed();
    for (const QString &column : BankAccounts::textColumns()) account.texts.insert(column, textOf(column));
    account.limit = B7->value();
    account.taxRate = B21->number();
    account.opened = dateOr(B20->text(), Clock::today());
    std::optional<BankAccounts::Refusal> refusal;
    if (!attempt([&] { refusal = BankAccounts::save(Db::main(), account, B2->text()); })) return;
    if (refusal) {
        Dialogs::show(refusal->message);
        // The refusal names the field at fault by its object name. If no widget bears that name,
        // the message is still shown and the focus stays where it is. The entries are kept for
        // correction either way.
        if (auto *field = findChild<QWidget *>(refusal->field)) field->setFocus();
        return;
    }
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
}

void BANCOS::deleteClicked()
{
    const QString notFound = QStringLiteral("Conta não localizada [Verifique].");
    // An empty holder name is taken to mean that no account is shown.
    if (B2->text().isEmpty() || texts.value(QStringLiteral("B3"))->text().isEmpty()) {
        Dialogs::show(notFound);
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar está conta?"))) return;
    bool removed = false;
    if (!attempt([&] {
            // Only the account the typed password opens can be deleted.
            const std::optional<BankAccount> opened = BankAccounts::open(Db::main(), B2->text());
            // B1 can be edited after the password was checked, so the account is opened again and
            // the codes compared. If B1 reads 0007 while the password opens 0003, removed stays
            // false and nothing is deleted.
            if (opened && opened->code == B1->text().trimmed()) removed = BankAccounts::remove(Db::main(), opened->code);
        }))
        return;
    if (!removed) {
        Dialogs::show(notFound);
        return;
    }
    Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
    // Clears the deleted account from the form, so that a click on save does not write it back.
    limpa();
}

void BANCOS::statementClicked()
{
    EXTRATO statement(this);
    Modal::exec(statement);
}
