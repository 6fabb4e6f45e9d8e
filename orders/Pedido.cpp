#include "orders/Pedido.h"

#include "core/Grids.h"

#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/ListEditor.h"
#include "core/PaymentForms.h"
#include "core/Screens.h"
#include "customers/CustomerRecord.h"
#include "data/Keys.h"
#include "data/Products.h"
#include "orders/OrderEntry.h"
#include "orders/OrderPreSale.h"
#include "platform/App.h"
#include "platform/Modal.h"
#include "products/CDFOR.h"
#include "core/Session.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString permission = QStringLiteral("Pedido apaga e estorno");
const QString notFound = QStringLiteral("Pedido não localizado.");

Money moneyOf(const QLineEdit *box) { return Money::parse(box->text()).value_or(Money()); }

using Grids::cell;

using Grids::appendRow;

} // namespace

Pedido::Pedido(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Pedido"));
    setWindowTitle(QStringLiteral("Pedido / Ordem de Compra"));
    auto *layout = new QVBoxLayout(this);

    auto *buttons = new QHBoxLayout;
    Command21 = control<QPushButton>(this, QStringLiteral("Command21"), QStringLiteral("Grava"));
    Command20 = control<QPushButton>(this, QStringLiteral("Command20"), QStringLiteral("Novo"));
    Command27 = control<QPushButton>(this, QStringLiteral("Command27"), QStringLiteral("Estorno"));
    Command19 = control<QPushButton>(this, QStringLiteral("Command19"), QStringLiteral("Apaga"));
    Command18 = control<QPushButton>(this, QStringLiteral("Command18"), QStringLiteral("Impressão"));
    Command17 = control<QPushButton>(this, QStringLiteral("Command17"), QStringLiteral("Volta"));
    for (QPushButton *b : {Command21, Command20, Command27, Command19, Command18, Command17}) buttons->addWidget(b);
    layout->addLayout(buttons);

    auto *numberRow = new QFormLayout;
    NP = control<QLineEdit>(this, QStringLiteral("NP"));
    NP->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), NP));
    NP->setToolTip(QStringLiteral("Digite aqui o número do pedido que deseja consultar e tecle ENTER."));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("Abre"));
    numberRow->addRow(QStringLiteral("NÚMERO DO DOCUMENTO:"), NP);
    numberRow->addRow(Command5);
    nro = control<QLineEdit>(this, QStringLiteral("nro"));
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral("<<"));
    Text2 = control<QLineEdit>(this, QStringLiteral("Text2"));
    Command13 = control<QPushButton>(this, QStringLiteral("Command13"), QStringLiteral("<<"));
    auto *imports = new QHBoxLayout;
    imports->addWidget(new QLabel(QStringLiteral("BUSCA/ORÇAM.")));
    imports->addWidget(nro);
    imports->addWidget(Command11);
    imports->addWidget(new QLabel(QStringLiteral("BUSCA/CONSIG.")));
    imports->addWidget(Text2);
    imports->addWidget(Command13);
    layout->addLayout(imports);
    layout->addLayout(numberRow);

    SSTab1 = control<QTabWidget>(this, QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);

    auto box = [](QWidget *page, QFormLayout *form, const char *name, const QString &caption) {
        auto *edit = control<QLineEdit>(page, QLatin1String(name));
        form->addRow(caption, edit);
        return edit;
    };

    auto *customer = new QWidget;
    auto *cf = new QFormLayout(customer);
    A7 = box(customer, cf, "A7", QStringLiteral("CÓD: (+)"));
    A1 = box(customer, cf, "A1", QStringLiteral("NOME / RAZÃO SOCIAL: (+)"));
    A2 = box(customer, cf, "A2", QStringLiteral("APELIDO / NOME FANTASIA: (+)"));
    A8 = box(customer, cf, "A8", QStringLiteral("CONTATO:"));
    A4 = box(customer, cf, "A4", QStringLiteral("TELEFONE: (+)"));
    A6 = box(customer, cf, "A6", QStringLiteral("TELEFONE 2:"));
    A23 = box(customer, cf, "A23", QStringLiteral("CNPJ: (+)"));
    A24 = box(customer, cf, "A24", QStringLiteral("CPF: (+)"));
    A25 = box(customer, cf, "A25", QStringLiteral("INSC. ESTADUAL / RG:"));
    A9 = box(customer, cf, "A9", QStringLiteral("ENDEREÇO:"));
    A11 = box(customer, cf, "A11", QStringLiteral("BAIRRO:"));
    A12 = box(customer, cf, "A12", QStringLiteral("CIDADE:"));
    A13 = box(customer, cf, "A13", QStringLiteral("UF:"));
    A14 = box(customer, cf, "A14", QStringLiteral("CEP:"));
    Combo2 = control<QComboBox>(customer, QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    cf->addRow(QStringLiteral("REPRESENTADA/FORNECEDOR:"), Combo2);
    A22 = control<QComboBox>(customer, QStringLiteral("A22"));
    A22->setEditable(true);
    SSCommand9 = control<QPushButton>(customer, QStringLiteral("SSCommand9"), QStringLiteral("Al&tera"));
    cf->addRow(QStringLiteral("POSIÇÃO:"), A22);
    Command9 = control<QPushButton>(customer, QStringLiteral("Command9"), QStringLiteral("..."));
    cf->addRow(Command9, SSCommand9);
    A3 = box(customer, cf, "A3", QStringLiteral("DATA:"));
    Combo1 = control<QComboBox>(customer, QStringLiteral("Combo1"));
    Combo1->addItems({OrderKind::PurchaseOrder, OrderKind::SalesOrder, OrderKind::Proposal});
    cf->addRow(QStringLiteral("TIPO:"), Combo1);
    Command2 = control<QPushButton>(customer, QStringLiteral("Command2"), QStringLiteral("Inclui no Cadastro"));
    cf->addRow(Command2);
    A32 = box(customer, cf, "A32", QStringLiteral("CRÉDITO:"));
    SL = box(customer, cf, "SL", QStringLiteral("SL.DEVEDOR:"));
    Combo3 = control<QComboBox>(customer, QStringLiteral("Combo3"));
    Combo3->addItems({QStringLiteral("TABELA 1"), QStringLiteral("TABELA 2"), QStringLiteral("TABELA 3")});
    cf->addRow(QStringLiteral("TABELA:"), Combo3);
    VD = box(customer, cf, "VD", QStringLiteral("PÓS VENDA PARA:"));
    SSTab1->addTab(customer, QStringLiteral("F1- Cliente"));

    auto *products = new QWidget;
    auto *pl = new QVBoxLayout(products);
    auto *pf = new QFormLayout;
    P1 = box(products, pf, "P1", QStringLiteral("QUANTIDADE:"));
    P2 = box(products, pf, "P2", QStringLiteral("CÓDIGO:"));
    P3 = box(products, pf, "P3", QStringLiteral("DESCRIÇÃO DO PRODUTO:"));
    P4 = box(products, pf, "P4", QStringLiteral("UNID.:"));
    DES = box(products, pf, "DES", QStringLiteral("DESC.:"));
    P6 = box(products, pf, "P6", QStringLiteral("VLR. VENDA:"));
    P5 = box(products, pf, "P5", QStringLiteral("ESTOQUE:"));
    NSE = box(products, pf, "NSE", QStringLiteral("NÚMERO DE SÉRIE:"));
    Command7 = control<QPushButton>(products, QStringLiteral("Command7"), QStringLiteral(" Lança"));
    pf->addRow(Command7);
    pl->addLayout(pf);
    Grid1 = control<QTableWidget>(products, QStringLiteral("Grid1"), 0, 9);
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Qtda."), QStringLiteral("Código"), QStringLiteral("Descrição do Produto"),
                                      QStringLiteral("Unid."), QStringLiteral("Vlr.Unit."), QStringLiteral("Sub.Total"),
                                      QStringLiteral("Comissão"), QStringLiteral("IPI"), QStringLiteral("Nº Série")});
    pl->addWidget(Grid1);
    auto *tf = new QFormLayout;
    PC = box(products, tf, "PC", QStringLiteral("TOTAL:"));
    TL = box(products, tf, "TL", QStringLiteral("TOTAL:"));
    pl->addLayout(tf);
    SSTab1->addTab(products, QStringLiteral("F2 - Produtos"));

    auto *extra = new QWidget;
    auto *ef = new QFormLayout(extra);
    A19 = box(extra, ef, "A19", QStringLiteral("PRAZO DE ENTREGA:"));
    A15 = box(extra, ef, "A15", QStringLiteral("CONDIÇÕES DE PAGAMENTO:"));
    A37 = box(extra, ef, "A37", QStringLiteral("TRANSPORTE:"));
    A38 = box(extra, ef, "A38", QStringLiteral("GARANTIA/ NOTA:"));
    A36 = box(extra, ef, "A36", QStringLiteral("OBSERVAÇÕES:"));
    A39 = box(extra, ef, "A39", QStringLiteral("TOTAL PRODUTOS"));
    IP = box(extra, ef, "IP", QStringLiteral("TOTAL IPI"));
    Combo4 = control<QComboBox>(extra, QStringLiteral("Combo4"));
    Combo4->addItems({QStringLiteral("PORCENTAGEM"), QStringLiteral("REAIS")});
    ef->addRow(QStringLiteral("DESCONTO EM"), Combo4);
    A41 = box(extra, ef, "A41", QStringLiteral("DESCONTO %"));
    A42 = box(extra, ef, "A42", QStringLiteral("DESCONTO"));
    A43 = box(extra, ef, "A43", QStringLiteral("ACRÉSCIMO %"));
    A44 = box(extra, ef, "A44", QStringLiteral("ACRÉSCIMO"));
    A10 = box(extra, ef, "A10", QStringLiteral("VALOR DO FRETE"));
    A45 = box(extra, ef, "A45", QStringLiteral("TOTAL"));
    A18 = box(extra, ef, "A18", QStringLiteral("VENDEDOR / ATENDENTE:"));
    A46 = box(extra, ef, "A46", QStringLiteral("COMISSÃO %"));
    A47 = box(extra, ef, "A47", QStringLiteral("VLR.COMISSÃO:"));
    RD = box(extra, ef, "RD", QStringLiteral("OPERAÇÃO:"));
    SSTab1->addTab(extra, QStringLiteral("F3 - Dados Adicionais"));

    auto *receipts = new QWidget;
    auto *rl = new QVBoxLayout(receipts);
    auto *rf = new QFormLayout;
    DD1 = box(receipts, rf, "DD1", QStringLiteral("NR.PARCELAS:"));
    DD2 = box(receipts, rf, "DD2", QStringLiteral("VALOR PARC.:"));
    Command16 = control<QPushButton>(receipts, QStringLiteral("Command16"), QStringLiteral("< Lança"));
    rf->addRow(QStringLiteral("LANÇAMENTO AUTOMÁTICO:"), Command16);
    D8 = box(receipts, rf, "D8", QStringLiteral("CENTRO DE CUSTO:"));
    X1 = box(receipts, rf, "X1", QStringLiteral("VENCIMENTO:"));
    X2 = box(receipts, rf, "X2", QStringLiteral("TIPO:"));
    X3 = box(receipts, rf, "X3", QStringLiteral("NR.DOC.:"));
    X4 = box(receipts, rf, "X4", QStringLiteral("LANÇAR EM:"));
    X5 = box(receipts, rf, "X5", QStringLiteral("VALOR:"));
    Command14 = control<QPushButton>(receipts, QStringLiteral("Command14"), QStringLiteral("< Lança"));
    rf->addRow(Command14);
    rl->addLayout(rf);
    Grid10 = control<QTableWidget>(receipts, QStringLiteral("Grid10"), 0, 5);
    Grid10->setHorizontalHeaderLabels({QStringLiteral("Vencimento"), QStringLiteral("Tipo"), QStringLiteral("Nr.Doc."),
                                       QStringLiteral("Lançar em"), QStringLiteral("Valor")});
    rl->addWidget(Grid10);
    auto *rt = new QFormLayout;
    TLX = box(receipts, rt, "TLX", QStringLiteral("TOTAL PEDIDO:"));
    TLX2 = box(receipts, rt, "TLX2", QStringLiteral("TOTAL RECEBER:"));
    rl->addLayout(rt);
    SSTab1->addTab(receipts, QStringLiteral("F4 - Recebimento"));

    EntryBehaviour::apply(this);

    connect(Command21, &QPushButton::clicked, this, &Pedido::saveClicked);
    connect(Command20, &QPushButton::clicked, this, &Pedido::limpa);
    connect(Command27, &QPushButton::clicked, this, &Pedido::reverseClicked);
    connect(Command19, &QPushButton::clicked, this, &Pedido::deleteClicked);
    connect(Command17, &QPushButton::clicked, this, &QDialog::close);
    connect(Command7, &QPushButton::clicked, this, &Pedido::addLineClicked);
    connect(Command14, &QPushButton::clicked, this, &Pedido::addReceiptClicked);
    connect(SSCommand9, &QPushButton::clicked, this, &Pedido::positionClicked);
    connect(Command9, &QPushButton::clicked, this, [this] { ListEditor::edit<C6>({}, nullptr, this); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [] { App::quit(); });
    connect(Command5, &QPushButton::clicked, this, &Pedido::openClicked);
    connect(Command18, &QPushButton::clicked, this, &Pedido::printClicked);
    connect(NP, &QLineEdit::returnPressed, this, &Pedido::openClicked);
    connect(Command2, &QPushButton::clicked, this, &Pedido::quickInsertClicked);
    connect(Command11, &QPushButton::clicked, this, [this] { importClicked(nro, OrderDocuments::quotes(), true); });
    connect(Command13, &QPushButton::clicked, this,
            [this] { importClicked(Text2, OrderDocuments::consignments(), false); });
    for (QLineEdit *total : {A41, A42, A43, IP, A10, A46})
        connect(total, &QLineEdit::editingFinished, this, [this, total] { totalLeft(total); });
    connect(DES, &QLineEdit::editingFinished, this, &Pedido::discountLeft);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &Pedido::lineDoubleClicked);
    connect(Command16, &QPushButton::clicked, this, &Pedido::instalmentsClicked);
    connect(A15, &QLineEdit::editingFinished, this, &Pedido::paymentFormLeft);
    connect(DD1, &QLineEdit::editingFinished, this, [this] {
        const int count = DD1->text().trimmed().toInt();
        if (count > 0) DD2->setText((moneyOf(TLX) / count).roundedToCents().format());
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, &Pedido::tabChanged);
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, &Pedido::cupomfiscal);
    for (int tab = 0; tab < 4; ++tab)
        connect(new QShortcut(QKeySequence(Qt::Key_F1 + tab), this), &QShortcut::activated, this,
                [this, tab] { SSTab1->setCurrentIndex(tab); });
    connect(A1, &QLineEdit::editingFinished, this, &Pedido::nameLeft);
    connect(P2, &QLineEdit::editingFinished, this, &Pedido::codeLeft);

    Db &db = Db::main();
    const CompanyRecord company = CompanyRecord::read(db);
    m_stockSetting = company.F8;
    m_noStockRefused = company.x2;
    if (company.x9 == QLatin1String("SIM")) P6->setEnabled(false);
    if (company.x9 == QStringLiteral("NÃO")) DES->setEnabled(false);
    RD->setText(db.scalar(QStringLiteral("SELECT \"rd\" FROM \"rd_rd\" ORDER BY rowid LIMIT 1")).toString());
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"A1\" FROM \"C18_A1\" ORDER BY \"A1\"")); !rs.eof(); rs.moveNext())
        A22->addItem(rs.text(0));
    limpa();
}

