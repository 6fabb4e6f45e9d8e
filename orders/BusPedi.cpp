/*
 * Searches orders and proposals from six tabs and turns the resulting lists into previews or a
 * spreadsheet. Each search checks its criteria, clears the old result, queries through a helper
 * module and fills its grid and total boxes. Printing and export then work from the grid's cells,
 * not from a new query, so column positions are a shared contract between the searches, the print
 * mappings and the export table. For a report the grid is first copied into a staging table, which
 * the report then reads. Double-clicking a row of the general list opens that order and closes
 * this window.
 */
#include "orders/BusPedi.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "core/Texts.h"
#include "core/TypeAhead.h"
#include "counter/CounterParts.h"
#include "counter/SalesMovement.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "orders/Commissions.h"
#include "orders/OrderEntry.h"
#include "orders/OrderSearches.h"
#include "orders/Pedido.h"
#include "orders/PeriodBoxes.h"
#include "orders/ResultGrids.h"
#include "platform/Dialogs.h"
#include "platform/ReportSpreadsheet.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString Zero = QStringLiteral("0,00");
// The four printed lists share this one table, so stage empties it before filling it.
const QString Staging = QStringLiteral("rela14_rela14");
const QString NoKind = QStringLiteral("O campo TIPO DE DOCUMENTO, não pode ficar em branco.");
// Shared by the two seller tabs.
const QString NoSeller = QStringLiteral("O campo NOME DO VENDEDOR, não pode ficar em branco.");

QLabel *totalBox(QWidget *parent, const QString &name)
{
    return ResultGrids::totalBox(parent, name, Zero);
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QString &tip)
{
    auto *b = control<QPushButton>(parent, name, text);
    b->setToolTip(tip);
    // In a dialog, Qt lets Enter press an auto-default button; turning this off keeps Enter in a
    // field from starting a search or a print.
    b->setAutoDefault(false);
    return b;
}

// Spaces alone count as nothing chosen. The text is trimmed only for this test; the searches
// receive it as it stands in the box.
bool blank(const QComboBox *box) { return box->currentText().trimmed().isEmpty(); }

QString amount(const Money &m) { return m.format(); }

// A list as a spreadsheet: one column per grid column under its caption, the
// amount columns as numbers.
bool writeSpreadsheet(const QTableWidget *grid, const QSet<int> &amounts, const QString &path)
{
    // The sheet is described as a report with a single detail band, so the report writer can
    // produce it without a template of its own for each grid.
    ReportTemplate sheet;
    ReportBand detail;
    detail.kind = ReportBand::Kind::Detail;
    detail.height = 5;
    ReportData data;
    for (int c = 0; c < grid->columnCount(); ++c) {
        ReportItem field;
        field.kind = ReportItem::Kind::Field;
        // The generated name ties the field to its data column: grid column 3 is C3 in both.
        // Captions are not used for this, so two equal captions could not clash.
        field.name = QStringLiteral("C%1").arg(c);
        const QTableWidgetItem *header = grid->horizontalHeaderItem(c);
        // A grid column without a header item has a null pointer here and gets an empty title.
        field.title = header ? header->text() : QString();
        // Columns are laid side by side, 40 wide: column 0 starts at 0, column 2 at 80.
        field.rect = QRectF(c * 40.0, 0, 40.0, 5);
        field.format = amounts.contains(c) ? ReportItem::Format::Money : ReportItem::Format::Text;
        detail.items.append(field);
        data.columns.append(field.name);
    }
    // The band is appended once its fields are complete; fields added to the local variable
    // afterwards would not reach the sheet.
    sheet.bands.append(detail);
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        // Cells are added in the same order as the columns above, which is what matches a value to
        // its field. A grid without rows still yields its columns.
        for (int c = 0; c < grid->columnCount(); ++c) row.append(ResultGrids::cell(grid, r, c));
        data.rows.append(row);
    }
    return ReportSpreadsheet::write(sheet, data, path);
}

} // namespace

