/*
 * Holds two search dialogs that feed the KITORCA screen. kitbubu lists stored computer quotes and,
 * on a double-click, closes and passes on the quote's number. kitpe lists items of BS_BS, narrows
 * them by description text and, on Enter in the grid, converts the price with the screen's rate
 * and appends a line to the quote. Both empty and refill Grid1 at each search and read the chosen
 * row back from its cells, so filling and picking must agree on the column order.
 */
#include "quotes/kitbubu.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Texts.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/Values.h"
#include "data/Search.h"
#include "quotes/ComputerQuoteSettings.h"
#include "quotes/ComputerQuotes.h"
#include "quotes/FormHooks.h"
#include "quotes/KITORCA.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
QTableWidget *resultGrid(QWidget *parent, int columns)
{
    auto *grid = control<QTableWidget>(parent, "Grid1", 0, columns);
    grid->horizontalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

// Cells are placed by position; columns beyond the end of the list get no item.
void addRow(QTableWidget *grid, const QStringList &cells)
{
    const int r = grid->rowCount();
    grid->insertRow(r);
    for (int c = 0; c < cells.size(); ++c) grid->setItem(r, c, new QTableWidgetItem(cells.at(c)));
}
} // namespace

kitbubu::kitbubu(KITORCA *quote, QWidget *parent) : QDialog(parent), m_quote(quote)
{
    setWindowTitle(QStringLiteral("Pesquisa"));
    auto *layout = new QGridLayout(this);
    R2 = control<QComboBox>(this, "R2");
    R2->setEditable(true);
    A10 = control<QComboBox>(this, "A10");
    A10->setEditable(true);
    A10->addItems({QStringLiteral("ABERTO"), QStringLiteral("FECHADO")});
    Command1 = control<QPushButton>(this, "Command1", QStringLiteral("< Busca"));
    Command2 = control<QPushButton>(this, "Command2", QStringLiteral("< Busca"));
    Close = control<QPushButton>(this, "Close", QStringLiteral("Volta"));
    Grid1 = resultGrid(this, 6);
    layout->addWidget(new QLabel(QStringLiteral("SELECIONE O CLIENTE:"), this), 0, 0);
    layout->addWidget(R2, 0, 1);
    layout->addWidget(Command1, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("POSIÇÃO:"), this), 1, 0);
    layout->addWidget(A10, 1, 1);
    layout->addWidget(Command2, 1, 2);
    layout->addWidget(Grid1, 2, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("PARA CONSULTAR DE UM DUPLO CLIQUE SOBRE O REGISTRO DESEJADO."), this),
                      3, 0, 1, 2);
    layout->addWidget(Close, 3, 2);
    EntryBehaviour::apply(this);
    CenterForm(this);

    TypeAhead::attach(R2, CustomerRecord::names());
    // Filling an empty combo box selects its first entry, so the texts are cleared after the lists
    // are in.
    R2->setEditText(QString());
    A10->setEditText(QString());
    show({}, {});
    connect(Command1, &QPushButton::clicked, this, &kitbubu::byCustomer);
    connect(Command2, &QPushButton::clicked, this, &kitbubu::byPosition);
    connect(Close, &QPushButton::clicked, this, &QDialog::reject);
    FormHooks::onDoubleClick(Grid1, [this](int row) { pick(row); });
}

// This two-argument show() hides the inherited show() for kitbubu, so the dialog has to be opened
// through another call such as exec().
void kitbubu::show(const QString &column, const QString &value)
{
    Grid1->setRowCount(0);
    for (const auto &row : ComputerQuotes::search(Db::main(), column, value))
        addRow(Grid1, {row.number, row.customer, row.equipment, Values::dateText(row.date), row.cash.format(), row.position});
    StripeGrid(Grid1);
}

void kitbubu::byCustomer()
{
    show(QStringLiteral("A6"), R2->currentText());
}