void Pedido::limpa()
{
    for (QLineEdit *e : findChildren<QLineEdit *>()) e->clear();
    Grid1->setRowCount(0);
    Grid10->setRowCount(0);
    RD->setText(RD->text());
    for (QLineEdit *e : {A39, A41, A42, A43, A44, A45, A46, A47, IP, TL, P6, X5}) e->setText(QStringLiteral("0,00"));
    PC->setText(QStringLiteral("0"));
    TLX2->setText(QStringLiteral("0"));
    TLX->setText(QStringLiteral("0"));
    X4->setText(QStringLiteral("CONTAS"));
    X1->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    A3->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    A18->setText(Session::current().user);
    A22->setCurrentIndex(A22->count() - 1);
    Combo1->setCurrentText(OrderKind::SalesOrder);
    Combo3->setCurrentIndex(0);
    Combo4->setCurrentIndex(0);
    A10->setText(QStringLiteral("0,00"));
    DES->setText(QStringLiteral("0"));
    A32->setText(QStringLiteral("0,00"));
    SL->setText(QStringLiteral("0,00"));
    m_markup.reset();
    Db &db = Db::main();
    const QString mode = db.scalar(QStringLiteral("SELECT \"rd\" FROM \"rd_rd\" ORDER BY rowid LIMIT 1")).toString();
    RD->setText(mode);
    if (mode == NumberingMode::Local) NP->setText(OrderDocuments::proposeNumber(db, OrderDocuments::orders()));
    SSTab1->setCurrentIndex(0);
}