BusPedi::BusPedi(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BusPedi"));
    setWindowTitle(QStringLiteral("Pesquisas"));
    auto *layout = new QVBoxLayout(this);
    auto *menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    sdsd = menu->addAction(QStringLiteral(">Imprimir"));
    sdsa = menu->addAction(QStringLiteral(">Planilha"));
    fdgfd = menu->addAction(QStringLiteral(">Volta"));
    sdsd->setObjectName(QStringLiteral("sdsd"));
    sdsa->setObjectName(QStringLiteral("sdsa"));
    fdgfd->setObjectName(QStringLiteral("fdgfd"));

    // Read once, before the boxes that receive them. If the read fails, a list not yet loaded
    // stays empty and the window is still built.
    QStringList positions, employees;
    attempt([&] {
        positions = OrderEntry::positions(Db::main());
        employees = OrderEntry::sellers(Db::main());
    });
    const QStringList kinds{QStringLiteral("PEDIDO"), QStringLiteral("PROPOSTA")};

    // The criteria above the tabs.
    auto *criteria = new QGridLayout;
    A2 = PeriodBoxes::dateBox(this, QStringLiteral("A2"), true, QDate(2000, 1, 1));
    A3 = PeriodBoxes::dateBox(this, QStringLiteral("A3"), false);
    Command17 = PeriodBoxes::calendarButton(this, QStringLiteral("Command17"), A2);
    Command4 = PeriodBoxes::calendarButton(this, QStringLiteral("Command4"), A3);
    Combo1 = CounterParts::searchBox(this, QStringLiteral("Combo1"), kinds);
    // A kind is preselected, so kindChosen complains only after the user has emptied the box.
    Combo1->setCurrentText(QStringLiteral("PEDIDO"));
    A22 = CounterParts::searchBox(this, QStringLiteral("A22"), positions);
    Command7 = button(this, QStringLiteral("Command7"), QStringLiteral("Volta"), QStringLiteral("Fecha as pesquisas."));
    criteria->addWidget(new QLabel(QStringLiteral("DATA INICIAL"), this), 0, 0);
    criteria->addWidget(A2, 0, 1);
    criteria->addWidget(Command17, 0, 2);
    criteria->addWidget(new QLabel(QStringLiteral("DATA FINAL:"), this), 0, 3);
    criteria->addWidget(A3, 0, 4);
    criteria->addWidget(Command4, 0, 5);
    criteria->addWidget(new QLabel(QStringLiteral("TIPO DE DOCUMENTO:"), this), 1, 0);
    criteria->addWidget(Combo1, 1, 1);
    criteria->addWidget(new QLabel(QStringLiteral("POSIÇÃO:"), this), 1, 3);
    criteria->addWidget(A22, 1, 4);
    criteria->addWidget(Command7, 0, 7);
    auto *hint = control<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("SELECIONE AS OPÇÕES E CLIQUE NO BOTÃO BUSCA"));
    criteria->addWidget(hint, 1, 6, 1, 2);
    criteria->setColumnStretch(6, 1);
    layout->addLayout(criteria);

    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);
    // Used by the first two tabs. listHeaders builds its rows in this order, and OrderListColumns
    // and exportSpreadsheet address the columns by position, so a change here must be made in all
    // of them.
    const QStringList orderColumns{QStringLiteral("Data"),  QStringLiteral("Número"),   QStringLiteral("Cliente"),
                                   QStringLiteral("Valor"), QStringLiteral("Vendedor"), QStringLiteral("Posição")};

    // 01- Geral
    auto *tab = new QWidget;
    auto *g = new QGridLayout(tab);
    Grid1 = ResultGrids::make(tab, QStringLiteral("Grid1"), orderColumns);
    Command1 = button(tab, QStringLiteral("Command1"), QStringLiteral("Busca"), QStringLiteral("Busca os documentos do período."));
    Command2 = button(tab, QStringLiteral("Command2"), QStringLiteral("Imprime"), QStringLiteral("Imprime a lista."));
    TL = totalBox(tab, QStringLiteral("TL"));
    g->addWidget(Grid1, 0, 0, 1, 5);
    g->addWidget(Command1, 1, 0);
    g->addWidget(Command2, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("VALOR TOTAL R$"), tab), 1, 3, Qt::AlignRight);
    g->addWidget(TL, 1, 4);
    g->setColumnStretch(2, 1);
    // The order of the addTab calls matters: exportSpreadsheet picks its list by tab index, so a
    // new or moved tab needs the same change there.
    SSTab1->addTab(tab, QStringLiteral("01- Geral"));

    // 02- Por cliente
    tab = new QWidget;
    g = new QGridLayout(tab);
    // Starts without entries; the names are supplied while the user types.
    Combo2 = CounterParts::searchBox(tab, QStringLiteral("Combo2"), {});
    // The customers whose name begins with what the user types.
    TypeAhead::attach(Combo2, CustomerRecord::names());
    Grid2 = ResultGrids::make(tab, QStringLiteral("Grid2"), orderColumns);
    Command5 = button(tab, QStringLiteral("Command5"), QStringLiteral("Busca"), QStringLiteral("Busca os documentos do cliente."));
    Command3 = button(tab, QStringLiteral("Command3"), QStringLiteral("Imprime"), QStringLiteral("Imprime a lista."));
    tt1 = totalBox(tab, QStringLiteral("tt1"));
    g->addWidget(new QLabel(QStringLiteral("SELECIONE O NOME DO CLIENTE:"), tab), 0, 0);
    g->addWidget(Combo2, 0, 1, 1, 3);
    g->addWidget(Grid2, 1, 0, 1, 5);
    g->addWidget(Command5, 2, 0);
    g->addWidget(Command3, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("VALOR TOTAL R$"), tab), 2, 3, Qt::AlignRight);
    g->addWidget(tt1, 2, 4);
    g->setColumnStretch(2, 1);
    SSTab1->addTab(tab, QStringLiteral("02- Por cliente"));

    // 03- Por Produto
    tab = new QWidget;
    g = new QGridLayout(tab);
    // This tab has its own kind and position boxes. productTotals reads these and takes only the
    // dates from the criteria above the tabs.
    Combo8 = CounterParts::searchBox(tab, QStringLiteral("Combo8"), kinds);
    Combo7 = CounterParts::searchBox(tab, QStringLiteral("Combo7"), positions);
    // printProducts takes columns 0, 1, 2, 4, 5 and 6 from this grid, and the export treats 3 to 6
    // as amounts.
    Grid4 = ResultGrids::make(tab, QStringLiteral("Grid4"),
                              {QStringLiteral("Quantidade"), QStringLiteral("Código"), QStringLiteral("Produto"),
                               QStringLiteral("Vlr. Unitário"), QStringLiteral("Total Venda"), QStringLiteral("Total Custo"),
                               QStringLiteral("Resultado")});
    // The product description takes the width left over by the other columns.
    Grid4->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    Command9 = button(tab, QStringLiteral("Command9"), QStringLiteral("Busca"), QStringLiteral("Totaliza os produtos vendidos."));
    Command10 = button(tab, QStringLiteral("Command10"), QStringLiteral("Imprime"), QStringLiteral("Imprime a lista."));
    H1 = totalBox(tab, QStringLiteral("H1"));
    H2 = totalBox(tab, QStringLiteral("H2"));
    H3 = totalBox(tab, QStringLiteral("H3"));
    g->addWidget(new QLabel(QStringLiteral("TIPO DE DOCUMENTO:"), tab), 0, 0);
    g->addWidget(Combo8, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("POSIÇÃO:"), tab), 0, 2);
    g->addWidget(Combo7, 0, 3);
    g->addWidget(Grid4, 1, 0, 1, 6);
    g->addWidget(Command9, 2, 0);
    g->addWidget(Command10, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("TOTAL VENDA R$"), tab), 3, 0);
    g->addWidget(H1, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("TOTAL CUSTO R$"), tab), 3, 2);
    g->addWidget(H2, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("TOTAL RESULTADO R$"), tab), 3, 4);
    g->addWidget(H3, 3, 5);
    SSTab1->addTab(tab, QStringLiteral("03- Por Produto"));

    // 04- Por Vendedor
    tab = new QWidget;
    g = new QGridLayout(tab);
    Combo3 = CounterParts::searchBox(tab, QStringLiteral("Combo3"), employees);
    // Holds the commission percentage of the seller in Combo3. sellerLeft writes it and
    // sellerSearch reads it, so it stays hidden and serves only as storage between the two.
    CC = control<QLabel>(tab, QStringLiteral("CC"));
    CC->hide();
    Combo5 = CounterParts::searchBox(tab, QStringLiteral("Combo5"), positions);
    // The percentage stands last, after the position, so value and commission are columns 3 and 4
    // and the position is column 5, as printSeller expects.
    Grid3 = ResultGrids::make(tab, QStringLiteral("Grid3"),
                              {QStringLiteral("Data"), QStringLiteral("Número"), QStringLiteral("Cliente"), QStringLiteral("Valor"),
                               QStringLiteral("Comissão"), QStringLiteral("Posição"), QStringLiteral("%")});
    Grid3->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    Command6 = button(tab, QStringLiteral("Command6"), QStringLiteral("Busca"), QStringLiteral("Busca os documentos do vendedor."));
    Command8 = button(tab, QStringLiteral("Command8"), QStringLiteral("Imprime"), QStringLiteral("Imprime a lista."));
    TT6 = totalBox(tab, QStringLiteral("TT6"));
    TT5 = totalBox(tab, QStringLiteral("TT5"));
    g->addWidget(new QLabel(QStringLiteral("SELECIONE O NOME DO VENDEDOR:"), tab), 0, 0);
    g->addWidget(Combo3, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("POSIÇÃO:"), tab), 0, 2);
    g->addWidget(Combo5, 0, 3);
    g->addWidget(Grid3, 1, 0, 1, 6);
    g->addWidget(Command6, 2, 0);
    g->addWidget(Command8, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("VALOR TOTAL R$"), tab), 2, 2, Qt::AlignRight);
    g->addWidget(TT6, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("VALOR COMISSÃO R$"), tab), 2, 4, Qt::AlignRight);
    g->addWidget(TT5, 2, 5);
    SSTab1->addTab(tab, QStringLiteral("04- Por Vendedor"));

    // 05- Por Vendedor x Produtos
    tab = new QWidget;
    g = new QGridLayout(tab);
    // This seller box is separate from the one on the previous tab and has no link to the
    // percentage kept in CC.
    Combo4 = CounterParts::searchBox(tab, QStringLiteral("Combo4"), employees);
    Combo6 = CounterParts::searchBox(tab, QStringLiteral("Combo6"), positions);
    // The last column, captioned "Venda", receives the order of each product group.
    Grid6 = ResultGrids::make(tab, QStringLiteral("Grid6"),
                              {QStringLiteral("Quantidade"), QStringLiteral("Código"), QStringLiteral("Produto"),
                               QStringLiteral("Vlr. Unitário"), QStringLiteral("Total Venda"), QStringLiteral("Venda")});
    Grid6->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    Command11 = button(tab, QStringLiteral("Command11"), QStringLiteral("Busca"), QStringLiteral("Totaliza os produtos do vendedor."));
    tt8 = totalBox(tab, QStringLiteral("tt8"));
    g->addWidget(new QLabel(QStringLiteral("SELECIONE O NOME DO VENDEDOR:"), tab), 0, 0);
    g->addWidget(Combo4, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("POSIÇÃO:"), tab), 0, 2);
    g->addWidget(Combo6, 0, 3);
    g->addWidget(Grid6, 1, 0, 1, 4);
    g->addWidget(Command11, 2, 0);
    g->addWidget(new QLabel(QStringLiteral("VALOR TOTAL R$"), tab), 2, 2, Qt::AlignRight);
    g->addWidget(tt8, 2, 3);
    SSTab1->addTab(tab, QStringLiteral("05- Por Vendedor x Produtos "));

    // 06 - Por Serial
    tab = new QWidget;
    g = new QGridLayout(tab);
    s1 = control<QLineEdit>(tab, QStringLiteral("s1"));
    Command12 = button(tab, QStringLiteral("Command12"), QStringLiteral("Busca"), QStringLiteral("Busca o histórico do serial."));
    // The upper grid receives the outgoing movements of the serial with their customers, the lower
    // one the incoming movements with their suppliers.
    Grid10 = ResultGrids::make(tab, QStringLiteral("Grid10"),
                               {QStringLiteral("Data"), QStringLiteral("Nr. Doc."), QStringLiteral("Cliente"),
                                QStringLiteral("Descrição"), QStringLiteral("Tipo")});
    Grid11 = ResultGrids::make(tab, QStringLiteral("Grid11"),
                               {QStringLiteral("Data"), QStringLiteral("Nr. Documento"), QStringLiteral("Fornecedor"),
                                QStringLiteral("Descrição")});
    g->addWidget(new QLabel(QStringLiteral("DIGITE O SERIAL:"), tab), 0, 0);
    g->addWidget(s1, 0, 1);
    g->addWidget(Command12, 0, 2);
    g->addWidget(Grid10, 1, 0, 1, 4);
    g->addWidget(Grid11, 2, 0, 1, 4);
    g->setColumnStretch(3, 1);
    SSTab1->addTab(tab, QStringLiteral("06 - Por Serial"));

    resize(1000, 640);
    EntryBehaviour::apply(this);
    for (QWidget *seller : {Combo3, Combo4}) WideForNames(seller);

    connect(sdsa, &QAction::triggered, this, &BusPedi::exportSpreadsheet);
    connect(fdgfd, &QAction::triggered, this, &QWidget::close);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    // lineEdit() is null on a combo box that cannot be edited, so this needs searchBox to return
    // an editable one. The signal comes on Enter and when the box loses focus, so moving from it
    // to the search button fills CC first. Text set from code does not raise it.
    connect(Combo3->lineEdit(), &QLineEdit::editingFinished, this, &BusPedi::sellerLeft);
    connect(Command1, &QPushButton::clicked, this, &BusPedi::generalSearch);
    connect(Command5, &QPushButton::clicked, this, &BusPedi::customerSearch);
    connect(Command6, &QPushButton::clicked, this, &BusPedi::sellerSearch);
    connect(Command9, &QPushButton::clicked, this, &BusPedi::productTotals);
    connect(Command11, &QPushButton::clicked, this, &BusPedi::sellerProducts);
    connect(Command12, &QPushButton::clicked, this, &BusPedi::serialSearch);
    connect(Command2, &QPushButton::clicked, this, &BusPedi::printGeneral);
    connect(Command3, &QPushButton::clicked, this, &BusPedi::printCustomer);
    connect(Command8, &QPushButton::clicked, this, &BusPedi::printSeller);
    connect(Command10, &QPushButton::clicked, this, &BusPedi::printProducts);
    // The column is ignored: a double-click anywhere in the row opens its order.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { chooseOrder(row); });
    CenterForm(this);
}