void kitbubu::byPosition()
{
    show(QStringLiteral("A1"), A10->currentText());
}

void kitbubu::pick(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    const QString number = Grid1->item(row, 0)->text();
    // The number is already taken from the grid, and the dialog closes before the screen receives
    // it.
    accept();
    m_quote->setNumber(number);
}

kitpe::kitpe(KITORCA *quote, QWidget *parent) : QDialog(parent), m_quote(quote)
{
    setWindowTitle(QStringLiteral("Pesquisa -> Base de dados"));
    auto *layout = new QGridLayout(this);
    NOME = control<QLineEdit>(this, "NOME");
    E26 = control<QComboBox>(this, "E26");
    E26->setEditable(true);
    Grid1 = resultGrid(this, 3);
    Close = control<QPushButton>(this, "Close", QStringLiteral("&VOLTA"));
    layout->addWidget(
        new QLabel(QStringLiteral("DIGITE O NOME DESEJADO (O MAIS PRÓXIMO POSSÍVEL) E TECLE [ENTER]:"), this), 0, 0);
    layout->addWidget(NOME, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("GRUPO:"), this), 2, 0);
    layout->addWidget(E26, 3, 0);
    layout->addWidget(Grid1, 4, 0);
    layout->addWidget(Close, 5, 0);
    EntryBehaviour::apply(this);
    CenterForm(this);
    // Lets eventFilter() see the grid's keys; without it Enter would not pick an item.
    Grid1->installEventFilter(this);

    E26->addItems(QuoteLists::priceBaseGroups(Db::main()));
    E26->setEditText(QString());
    listContaining({});
    // Lists anew at each change of the text, without waiting for Enter. Clearing the box keeps the
    // last list.
    connect(NOME, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty()) listContaining(text);
    });
    // The group is searched for in the description as well, and its result replaces the list made
    // from NOME instead of narrowing it.
    FormHooks::onLeave(E26, [this] {
        if (!E26->currentText().isEmpty()) listContaining(E26->currentText());
    });
    connect(Close, &QPushButton::clicked, this, &QDialog::reject);
}

void kitpe::listContaining(const QString &text)
{
    Grid1->setRowCount(0);
    QString sql = QStringLiteral("SELECT CODIGO, descricao, VV FROM BS_BS");
    Params params;
    if (!text.isEmpty()) {
        const Search::Condition condition = Search::contains(QStringLiteral("descricao"), text);
        sql += QStringLiteral(" WHERE ") + condition.sql;
        params = condition.params;
    }
    sql += QStringLiteral(" ORDER BY descricao");
    for (RecordSet rows = Db::main().query(sql, params); !rows.eof(); rows.moveNext()) {
        addRow(Grid1, {rows.text(0), rows.text(1), FormatMoney(rows.value(2))});
        // The price as stored goes beside the formatted text, so pick() need not parse what the
        // grid displays.
        Grid1->item(Grid1->rowCount() - 1, 2)->setData(Qt::UserRole, rows.text(2));
    }
}

// Turns the stored price into the line's price: 10.01 at a rate of 5.25 gives 52.5525, rounded to
// 52.55. If the price cannot be parsed or the rate is missing, a default Money() takes its place
// and the line is appended all the same.
void kitpe::pick(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    const Money dollars = Money::parse(Grid1->item(row, 2)->data(Qt::UserRole).toString()).value_or(Money());
    const auto rate = m_quote->rate();
    const Money reais = rate ? (dollars * rate->toDouble()).roundedToCents() : Money();
    m_quote->appendLine(ComputerQuotes::priceBaseLine(Grid1->item(row, 0)->text(), Grid1->item(row, 1)->text(), reais,
                                                      m_quote->percent()));
    accept();
}

bool kitpe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Grid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With no current row this is -1, which pick() refuses.
            pick(Grid1->currentRow());
            // Stops the key here; passed on, it could reach the dialog and press its default
            // button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
