/*
 * Runs one of three product queries, shows the result through the same show(), and turns a
 * double-clicked row into a line of the quote. Each row keeps its price twice, as text to read and
 * as a Money under the user role, and pick() works from the second. The off-screen Text2 carries
 * the sale-price mark from listAtSalePrices() to pick(). The picker serves one choice and closes
 * after it.
 */
#include "quotes/KITITEM.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "data/Values.h"
#include "quotes/FormHooks.h"
#include "quotes/KITORCA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

KITITEM::KITITEM(KITORCA *quote, QWidget *parent) : QDialog(parent), m_quote(quote)
{
    setWindowTitle(QStringLiteral("Kit - Grupo"));
    auto *layout = new QGridLayout(this);
    A1 = control<QLabel>(this, "A1");
    A2 = control<QLabel>(this, "A2");
    E29 = control<QComboBox>(this, "E29");
    E29->setEditable(true);
    Check1 = control<QCheckBox>(this, "Check1", QStringLiteral("Mostrar somente com estoque"));
    nnr = control<QLabel>(this, "nnr");
    Text1 = control<QLineEdit>(this, "Text1");
    Text2 = control<QLineEdit>(this, "Text2");
    // These two boxes stay out of the layout, which would otherwise move them back into view.
    Text1->setGeometry(-100, -100, 10, 10);
    Text2->setGeometry(-100, -100, 10, 10);
    Command1 = control<QPushButton>(this, "Command1", QStringLiteral("< ver"));
    Command2 = control<QPushButton>(this, "Command2", QStringLiteral("Carrega todos c/ valor de venda"));
    Close = control<QPushButton>(this, "Close", QStringLiteral("Volta"));
    Grid2 = control<QTableWidget>(this, "Grid2", 0, 4);
    Grid2->horizontalHeader()->hide();
    Grid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(A1, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("GRUPO:"), this), 1, 0);
    layout->addWidget(A2, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("SUB-GRUPO:"), this), 2, 0);
    layout->addWidget(E29, 2, 1);
    layout->addWidget(Command1, 2, 2);
    layout->addWidget(Check1, 3, 0);
    layout->addWidget(Command2, 3, 1);
    layout->addWidget(nnr, 3, 2);
    layout->addWidget(Grid2, 4, 0, 1, 3);
    layout->addWidget(Close, 5, 2);
    EntryBehaviour::apply(this);

    E29->addItems(QuoteLists::productGroups(Db::main()));
    // addItems() selects the first group; the empty text keeps it from counting as the chosen
    // sub-group.
    E29->setEditText(QString());
    connect(Command1, &QPushButton::clicked, this, &KITITEM::listBySubGroup);
    connect(Command2, &QPushButton::clicked, this, &KITITEM::listAtSalePrices);
    connect(Close, &QPushButton::clicked, this, &QDialog::reject);
    FormHooks::onDoubleClick(Grid2, [this](int row) { pick(row); });
}

void KITITEM::show(const QList<ComponentSlots::Offer> &offers, bool withStock, bool salePrices)
{
    Grid2->setRowCount(0);
    for (const auto &offer : offers) {
        const int r = Grid2->rowCount();
        Grid2->insertRow(r);
        const QString price = salePrices ? offer.price.format() : FormatGridMoney(offer.price.toText());
        // The stock stays blank both when the list is not meant to show it and when the offer has
        // none recorded, so a blank is not the same as zero.
        const QString stock = withStock && offer.stock ? Values::numberText(*offer.stock) : QString();
        const QStringList cells{offer.code, offer.description, price, stock};
        for (int c = 0; c < cells.size(); ++c) Grid2->setItem(r, c, new QTableWidgetItem(cells.at(c)));
        // Keeping the amount itself spares pick() from reading it back out of text whose layout
        // depends on the list.
        Grid2->item(r, 2)->setData(Qt::UserRole, QVariant::fromValue(offer.price));
    }
    StripeGrid(Grid2);
}

void KITITEM::showSlot(const QString &slot, const QString &category)
{
    A1->setText(slot);
    A2->setText(category);
    const QStringList groups = QuoteLists::productGroups(Db::main());
    // A category that is itself a product group becomes the only entry of the drop-down, but is
    // not preselected. Any other category leaves the full list of groups.
    if (groups.contains(category)) {
        E29->clear();
        E29->addItem(category);
        E29->setEditText(QString());
    }
    show(ComponentSlots::forCategory(Db::main(), category), false, false);
}

void KITITEM::listBySubGroup()
{
    // True only when the picker has neither slot nor category and a sub-group is chosen. Once
    // showSlot() has filled A1 it is false, whatever E29 holds.
    const bool noSlot = A1->text().isEmpty() && A2->text().isEmpty() && !E29->currentText().isEmpty();
    show(ComponentSlots::bySubGroup(Db::main(), A2->text(), E29->currentText(), noSlot, Check1->isChecked()), true,
         false);
}

void KITITEM::listAtSalePrices()
{
    const QString subGroup = E29->currentText();
    Text2->setText(QStringLiteral("v"));
    // The stock filter counts only for the full list: with a sub-group chosen, Check1 is ignored
    // here and show() leaves the stock column blank.
    const auto offers = ComponentSlots::atSalePrices(Db::main(), subGroup, subGroup.isEmpty() && Check1->isChecked());
    show(offers, subGroup.isEmpty(), true);
    nnr->setText(QString::number(offers.size()));
}

void KITITEM::pick(int row)
{
    if (row < 0 || row >= Grid2->rowCount()) return;
    auto cell = [&](int c) { return Grid2->item(row, c) ? Grid2->item(row, c)->text() : QString(); };
    const Money listed = Grid2->item(row, 2)->data(Qt::UserRole).value<Money>();
    const bool salePrices = Text2->text() == QLatin1String("v");
    // The line is worked out with the percentage and fixed amount standing on the quote form at
    // this moment.
    const auto line = ComputerQuotes::pickedLine(Db::main(), cell(0), cell(1), listed, salePrices, m_quote->percent(),
                                                 m_quote->fixedAmount());
    if (line) {
        // The mark must be set before the line is added, because appendLine() sums at once and
        // Soma() reads the mark to choose the prices.
        if (salePrices) m_quote->useSalePrices();
        m_quote->appendLine(*line);
    }
    // The picker closes even when no line came out of the row.
    accept();
}
