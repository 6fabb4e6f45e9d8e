/*
 * Holds two dialogs: siteosx, which turns service requests made on the site into service orders,
 * and sitesx, the menu that opens it and the other site windows by screen name. In siteosx a
 * download comes first, then Command1_Click() lists the fetched file in Grid1, and a double-click
 * builds a draft from the row's cells and offers it to the Abreos form. The grid is the only copy
 * of the requests kept between listing and double-click.
 */
#include "webshop/siteosx.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Screens.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "service/Abreos.h"
#include "webshop/FetchedFiles.h"
#include "webshop/Grids.h"
#include "webshop/SiteDatabase.h"
#include "webshop/SiteExchange.h"
#include "webshop/WebServiceRequests.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Builds the box in two passes: AUTO is set first as the default, then a stored mode replaces it
// if there is one. Being editable, the box also accepts a stored mode that is not among its three
// entries.
QComboBox *modeBox(QWidget *parent)
{
    auto *box = control<QComboBox>(parent, QStringLiteral("Combo1"));
    box->setEditable(true);
    box->addItems({QStringLiteral("FTP"), QStringLiteral("AUTO"), QStringLiteral("WS")});
    box->setCurrentText(QStringLiteral("AUTO"));
    const QString mode = SiteExchange::transferMode(Db::main());
    if (!mode.isEmpty()) box->setCurrentText(mode);
    return box;
}
} // namespace

