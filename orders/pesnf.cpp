/*
 * Builds the fiscal note search window and runs its searches. The constructor creates the boxes,
 * buttons and grid and ties both search buttons to one method, which differs only in whether the
 * customer box counts. A search reads the two date boxes, asks FiscalNotes for the matching notes
 * of the table held since construction, and fills the grid, the total and the count. The two
 * classes at the end differ only in the object name and table they pass on.
 */
#include "orders/pesnf.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Texts.h"
#include "core/TypeAhead.h"
#include "counter/CounterParts.h"
#include "data/Db.h"
#include "orders/FiscalNotes.h"
#include "orders/PeriodBoxes.h"
#include "orders/ResultGrids.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

FiscalNoteSearch::FiscalNoteSearch(const QString &name, const QString &table, QWidget *parent)
    : QWidget(parent), m_table(table)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Pesquisa Nota Fiscal"));
    auto *layout = new QGridLayout(this);
    A2 = PeriodBoxes::dateBox(this, QStringLiteral("A2"));
    A3 = PeriodBoxes::dateBox(this, QStringLiteral("A3"));
    A5 = CounterParts::searchBox(this, QStringLiteral("A5"), {});
    TypeAhead::attach(A5, FiscalNotes::customerNames());
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("< Busca"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("< Busca"));
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("Volta"));
    SSCommand5->setToolTip(QStringLiteral("Fecha a pesquisa."));
    // The results have no column titles: number, date, customer, a3, amount.
    Grid1 = ResultGrids::make(this, QStringLiteral("Grid1"), QStringList(5, QString()));
    t1 = ResultGrids::totalBox(this, QStringLiteral("t1"));
    t2 = ResultGrids::totalBox(this, QStringLiteral("t2"));

    layout->addWidget(new QLabel(QStringLiteral("DATA INICIAL:"), this), 0, 0);
    layout->addWidget(A2, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("DATA FINAL:"), this), 0, 2);
    layout->addWidget(A3, 0, 3);
    layout->addWidget(Command1, 0, 4);
    layout->addWidget(new QLabel(QStringLiteral("NOME/RAZÃO SOCIAL"), this), 1, 0);
    layout->addWidget(A5, 1, 1, 1, 3);
    layout->addWidget(Command2, 1, 4);
    layout->addWidget(Grid1, 2, 0, 1, 5);
    layout->addWidget(t2, 3, 2);
    layout->addWidget(t1, 3, 3);
    layout->addWidget(SSCommand5, 3, 4);
    resize(760, 480);
    EntryBehaviour::apply(this);

    // Command1 searches by dates alone and ignores whatever stands in A5; Command2 adds the name
    // in A5 to the same date range.
    connect(Command1, &QPushButton::clicked, this, [this] { search(false); });
    connect(Command2, &QPushButton::clicked, this, [this] { search(true); });
    connect(SSCommand5, &QPushButton::clicked, this, &QWidget::close);

    CenterForm(this);
    t1->setText(QStringLiteral("0,00"));
    t2->setText(QStringLiteral("0"));
}

void FiscalNoteSearch::search(bool oneCustomer)
{
    // The old results go before anything can end the search early, so a bad period or a failed
    // read leaves an empty grid with zero totals, not the rows of an earlier search.
    t1->setText(QStringLiteral("0,00"));
    t2->setText(QStringLiteral("0"));
    Grid1->setRowCount(0);
    const QDate from = PeriodBoxes::date(A2), to = PeriodBoxes::date(A3);
    if (!from.isValid() || !to.isValid()) return Dialogs::warn(ResultGrids::badPeriodMessage());
    // Declared outside the lambda because attempt() reports only success or failure; the notes
    // reach the code below through this variable.
    FiscalNotes::Found found;
    // nullopt means no customer condition at all, which is not the same as an empty name.
    const std::optional<QString> customer = oneCustomer ? std::optional(A5->currentText()) : std::nullopt;
    if (!attempt([&] { found = FiscalNotes::search(Db::main(), m_table, from, to, customer); })) return;
    QList<QStringList> rows;
    for (const FiscalNotes::Note &n : found.notes)
        rows.append({n.number, n.date, n.customer, n.a3, FormatGridMoney(n.total.toDouble())});
    ResultGrids::show(Grid1, rows);
    // The sum comes from the search result, not from adding up the formatted rows; without rows
    // the "0,00" set above stays.
    if (!rows.isEmpty()) t1->setText(FormatGridMoney(found.total.toDouble()));
    t2->setText(QString::number(rows.size()));
}

pesnf1::pesnf1(QWidget *parent) : FiscalNoteSearch(QStringLiteral("pesnf1"), FiscalNotes::First, parent) {}

pesnf2::pesnf2(QWidget *parent) : FiscalNoteSearch(QStringLiteral("pesnf2"), FiscalNotes::Second, parent) {}