// Gives both dates or nothing. The user has already been warned when it returns nothing, so
// callers simply stop.
std::optional<QPair<QDate, QDate>> BusPedi::period()
{
    const QDate from = PeriodBoxes::date(A2), to = PeriodBoxes::date(A3);
    if (from.isValid() && to.isValid()) return QPair<QDate, QDate>{from, to};
    Dialogs::warn(ResultGrids::badPeriodMessage());
    (from.isValid() ? A3 : A2)->setFocus();
    return std::nullopt;
}

// Guards the general, customer and seller searches, which filter by the kind chosen above the
// tabs.
bool BusPedi::kindChosen()
{
    if (!blank(Combo1)) return true;
    Dialogs::warn(NoKind);
    Combo1->setFocus();
    return false;
}

void BusPedi::sellerLeft()
{
    // Cleared before the lookup, so a blank seller or a failed read cannot leave the previous
    // seller's percentage for the next search.
    CC->clear();
    QString percent;
    if (!blank(Combo3) && attempt([&] { percent = Commissions::employeePercent(Db::main(), Combo3->currentText()); }))
        CC->setText(percent);
}

// Common to the general and customer searches, which differ only in the grid, the total box and
// the customer filter. Without a customer the filter is passed on empty.
void BusPedi::listHeaders(QTableWidget *grid, QLabel *total, const std::optional<QString> &customer)
{
    const auto dates = period();
    if (!dates) return;
    // The old result goes once the period is accepted but before the query. A rejected date
    // therefore leaves the former list standing, while a failed query leaves an empty list with a
    // zero total.
    total->setText(Zero);
    grid->setRowCount(0);
    OrderSearches::Headers found;
    if (!attempt([&] {
            found = OrderSearches::headers(Db::main(), {dates->first, dates->second, Combo1->currentText(),
                                                        A22->currentText(), customer});
        }))
        return;
    QList<QStringList> rows;
    for (const OrderSearches::HeaderRow &r : found.rows)
        rows.append({r.date, r.number, r.customer, FormatGridMoney(QVariant::fromValue(r.value)), r.seller, r.position});
    ResultGrids::show(grid, rows);
    // The total comes from the search result, not from adding up the formatted cells.
    total->setText(amount(found.total));
}

