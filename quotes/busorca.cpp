/*
 * Builds a search window over the rows of TLORCA_TLPED and passes the number of a chosen one to
 * the ORCA form. The constructor sets both date boxes to today and offers the positions of
 * C18x_A1. Both search buttons run the same query, the second adding the position as a further
 * condition, and the rows found go into Grid1. Double-clicking a row puts its number in the form's
 * NP box and closes this window, without loading the quote here.
 */
#include "quotes/busorca.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "core/PickList.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "quotes/FormHooks.h"
#include "quotes/ORCA.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

busorca::busorca(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Busca - Orçamentos"));
    auto *layout = new FormGrid(this);
    A1 = control<QLineEdit>(this, "A1");
    A2 = control<QLineEdit>(this, "A2");
    A22 = control<QComboBox>(this, "A22");
    A22->setEditable(true);
    Command1 = control<QPushButton>(this, "Command1", QStringLiteral("< BUSCA"));
    Command2 = control<QPushButton>(this, "Command2", QStringLiteral("< BUSCA"));
    Command5 = control<QPushButton>(this, "Command5", QStringLiteral("Volta"));
    Grid1 = control<QTableWidget>(this, "Grid1", 0, 4);
    Grid1->setHorizontalHeaderLabels({"DATA", "NR.ORÇ.", "CLIENTE", "VALOR"});
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Integer division gives 500 / 15 = 33 pixels as the least row height.
    Grid1->verticalHeader()->setMinimumSectionSize(500 / 15);
    layout->addRow(QStringLiteral("DATA INICIAL"), A1);
    layout->addRow(QStringLiteral("DATA FINAL:"), A2);
    layout->addRow(Command1);
    layout->addRow(QStringLiteral("POSIÇÃO DO ORÇAMENTO:"), A22);
    layout->addRow(Command2);
    layout->addRow(new QLabel(QStringLiteral("PARA VER O ORÇAMENTO DE UM DUPLO CLIQUE SOBRE O MESMO")));
    layout->addWide(Grid1);
    layout->addRow(Command5);
    EntryBehaviour::apply(this);
    CenterForm(this);

    const QString today = Values::dateText(Clock::today());
    for (QLineEdit *date : {A1, A2}) {
        date->setText(today);
        // The pointer is captured by value because the loop variable is gone by the time the box
        // is left. A date that cannot be parsed becomes today's; a readable one stays as typed.
        FormHooks::onLeave(date, [date] {
            if (!Values::parseDate(NormalizeDateText(date->text())))
                date->setText(Values::dateText(Clock::today()));
        });
    }
    // The box shows the last position of the list.
    const QStringList positions = PickList::options(Db::main(), {QStringLiteral("C18x_A1")});
    A22->addItems(positions);
    // last() needs a non-empty list, so with no positions the box is left blank.
    A22->setEditText(positions.isEmpty() ? QString() : positions.last());

    connect(Command1, &QPushButton::clicked, this, [this] { search(false); });
    connect(Command2, &QPushButton::clicked, this, [this] { search(true); });
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
    FormHooks::onDoubleClick(Grid1, [this](int row) { pick(row); });
}

void busorca::search(bool byPosition)
{
    const auto from = Values::parseDate(NormalizeDateText(A1->text()));
    const auto to = Values::parseDate(NormalizeDateText(A2->text()));
    // One unreadable date ends the search silently and leaves the grid as it was.
    if (!from || !to) return;
    QString sql = QStringLiteral("SELECT DATA, CODIGO, NOME, VALOR FROM TLORCA_TLPED WHERE DATA BETWEEN ? AND ?");
    Params params{*from, *to};
    if (byPosition) {
        // The position must match exactly, letter case included.
        sql += QStringLiteral(" AND TIPO = ? COLLATE BINARY");
        params << A22->currentText();
    }
    sql += QStringLiteral(" ORDER BY DATA");
    for (RecordSet rows = Db::main().query(sql, params); !rows.eof(); rows.moveNext()) {
        const int r = Grid1->rowCount();
        Grid1->insertRow(r);
        // The cell order follows the SELECT; pick() relies on the number standing in column 1.
        const QStringList cells{Values::dateText(rows.value(0).toDate()), rows.text(1), rows.text(2),
                                FormatGridMoney(rows.value(3))};
        for (int c = 0; c < cells.size(); ++c) Grid1->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    StripeGrid(Grid1);
}

void busorca::pick(int row)
{
    const QTableWidgetItem *number = Grid1->item(row, 1);
    // A row without an item in column 1 is ignored, and the window stays open.
    if (!number) return;
    ORCA *quote = Forms::get<ORCA>();
    quote->NP->setText(number->text());
    close();
    quote->NP->setFocus();
    // Text that is not a number converts to 0 before it is padded with width 5.
    quote->NP->setText(Keys::pad(quote->NP->text().toULongLong(), 5));
}