void Pedido::addLine(const DocumentLine &line)
{
    appendRow(Grid1, {line.quantity, line.code, line.description, line.unit, line.price, line.total, line.commission,
                      line.ipi, line.serial});
    refreshTotals();
}

void Pedido::receiveWebSale(const WebSale &sale)
{
    A1->setText(sale.customer);
    A2->setText(sale.customer);
    A3->setText(sale.date);
    A10->setText(sale.freight);
    A37->setText(sale.carrier);
    A8->setText(sale.email);
    A36->setText(sale.observations);
    for (const DocumentLine &line : sale.lines) addLine(line);
    // The sale's total is its products plus the freight the customer paid.
    A45->setText((Money::parse(A39->text()).value_or(Money()) + Money::parse(A10->text()).value_or(Money())).format());
}

void Pedido::refreshTotals()
{
    Money total;
    double pieces = 0;
    for (int r = 0; r < Grid1->rowCount(); ++r) {
        total += Money::parse(cell(Grid1, r, 5)).value_or(Money());
        pieces += Values::parseNumber(cell(Grid1, r, 0)).value_or(0);
    }
    TL->setText(total.format());
    A39->setText(total.format());
    PC->setText(QString::number(pieces));
    // The document total restarts from the products; discount, surcharge, IPI and
    // freight apply again as the user passes through their boxes.
    A45->setText(total.format());
}

