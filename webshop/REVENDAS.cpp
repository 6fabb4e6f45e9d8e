/*
 * Runs the reseller dialog: a form for one record with its contacts, and a search list of the
 * stored resellers. Records come in by code (BUSCA), by name (loadByName) or through the
 * navigation buttons, and go out through Command16_Click; the Resellers functions do the storage.
 * A1 holds the code that ties the parts together: contacts are loaded, records removed and steps
 * counted from its text, so it must be set before any of these run. Contact edits stay in Grid1
 * until the record is saved.
 */
#include "webshop/REVENDAS.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/TaxNumbers.h"
#include "data/Db.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "webshop/Grids.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Pairs of column key and label. The constructor makes one line edit for each, and show and
// Command16_Click then walk the resulting map, so a plain text column added here is displayed and
// handed to the save without more code. a1, a2 and a34 are absent because other widgets hold them.
const char *const kFields[][2] = {
    {"a3", "NOME FANTASIA"}, {"a4", "DT.CADASTRO"}, {"a5", "TELEFONE 1"}, {"a6", "TELEFONE 2"}, {"a7", "FAX"},
    {"a8", "CNPJ / CPF"},    {"a9", "INSC.ESTADUAL"}, {"a10", "ENDEREÇO"}, {"a11", "BAIRRO"}, {"a14", "CIDADE"},
    {"a15", "UF"},           {"a16", "CEP"},          {"a17", "E-MAIL PRINCIPAL"}, {"a20", "SITE"}, {"a18", "BANCO"},
    {"a19", "AGÊNCIA"},      {"a21", "CONTA"},        {"a24", "SENHA PARA O SITE:"}};
// Strips punctuation from tax numbers and dates: "123.456" becomes "123456", and text without
// digits becomes empty.
QString digits(const QString &t)
{
    QString d;
    for (QChar c : t)
        if (c.isDigit()) d += c;
    return d;
}
QString today() { return Clock::today().toString(QStringLiteral("dd/MM/yyyy")); }
} // namespace