void BusPedi::generalSearch()
{
    // The kind is checked first and the period later, inside listHeaders, so the user meets one
    // message at a time.
    if (!kindChosen()) return;
    listHeaders(Grid1, TL, std::nullopt);
}

void BusPedi::customerSearch()
{
    if (!kindChosen()) return;
    if (blank(Combo2)) {
        Dialogs::warn(QStringLiteral("O campo NOME DO CLIENTE, não pode ficar em branco."));
        Combo2->setFocus();
        return;
    }
    // The name goes on as typed, whether or not it was picked from the suggestions.
    listHeaders(Grid2, tt1, Combo2->currentText());
}

void BusPedi::sellerSearch()
{
    if (!kindChosen()) return;
    if (blank(Combo3)) {
        Dialogs::warn(NoSeller);
        Combo3->setFocus();
        return;
    }
    const auto dates = period();
    if (!dates) return;
    // Reached only with valid criteria, so an earlier listing survives a rejected search.
    TT5->setText(Zero);
    TT6->setText(Zero);
    Grid3->setRowCount(0);
    Commissions::SellerListing listing;
    // Both position boxes are handed over, the one above the tabs and the one on this tab,
    // together with the percentage sellerLeft stored in CC. That text is empty when no percentage
    // was read.
    if (!attempt([&] {
            listing = Commissions::sellerOrders(Db::main(), {dates->first, dates->second, Combo1->currentText(),
                                                             A22->currentText(), Combo5->currentText(),
                                                             Combo3->currentText(), CC->text()});
        }))
        return;
    // The list lays its amounts out "###,###.00", the totals "###,##0.00".
    QList<QStringList> rows;
    for (const Commissions::SellerOrder &o : listing.rows)
        rows.append({o.date, o.number, o.customer, FormatGridMoney(QVariant::fromValue(o.value)),
                     FormatGridMoney(QVariant::fromValue(o.commission)), o.position, o.percent});
    // Shown only after all rows are built; the totals below come from the same listing, so list
    // and totals belong to one query.
    ResultGrids::show(Grid3, rows);
    TT6->setText(listing.totalValue.format());
    TT5->setText(listing.totalCommission.format());
}

