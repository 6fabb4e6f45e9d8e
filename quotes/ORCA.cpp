#include "quotes/ORCA.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Session.h"
#include "core/TaxNumbers.h"
#include "core/Texts.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/OrderDocuments.h"
#include "data/Products.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "quotes/ComputerQuoteSettings.h"
#include "quotes/ComputerQuotes.h"
#include "quotes/FormHooks.h"
#include "quotes/QuoteBook.h"
#include "quotes/QuoteTotals.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
Money amount(const QString &text)
{
    return Money::parse(text).value_or(Money());
}
double number(const QString &text)
{
    return Values::parseNumber(text).value_or(0);
}
const QStringList moneyBoxes{"A39", "A41", "A42", "A43", "A44", "A45", "P6", "TL"};
} // namespace

ORCA::ORCA(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Orçamentos"));
    auto *layout = new QHBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    auto line = [&](const char *name, const QString &caption) {
        auto *e = control<QLineEdit>(this, QLatin1String(name));
        form->addRow(caption, e);
        return e;
    };
    auto combo = [&](const char *name, const QString &caption) {
        auto *c = control<QComboBox>(this, QLatin1String(name));
        c->setEditable(true);
        form->addRow(caption, c);
        return c;
    };
    NP = line("NP", QStringLiteral("Nº ORÇAMENTO:"));
    Command5 = control<QPushButton>(this, "Command5", QStringLiteral("< Busca"));
    form->addRow(Command5);
    VD = line("VD", QStringLiteral("AGENDAR RETORNO:"));
    Combo3 = combo("Combo3", QStringLiteral("USAR TABELA:"));
    Combo3->addItems({"TABELA 1", "TABELA 2", "TABELA 3"});
    DR = control<QLabel>(this, "DR");
    form->addRow(QStringLiteral("DÓLAR"), DR);
    Combo1 = combo("Combo1", QStringLiteral("OPERAÇÃO:"));
    Combo1->addItems({"ORD.COMPRA", "PEDIDO", "PROPOSTA"});
    RD = combo("RD", QString());
    RD->addItems({"LOCAL", "REDE"});
    A1 = combo("A1", QStringLiteral("NOME / RAZÃO SOCIAL: (+)"));
    A2 = combo("A2", QStringLiteral("APELIDO / NOME FANTASIA: (+)"));
    A3 = line("A3", QStringLiteral("DATA:"));
    A4 = line("A4", QStringLiteral("TELEFONE:"));
    A6 = line("A6", QStringLiteral("FAX:"));
    A8 = line("A8", QStringLiteral("CONTATO:"));
    A9 = line("A9", QStringLiteral("ENDEREÇO:"));
    A10 = line("A10", QStringLiteral("COMPLEMENTO:"));
    A11 = line("A11", QStringLiteral("BAIRRO:"));
    A12 = line("A12", QStringLiteral("CIDADE:"));
    A13 = combo("A13", QStringLiteral("UF:"));
    A14 = line("A14", QStringLiteral("CEP:"));
    A22 = combo("A22", QStringLiteral("POSIÇÃO DO ORÇAMENTO:"));
    A23 = line("A23", QStringLiteral("CNPJ:"));
    A24 = line("A24", QStringLiteral("CPF:"));
    A25 = line("A25", QString());
    Combo2 = combo("Combo2", QStringLiteral("FORNECEDOR / REPRESENTADA:"));
    A32 = line("A32", QStringLiteral("CRÉDITO:"));
    SL = line("SL", QStringLiteral("SL.DEVEDOR:"));
    A15 = combo("A15", QStringLiteral("CONDIÇÕES DE PAGAMENTO:"));
    A18 = combo("A18", QStringLiteral("VENDEDOR / ATENDENTE:"));
    A19 = line("A19", QStringLiteral("PRAZO DE ENTREGA:"));
    A36 = line("A36", QStringLiteral("OBSERVAÇÕES:"));
    A37 = combo("A37", QStringLiteral("TRANSPORTE:"));
    A38 = line("A38", QStringLiteral("GARANTIA:"));

    auto *items = new QFormLayout;
    layout->addLayout(items);
    form = items;
    P1 = line("P1", QStringLiteral("QTDA.:"));
    P2 = combo("P2", QStringLiteral("CÓDIGO:"));
    P3 = combo("P3", QStringLiteral("DESCRIÇÃO DO PRODUTO:"));
    P4 = line("P4", QStringLiteral("UNID.:"));
    P5 = line("P5", QStringLiteral("ESTOQUE:"));
    P6 = line("P6", QStringLiteral("VLR. VENDA:"));
    IPI = line("IPI", QStringLiteral("IPI"));
    C1 = line("C1", QString());
    C2 = line("C2", QString());
    Command12 = control<QPushButton>(this, "Command12", QStringLiteral(" Lança"));
    Command3 = control<QPushButton>(this, "Command3", QStringLiteral("Zera valores        "));
    form->addRow(Command12, Command3);
    Grid1 = control<QTableWidget>(this, "Grid1", 0, 8);
    Grid1->setHorizontalHeaderLabels({"QTDA", "CÓDIGO", "DESCRIÇÃO DO PRODUTO", "UNID.", "VLR.UNITÁRIO",
                                      "SUB TOTAL", "COMISSÃO", "IPI"});
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setToolTip(QStringLiteral("Para eliminar um item, de um duplo clique sobre o mesmo."));
    form->addRow(Grid1);
    TL = line("TL", QStringLiteral("TOTAL:"));
    PC = line("PC", QString());
    IP = line("IP", QStringLiteral("TOTAL IPI..............................."));
    A39 = line("A39", QStringLiteral("TOTAL PRODUTOS..................."));
    A41 = line("A41", QStringLiteral("DESCONTO......... %"));
    A42 = line("A42", QStringLiteral("DESCONTO........."));
    A43 = line("A43", QStringLiteral("ACRÉSCIMO........ %"));
    A44 = line("A44", QStringLiteral("ACRÉSCIMO........"));
    A45 = line("A45", QStringLiteral("TOTAL ..................................."));
    A46 = line("A46", QStringLiteral("%"));
    A47 = line("A47", QStringLiteral("VLR.COMISSÃO:"));
    Grid2 = control<QTableWidget>(this, "Grid2", 0, 6);
    Grid2->setHorizontalHeaderLabels({"Data", "NºPed.", "Qtda.", "Descrição do Produto", "Vl.Unit.", "Forma Pgto."});
    Command1 = control<QPushButton>(this, "Command1", QStringLiteral("Ver Histórico          "));
    SSCommand9 = control<QPushButton>(this, "SSCommand9", QStringLiteral("Altera posição        "));
    form->addRow(Command1, SSCommand9);
    form->addRow(Grid2);
    Command16 = control<QPushButton>(this, "Command16", QStringLiteral("Grava"));
    Command10 = control<QPushButton>(this, "Command10", QStringLiteral("Novo"));
    Command9 = control<QPushButton>(this, "Command9", QStringLiteral("Apaga"));
    Command7 = control<QPushButton>(this, "Command7", QStringLiteral("Volta"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command10, Command9, Command7}) buttons->addWidget(b);
    form->addRow(buttons);
    EntryBehaviour::apply(this);
    for (QLineEdit *money : {P1, P6, IP, A41, A42, A43, A44, A45, A46, A47}) EntryBehaviour::money(money);

    connect(Command16, &QPushButton::clicked, this, &ORCA::save);
    connect(Command10, &QPushButton::clicked, this, &ORCA::limpa);
    connect(Command5, &QPushButton::clicked, this, &ORCA::load);
    connect(Command9, &QPushButton::clicked, this, &ORCA::remove);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    connect(Command12, &QPushButton::clicked, this, &ORCA::addLine);
    connect(Command3, &QPushButton::clicked, this, &ORCA::zeroPrices);
    connect(Command1, &QPushButton::clicked, this, &ORCA::showHistory);
    connect(SSCommand9, &QPushButton::clicked, this, &ORCA::changePosition);
    FormHooks::onDoubleClick(Grid1, [this](int row) { removeLine(row); });
    FormHooks::onLeave(P2, [this] { lookUpCode(); });
    FormHooks::onLeave(A1, [this] { lookUpCustomer(); });
    FormHooks::onLeave(NP, [this] {
        if (!NP->text().isEmpty()) NP->setText(Keys::pad(NP->text().toULongLong(), 5));
    });
    // The totals boxes rebuild the total from the parts before them, in tab order.
    FormHooks::onEnter(IP, [this] {
        QList<QuoteLineAmounts> lines;
        for (int r = 0; r < Grid1->rowCount(); ++r)
            lines.append({amount(Grid1->item(r, 5)->text()), number(Grid1->item(r, 7)->text())});
        IP->setText(QuoteTotals::ipi(lines).format());
    });
    FormHooks::onLeave(IP, [this] {
        if (IP->text().isEmpty()) IP->setText(QStringLiteral("0,00"));
        A45->setText((amount(A39->text()) + amount(IP->text())).format());
    });
    FormHooks::onLeave(A41, [this] {
        const auto d = QuoteTotals::discount(amount(A39->text()), number(A41->text()), amount(IP->text()));
        A42->setText(d.discount.toText());
        A45->setText(d.total.format());
    });
    FormHooks::onLeave(A43, [this] {
        if (const auto s = QuoteTotals::surcharge(amount(A39->text()), number(A43->text()), amount(A42->text()),
                                                  amount(IP->text()))) {
            A44->setText(s->surcharge.toText());
            A45->setText(s->total.format());
        }
    });
    FormHooks::onLeave(A46, [this] {
        if (A47->text().isEmpty()) A47->setText(QStringLiteral("0,00"));
        if (const auto c = QuoteTotals::commission(amount(A45->text()), number(A46->text()))) A47->setText(c->format());
    });
    for (QLineEdit *b : {A41, A42, A43, A44, A45, A47})
        FormHooks::onLeave(b, [b] {
            if (b->text().isEmpty()) b->setText(QStringLiteral("0,00"));
        });

    Db &db = Db::main();
    Combo3->setEditText(QStringLiteral("TABELA 1"));
    if (const auto rate = ComputerQuotes::shownRate(db)) DR->setText(rate->format());
    const QString mode = db.scalar(QStringLiteral("SELECT rd FROM rd_rd ORDER BY rd LIMIT 1")).toString();
    if (!mode.isEmpty()) RD->setEditText(mode);
    A18->addItems(QuoteLists::employees(db));
    A1->addItems(CustomerRecord::nameLists(db).names);
    for (RecordSet rows = db.query(QStringLiteral("SELECT E5, CODIGO FROM Esto_ESTO WHERE St = 'ATIVO' ORDER BY E5"));
         !rows.eof(); rows.moveNext()) {
        P3->addItem(rows.text(0));
        P2->addItem(rows.text(1));
    }
    limpa();
    Combo1->setEditText(QStringLiteral("PEDIDO"));
    A18->setEditText(Session::current().user);
}