void Pedido::addLineClicked()
{
    const auto quantity = Values::parseNumber(P1->text());
    const auto price = Money::parse(P6->text());
    if (!quantity || !price || P3->text().trimmed().isEmpty()) {
        Dialogs::warn(QStringLiteral("Informe a quantidade, a descrição e o valor do produto."));
        return;
    }
    Db &db = Db::main();
    if (m_noStockRefused == QStringLiteral("NÃO") && !P2->text().isEmpty())
        if (const auto product = Products::byCode(db, P2->text()); product && product->stock() <= 0)
            return Dialogs::warn(QStringLiteral("Atenção produto sem estoque."));
    const Money lineTotal = *price * *quantity;
    const double commissionRate = Values::parseNumber(m_lineCommission).value_or(0);
    const Money commission = lineTotal * (commissionRate / 100.0);
    addLine({P1->text(), P2->text(), P3->text(), P4->text(), price->format(), lineTotal.format(), commission.format(),
             IPI.isEmpty() ? QStringLiteral("0") : IPI, NSE->text()});
    A47->setText((moneyOf(A47) + commission).format());
    if (!P2->text().isEmpty() && !Products::exists(db, P2->text())
        && Dialogs::yes(QStringLiteral("Produto não encontrado no estoque, deseja incluir o mesmo no cadastro?")))
        Products::quickInsert(db, {P2->text(), P3->text(), P4->text(), *price, Combo2->currentText()});
    for (QLineEdit *e : {P1, P2, P3, P4, NSE}) e->clear();
    P6->setText(QStringLiteral("0,00"));
    P5->setText(QStringLiteral("0"));
    m_lineCommission.clear();
    IPI.clear();
    P1->setFocus();
}