void BusPedi::productTotals()
{
    const auto dates = period();
    if (!dates) return;
    Grid4->setRowCount(0);
    // The three totals are reset with the grid, so a failed query cannot leave old sums under an
    // empty list.
    for (QLabel *total : {H1, H2, H3}) total->setText(Zero);
    OrderSearches::ProductTotals totals;
    // The last criterion is left empty here; sellerProducts passes its seller in that place.
    if (!attempt([&] {
            totals = OrderSearches::perProduct(Db::main(), {dates->first, dates->second, Combo8->currentText(),
                                                            Combo7->currentText(), std::nullopt});
        }))
        return;
    QList<QStringList> rows;
    // Quantities are written as plain numbers, while prices and totals get the money layout. The
    // order must follow the captions of Grid4.
    for (const OrderSearches::ProductGroup &p : totals.rows)
        rows.append({Values::numberText(p.quantity), p.code, p.description, amount(p.unitPrice), amount(p.sales),
                     amount(p.cost), amount(p.result)});
    ResultGrids::show(Grid4, rows);
    H1->setText(amount(totals.sales));
    H2->setText(amount(totals.cost));
    H3->setText(amount(totals.result));
}

void BusPedi::sellerProducts()
{
    tt8->setText(Zero);
    if (blank(Combo4)) {
        Dialogs::warn(NoSeller);
        Combo4->setFocus();
        return;
    }
    const auto dates = period();
    if (!dates) return;
    Grid6->setRowCount(0);
    OrderSearches::ProductTotals totals;
    // The kind comes from the box above the tabs and the position from this tab's own box; the
    // general position box plays no part.
    if (!attempt([&] {
            totals = OrderSearches::perSellerProduct(Db::main(), {dates->first, dates->second, Combo1->currentText(),
                                                                  Combo6->currentText(), Combo4->currentText()});
        }))
        return;
    QList<QStringList> rows;
    for (const OrderSearches::ProductGroup &p : totals.rows)
        rows.append({Values::numberText(p.quantity), p.code, p.description, amount(p.unitPrice), amount(p.sales), p.order});
    ResultGrids::show(Grid6, rows);
    tt8->setText(amount(totals.sales));
}

