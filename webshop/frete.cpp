/*
 * Edits freight bands, each a weight range for a state and a delivery area with two prices. The
 * label cd decides what saving means: empty adds a band, filled updates the band with that code. A
 * double click on the grid loads a band and its code into the form, and Command16_Click and
 * Command4_Click empty cd again. The grid is filled through listBands, whose column order
 * Grid1_DblClick relies on when it copies a line back.
 */
#include "webshop/frete.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "webshop/Grids.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Shows a weight with three decimals and a comma: a parsed value of 0.3 becomes 0.300 and then
// 0,300. The number is written without thousands separators, so the only point to replace is the
// decimal one.
QString weightText(const QString &text)
{
    const std::optional<Money> m = Money::parse(text);
    if (!m) return text;
    return QString::number(m->toDouble(), 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}
// Like weightText, hands back a text that is no number unchanged, so an odd stored value appears
// in the grid as it is instead of as zero.
QString moneyText(const QString &text)
{
    const std::optional<Money> m = Money::parse(text);
    return m ? m->format() : text;
}
} // namespace

frete::frete(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frete"));
    setWindowTitle(QStringLiteral("Cadastro de Frete"));
    C1 = control<QComboBox>(this, QStringLiteral("C1"));
    C1->setEditable(true);
    C2 = control<QComboBox>(this, QStringLiteral("C2"));
    C2->setEditable(true);
    C2->addItems({QStringLiteral("CAPITAL"), QStringLiteral("INTERIOR")});
    C3 = control<MoneyEdit>(this, QStringLiteral("C3"), 3);
    C4 = control<MoneyEdit>(this, QStringLiteral("C4"), 3);
    C5 = control<MoneyEdit>(this, QStringLiteral("C5"));
    C6 = control<MoneyEdit>(this, QStringLiteral("C6"));
    cd = control<QLabel>(this, QStringLiteral("cd"));
    Grid1 = Grids::make(this, QStringLiteral("Grid1"),
                        {QStringLiteral("UF"), QStringLiteral("Entrega"), QStringLiteral("Peso de"), QStringLiteral("Até"),
                         QStringLiteral("PAC"), QStringLiteral("SEDEX"), QStringLiteral("Código")});
    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("  Grava "));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Novo    "));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Exclui      "));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Volta"));
    auto *form = new FormGrid;
    form->addRow(QStringLiteral("LOCAL:"), C1);
    form->addRow(QStringLiteral("ENTREGA EM:"), C2);
    form->addRow(QStringLiteral("PESO DE:"), C3);
    form->addRow(QStringLiteral("ATÉ:"), C4);
    form->addRow(QStringLiteral("VLR. PAC:"), C5);
    form->addRow(QStringLiteral("VLR. SEDEX:"), C6);
    form->addRow(QStringLiteral("LOCAL:"), cd);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    for (QPushButton *b : {Command16, Command4, Command1, Command3}) layout->addWidget(b);
    layout->addWidget(Grid1);

    EntryBehaviour::apply(this);
    // Needed for the focus handling in eventFilter, which gives an emptied box its zero and
    // narrows the list by state.
    for (MoneyEdit *box : {C3, C4, C5, C6}) box->installEventFilter(this);
    C1->installEventFilter(this);
    connect(Command16, &QPushButton::clicked, this, &frete::Command16_Click);
    connect(Command4, &QPushButton::clicked, this, &frete::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &frete::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid1_DblClick(row); });

    for (MoneyEdit *box : {C3, C4, C5, C6}) box->setValue(Money());
    listBands();
    C2->setCurrentText(QStringLiteral("CAPITAL"));
    C1->addItems({QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
                  QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("EX"), QStringLiteral("GO"),
                  QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"),
                  QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"),
                  QStringLiteral("RN"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
                  QStringLiteral("SP"), QStringLiteral("TO"), QStringLiteral("RO")});
    // Adding entries to an empty combo box selects the first one, so AC would stand there as if
    // chosen. Index -1 leaves the state empty.
    C1->setCurrentIndex(-1);
    CenterForm(this);
}

bool frete::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == C1) C1_LostFocus();
        // A box left empty holds 0: a saved band has no empty weight or price.
        auto *box = qobject_cast<MoneyEdit *>(watched);
        // For C1 the cast gives null, so only the number boxes are concerned. The zero is set
        // before the box handles the event itself, because a filter runs first.
        if (box && box->isBlank()) box->setValue(Money());
    }
    return QDialog::eventFilter(watched, event);
}