QLineEdit *ORCA::box(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

void ORCA::limpa()
{
    for (QLineEdit *b : {SL, A46, A47, IP, A32}) b->setText(QStringLiteral("0,00"));
    Combo2->setEditText(QString());
    NP->clear();
    for (QLineEdit *b : {A19, A36, A4, A6, A8, A9, A10, A11, A12, A14, P1, P4, P5, A38, A23, A24, A25}) b->clear();
    for (QComboBox *c : {A2, A13, A15, A1, P2, P3, A37, A18}) c->setEditText(QString());
    A3->setText(Values::dateText(Clock::today()));
    for (const QString &name : moneyBoxes) box(name)->setText(QStringLiteral("0,00"));
    PC->setText(QStringLiteral("0"));
    Grid1->setRowCount(0);
    Grid2->setRowCount(0);
    if (RD->currentText() == QLatin1String("LOCAL"))
        NP->setText(OrderDocuments::proposeNumber(Db::main(), OrderDocuments::quotes()));
    A1->setFocus();
}

void ORCA::limpa1()
{
    const QString number = NP->text();
    const QString a46 = A46->text(), a47 = A47->text(), ip = IP->text();
    limpa();
    NP->setText(number);
    A46->setText(a46);
    A47->setText(a47);
    IP->setText(ip);
    for (QLineEdit *b : {P6, A39, A41, A42, A43, A44, A45}) b->clear();
}

void ORCA::lookUpCode()
{
    IPI->clear();
    if (P2->currentText().isEmpty()) return;
    Db &db = Db::main();
    auto product = Products::byCode(db, P2->currentText());
    if (!product) product = Products::byBarcode(db, P2->currentText());
    if (!product) return;
    IPI->setText(product->value(QStringLiteral("E15")));
    P2->setEditText(product->code());
    P3->setEditText(product->description());
    P4->setText(product->unit());
    P5->setText(product->value(QStringLiteral("E30")));
    const int table = Combo3->currentText().right(1).toInt();
    const auto rate = ComputerQuotes::shownRate(db);
    if (table >= 1 && table <= 3)
        P6->setText(ComputerQuotes::inReais(product->storedPrice(table), product->currency(), rate).format());
    C1->setText(product->value(QStringLiteral("E17")));
    if (Combo1->currentText() == QLatin1String("ORD.COMPRA"))
        P6->setText(ComputerQuotes::inReais(amount(product->value(QStringLiteral("E19"))), product->currency(), rate)
                        .format());
    P6->setFocus();
}

void ORCA::addLine()
{
    if (P6->text().isEmpty()) P6->setText(QStringLiteral("0,00"));
    if (P1->text().isEmpty()) {
        P1->setFocus();
        return;
    }
    if (P1->text() == QLatin1String("0") || P2->currentText().isEmpty() || P3->currentText().isEmpty()) return;
    const double quantity = number(P1->text());
    const Money price = amount(P6->text());
    const Money total = price * quantity;
    if (!C1->text().isEmpty()) C2->setText(total.percent(number(C1->text())).toText());
    if (C2->text().isEmpty()) C2->setText(QStringLiteral("0"));
    if (IPI->text().isEmpty()) IPI->setText(QStringLiteral("0"));
    const int r = Grid1->rowCount();
    Grid1->insertRow(r);
    const QStringList cells{P1->text(), P2->currentText(), P3->currentText(), P4->text(), price.format(),
                            FormatGridMoney(total.toText()), amount(C2->text()).format(), IPI->text()};
    for (int c = 0; c < cells.size(); ++c) Grid1->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    StripeGrid(Grid1);
    PC->setText(Values::numberText(number(PC->text()) + quantity));
    const Money running = amount(TL->text()) + total;
    for (QLineEdit *b : {TL, A39, A45}) b->setText(running.format());
    A47->setText((amount(A47->text()) + amount(C2->text())).format());
    for (QLineEdit *b : {P4, P1, P6}) b->clear();
    P2->setEditText(QString());
    P3->setEditText(QString());
    P5->setText(QStringLiteral("0"));
    P1->setFocus();
}

void ORCA::removeLine(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    auto cell = [&](int c) { return Grid1->item(row, c)->text(); };
    P1->setText(cell(0));
    P2->setEditText(cell(1));
    P3->setEditText(cell(2));
    P4->setText(cell(3));
    P6->setText(cell(4));
    PC->setText(Values::numberText(number(PC->text()) - number(cell(0))));
    for (QLineEdit *b : {TL, A39, A45}) b->setText((amount(b->text()) - amount(cell(5))).toText());
    A47->setText((amount(A47->text()) - amount(cell(6))).toText());
    Grid1->removeRow(row);
    P1->setFocus();
}

void ORCA::save()
{
    if (A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
        A1->setFocus();
        return;
    }
    Document quote;
    quote.number = NP->text();
    for (const QString &column : OrderDocuments::lineHeaderColumns()) {
        if (auto *c = findChild<QComboBox *>(column)) quote.setField(column, c->currentText());
        else if (QLineEdit *e = box(column)) quote.setField(column, e->text());
    }
    quote.setField(QStringLiteral("A10"), Combo1->currentText());  // the document kind
    quote.setField(QStringLiteral("COMBO2"), Combo2->currentText());
    for (int r = 0; r < Grid1->rowCount(); ++r) {
        auto cell = [&](int c) { return Grid1->item(r, c)->text(); };
        quote.lines.append({cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(7), {}});
    }
    try {
        const auto followUp = Values::parseDate(VD->text());
        NP->setText(QuoteBook::save(Db::main(), quote, RD->currentText(), followUp.value_or(QDate()), Clock::today()));
    } catch (const ValueError &error) {
        Dialogs::show(error.message());
        return;
    }
    Dialogs::show(QStringLiteral("Inclusão realizada com sucesso."));
}

void ORCA::load()
{
    NP->setText(Keys::pad(NP->text().toULongLong(), 5));
    limpa1();
    const auto quote = OrderDocuments::read(Db::main(), OrderDocuments::quotes(), NP->text());
    if (!quote || quote->lines.isEmpty()) return;
    for (auto it = quote->fields.begin(); it != quote->fields.end(); ++it) {
        if (it.key() == QLatin1String("A10") || it.key() == QLatin1String("A7")) continue;
        if (auto *c = findChild<QComboBox *>(it.key())) c->setEditText(it.value());
        else if (QLineEdit *e = box(it.key())) e->setText(it.value());
    }
    Combo1->setEditText(quote->field(QStringLiteral("A10")));
    Combo2->setEditText(quote->field(QStringLiteral("COMBO2")));
    Money running;
    double pieces = 0;
    for (const DocumentLine &l : quote->lines) {
        const int r = Grid1->rowCount();
        Grid1->insertRow(r);
        const QStringList cells{l.quantity, l.code, l.description, l.unit, FormatGridMoney(l.price),
                                FormatGridMoney(l.total), FormatGridMoney(l.commission), l.ipi};
        for (int c = 0; c < cells.size(); ++c) Grid1->setItem(r, c, new QTableWidgetItem(cells.at(c)));
        pieces += number(l.quantity);
        running += amount(l.total);
    }
    PC->setText(Values::numberText(pieces));
    TL->setText(running.toText());
    StripeGrid(Grid1);
}

void ORCA::remove()
{
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este orçamento?"))) return;
    if (!OrderDocuments::headerExists(Db::main(), OrderDocuments::quotes(), NP->text())) {
        Dialogs::show(QStringLiteral("Orçamento não localizado."));
        return;
    }
    OrderDocuments::remove(Db::main(), OrderDocuments::quotes(), NP->text());
    Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
    limpa();
}

void ORCA::changePosition()
{
    if (!OrderDocuments::setPosition(Db::main(), OrderDocuments::quotes(), NP->text(), A22->currentText())) {
        Dialogs::show(QStringLiteral("Pedido não localizado."));
        return;
    }
    Dialogs::show(QStringLiteral("Alteração da posição realizada com sucesso."));
}

void ORCA::zeroPrices()
{
    for (int r = 0; r < Grid1->rowCount(); ++r) {
        Grid1->setItem(r, 4, new QTableWidgetItem(QStringLiteral("0,00")));
        Grid1->setItem(r, 5, new QTableWidgetItem(QStringLiteral("0,00")));
    }
    Dialogs::show(QStringLiteral("Itens zerados"));
}

void ORCA::lookUpCustomer()
{
    const QString name = A1->currentText();
    if (name.isEmpty()) return;
    Db &db = Db::main();
    if (const auto customer = CustomerRecord::firstWhere(db, QStringLiteral("A1"), name)) {
        if (customer->flag(QStringLiteral("A42"))) {
            Dialogs::show(QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar."));
            A1->setEditText(QString());
            A1->setFocus();
            return;
        }
        auto v = [&](const char *column) { return customer->value(QLatin1String(column)); };
        A32->setText(v("A32"));
        A1->setEditText(v("A1"));
        A2->setEditText(v("A2"));
        A4->setText(v("A4"));
        A6->setText(v("A6"));
        A8->setText(v("A8"));
        A9->setText(v("A9") + QStringLiteral("  ") + v("A10"));
        A11->setText(v("A11"));
        A12->setText(v("A12"));
        A13->setEditText(v("A13"));
        A14->setText(v("A14"));
        A18->setEditText(v("A18"));
        A23->setText(v("A23"));
        A24->setText(v("A24"));
        if (!v("A36").isEmpty()) Dialogs::show(v("A36"));
        if (A24->text().size() >= 11) A24->setText(FormatCpf(A24->text()));
        A22->setFocus();
    }
    const Money open = QuoteBook::openReceivables(db, A1->currentText());
    SL->setText(open.format());
    if (open > amount(A32->text()))
        Dialogs::show(QStringLiteral("Atenção este cliente tem contas a pagar superior ao seu crédito."));
}

void ORCA::showHistory()
{
    if (A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
        A1->setFocus();
        return;
    }
    const auto lines = QuoteBook::history(Db::main(), A1->currentText());
    if (lines.isEmpty()) return;
    Grid2->setRowCount(0);
    for (const auto &l : lines) {
        const int r = Grid2->rowCount();
        Grid2->insertRow(r);
        const QStringList cells{l.date, l.number, l.quantity, l.description, l.price, l.payment};
        for (int c = 0; c < cells.size(); ++c) Grid2->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
}