REVENDAS::REVENDAS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("REVENDAS"));
    setWindowTitle(QStringLiteral("Cadastro -> Revendas"));
    A1 = control<QLineEdit>(this, QStringLiteral("A1"));
    tabs = new QTabWidget(this);
    // Created without a parent: addTab below hands it to the tab widget, which then owns it and
    // the boxes on it.
    auto *page = new QWidget;
    // The reseller's fields in three columns; under them the contact entry and its grid.
    auto *form = new FormGrid(page, 3);
    a2 = control<QComboBox>(page, QStringLiteral("a2"));
    a2->setEditable(true);
    Command17 = control<QPushButton>(page, QStringLiteral("Command17"), QStringLiteral("..."));
    form->addRow(QStringLiteral("NOME DA REVENDA"), FormGrid::beside({a2, Command17}));
    for (const auto &f : kFields) {
        // Objects are named as their boxes (A3 .. A24), keyed by column.
        auto *box = control<QLineEdit>(page, QString::fromLatin1(f[0]).toUpper());
        fields.insert(QLatin1String(f[0]), box);
        form->addRow(QString::fromUtf8(f[1]), box);
    }
    fields.value(QStringLiteral("a24"))->setEchoMode(QLineEdit::Password);
    A34 = control<QPlainTextEdit>(page, QStringLiteral("A34"));
    A34->setFixedHeight(A34->fontMetrics().lineSpacing() * 4 + 2 * A34->frameWidth() + 8);
    form->addRow(QStringLiteral("OBSERVAÇÕES"), A34);
    form->newBand();
    A31 = control<QLineEdit>(page, QStringLiteral("A31"));
    A32 = control<QLineEdit>(page, QStringLiteral("A32"));
    A33 = control<QLineEdit>(page, QStringLiteral("A33"));
    // With this mask an untouched box reads as "/" and not as empty text, so Command1_Click looks
    // at the digits alone.
    A33->setInputMask(QStringLiteral("99/99"));
    Command1 = control<QPushButton>(page, QStringLiteral("Command1"), QStringLiteral("<<"));
    form->addRow(QStringLiteral("CONTATO"), A31);
    form->addRow(QStringLiteral("EMAIL"), A32);
    form->addRow(QStringLiteral("DT.NASC."), FormGrid::beside({A33, Command1}));
    Grid1 = Grids::make(page, QStringLiteral("Grid1"), {QStringLiteral("CONTATO"), QStringLiteral("EMAIL"), QStringLiteral("DT.NASC.")});
    form->addWide(Grid1);
    tabs->addTab(page, QStringLiteral("Cadastro"));
    Grid2 = Grids::make(this, QStringLiteral("Grid2"), {QStringLiteral("Código"), QStringLiteral("Revenda"), QStringLiteral("Telefone")});
    tabs->addTab(Grid2, QStringLiteral("Pesquisa"));

    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("Grava"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Novo"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("Apaga"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));
    Command9 = control<QPushButton>(this, QStringLiteral("Command9"), QStringLiteral("|<"));
    Command10 = control<QPushButton>(this, QStringLiteral("Command10"), QStringLiteral("<"));
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral(">"));
    Command12 = control<QPushButton>(this, QStringLiteral("Command12"), QStringLiteral(">|"));
    Command9->setToolTip(QStringLiteral("Primeiro"));
    Command10->setToolTip(QStringLiteral("Volta"));
    Command11->setToolTip(QStringLiteral("Avança"));
    Command12->setToolTip(QStringLiteral("Último"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(A1);
    for (QPushButton *b : {Command16, Command3, Command2, Command7, Command9, Command10, Command11, Command12}) bar->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(tabs);

    EntryBehaviour::apply(this);
    // Only these boxes are watched for losing focus. eventFilter treats a watched line edit it
    // does not know by name as a telephone, which is how a5, a6 and a7 are handled; another box
    // added to this list needs its own branch there.
    for (QWidget *w : {static_cast<QWidget *>(A1), static_cast<QWidget *>(a2), static_cast<QWidget *>(fields.value(QStringLiteral("a4"))),
                       static_cast<QWidget *>(fields.value(QStringLiteral("a8"))), static_cast<QWidget *>(fields.value(QStringLiteral("a5"))),
                       static_cast<QWidget *>(fields.value(QStringLiteral("a6"))), static_cast<QWidget *>(fields.value(QStringLiteral("a7")))})
        w->installEventFilter(this);
    connect(Command16, &QPushButton::clicked, this, &REVENDAS::Command16_Click);
    connect(Command3, &QPushButton::clicked, this, &REVENDAS::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &REVENDAS::Command2_Click);
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);
    connect(Command1, &QPushButton::clicked, this, &REVENDAS::Command1_Click);
    connect(Command17, &QPushButton::clicked, this, &REVENDAS::loadByName);
    // navigate takes -2 and 2 as the first and last record, -1 and 1 as the neighbours.
    connect(Command9, &QPushButton::clicked, this, [this] { navigate(-2); });
    connect(Command10, &QPushButton::clicked, this, [this] { navigate(-1); });
    connect(Command11, &QPushButton::clicked, this, [this] { navigate(1); });
    connect(Command12, &QPushButton::clicked, this, [this] { navigate(2); });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid1_DblClick(row); });
    connect(Grid2, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid2_DblClick(row); });

    fields.value(QStringLiteral("a4"))->setText(today());
    // Needs both a2 and Grid2, so it runs after the two tabs are built.
    fillList();
    CenterForm(this);
}