void Pedido::addReceiptClicked()
{
    if (!Values::parseDate(X1->text()) || !Money::parse(X5->text())) {
        Dialogs::warn(QStringLiteral("Informe o vencimento e o valor do recebimento."));
        return;
    }
    appendRow(Grid10, {X1->text(), X2->text(), X3->text() + QStringLiteral("/") + NP->text(), X4->text(),
                       moneyOf(X5).format()});
    Money total;
    for (int r = 0; r < Grid10->rowCount(); ++r) total += Money::parse(cell(Grid10, r, 4)).value_or(Money());
    TLX2->setText(total.format());
}

void Pedido::printClicked()
{
    auto *dialog = qobject_cast<QDialog *>(Screens::get(QStringLiteral("IMPEPED")));
    if (!dialog) return;
    const auto set = [dialog](const char *name, const QString &text) {
        if (auto *box = dialog->findChild<QLineEdit *>(QString::fromLatin1(name))) box->setText(text);
    };
    set("A3", A3->text());
    set("TT", Combo1->currentText());
    set("A45", A45->text());
    set("A42", A42->text());
    set("A39", A39->text());
    set("A44", A44->text());
    Modal::exec(*dialog);
}

QList<DocumentLine> Pedido::gridLines() const
{
    QList<DocumentLine> lines;
    for (int r = 0; r < Grid1->rowCount(); ++r)
        lines.append({cell(Grid1, r, 0), cell(Grid1, r, 1), cell(Grid1, r, 2), cell(Grid1, r, 3), cell(Grid1, r, 4),
                      cell(Grid1, r, 5), cell(Grid1, r, 6), cell(Grid1, r, 7), cell(Grid1, r, 8)});
    return lines;
}

void Pedido::cupomfiscal()
{
    if (NP->text().trimmed().isEmpty()) return Dialogs::warn(QStringLiteral("Informe o número do documento."));
    const OrderPreSale::Outcome outcome =
        OrderPreSale::write(Db::main(), NP->text().trimmed(), A39->text(), PC->text(), A18->text(), gridLines());
    switch (outcome.status) {
    case OrderPreSale::Outcome::Status::NoSeller:
        Dialogs::warn(QStringLiteral("Selecione o vendedor."));
        A18->setFocus();
        return;
    case OrderPreSale::Outcome::Status::NoNcm:
        return Dialogs::warn(QStringLiteral("Produto sem NCM.  Operação cancelada. ") + outcome.detail);
    case OrderPreSale::Outcome::Status::Written:
        return Dialogs::info(QStringLiteral("Arquivo para  NFE exportado: ") + outcome.detail);
    }
}

OrderDraft Pedido::draft() const
{
    OrderDraft d;
    Document &doc = d.document;
    doc.number = NP->text().trimmed();
    for (const QString &column : OrderDocuments::lineHeaderColumns())
        if (auto *edit = findChild<QLineEdit *>(column)) doc.setField(column, edit->text());
    doc.setField(QStringLiteral("A22"), A22->currentText());
    doc.setField(QStringLiteral("A10"), Combo1->currentText());
    doc.setField(QStringLiteral("COMBO2"), Combo2->currentText());
    doc.lines = gridLines();
    d.numberingMode = RD->text().trimmed();
    d.followUpDate = VD->text().trimmed();
    d.costCentre = D8->text();
    for (int r = 0; r < Grid10->rowCount(); ++r)
        d.receipts.append({cell(Grid10, r, 0), cell(Grid10, r, 1), cell(Grid10, r, 2), cell(Grid10, r, 3), cell(Grid10, r, 4)});
    return d;
}