void BusPedi::serialSearch()
{
    // Both lists are cleared before the serial is checked, so an empty serial leaves no former
    // history on view.
    Grid10->setRowCount(0);
    Grid11->setRowCount(0);
    if (s1->text().isEmpty()) {
        Dialogs::warn(QStringLiteral("Digite o serial antes."));
        return;
    }
    SalesMovement::SerialHistory history;
    // The period, kind and position above the tabs are not passed on: the search goes by the
    // serial alone.
    if (!attempt([&] { history = SalesMovement::serialHistory(Db::main(), s1->text()); })) return;
    QList<QStringList> rows;
    for (const SalesMovement::SerialOut &o : history.out) rows.append({o.date, o.document, o.customer, o.description, o.type});
    ResultGrids::show(Grid10, rows);
    // The same list is used for both grids; without this the outgoing rows would appear again in
    // the lower one.
    rows.clear();
    for (const SalesMovement::SerialIn &i : history.in) rows.append({i.date, i.document, i.supplier, i.description});
    ResultGrids::show(Grid11, rows);
}

// Copies the grid into the staging table, one record for each row. `columns` pairs a table column
// with a grid column, so {"VALOR", 3} stores the text of the fourth cell; `fixed` gives columns
// whose text is the same in each record. Errors are left to the caller's attempt.
void BusPedi::stage(const QTableWidget *grid, const QList<QPair<QString, int>> &columns,
                    const QList<QPair<QString, QString>> &fixed)
{
    ReportStagingTable staging(Staging);
    Transaction t;
    // Emptying and refilling share one transaction, so they are committed together. An empty grid
    // commits an empty table.
    staging.clear();
    for (int r = 0; r < grid->rowCount(); ++r) {
        Fields row{{QStringLiteral("DI"), A2->text()},
                   {QStringLiteral("DF"), A3->text()},
                   {QStringLiteral("empe"), Session::current().companyName}};
        for (const auto &[column, text] : fixed) row.append({column, text});
        // The displayed text is stored, so amounts reach the report already formatted as in the
        // list.
        for (const auto &[column, gridColumn] : columns) row.append({column, ResultGrids::cell(grid, r, gridColumn)});
        staging.add(row);
    }
    t.commit();
}