bool REVENDAS::eventFilter(QObject *watched, QEvent *event)
{
    // Checks and lookups wait until the user leaves a box, so half-typed text is not judged. The
    // event still goes on to the base class, and the box finishes its own focus handling.
    if (event->type() == QEvent::FocusOut) {
        if (watched == A1) A1_LostFocus();
        else if (watched == a2) loadByName();
        else if (watched == fields.value(QStringLiteral("a8"))) A8_LostFocus();
        else if (watched == fields.value(QStringLiteral("a4"))) {
            QLineEdit *box = fields.value(QStringLiteral("a4"));
            // An empty or impossible date such as 31/02/2024 is replaced by today's date.
            if (!QDate::fromString(box->text(), QStringLiteral("dd/MM/yyyy")).isValid()) box->setText(today());
        } else if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            box->setText(Resellers::phone(box->text()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void REVENDAS::fillList()
{
    // Clearing an editable combo box and adding its first item both change its text. The typed
    // name is therefore saved and put back, and signals are held so that nobody reacts to the
    // texts in between.
    a2->blockSignals(true);
    const QString typed = a2->currentText();
    a2->clear();
    QList<QStringList> rows;
    for (RecordSet rs = Db::main().query(QStringLiteral("SELECT a1, a2, a5 FROM REVENDA_CLI ORDER BY a2")); !rs.eof(); rs.moveNext()) {
        a2->addItem(rs.text(QStringLiteral("a2")));
        rows.append({rs.text(QStringLiteral("a1")), rs.text(QStringLiteral("a2")), rs.text(QStringLiteral("a5"))});
    }
    a2->setCurrentText(typed);
    a2->blockSignals(false);
    Grids::fill(Grid2, rows);
}

// Overwrites the whole form; a key absent from the record leaves its box empty. Contacts are not
// touched: the callers load them afterwards, once A1 holds the new code.
void REVENDAS::show(const Resellers::Record &r)
{
    A1->setText(r.value(QStringLiteral("a1")));
    a2->setCurrentText(r.value(QStringLiteral("a2")));
    for (auto it = fields.begin(); it != fields.end(); ++it) it.value()->setText(r.value(it.key()));
    // The length decides the format: 14 characters are shown as a CNPJ, 11 as a CPF, and any other
    // length stays as stored.
    const QString doc = r.value(QStringLiteral("a8")).trimmed();
    if (doc.size() == 14) fields.value(QStringLiteral("a8"))->setText(FormatCnpj(doc));
    if (doc.size() == 11) fields.value(QStringLiteral("a8"))->setText(FormatCpf(doc));
    A34->setPlainText(r.value(QStringLiteral("a34")));
}

// Replaces Grid1 entirely with the contacts of the code in A1, including rows added by hand and
// not yet saved.
void REVENDAS::loadContacts()
{
    QList<QStringList> rows;
    for (const Resellers::Contact &c : Resellers::contacts(Db::main(), A1->text())) rows.append(c);
    Grids::fill(Grid1, rows);
}

void REVENDAS::BUSCA()
{
    // An unknown code leaves the other boxes as they are, while the contacts are still reloaded
    // for that code.
    if (const auto r = Resellers::byCode(Db::main(), A1->text())) show(*r);
    loadContacts();
}

void REVENDAS::loadByName()
{
    // A match makes show set A1, and the contacts are then read for that code. Without a match A1
    // keeps its value and its contacts are loaded again.
    if (const auto r = Resellers::byName(Db::main(), a2->currentText())) show(*r);
    loadContacts();
}

void REVENDAS::A1_LostFocus()
{
    bool number = false;
    const qlonglong n = A1->text().toLongLong(&number);
    // Pads a numeric code to six digits before the search, so "42" becomes "000042". Empty or
    // non-numeric text is searched as typed.
    if (number) A1->setText(QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
    BUSCA();
}

void REVENDAS::A8_LostFocus()
{
    QLineEdit *box = fields.value(QStringLiteral("a8"));
    // Only the digit count tells the two documents apart. The CNPJ check is given its punctuated
    // form: 12345678000195 is passed as 12345678/0001-95. A number that passes leaves the box
    // exactly as typed.
    const QString d = digits(box->text());
    if (d.size() == 11 && CheckCpf(d) != QLatin1String("False")) return;
    if (d.size() == 14 && CheckCnpj(d.left(8) + QLatin1Char('/') + d.mid(8, 4) + QLatin1Char('-') + d.mid(12)) == QLatin1String("True")) return;
    box->clear();
    // A complete but wrong number brings the user back to the box. Any other length is just
    // cleared, so the field can be left empty.
    if (d.size() == 11 || d.size() == 14) box->setFocus();
}

void REVENDAS::Command16_Click()
{
    if (a2->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo Razão Social, não pode ficar em branco."));
        a2->setFocus();
        return;
    }
    Resellers::Record r;
    r.insert(QStringLiteral("a1"), A1->text());
    r.insert(QStringLiteral("a2"), a2->currentText());
    for (auto it = fields.begin(); it != fields.end(); ++it) r.insert(it.key(), it.value()->text());
    // Stored as digits only, which is the form that show measures to choose between CPF and CNPJ.
    r[QStringLiteral("a8")] = digits(r.value(QStringLiteral("a8")));
    r.insert(QStringLiteral("a34"), A34->toPlainText());
    QList<Resellers::Contact> contacts;
    // Each grid row becomes a contact as it stands, so the column order of Grid1 is the order of a
    // contact's values.
    for (const QStringList &row : Grids::rows(Grid1)) contacts.append(row);
    QString code;
    // On failure the form stays as typed and can be saved again. On success A1 takes the code
    // returned by the save, so a later save or removal refers to that record.
    if (!attempt([&] { code = Resellers::save(Db::main(), r, contacts); })) return;
    A1->setText(code);
    fields.value(QStringLiteral("a24"))->clear();
    Dialogs::show(QStringLiteral(" Operação realizada com  sucesso."), Dialogs::Buttons::Ok, Dialogs::Icon::Information,
                  QStringLiteral("Cadastro -> Revendas"));
}

void REVENDAS::Command3_Click()
{
    A1->clear();
    // Emptied before fillList, which puts back whatever text it finds. Refilling here also brings
    // saved and removed resellers into the search list.
    a2->setCurrentText(QString());
    fillList();
    Grid1->setRowCount(0);
    for (QLineEdit *box : fields) box->clear();
    A34->clear();
    for (QLineEdit *box : {A31, A32, A33}) box->clear();
    fields.value(QStringLiteral("a4"))->setText(today());
    a2->setFocus();
}

void REVENDAS::Command2_Click()
{
    if (a2->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Faça a busca do cadastro para depois excluir."));
        a2->setFocus();
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    // Without a code there is nothing to remove and the form is just reset. A failed removal
    // returns early and keeps the record on screen.
    if (!A1->text().isEmpty() && !attempt([this] { Resellers::remove(Db::main(), A1->text()); })) return;
    Command3_Click();
}

void REVENDAS::Command1_Click()
{
    if (A31->text().isEmpty()) return;
    const QString d = digits(A33->text());
    // The date is rebuilt from its digits: "25/12" gives "2512" and then "25/12" again, while an
    // untouched mask gives an empty text instead of a lone "/".
    Grids::appendRow(Grid1, {A31->text(), A32->text(), d.isEmpty() ? QString() : d.left(2) + QLatin1Char('/') + d.mid(2)});
    for (QLineEdit *box : {A31, A32, A33}) box->clear();
    A31->setFocus();
}

void REVENDAS::Grid1_DblClick(int row)
{
    // Takes the contact out of the grid only; the shortened list is passed on by Command16_Click.
    if (row >= 0 && row < Grid1->rowCount()) Grid1->removeRow(row);
}

void REVENDAS::Grid2_DblClick(int row)
{
    if (row < 0) return;
    // Column 1 of the search list is the name, so the record is found by name and not by the code
    // in column 0.
    a2->setCurrentText(Grids::row(Grid2, row).value(1));
    loadByName();
    tabs->setCurrentIndex(0);
}

void REVENDAS::navigate(int step)
{
    const QStringList codes = Resellers::codes(Db::main());
    // Jumping to an end does not depend on the current code, so it works on an empty form too;
    // with no resellers it does nothing.
    if (step == -2 || step == 2) {
        if (codes.isEmpty()) return;
        A1->setText(step == -2 ? codes.first() : codes.last());
        BUSCA();
        return;
    }
    if (A1->text().isEmpty()) return;
    const int at = int(codes.indexOf(A1->text()));
    // The text in A1 matches no stored code exactly. Forward starts at the first record; backward
    // searches again for the code as typed.
    if (at < 0) {
        if (step > 0 && !codes.isEmpty()) A1->setText(codes.first());
        BUSCA();
        return;
    }
    const int to = at + step;
    // Stepping stops at both ends without wrapping. With codes 000001, 000003 and 000007, a step
    // of 1 from 000003 goes from index 1 to 2 and loads 000007; another step gives 3 and changes
    // nothing.
    if (to < 0 || to >= codes.size()) return;
    A1->setText(codes[to]);
    BUSCA();
}