void Pedido::saveClicked()
{
    Db &db = Db::main();
    OrderDraft d = draft();
    QString savedBy;
    // The receipts warning does not stop the save; it comes before the checks that do.
    const OrderCheck outcome = OrderSave::check(db, d, &savedBy);
    if (outcome == OrderCheck::NoLines) return Dialogs::warn(QStringLiteral("Antes de gravar, lance o produto."));
    if (d.receipts.isEmpty())
        Dialogs::warn(QStringLiteral("Aviso - Não foi lançado nenhuma informação na parte de recebimento."));
    switch (outcome) {
    case OrderCheck::NoPosition:
        Dialogs::warn(QStringLiteral("O campo [Posição], não pode ficar em branco."));
        A22->setFocus();
        return;
    case OrderCheck::NoName:
        Dialogs::warn(QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
        A1->setFocus();
        return;
    case OrderCheck::AlreadySaved:
        Dialogs::warn(QStringLiteral("Este documento já foi registrado por: ") + savedBy);
        return;
    default:
        break;
    }
    // Typed amounts and dates are checked before anything is written.
    if (!Values::parseDate(A3->text())) {
        Dialogs::warn(QStringLiteral("Data inválida."));
        A3->setFocus();
        return;
    }
    if (!d.followUpDate.isEmpty() && !Values::parseDate(d.followUpDate)) {
        Dialogs::warn(QStringLiteral("Data inválida."));
        VD->setFocus();
        return;
    }
    const bool takeStock = d.kind() == OrderKind::SalesOrder && m_stockSetting == QLatin1String("SIM")
                           && Dialogs::yes(QStringLiteral("Deseja dar baixar no estoque?"));
    try {
        NP->setText(OrderSave::write(db, d, takeStock));
    } catch (const ValueError &e) {
        Dialogs::warn(QString::fromUtf8(e.what()));
        return;
    }
    for (const char *column : {"A41", "A42", "A43", "A44"})
        if (auto *edit = findChild<QLineEdit *>(QLatin1String(column)); edit && edit->text().trimmed().isEmpty())
            edit->setText(QStringLiteral("0"));
    if (d.kind() == OrderKind::PurchaseOrder) {
        // The supplier instalments are posted by the dialog itself, in its own transaction.
        CDFOR instalments(this);
        instalments.fill(A3->text(), A1->text(), moneyOf(A45).format(), {});
        Modal::exec(instalments);
        if (App::quitting()) return;
    }
    Dialogs::info(QStringLiteral("Inclusão realizada com sucesso."));
}

void Pedido::reverseClicked()
{
    if (!HasPermission(permission)) return;
    Db &db = Db::main();
    const QString number = NP->text().trimmed();
    if (!OrderDocuments::headerExists(db, OrderDocuments::orders(), number)) return Dialogs::warn(notFound);
    const bool sales = Combo1->currentText() == OrderKind::SalesOrder;
    const bool stockBack = sales && m_stockSetting == QLatin1String("SIM")
                           && Dialogs::yes(QStringLiteral("Como trata-se de um pedido, deseja dar entrada no estoque?"));
    OrderSave::reverse(db, number, Combo1->currentText(), A1->text(), stockBack);
    Dialogs::info(QStringLiteral(
        "Estorno realizado com sucesso, realize as alterações necessárias e inclua o pedido novamente."));
}

void Pedido::deleteClicked()
{
    if (!HasPermission(permission)) return;
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este documento?"))) return;
    Db &db = Db::main();
    const QString number = NP->text().trimmed();
    if (!OrderDocuments::headerExists(db, OrderDocuments::orders(), number)) return Dialogs::warn(notFound);
    const bool stockBack = Combo1->currentText() == OrderKind::SalesOrder && m_stockSetting == QLatin1String("SIM")
                           && Dialogs::yes(QStringLiteral("Como trata-se de um pedido, deseja dar entrada no estoque?"));
    OrderSave::remove(db, number, Combo1->currentText(), stockBack);
    Dialogs::info(QStringLiteral("Exclusão realizada com sucesso."));
    limpa();
}

void Pedido::nameLeft()
{
    Db &db = Db::main();
    const OrderEntry::Counterpart found =
        OrderEntry::lookUp(db, A1->text().trimmed(), Combo1->currentText() == OrderKind::PurchaseOrder, A18->text());
    if (found.blocked) {
        Dialogs::warn(QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar."));
        A1->clear();
        A1->setFocus();
        return;
    }
    m_markup = found.markup;
    for (auto it = found.fields.begin(); it != found.fields.end(); ++it)
        if (auto *edit = findChild<QLineEdit *>(it.key())) edit->setText(it.value());
    if (!found.note.isEmpty()) Dialogs::info(found.note);
    if (!A1->text().trimmed().isEmpty()) {
        SL->setText(found.openReceivables.format());
        if (found.overCredit)
            Dialogs::warn(QStringLiteral("Atenção este cliente tem contas a pagar superior ao seu crédito."));
    }
    if (found.commissionPercent) A46->setText(*found.commissionPercent);
}

void Pedido::codeLeft()
{
    Db &db = Db::main();
    IPI.clear();
    const auto product = OrderEntry::findProduct(db, P2->text().trimmed());
    if (!product) return;
    P2->setText(product->code());
    IPI = product->value(QStringLiteral("E15"));
    P3->setText(product->description());
    P4->setText(product->unit());
    P5->setText(product->value(QStringLiteral("E30")));
    m_lineCommission = product->value(QStringLiteral("E17"));
    vdes = product->value(QStringLiteral("E11"));
    const auto price = OrderEntry::unitPrice(db, *product, Combo3->currentIndex() + 1, m_markup,
                                             Combo1->currentText() == OrderKind::PurchaseOrder);
    if (price) P6->setText(price->format());
}

std::optional<QString> Pedido::clearKeepingNumber(QLineEdit *numberBox)
{
    bool ok = false;
    const qulonglong typed = numberBox->text().trimmed().toULongLong(&ok);
    if (!ok) return std::nullopt;
    const QString number = Keys::pad(typed, OrderDocuments::NumberWidth);
    const QString shown = NP->text();
    limpa();
    NP->setText(shown);
    A18->clear();
    numberBox->setText(number);
    return number;
}

void Pedido::showDocument(const Document &document, bool withKindAndCnpj)
{
    for (const QString &column : OrderDocuments::lineHeaderColumns())
        // A10 of a stored line is the kind; the freight box is not stored.
        if (column != QLatin1String("A10") && (column != QLatin1String("A23") || withKindAndCnpj))
            if (auto *edit = findChild<QLineEdit *>(column)) edit->setText(document.field(column));
    A22->setCurrentText(document.field(QStringLiteral("A22")));
    if (withKindAndCnpj) Combo1->setCurrentText(document.field(QStringLiteral("A10")));
    Combo2->setCurrentText(document.field(QStringLiteral("COMBO2")));
    for (QLineEdit *edit : {A39, A42, A44, A45, A47, IP})
        edit->setText(Money::parse(edit->text()).value_or(Money()).format());
    Money total;
    double pieces = 0;
    for (const DocumentLine &stored : document.lines) {
        DocumentLine line = stored;
        for (QString *amount : {&line.price, &line.total, &line.commission})
            *amount = Money::parse(*amount).value_or(Money()).format();
        appendRow(Grid1, {line.quantity, line.code, line.description, line.unit, line.price, line.total,
                          line.commission, line.ipi, line.serial});
        total += Money::parse(line.total).value_or(Money());
        pieces += Values::parseNumber(line.quantity).value_or(0);
    }
    TL->setText(total.format());
    PC->setText(QString::number(pieces));
}

void Pedido::openClicked()
{
    Db &db = Db::main();
    const auto number = clearKeepingNumber(NP);
    if (!number) return;
    Money planned;
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"pedirec_pedirec\" WHERE \"a1\" = ? ORDER BY rowid"), {*number});
         !rs.eof(); rs.moveNext()) {
        appendRow(Grid10, {rs.text(QStringLiteral("x1")), rs.text(QStringLiteral("x2")), rs.text(QStringLiteral("x3")),
                           rs.text(QStringLiteral("x4")), rs.money(QStringLiteral("x5")).format()});
        planned += rs.money(QStringLiteral("x5"));
    }
    TLX2->setText(planned.format());
    const auto document = OrderDocuments::read(db, OrderDocuments::orders(), *number);
    if (document && !document->lines.isEmpty()) showDocument(*document, true);
}