// Without a state the order is state, then starting weight; with one, the delivery area comes
// before the weight, so each area's bands stay together. The cast compares numbers instead of
// texts: a band from 2 comes before one from 10, which text order would reverse.
void frete::listBands(const QString &state)
{
    QList<QStringList> rows;
    RecordSet rs = state.isEmpty()
                       ? Db::main().query(QStringLiteral("SELECT rowid AS id, * FROM CORREIO_CORREIO ORDER BY UF, CAST(DE AS REAL)"))
                       : Db::main().query(QStringLiteral("SELECT rowid AS id, * FROM CORREIO_CORREIO WHERE UF = ? "
                                                         "ORDER BY UF, TP, CAST(DE AS REAL)"),
                                          {state});
    // The seven values follow the grid's headings, and Grid1_DblClick reads them back by position
    // 0 to 6. A column moved here has to be moved there as well.
    for (; !rs.eof(); rs.moveNext())
        rows.append({rs.text(QStringLiteral("UF")), rs.text(QStringLiteral("TP")), weightText(rs.text(QStringLiteral("DE"))),
                     weightText(rs.text(QStringLiteral("ATE"))), moneyText(rs.text(QStringLiteral("PAC"))),
                     moneyText(rs.text(QStringLiteral("SEDEX"))), rs.text(QStringLiteral("CD"))});
    Grids::fill(Grid1, rows);
}

// Narrows the list to the state just entered. An empty box leaves the list as it stands.
void frete::C1_LostFocus()
{
    if (!C1->currentText().isEmpty()) listBands(C1->currentText());
}

void frete::Grid1_DblClick(int row)
{
    if (row < 0) return;
    const QStringList r = Grids::row(Grid1, row);
    C1->setCurrentText(r.value(0));
    C2->setCurrentText(r.value(1));
    C3->setText(r.value(2));
    C4->setText(r.value(3));
    C5->setText(r.value(4));
    C6->setText(r.value(5));
    // From here on the form edits this band: with a code in cd, the next save updates it instead
    // of adding another.
    cd->setText(r.value(6));
    // With the focus on C1, leaving that box narrows the grid to the loaded band's state.
    C1->setFocus();
}

void frete::Command16_Click()
{
    Db &db = Db::main();
    // The band's values are kept as texts with a decimal comma, as the site reads them.
    const Fields fields = {{QStringLiteral("UF"), C1->currentText()}, {QStringLiteral("TP"), C2->currentText()},
                           {QStringLiteral("DE"), C3->plainText()},   {QStringLiteral("ATE"), C4->plainText()},
                           {QStringLiteral("PAC"), C5->plainText()},  {QStringLiteral("SEDEX"), C6->plainText()}};
    // Starts true because only the update can find its band gone; the adding branch leaves it
    // alone.
    bool stored = true;
    if (!attempt([&] {
            Transaction tx(db);
            if (!cd->text().isEmpty()) {
                // A band deleted meanwhile is not stored again.
                stored = db.update(QStringLiteral("CORREIO_CORREIO"), fields, QStringLiteral("CD = ?"), {cd->text()}) > 0;
            } else {
                // The band's own number: the highest one plus one.
                const int next =
                    db.scalar(QStringLiteral("SELECT COALESCE(MAX(CAST(CD AS INTEGER)), 0) + 1 FROM CORREIO_CORREIO")).toInt();
                Fields adding = fields;
                adding.append({QStringLiteral("CD"), QString::number(next)});
                db.insert(QStringLiteral("CORREIO_CORREIO"), adding);
            }
            tx.commit();
        }))
        return;
    // The form and cd stay as they are here, so what the user typed is not lost.
    if (!stored) {
        Dialogs::warn(QStringLiteral("Operação não realizada."));
        return;
    }
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
    listBands();
    // Only the code is cleared. The boxes keep their values, so the next band can be entered by
    // changing a few of them, and saving again adds a new band.
    cd->clear();
}

// Returns to adding: no code, zero in the number boxes and the full list. The state in C1 is kept.
void frete::Command4_Click()
{
    cd->clear();
    for (MoneyEdit *box : {C3, C4, C5, C6}) box->setValue(Money());
    listBands();
    C2->setCurrentText(QStringLiteral("CAPITAL"));
}

// Without a loaded band nothing is deleted, but the form is still reset. If the deletion fails,
// the method stops before the reset and the band stays loaded.
void frete::Command1_Click()
{
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    if (!cd->text().isEmpty() &&
        !attempt([this] { Db::main().execute(QStringLiteral("DELETE FROM CORREIO_CORREIO WHERE CD = ?"), {cd->text()}); }))
        return;
    Command4_Click();
}