siteosx::siteosx(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("siteosx"));
    setWindowTitle(QStringLiteral("Consulta Ordens de Serviços abertas pelo site"));
    // The code of a stored request the service-order form looks up when it
    // loads: empty until one is typed.
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    Combo1 = modeBox(this);
    site = control<QLineEdit>(this, QStringLiteral("site"), SiteExchange::companyWebAddress(Db::main()));
    // The double-click reads a request back from these 14 columns, so their order matters to
    // WebServiceRequests::draft() as well as to list().
    Grid1 = Grids::make(this, QStringLiteral("Grid1"),
                        {QStringLiteral("Data"), QStringLiteral("Cliente"), QStringLiteral("Equipamento"), QStringLiteral("Modelo"),
                         QStringLiteral("Marca"), QStringLiteral("E-mail"), QStringLiteral("Defeito"), QStringLiteral("Série"),
                         QStringLiteral("Endereço"), QStringLiteral("Bairro"), QStringLiteral("Cidade"), QStringLiteral("UF"),
                         QStringLiteral("Telefone"), QStringLiteral("CEP")});
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("Verifica"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Busca"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Volta"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addWidget(new QLabel(QStringLiteral("01- Clique no botão Verifica para baixar as O.S."), this));
    layout->addWidget(new QLabel(QStringLiteral("02- Clique no botão Busca."), this));
    layout->addWidget(new QLabel(QStringLiteral("03- Para consultar de um duplo clique sobre o registro."), this));
    for (QWidget *w : {static_cast<QWidget *>(Combo1), static_cast<QWidget *>(site), static_cast<QWidget *>(Command6),
                       static_cast<QWidget *>(Command1), static_cast<QWidget *>(Grid1), static_cast<QWidget *>(Command3)})
        layout->addWidget(w);
    EntryBehaviour::apply(this);
    connect(Command6, &QPushButton::clicked, this, &siteosx::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &siteosx::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    // Only the row is passed on, so any cell of a request opens it.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Grid1_DblClick(row); });
    CenterForm(this);
}

void siteosx::Command6_Click()
{
    // Uses the mode and address as they stand in the boxes, including what the user has typed over
    // the stored values.
    SiteExchange::transfer(SiteExchange::Job::DownloadRequests, Combo1->currentText(), site->text());
}

void siteosx::Command1_Click()
{
    // Emptied first, so when the file cannot be read no request from an earlier search is left to
    // be double-clicked.
    Grid1->setRowCount(0);
    // The fetched file is only read, and only when it is what the site sends.
    QList<WebServiceRequests::Line> lines;
    // The lambda runs while read() has the file open and copies the result out into lines; the
    // grid is filled afterwards, without the database.
    if (!FetchedFiles::read(FetchedFiles::requests(), [&](Db &osx) { lines = WebServiceRequests::list(osx); })) return;
    Grids::fill(Grid1, lines);
}

void siteosx::Grid1_DblClick(int row)
{
    // Guards the row before its cells are read, since the method is public and can be called with
    // any number.
    if (row < 0 || row >= Grid1->rowCount()) return;
    // The request fills a new service order on the opening form; this list stays
    // open for the next request. A user who keeps the order being typed keeps it.
    if (!Screens::allowed(QStringLiteral("Abreos"))) return;
    // The permission check comes before this line, so a user who may not open the form does not
    // have its contents changed. The draft is offered before the form is shown, and false means it
    // was not taken, so the screen is not opened.
    if (!Forms::get<Abreos>()->receiveWebRequest(WebServiceRequests::draft(Grids::row(Grid1, row)))) return;
    Screens::open(QStringLiteral("Abreos"));
}

// Builds the menu. Its buttons open other windows through Screens by name, so this class needs
// none of their types. The address and the site ID are read once, when the window is created.
sitesx::sitesx(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sitesx"));
    setWindowTitle(QStringLiteral("Gerenciamento do Site E-commerce"));
    // The captions are decoded as UTF-8 because they hold accented letters: the ç in Serviço takes
    // two bytes, which Latin-1 would show as two characters. The object names are plain ASCII, so
    // Latin-1 is enough for them.
    const auto button = [this](const char *name, const char *caption) {
        return control<QPushButton>(this, QLatin1String(name), QString::fromUtf8(caption));
    };
    Command3 = button("Command3", "01> Atualiza SITE                               ");
    Command1 = button("Command1", "02> Consulta Vendas                           ");
    Command6 = button("Command6", "03> Consulta Ordem de Serviço              ");
    Command2 = button("Command2", "04> Veja o modelo do seu e-commerce    ");
    Command11 = button("Command11", "Volta");
    Command7 = button("Command7", "03> Consulta Ordem de Serviço             ");
    Command4 = button("Command4", "03> Consulta Newsletter                       ");
    Command8 = button("Command8", "04> Cadastro de Frete                            ");
    Command5 = button("Command5", "05> Comprar Site                                  ");
    site = control<QLineEdit>(this, QStringLiteral("site"), SiteExchange::companyWebAddress(Db::main()));
    ID = control<QLineEdit>(this, QStringLiteral("ID"), SiteDatabase::siteId(Db::main()));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Clique na opção desejada:"), this));
    // The order of this list is the order on the screen, whatever the order of creation: Command11
    // is created fifth but comes last. Hidden buttons take no space in the layout.
    for (QPushButton *b : {Command3, Command1, Command6, Command2, Command7, Command4, Command8, Command5, Command11})
        layout->addWidget(b);
    auto *form = new FormGrid;
    form->addRow(QStringLiteral("Site:"), site);
    form->addRow(ID);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Integração somente com sites desenvolvidos pela nossa empresa."), this));
    // Kept hidden: the stored-request list, the newsletter, the freight table and the offer.
    for (QPushButton *b : {Command7, Command4, Command8, Command5}) b->hide();
    EntryBehaviour::apply(this);
    // The lambdas capture nothing, as the screen name is all they need; passing this as context
    // still ends the connection with the dialog.
    connect(Command3, &QPushButton::clicked, this, [] { Screens::open(QStringLiteral("sitedados")); });
    connect(Command1, &QPushButton::clicked, this, [] { Screens::open(QStringLiteral("sitebuscavenda")); });
    connect(Command6, &QPushButton::clicked, this, [] { Screens::open(QStringLiteral("siteosx")); });
    connect(Command8, &QPushButton::clicked, this, [] { Screens::open(QStringLiteral("frete")); });
    connect(Command2, &QPushButton::clicked, this, &sitesx::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &sitesx::Command5_Click);
    connect(Command11, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
}

// The page address comes from the settings; while it is empty, the click does nothing.
void sitesx::Command2_Click()
{
    const QString page = Settings::text(QStringLiteral("Site/ModelsPage"));
    if (!page.isEmpty()) Shell::openUrl(page);
}

// Asks first and looks up the address only after a yes. As with the models page, an empty setting
// means that no browser is opened.
void sitesx::Command5_Click()
{
    if (!Dialogs::yes(QStringLiteral("Deseja abrir o site, para ver nossa proposta de implantação de um site e-commerce?")))
        return;
    const QString page = Settings::text(QStringLiteral("Site/OfferPage"));
    if (!page.isEmpty()) Shell::openUrl(page);
}