// Expects stage to have filled the table just before. `values` adds page values of the single
// report to the company and period that each of them receives.
void BusPedi::print(const QString &templateName, const QList<QPair<QString, QString>> &values)
{
    // The page headers print the period and the company also when the list is empty.
    ReportRun run(templateName);
    run.fromStaging(Staging)
        .value(QStringLiteral("empe"), Session::current().companyName)
        .value(QStringLiteral("DI"), A2->text())
        .value(QStringLiteral("DF"), A3->text());
    for (const auto &[name, text] : values) run.value(name, text);
    run.to(ReportDestination::Preview).exec();
}

namespace {
// The numbers are positions in orderColumns. The document's position, column 5, goes into the
// table column named TIPO.
const QList<QPair<QString, int>> OrderListColumns{{QStringLiteral("DATA"), 0},  {QStringLiteral("CODIGO"), 1},
                                                  {QStringLiteral("NOME"), 2},  {QStringLiteral("VALOR"), 3},
                                                  {QStringLiteral("VENDEDOR"), 4}, {QStringLiteral("TIPO"), 5}};
}

void BusPedi::printGeneral()
{
    // The preview opens only when staging succeeded; otherwise it could show rows left by another
    // list.
    if (attempt([this] { stage(Grid1, OrderListColumns); })) print(QStringLiteral("rr1"));
}

