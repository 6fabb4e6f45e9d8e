#include "orders/Pedido.h"

#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString permission = QStringLiteral("Pedido apaga e estorno");
const QString notFound = QStringLiteral("Pedido não localizado.");

Money moneyOf(const QLineEdit *box) { return Money::parse(box->text()).value_or(Money()); }

QString cell(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

void appendRow(QTableWidget *grid, const QStringList &texts)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int c = 0; c < texts.size(); ++c) grid->setItem(row, c, new QTableWidgetItem(texts[c]));
}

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
    Command17 = control<QPushButton>(this, QStringLiteral("Command17"), QStringLiteral("Volta"));
    for (QPushButton *b : {Command21, Command20, Command27, Command19, Command17}) buttons->addWidget(b);
    layout->addLayout(buttons);

    auto *numberRow = new QFormLayout;
    NP = control<QLineEdit>(this, QStringLiteral("NP"));
    numberRow->addRow(QStringLiteral("NÚMERO DO DOCUMENTO:"), NP);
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
    cf->addRow(SSCommand9);
    A3 = box(customer, cf, "A3", QStringLiteral("DATA:"));
    Combo1 = control<QComboBox>(customer, QStringLiteral("Combo1"));
    Combo1->addItems({OrderKind::PurchaseOrder, OrderKind::SalesOrder, OrderKind::Proposal});
    cf->addRow(QStringLiteral("TIPO:"), Combo1);
    VD = box(customer, cf, "VD", QStringLiteral("PÓS VENDA PARA:"));
    SSTab1->addTab(customer, QStringLiteral("F1- Cliente"));

    auto *products = new QWidget;
    auto *pl = new QVBoxLayout(products);
    auto *pf = new QFormLayout;
    P1 = box(products, pf, "P1", QStringLiteral("QUANTIDADE:"));
    P2 = box(products, pf, "P2", QStringLiteral("CÓDIGO:"));
    P3 = box(products, pf, "P3", QStringLiteral("DESCRIÇÃO DO PRODUTO:"));
    P4 = box(products, pf, "P4", QStringLiteral("UNID.:"));
    P6 = box(products, pf, "P6", QStringLiteral("VLR. VENDA:"));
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
    A41 = box(extra, ef, "A41", QStringLiteral("DESCONTO %"));
    A42 = box(extra, ef, "A42", QStringLiteral("DESCONTO"));
    A43 = box(extra, ef, "A43", QStringLiteral("ACRÉSCIMO %"));
    A44 = box(extra, ef, "A44", QStringLiteral("ACRÉSCIMO"));
    A45 = box(extra, ef, "A45", QStringLiteral("TOTAL"));
    A18 = box(extra, ef, "A18", QStringLiteral("VENDEDOR / ATENDENTE:"));
    A46 = box(extra, ef, "A46", QStringLiteral("COMISSÃO %"));
    A47 = box(extra, ef, "A47", QStringLiteral("VLR.COMISSÃO:"));
    RD = box(extra, ef, "RD", QStringLiteral("OPERAÇÃO:"));
    SSTab1->addTab(extra, QStringLiteral("F3 - Dados Adicionais"));

    auto *receipts = new QWidget;
    auto *rl = new QVBoxLayout(receipts);
    auto *rf = new QFormLayout;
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

    Db &db = Db::main();
    const CompanyRecord company = CompanyRecord::read(db);
    m_stockSetting = company.F8;
    if (company.x9 == QLatin1String("SIM")) P6->setEnabled(false);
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
    X4->setText(QStringLiteral("CONTAS"));
    X1->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    A3->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    A18->setText(Session::current().user);
    A22->setCurrentIndex(A22->count() - 1);
    Combo1->setCurrentText(OrderKind::SalesOrder);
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
    A45->setText((total - moneyOf(A42) + moneyOf(A44) + moneyOf(IP)).format());
}

void Pedido::addLineClicked()
{
    const auto quantity = Values::parseNumber(P1->text());
    const auto price = Money::parse(P6->text());
    if (!quantity || !price || P3->text().trimmed().isEmpty()) {
        Dialogs::warn(QStringLiteral("Informe a quantidade, a descrição e o valor do produto."));
        return;
    }
    addLine({P1->text(), P2->text(), P3->text(), P4->text(), price->format(), (*price * *quantity).format(),
             QStringLiteral("0,00"), QStringLiteral("0"), NSE->text()});
    for (QLineEdit *e : {P1, P2, P3, P4, NSE}) e->clear();
    P6->setText(QStringLiteral("0,00"));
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
    for (int r = 0; r < Grid1->rowCount(); ++r)
        doc.lines.append({cell(Grid1, r, 0), cell(Grid1, r, 1), cell(Grid1, r, 2), cell(Grid1, r, 3), cell(Grid1, r, 4),
                          cell(Grid1, r, 5), cell(Grid1, r, 6), cell(Grid1, r, 7), cell(Grid1, r, 8)});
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
    if (d.kind() == OrderKind::PurchaseOrder) Screens::open(QStringLiteral("InstalmentPostingDialog"));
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

void Pedido::positionClicked()
{
    if (!OrderDocuments::setPosition(Db::main(), OrderDocuments::orders(), NP->text().trimmed(), A22->currentText()))
        return Dialogs::warn(notFound);
    Dialogs::info(QStringLiteral("Alteração da posição realizada com sucesso."));
}
