/*
 * Downloads the sales file through SiteExchange, lists one period of it and passes a chosen sale
 * to the callable held by WebSales::target(). Command6_Click() starts the download,
 * Command1_Click() reads the fetched file into m_sales and Grid1, and Grid1_DblClick() reads the
 * file again to build the draft. m_sales and the grid run in parallel, row n of one being entry n
 * of the other, so both are cleared and filled together.
 */
#include "webshop/sitebuscavenda.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "data/Db.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "webshop/FetchedFiles.h"
#include "webshop/Grids.h"
#include "webshop/SiteExchange.h"
#include "webshop/WebSales.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

sitebuscavenda::sitebuscavenda(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sitebuscavenda"));
    setWindowTitle(QStringLiteral("Consulta vendas pelo site"));
    Combo1 = control<QComboBox>(this, QStringLiteral("Combo1"));
    // Editable, so a stored mode outside the three choices still shows; a combo box that is not
    // editable ignores setCurrentText() for a text missing from its list.
    Combo1->setEditable(true);
    Combo1->addItems({QStringLiteral("FTP"), QStringLiteral("AUTO"), QStringLiteral("WS")});
    Combo1->setCurrentText(QStringLiteral("AUTO"));
    site = control<QLineEdit>(this, QStringLiteral("site"));
    k1 = control<QLineEdit>(this, QStringLiteral("k1"));
    k2 = control<QLineEdit>(this, QStringLiteral("k2"));
    k1->setInputMask(QStringLiteral("99/99/9999"));
    k2->setInputMask(QStringLiteral("99/99/9999"));
    T1 = control<QLabel>(this, QStringLiteral("T1"), QStringLiteral("0,00"));
    Grid1 = Grids::make(this, QStringLiteral("Grid1"),
                        {QStringLiteral("Data"), QStringLiteral("Nome"), QStringLiteral("Pedido"), QStringLiteral("Total"),
                         QStringLiteral("Frete"), QStringLiteral("Tipo do frete"), QStringLiteral("E-mail")});
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("Verifica"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Busca"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("> Apagar marcados"));
    Command2->hide();  // nothing marks a line, so the deletion is not offered
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Volta"));

    auto *form = new FormGrid;
    form->addRow(new QLabel(QStringLiteral("01- Clique no botão Verifica para baixar as vendas."), this));
    form->addRow(new QLabel(QStringLiteral("02- Digite a data inicial e final e clique no botão Busca."), this));
    form->addRow(new QLabel(QStringLiteral("03- Para consultar de um duplo clique sobre o registro."), this));
    form->addRow(Combo1, site);
    form->addRow(QStringLiteral("Data inicial:"), k1);
    form->addRow(QStringLiteral("Data final:"), k2);
    form->addRow(Command6, Command1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Grid1);
    auto *total = new FormGrid;
    total->addRow(QStringLiteral("Total:"), T1);
    layout->addLayout(total);
    layout->addWidget(Command2);
    layout->addWidget(Command3);

    EntryBehaviour::apply(this);
    connect(Command6, &QPushButton::clicked, this, &sitebuscavenda::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &sitebuscavenda::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    // The column is dropped: a double-click on any cell stands for its whole row.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid1_DblClick(row); });

    // Day and month are zero-padded to suit the masks, so 5 March 2024 becomes 05/03/2024. Both
    // ends start as today, which makes a one-day period.
    const QString today = Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    k1->setText(today);
    k2->setText(today);
    Db &db = Db::main();
    const QString mode = SiteExchange::transferMode(db);
    // Without a stored mode the box keeps AUTO.
    if (!mode.isEmpty()) Combo1->setCurrentText(mode);
    site->setText(SiteExchange::companyWebAddress(db));
    CenterForm(this);
}

void sitebuscavenda::Command6_Click()
{
    SiteExchange::transfer(SiteExchange::Job::DownloadSales, Combo1->currentText(), site->text());
}

void sitebuscavenda::Command1_Click()
{
    // Cleared before the dates are checked, so an invalid date or an unreadable file leaves an
    // empty list, not the sales of an earlier period.
    Grid1->setRowCount(0);
    m_sales.clear();
    T1->setText(QStringLiteral("0"));
    const QDate from = QDate::fromString(k1->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate to = QDate::fromString(k2->text(), QStringLiteral("dd/MM/yyyy"));
    // The mask limits the characters, not the calendar: 31/02/2024 fits it but gives an invalid
    // QDate and stops here. An empty box does the same.
    if (!from.isValid() || !to.isValid()) {
        Dialogs::show(QStringLiteral("Data inválida."));
        return;
    }
    // The fetched file is only read, and only when it is what the site sends.
    WebSales::Listing listing;
    // read() lends the open database to the lambda, which leaves its result in listing. When it
    // returns false, the list stays empty and this method adds no message.
    if (!FetchedFiles::read(FetchedFiles::sales(), [&](Db &compra) { listing = WebSales::list(compra, from, to); })) return;
    // A sale with an amount beyond what the program counts is not what the site
    // sends: it is left out of the list, and the file is said to be invalid.
    if (listing.refused > 0) Dialogs::warn(FetchedFiles::sales().invalidMessage);
    // Kept in row order, because a double-click finds its sale by row number.
    m_sales = listing.sales;
    QList<QStringList> rows;
    for (const WebSales::Sale &sale : m_sales) rows.append(WebSales::row(sale));
    Grids::fill(Grid1, rows);
    // With no rows the label keeps the plain 0 set at the start.
    if (!rows.isEmpty()) T1->setText(listing.total.format());
}

void sitebuscavenda::Grid1_DblClick(int row)
{
    // Checked against m_sales as well as the grid, since the row is used as an index into m_sales
    // below.
    if (row < 0 || row >= Grid1->rowCount() || row >= m_sales.size()) return;
    const WebSales::Target &target = WebSales::target();
    // With no target set there is nothing to take the draft, so the file is not opened.
    if (!target) return;
    // Keeps two failures apart: a false read() ends the method at once, while a file that was read
    // but gave no draft leaves this empty and leads to the warning.
    std::optional<WebSales::Draft> draft;
    if (!FetchedFiles::read(FetchedFiles::sales(), [&](Db &compra) { draft = WebSales::draft(compra, m_sales[row]); }))
        return;
    // An item beyond what the program counts makes the sale none the site sends: no order.
    if (!draft) return Dialogs::warn(FetchedFiles::sales().invalidMessage);
    // The list stays open when the user keeps the order on the screen.
    if (!target(*draft)) return;
    // Has to be the last step: unloading the form may destroy this object, so no member can be
    // used after it.
    Forms::unload<sitebuscavenda>();
}
