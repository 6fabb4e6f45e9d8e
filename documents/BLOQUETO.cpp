/*
 * Two dialogs handle one boleto: BLOQUETO collects its variable fields and sends them as raw text
 * to a printer port, and Blo edits the defaults BLOQUETO starts from. Both constructors load the
 * first row of BLO_CADA through showDefaults. Leaving the customer or order-number box fetches the
 * payer's data or the value from the database, and printClicked then gathers the boxes with
 * fields() for BoletoText to lay out. The boleto itself is not stored; the one database write is
 * in Blo::saveClicked.
 */
#include "documents/BLOQUETO.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/Hourglass.h"
#include "data/Keys.h"
#include "documents/BoletoText.h"
#include "documents/DocumentWidgets.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/RawPrinterText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
const QString kDefaults = QStringLiteral("BLO_CADA");
// The order matters: showDefaults and Blo::saveClicked pair these columns by position with lists
// of eight boxes. Columns A1 to A5 belong to the form boxes A11 to A15, not to the boxes named A1
// to A5, so index 0 joins column A1 to box A11.
const QStringList kDefaultColumns{QStringLiteral("A1"),    QStringLiteral("A2"),    QStringLiteral("A3"),
                                  QStringLiteral("A4"),    QStringLiteral("A5"),    QStringLiteral("Text4"),
                                  QStringLiteral("Text5"), QStringLiteral("Text6")};

// Shows the stored defaults in the eight boxes (five lines, Text4..Text6); false when there is no row.
bool showDefaults(const QList<QLineEdit *> &boxes)
{
    bool found = false;
    attempt([&] {
        // Ordering by rowid picks the row with the lowest one, the same row Blo::saveClicked
        // updates. With an empty table the boxes keep their text.
        RecordSet rs = Db::main().table(kDefaults, {}, {}, QStringLiteral("rowid"));
        if (rs.eof()) return;
        found = true;
        for (int i = 0; i < kDefaultColumns.size(); ++i) boxes[i]->setText(rs.text(kDefaultColumns[i]));
    });
    return found;
}

// The pattern must match the whole text, so the user can type digits or leave the box empty, but
// no sign or decimal mark. Text set from code is not checked by the validator.
QLineEdit *numberBox(QWidget *parent, const QString &name)
{
    auto *box = control<QLineEdit>(parent, name);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), box));
    return box;
}
} // namespace