void Pedido::importClicked(QLineEdit *numberBox, const DocumentTables &source, bool withKindAndCnpj)
{
    const auto number = clearKeepingNumber(numberBox);
    if (!number) return;
    const auto document = OrderDocuments::read(Db::main(), source, *number);
    if (document && !document->lines.isEmpty()) {
        Document imported = *document;
        for (DocumentLine &line : imported.lines) line.serial.clear();
        showDocument(imported, withKindAndCnpj);
    }
    nameLeft();
}

void Pedido::quickInsertClicked()
{
    CustomerRow row;
    for (const char *column : {"A1", "A2", "A4", "A8", "A9", "A11", "A12", "A13", "A14", "A23", "A24", "A25"})
        row.set(QLatin1String(column), findChild<QLineEdit *>(QLatin1String(column))->text());
    row.set(QStringLiteral("A5"), A6->text());
    row.set(QStringLiteral("A26"), QStringLiteral("CLIENTE"));
    row.set(QStringLiteral("A36"), QStringLiteral("Inclusão realizada pelo Pedido."));
    const auto result = CustomerRecord::quickInsert(Db::main(), row);
    switch (result.outcome) {
    case CustomerRecord::QuickInsert::Outcome::NameExists:
        return Dialogs::warn(QStringLiteral("Este nome já se encontra cadastrado."));
    case CustomerRecord::QuickInsert::Outcome::EmptyName:
        A1->setFocus();
        return;
    case CustomerRecord::QuickInsert::Outcome::Failed:
        return Dialogs::warn(QStringLiteral("Operação não realizada."));
    case CustomerRecord::QuickInsert::Outcome::Inserted:
        A7->setText(result.code);
        return;
    }
}

