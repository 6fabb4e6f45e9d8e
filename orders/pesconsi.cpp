/*
 * Searches consignments by period, optionally narrowed by seller or position, and hands the number
 * of a double-clicked row to the CONSI that opened the dialog. The three buttons share search()
 * and differ only in the Filter they pass, so the dates count for each of them. search() rebuilds
 * Grid1 and the total in TL; choose() later reads the number from column 1, which ties it to the
 * column order used there. The choice travels by writing the opener's NP, not through the dialog's
 * result.
 */
#include "orders/pesconsi.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "data/Values.h"
#include "orders/CONSI.h"
#include "orders/Consignments.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Without a parent the opener becomes the parent and so owns the dialog. The opener may be null,
// in which case choose() only closes.
pesconsi::pesconsi(CONSI *opener, QWidget *parent) : QDialog(parent ? parent : opener), m_opener(opener)
{
    setObjectName(QStringLiteral("pesconsi"));
    setWindowTitle(QStringLiteral("Pesquisa -> Consignações"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new FormGrid;
    D1 = control<QLineEdit>(this, QStringLiteral("D1"));
    D2 = control<QLineEdit>(this, QStringLiteral("D2"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("<Busca"));
    form->addRow(QStringLiteral("DATA INICIAL:"), D1);
    form->addRow(QStringLiteral("DATA FINAL:"), D2);
    form->addRow(Command1);
    A1 = control<QComboBox>(this, QStringLiteral("A1"));
    A22 = control<QComboBox>(this, QStringLiteral("A22"));
    // No items are added here; being editable, the boxes accept a typed seller or position.
    for (QComboBox *c : {A1, A22}) c->setEditable(true);
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("<Busca"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("<Busca"));
    form->addRow(QStringLiteral("NOME VENDEDOR:"), A1);
    form->addRow(Command2);
    form->addRow(QStringLiteral("POSIÇÃO:"), A22);
    form->addRow(Command3);
    layout->addLayout(form);
    // The 7 columns match the seven texts search() puts in each row.
    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"), 0, 7);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(Grid1);
    TL = control<QLabel>(this, QStringLiteral("TL"));
    layout->addWidget(TL);

    EntryBehaviour::apply(this);
    const QString today = Values::dateText(Clock::today());
    for (QLineEdit *date : {D1, D2}) {
        date->setText(today);
        connect(date, &QLineEdit::editingFinished, this, [date] {
            if (!Values::parseDate(date->text())) date->setText(Values::dateText(Clock::today()));
        });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { search(Filter::None); });
    connect(Command2, &QPushButton::clicked, this, [this] { search(Filter::Seller); });
    connect(Command3, &QPushButton::clicked, this, [this] { search(Filter::Position); });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &pesconsi::choose);
    CenterForm(this);
}

void pesconsi::search(Filter filter)
{
    Grid1->setRowCount(0);
    TL->setText(QStringLiteral("0"));
    const QDate today = Clock::today();
    // A text that is no date counts as today for this search, and the box itself is not rewritten.
    const QDate from = Values::parseDate(D1->text()).value_or(today);
    const QDate to = Values::parseDate(D2->text()).value_or(today);
    // At most one of the two is set. An empty A1 under Filter::Seller still passes an empty text,
    // which is different from passing no seller.
    std::optional<QString> seller, position;
    if (filter == Filter::Seller) seller = A1->currentText();
    if (filter == Filter::Position) position = A22->currentText();
    const Consignments::Found found = Consignments::search(Db::main(), from, to, seller, position);
    for (const Consignments::Listed &c : found.rows) {
        // The count before the insert is the index of the new row: with 2 rows listed, the next
        // one goes in at 2.
        const int row = Grid1->rowCount();
        Grid1->insertRow(row);
        // The number must stay second, since choose() takes it from column 1.
        const QStringList texts{Values::dateText(c.date), c.number, c.seller, c.position, c.pieces, c.value.format(),
                                c.settlement};
        for (int col = 0; col < texts.size(); ++col) Grid1->setItem(row, col, new QTableWidgetItem(texts[col]));
    }
    // Nothing listed keeps the "0" the search starts from.
    if (!found.rows.isEmpty()) TL->setText(FormatGridMoney(QVariant::fromValue(found.total)));
}

void pesconsi::choose(int row)
{
    // Only the row matters, so a double click on any column picks the same number; a missing item
    // empties NP.
    const QTableWidgetItem *item = Grid1->item(row, 1);
    if (m_opener) {
        m_opener->NP->setText(item ? item->text() : QString());
        m_opener->NP->setFocus();
    }
    close();
}