BLOQUETO::BLOQUETO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BLOQUETO"));
    setWindowTitle(QStringLiteral("Boleto"));
    A7 = dateBox(this, QStringLiteral("A7"));
    A9 = control<QLineEdit>(this, QStringLiteral("A9"));
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    Text2 = control<QLineEdit>(this, QStringLiteral("Text2"));
    A8 = dateBox(this, QStringLiteral("A8"));
    A6 = dateBox(this, QStringLiteral("A6"));
    Text4 = control<QLineEdit>(this, QStringLiteral("Text4"));
    Text3 = numberBox(this, QStringLiteral("Text3"));
    A10 = moneyBox(this, QStringLiteral("A10"));
    QLineEdit **lines[] = {&A11, &A12, &A13, &A14, &A15};
    for (int i = 0; i < 5; ++i) *lines[i] = control<QLineEdit>(this, QStringLiteral("A%1").arg(11 + i));
    A1 = comboBox(this, QStringLiteral("A1"));
    A2 = control<QLineEdit>(this, QStringLiteral("A2"));
    A16 = control<QLineEdit>(this, QStringLiteral("A16"));
    A4 = control<QLineEdit>(this, QStringLiteral("A4"));
    A5 = control<QLineEdit>(this, QStringLiteral("A5"));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    Text5 = numberBox(this, QStringLiteral("Text5"));
    Text6 = numberBox(this, QStringLiteral("Text6"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Imprime"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("&Limpa"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("&Configura"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("&Volta"));

    auto *grid = new QGridLayout;
    // The position in this list is the grid row, counted from 0. A11 lands on row 9 and A15 on row
    // 13, where Text5 and Text6 are placed in the third column below, so adding a field above them
    // means changing those two numbers too.
    const QList<QPair<QString, QWidget *>> fields{
        {QStringLiteral("DT.DOC."), A7},        {QStringLiteral("Nº DOC.:"), A9},     {QStringLiteral("ESP.DOC."), Text1},
        {QStringLiteral("ACEITE:"), Text2},     {QStringLiteral("DT. PROCESS.:"), A8}, {QStringLiteral("DATA VENC.:"), A6},
        {QString(), Text4},                     {QStringLiteral("BUSCA PED.:"), Text3}, {QStringLiteral("VALOR:"), A10},
        {QStringLiteral("INSTRUÇÕES:"), A11},   {QString(), A12},                     {QString(), A13},
        {QString(), A14},                       {QString(), A15},                     {QStringLiteral("CLIENTE:"), A1},
        {QStringLiteral("ENDEREÇO:"), A2},      {QStringLiteral("CNPJ:"), A16},       {QStringLiteral("CIDADE:"), A4},
        {QStringLiteral("UF:"), A5},            {QStringLiteral("CEP:"), A3}};
    int row = 0;
    for (const auto &[caption, widget] : fields) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(widget, row++, 1);
    }
    grid->addWidget(Text5, 9, 2);
    grid->addWidget(Text6, 13, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command3, Command2, Command4}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    WideForNames(A1);
    onLeave(A1, [this] { fillPayer(); });
    // The typed order number is padded before it is compared with CODIGO, and the box then shows
    // that form. A found order replaces the value in A10; an unknown number leaves A10 as it was.
    onLeave(Text3, [this] {
        if (Text3->text().isEmpty()) return;
        Text3->setText(Keys::pad(Text3->text().toULongLong(), 5));
        attempt([&] {
            RecordSet rs = Db::main().table(QStringLiteral("TLPED_TLPED"), QStringLiteral("\"CODIGO\" = ?"), {Text3->text()});
            if (!rs.eof()) A10->setValue(rs.money(QStringLiteral("VALOR")));
        });
    });
    for (QLineEdit *date : {A6, A7, A8}) onLeave(date, [date] { todayWhenInvalid(date); });
    for (QLineEdit *number : {Text5, Text6}) onLeave(number, [number] {
            if (number->text().isEmpty()) number->setText(QStringLiteral("0"));
        });
    connect(Command1, &QPushButton::clicked, this, &BLOQUETO::printClicked);
    // Clears what belongs to one payer and one document. The dates, kind, acceptance, payment
    // place and instruction lines stay for the next boleto.
    connect(Command3, &QPushButton::clicked, this, [this] {
        for (QLineEdit *box : {A2, A16, A4, A5, A3, A9}) box->clear();
        A10->setBlank();
        A1->setCurrentText(QString());
        A1->setFocus();
    });
    connect(Command2, &QPushButton::clicked, this, [] { Modal::exec(*Forms::get<Blo>()); });
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);

    CenterForm(this);
    DocumentWidgets::offerCustomers(A1);
    // Must follow the filling of the list: a combo box selects the first item added to an empty
    // list, and a customer chosen that way would pass the check in printClicked.
    A1->setCurrentIndex(-1);
    for (QLineEdit *date : {A6, A7, A8}) date->setText(dateText(Clock::today()));
    showDefaults({A11, A12, A13, A14, A15, Text4, Text5, Text6});
}

// Column and box numbers do not correspond: column A9 goes to box A2 (address), A12 to A4 (city),
// A23 to A16 (CNPJ), A13 to A5 (state) and A14 to A3 (postal code). The name is compared byte for
// byte, so case counts. A name without a row leaves the boxes untouched, and the payer can be
// typed by hand.
void BLOQUETO::fillPayer()
{
    if (A1->currentText().isEmpty()) return;
    Hourglass::set();
    attempt([&] {
        RecordSet rs = Db::main().table(QStringLiteral("Cada_CADA"), QStringLiteral("\"A1\" = ? COLLATE BINARY"),
                                        {A1->currentText()});
        if (rs.eof()) return;
        A1->setCurrentText(rs.text(QStringLiteral("A1")));
        A2->setText(rs.text(QStringLiteral("A9")));
        A4->setText(rs.text(QStringLiteral("A12")));
        A16->setText(rs.text(QStringLiteral("A23")));
        A5->setText(rs.text(QStringLiteral("A13")));
        A3->setText(rs.text(QStringLiteral("A14")));
    });
}