void Pedido::totalLeft(QLineEdit *box)
{
    const Money products = moneyOf(A39);
    const auto percent = [](const QLineEdit *edit) { return Values::parseNumber(edit->text()).value_or(0); };
    if (box == IP) {
        A45->setText((products + moneyOf(IP)).format());
    } else if (box == A41 && Combo4->currentText() == QLatin1String("PORCENTAGEM")) {
        A42->setText((products * (percent(A41) / 100.0)).format());
        A45->setText((products - moneyOf(A42) + moneyOf(IP)).format());
    } else if (box == A42 && Combo4->currentText() == QLatin1String("REAIS")) {
        A45->setText((products - moneyOf(A42) + moneyOf(IP)).format());
    } else if (box == A43 && percent(A43) != 0) {
        A44->setText((products * (percent(A43) / 100.0)).format());
        A45->setText((moneyOf(A45) + moneyOf(A44)).format());
    } else if (box == A10 && !moneyOf(A10).isZero()) {
        A45->setText((moneyOf(A45) + moneyOf(A10)).format());
    } else if (box == A46 && A46->text().trimmed() != QLatin1String("0")) {
        A47->setText((moneyOf(A45) * (percent(A46) / 100.0)).format());
    }
}

void Pedido::discountLeft()
{
    if (DES->text().trimmed().isEmpty()) DES->setText(QStringLiteral("0"));
    const double discount = Values::parseNumber(DES->text()).value_or(0);
    const double cap = Values::parseNumber(vdes).value_or(0);
    if (cap != 0 && discount > cap) {
        Dialogs::warn(QStringLiteral("O valor máximo de desconto é de: ") + vdes);
        DES->setText(QStringLiteral("0,00"));
        DES->setFocus();
        return;
    }
    if (P1->text().trimmed().isEmpty() && P3->text().trimmed().isEmpty()) return;
    P6->setText((moneyOf(P6) - moneyOf(P6) * (discount / 100.0)).format());
    addLineClicked();
}

void Pedido::lineDoubleClicked(int row)
{
    if (OrderDocuments::headerExists(Db::main(), OrderDocuments::orders(), NP->text().trimmed()))
        return Dialogs::warn(QStringLiteral(
            "Este Pedido já foi incluido, para poder alterar os produtos do mesmo, clique antes em [Extorno]."));
    P1->setText(cell(Grid1, row, 0));
    P2->setText(cell(Grid1, row, 1));
    P3->setText(cell(Grid1, row, 2));
    P4->setText(cell(Grid1, row, 3));
    P6->setText(cell(Grid1, row, 4));
    NSE->setText(cell(Grid1, row, 8));
    A47->setText((moneyOf(A47) - Money::parse(cell(Grid1, row, 6)).value_or(Money())).format());
    Grid1->removeRow(row);
    refreshTotals();
}

void Pedido::tabChanged(int tab)
{
    if (tab != 3) return;
    X5->setText(A45->text());
    TLX->setText(A45->text());
    X1->setFocus();
}

void Pedido::paymentFormLeft()
{
    const auto form = PaymentForms::find(Db::main(), A15->text().trimmed());
    if (!form) return;
    X1->setText(Clock::today().addDays(form->k5.toInt()).toString(QStringLiteral("dd/MM/yyyy")));
    DD1->setText(QString::number(form->k4.toInt()));
}

void Pedido::instalmentsClicked()
{
    const auto firstDue = Values::parseDate(X1->text());
    const int count = DD1->text().trimmed().toInt();
    const auto each = Money::parse(DD2->text());
    if (!firstDue || count <= 0 || !each) {
        Dialogs::warn(QStringLiteral("Informe o vencimento, o número de parcelas e o valor da parcela."));
        return;
    }
    Grid10->setRowCount(0);
    Money total;
    for (const ReceiptRow &row : OrderEntry::instalments(*firstDue, count, *each, moneyOf(TLX),
                                                         {{}, X2->text(), X3->text(), X4->text(), {}}, NP->text())) {
        appendRow(Grid10, {row.due, row.type, row.document, row.postTo, row.value});
        total += Money::parse(row.value).value_or(Money());
    }
    TLX2->setText(total.format());
}

void Pedido::positionClicked()
{
    if (!OrderDocuments::setPosition(Db::main(), OrderDocuments::orders(), NP->text().trimmed(), A22->currentText()))
        return Dialogs::warn(notFound);
    Dialogs::info(QStringLiteral("Alteração da posição realizada com sucesso."));
}

void Pedido::showOrderNumber(const QString &number)
{
    NP->setText(number.trimmed());
    openClicked();
}