void BusPedi::printCustomer()
{
    // NOME is used twice: as a table column with each row's customer, and as a page value with the
    // name chosen in the box.
    if (attempt([this] { stage(Grid2, OrderListColumns); }))
        print(QStringLiteral("rr2"), {{QStringLiteral("NOME"), Combo2->currentText()}});
}

void BusPedi::printSeller()
{
    // The seller is the chosen name; the commission goes to A47 and the percentage is not printed.
    const QList<QPair<QString, int>> columns{{QStringLiteral("DATA"), 0}, {QStringLiteral("CODIGO"), 1},
                                             {QStringLiteral("NOME"), 2}, {QStringLiteral("VALOR"), 3},
                                             {QStringLiteral("A47"), 4},  {QStringLiteral("TIPO"), 5}};
    // Grid3 has no seller column, so the name is stored as a fixed text in each record and also
    // passed as a page value.
    const QList<QPair<QString, QString>> seller{{QStringLiteral("VENDEDOR"), Combo3->currentText()}};
    if (attempt([&] { stage(Grid3, columns, seller); })) print(QStringLiteral("rr3"), seller);
}

void BusPedi::printProducts()
{
    // Quantity, code and product, then sales, cost and result; the unit price is not printed.
    const QList<QPair<QString, int>> columns{{QStringLiteral("M1"), 0}, {QStringLiteral("M2"), 1},
                                             {QStringLiteral("M3"), 2}, {QStringLiteral("A1"), 4},
                                             {QStringLiteral("A2"), 5}, {QStringLiteral("A3"), 6}};
    // A1, A2 and A3 in this mapping are columns of the staging table; A2 and A3 have nothing to do
    // with the date boxes of the same names.
    if (attempt([&] { stage(Grid4, columns); })) print(QStringLiteral("rr4"));
}

void BusPedi::exportSpreadsheet()
{
    // The list of the current tab; on the serial tab, the stock movements when
    // that list holds the focus.
    const QList<QPair<QTableWidget *, QSet<int>>> lists{
        {Grid1, {3}}, {Grid2, {3}}, {Grid4, {3, 4, 5, 6}}, {Grid3, {3, 4}}, {Grid6, {3, 4}}, {Grid10, {}}};
    // The entries above stand in tab order, which is why Grid4 comes before Grid3. Each set holds
    // the amount columns; quantities and the commission percentage stay text. Without a current
    // tab the index is -1 and the first list is used. The pair is copied, so grid can be replaced
    // below.
    auto [grid, amounts] = lists.value(SSTab1->currentIndex(), lists.first());
    // Neither serial list has amount columns, so the empty set serves both.
    if (grid == Grid10 && Grid11->hasFocus()) grid = Grid11;
    const QString path = Dialogs::service().saveFile(
        {QStringLiteral("Planilha (*.xlsx)|*.xlsx"), 1, QStringLiteral("pesquisa.xlsx"), {}, {}});
    // An empty path means the user cancelled, which is not reported.
    if (path.isEmpty()) return;
    if (!writeSpreadsheet(grid, amounts, path)) Dialogs::warn(QStringLiteral("Operação não realizada."));
}

void BusPedi::chooseOrder(int row)
{
    // Column 1 is the order number in orderColumns.
    const QString number = ResultGrids::cell(Grid1, row, 1);
    // A row without a number has no order to open, so the window stays as it is.
    if (number.isEmpty()) return;
    Pedido *form = Forms::get<Pedido>();
    // The number is given before the form is shown, and this window closes last, once the order
    // form is in front.
    form->showOrderNumber(number);
    form->show();
    form->raise();
    close();
}
