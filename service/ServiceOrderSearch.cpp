/*
 * Lets the user look up stored service orders by customer or serial number. The bos dialog opens
 * with the open orders, and each change of the typed name replaces that list through listInto(). A
 * double click stores the number, passes it to onChosen and only then accepts the dialog. The bus2
 * dialog takes no input: it runs the same exact-match query twice while it is built and can only
 * be read and closed.
 */
#include "service/ServiceOrderSearch.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/ResultGrid.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "data/Search.h"
#include "data/ServiceOrders.h"
#include "service/GridText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The orders matching `where`, as the search grid lists them.
void listInto(ResultGrid *grid, const QString &where, const Params &params, const QString &order)
{
    // The old rows go before the query runs, so a refused query leaves an empty grid and not the
    // result of an earlier search.
    grid->rows()->clear();
    attempt([&] {
        // The condition and the order are pasted in as SQL text, so callers pass fixed fragments
        // and put user input into the bound params. The column order must match the headings of
        // DBGrid1, and rowDoubleClicked() relies on CODIGO being column 1.
        grid->rows()->setQuery(Db::main(), {QStringLiteral("SELECT \"O2\", \"CODIGO\", \"O1\", \"O21\", \"O13\" FROM \"OS_OS\" WHERE ") +
                                                where + QStringLiteral(" ORDER BY ") + order,
                                            params});
    });
}

void setHistoryHeader(QTableWidget *grid)
{
    GridText::setHeader(grid, {{QStringLiteral("NR. O.S."), 900},
                               {QStringLiteral("DATA"), 1050},
                               {QStringLiteral("CLIENTE"), 3500},
                               {QStringLiteral("POSIÇÃO"), 1500}});
}
} // namespace

bos::bos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bos"));
    setWindowTitle(QStringLiteral("Busca Ordem de Serviço"));
    O1 = control<QLineEdit>(this, QStringLiteral("O1"));
    DBGrid1 = GridText::resultGrid(this, QStringLiteral("DBGrid1"),
                                   {{QStringLiteral("Data"), 1050},
                                    {QStringLiteral("Nr.O.S."), 800},
                                    {QStringLiteral("Cliente"), 3500},
                                    {QStringLiteral("Posição"), 1500},
                                    {QStringLiteral("Equipamento"), 2500}});
    Command13 = control<QPushButton>(this, QStringLiteral("Command13"));
    // Without this, Enter in the name box could press the button, which rejects the dialog.
    Command13->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("BUSCA PELO NOME DO CLIENTE:"), this));
    layout->addWidget(O1);
    layout->addWidget(new QLabel(QStringLiteral("APÓS LOCALIZAR A O.S. DE UM DUPLO CLIQUE SOBRE A MESMA."), this));
    layout->addWidget(DBGrid1);
    layout->addWidget(Command13);
    DBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);
    EntryBehaviour::apply(this);

    connect(O1, &QLineEdit::textChanged, this, &bos::nameChanged);
    connect(DBGrid1, &ResultGrid::cellDoubleClicked, this, [this](int row, int) { rowDoubleClicked(row); });
    connect(Command13, &QPushButton::clicked, this, &bos::reject);
    CenterForm(this);
    listOpenOrders();
}

void bos::listOpenOrders()
{
    listInto(DBGrid1, QStringLiteral("\"O21\" = ?"), {ServiceOrders::Open}, QStringLiteral("rowid"));
}

void bos::nameChanged(const QString &text)
{
    // By name, in the order of the name index (name, opening date).
    const Search::Condition begins = Search::beginsWith(QStringLiteral("O1"), text);
    // The position is not part of this condition, so once a name is typed closed orders are listed
    // along with open ones.
    listInto(DBGrid1, begins.sql, begins.params, QStringLiteral("\"O1\", \"O2\", rowid"));
}

void bos::rowDoubleClicked(int row)
{
    if (row < 0 || row >= DBGrid1->rowCount()) return;
    // The number is stored before the callback and accept(), so both onChosen and a caller reading
    // chosenNumber() afterwards see the same order.
    m_chosen = DBGrid1->text(row, 1);
    if (onChosen) onChosen(m_chosen);
    accept();
}

bus2::bus2(const QString &customer, const QString &serial, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bus2"));
    setWindowTitle(QStringLiteral("Busca O.S. "));
    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"));
    Grid2 = control<QTableWidget>(this, QStringLiteral("Grid2"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&VOLTA"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("O.S. pelo nome do cliente"), this));
    layout->addWidget(Grid1);
    layout->addWidget(new QLabel(QStringLiteral("O.S. pelo número de série"), this));
    layout->addWidget(Grid2);
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &bus2::accept);
    CenterForm(this);

    setHistoryHeader(Grid1);
    setHistoryHeader(Grid2);
    // Only the quoted column name replaces %1, while the value stays bound. COLLATE BINARY makes
    // the comparison exact, so "Ana" does not find "ANA".
    const QString sql = QStringLiteral("SELECT * FROM \"OS_OS\" WHERE %1 = ? COLLATE BINARY ORDER BY \"O1\"");
    // One pass per grid: the customer name is looked up in O1 for Grid1, then the serial number in
    // O15 for Grid2. The cells follow setHistoryHeader(), number first and date second, the
    // reverse of the bos grid.
    for (const auto &[grid, column, value] : {std::tuple{Grid1, QStringLiteral("\"O1\""), customer},
                                             std::tuple{Grid2, QStringLiteral("\"O15\""), serial}}) {
        for (RecordSet rs = Db::main().query(sql.arg(column), {value}); !rs.eof(); rs.moveNext())
            GridText::appendRow(grid, {rs.text(QStringLiteral("CODIGO")), rs.text(QStringLiteral("O2")),
                                       rs.text(QStringLiteral("O1")), rs.text(QStringLiteral("O21"))});
    }
}