// Reads the boxes without changing them or asking that they be filled. Today is the fallback for
// the due and document dates, and an empty Text5 gives 0 feed lines because toInt returns 0 for
// text it cannot convert.
BoletoFields BLOQUETO::fields() const
{
    BoletoFields f;
    f.feedLines = Text5->text().toInt();
    f.paymentPlace = Text4->text();
    f.due = dateOr(A6->text(), Clock::today());
    f.documentDate = dateOr(A7->text(), Clock::today());
    f.documentNumber = A9->text();
    f.documentKind = Text1->text();
    f.acceptance = Text2->text();
    f.value = A10->value();
    const QLineEdit *lines[] = {A11, A12, A13, A14};
    for (int i = 0; i < 4; ++i) f.instructions[i] = lines[i]->text();
    f.payer = A1->currentText();
    f.payerDocument = A16->text();
    f.address = A2->text();
    f.city = A4->text();
    f.postalCode = A3->text();
    f.state = A5->text();
    return f;
}

void BLOQUETO::printClicked()
{
    if (A1->currentText().isEmpty()) {
        Dialogs::info(QStringLiteral("Selecione o Cliente antes de imprimir"));
        A1->setFocus();
        return;
    }
    Dialogs::service().choosePrinter();
    Hourglass::set();
    const bool sent = RawPrinterText::sendTo(RawPrinterText::port(), BoletoText::build(fields()));
    // A port that cannot be written is said, not passed over in silence.
    if (!sent) Dialogs::warn(QStringLiteral("Operação não realizada. Verifique a impressora."));
}

// The number boxes stand where the boleto form has them: Text5 beside the first line, Text6 beside
// the fifth.
Blo::Blo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Blo"));
    setWindowTitle(QStringLiteral("Bloqueto"));
    QLineEdit **lines[] = {&A11, &A12, &A13, &A14, &A15};
    for (int i = 0; i < 5; ++i) *lines[i] = control<QLineEdit>(this, QStringLiteral("A%1").arg(11 + i));
    Text4 = control<QLineEdit>(this, QStringLiteral("Text4"));
    Text5 = numberBox(this, QStringLiteral("Text5"));
    Text6 = numberBox(this, QStringLiteral("Text6"));
    DHGFHGF = control<QPushButton>(this, QStringLiteral("DHGFHGF"), QStringLiteral("&Confirma"));
    DSF = control<QPushButton>(this, QStringLiteral("DSF"), QStringLiteral("&Volta"));
    auto *grid = new QGridLayout;
    grid->addWidget(Text4, 0, 0);
    for (int i = 0; i < 5; ++i) grid->addWidget(*lines[i], i + 1, 0);
    grid->addWidget(Text5, 1, 1);
    grid->addWidget(Text6, 5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(DHGFHGF);
    buttons->addWidget(DSF);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    EntryBehaviour::apply(this);
    connect(DHGFHGF, &QPushButton::clicked, this, &Blo::saveClicked);
    connect(DSF, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
    showDefaults({A11, A12, A13, A14, A15, Text4, Text5, Text6});
}

void Blo::saveClicked()
{
    const QLineEdit *boxes[] = {A11, A12, A13, A14, A15, Text4, Text5, Text6};
    Fields row;
    for (int i = 0; i < kDefaultColumns.size(); ++i) row.append({kDefaultColumns[i], boxes[i]->text()});
    bool created = false;
    // The count and the write share one transaction: an empty table gets its first row, otherwise
    // the existing row is updated, so saving again adds no second row. The flag is set after the
    // commit, and a failure returns before the success message.
    if (!attempt([&] {
            Transaction tx;
            const bool exists = Db::main().scalar(QStringLiteral("SELECT count(*) FROM \"BLO_CADA\"")).toInt() > 0;
            if (exists)
                Db::main().update(kDefaults, row, QStringLiteral("rowid = (SELECT min(rowid) FROM \"BLO_CADA\")"));
            else
                Db::main().insert(kDefaults, row);
            tx.commit();
            created = !exists;
        }))
        return;
    Dialogs::info(QStringLiteral("Operação Realizada com sucesso"));
    // Just after the first row is created, the five lines are copied to the boleto form. Text4 to
    // Text6 are not, and after an update that form keeps the text it shows.
    if (created) {
        BLOQUETO *boleto = Forms::get<BLOQUETO>();
        QLineEdit *target[] = {boleto->A11, boleto->A12, boleto->A13, boleto->A14, boleto->A15};
        for (int i = 0; i < 5; ++i) target[i]->setText(boxes[i]->text());
    }
}
