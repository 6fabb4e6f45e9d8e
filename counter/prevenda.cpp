#include "counter/prevenda.h"

#include "core/PictureButton.h"
#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Employees.h"
#include "core/PaymentForms.h"
#include "core/Session.h"
#include "core/TypeAhead.h"
#include "counter/CounterLookups.h"
#include "counter/CounterParts.h"
#include "counter/CounterSale.h"
#include "counter/PreSales.h"
#include "counter/prevendatabela.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
QComboBox *combo(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *c = control<QComboBox>(parent, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    return c;
}
using CounterParts::cell;
} // namespace

prevenda::prevenda(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("prevenda"));
    setWindowTitle(QStringLiteral("Pré Venda"));
    Db &db = Db::main();
    QStringList sellers;
    for (const Employees::Listed &e : Employees::list(db, false)) sellers << e.name;
    QStringList forms;
    for (const PaymentForm &f : PaymentForms::all(db)) forms << f.k1;

    auto *l = new QGridLayout(this);
    T1 = combo(this, QStringLiteral("T1"), {QStringLiteral("TABELA 1"), QStringLiteral("TABELA 2"), QStringLiteral("TABELA 3")});
    T2 = combo(this, QStringLiteral("T2"), sellers);
    T3 = combo(this, QStringLiteral("T3"), {});
    TypeAhead::attach(T3, CustomerRecord::names());
    Command14 = control<QPushButton>(this, QStringLiteral("Command14"), QStringLiteral("<"));
    PictureButtons::decorate(Command14, PictureButtons::Picture::Load, QStringLiteral("Carrega dados"));
    T4 = combo(this, QStringLiteral("T4"), forms);
    T4->setEditText({});
    A1 = control<QLineEdit>(this, QStringLiteral("A1"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("F1"));
    A2 = control<QLabel>(this, QStringLiteral("A2"));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    A4 = control<QLineEdit>(this, QStringLiteral("A4"));
    A5 = control<QLabel>(this, QStringLiteral("A5"));
    A6 = control<QLabel>(this, QStringLiteral("A6"));
    DM = control<QLabel>(this, QStringLiteral("DM"));
    DM->hide();
    Command13 = control<QPushButton>(this, QStringLiteral("Command13"), QStringLiteral("+"));
    const QList<QPair<QString, QWidget *>> fields = {
        {QStringLiteral("TABELA"), T1}, {QStringLiteral("VENDEDOR"), T2}, {QStringLiteral("CLIENTE"), T3},
        {QStringLiteral("FORMA DE PAGAMENTO"), T4}, {QStringLiteral("CÓDIGO / COD. BARRAS"), A1},
        {QStringLiteral("DESCRIÇÃO"), A2}, {QStringLiteral("QUANT."), A3}, {QStringLiteral("DESC. %"), A4},
        {QStringLiteral("VALOR"), A5}, {QStringLiteral("SUB TOTAL"), A6}};
    for (int i = 0; i < fields.size(); ++i) {
        l->addWidget(new QLabel(fields[i].first, this), i, 0);
        l->addWidget(fields[i].second, i, 1);
    }
    l->addWidget(Command14, 2, 2);
    l->addWidget(Command1, 4, 2);
    l->addWidget(Command13, 7, 2);
    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"), 0, 6);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    l->addWidget(Grid1, 0, 3, 10, 1);
    TT = control<QLabel>(this, QStringLiteral("TT"));
    cd = control<QLineEdit>(this, QStringLiteral("cd"));
    Grava = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("F2- GRAVA"));
    Novo = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("F3- NOVO"));
    Apaga = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("APAGA"));
    l->addWidget(new QLabel(QStringLiteral("TOTAL"), this), 10, 0);
    l->addWidget(TT, 10, 1);
    l->addWidget(new QLabel(QStringLiteral("NÚMERO PRÉ VENDA"), this), 11, 0);
    l->addWidget(cd, 11, 1);
    l->addWidget(Grava, 12, 0);
    l->addWidget(Novo, 12, 1);
    l->addWidget(Apaga, 12, 2);

    EntryBehaviour::apply(this);
    EntryBehaviour::money(A3);
    EntryBehaviour::money(A4);
    for (QWidget *w : findChildren<QWidget *>()) w->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, [this] { handleKey(Qt::Key_F1); });
    connect(Command13, &QPushButton::clicked, this, &prevenda::addItem);
    connect(Command14, &QPushButton::clicked, this, [this] {
        // The customers that begin with what the box shows.
        TypeAhead::refresh(T3);
        T3->setFocus();
        T3->showPopup();
    });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { removeItem(r); });
    connect(Grava, &QPushButton::clicked, this, &prevenda::save);
    connect(Novo, &QPushButton::clicked, this, &prevenda::newPreSale);
    connect(Apaga, &QPushButton::clicked, this, &prevenda::remove);

    startOver();
    CenterForm(this);
}

void prevenda::pickProduct(const QString &code)
{
    A1->setText(code);
    A1->setFocus();
    leaveCode();
    A3->setFocus();
}

void prevenda::startOver()
{
    Grid1->setRowCount(0);
    clearEntry();
    TT->setText(QStringLiteral("0"));
    T1->setEditText(QStringLiteral("TABELA 1"));
    T2->setEditText(Session::current().user);
    T3->setEditText(CounterSales::DefaultCustomer);
    cd->clear();
}

void prevenda::clearEntry()
{
    DM->clear();
    A1->clear();
    A2->clear();
    A3->setText(QStringLiteral("1"));
    A4->setText(QStringLiteral("0"));
    A5->setText(QStringLiteral("0"));
    A6->setText(QStringLiteral("0"));
}

bool prevenda::handleKey(int key)
{
    switch (key) {
    case Qt::Key_F1: {
        prevendatabela picker;
        Modal::exec(picker);
        return true;
    }
    case Qt::Key_F2: save(); return true;
    case Qt::Key_F3: newPreSale(); return true;
    case Qt::Key_Escape: close(); return true;
    default: return false;
    }
}

void prevenda::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event->key())) QWidget::keyPressEvent(event);
}

bool prevenda::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Escape || key == Qt::Key_F1 || key == Qt::Key_F2 || key == Qt::Key_F3) && handleKey(key))
            return true;
    } else if (event->type() == QEvent::FocusOut && CounterParts::leftByTheUser(event)) {
        if (watched == A1) leaveCode();
        else if (watched == A3) leaveQuantity();
        else if (watched == A4) leaveDiscount();
        else if (watched == T3) refuseBlockedCustomer();
        else if (watched == cd && !cd->text().isEmpty()) cd->setText(cd->text().rightJustified(6, QLatin1Char('0')));
    }
    return QWidget::eventFilter(watched, event);
}

void prevenda::leaveCode()
{
    if (A1->text().isEmpty()) return;
    DM->clear();
    const PreSales::Lookup found = PreSales::lookup(Db::main(), A1->text(), T1->currentText());
    if (!found.found) return;
    A1->setText(found.code);
    A2->setText(found.description);
    DM->setText(found.maxDiscount);
    if (!found.price.isEmpty()) A5->setText(found.price);
}

void prevenda::leaveQuantity()
{
    if (A3->text().isEmpty()) A3->setText(QStringLiteral("1"));
    const PreSales::Priced p = PreSales::price(A5->text(), A3->text(), QStringLiteral("0"));
    if (!p.subtotal.isEmpty()) A6->setText(p.subtotal);
}

void prevenda::leaveDiscount()
{
    if (A4->text().isEmpty()) A4->setText(QStringLiteral("0,00"));
    if (PreSales::aboveMaximum(A4->text(), DM->text())) {
        Dialogs::warn(QStringLiteral("Desconto maior que o permitido. DM = ") + DM->text());
        A4->setText(QStringLiteral("0"));
        A4->setFocus();
        return;
    }
    if (Money::parse(A4->text()).value_or(Money()).isZero()) return;
    const PreSales::Priced p = PreSales::price(A5->text(), A3->text(), A4->text());
    if (p.unitPrice.isEmpty()) return;
    A5->setText(p.unitPrice);
    A6->setText(p.subtotal);
    addItem();
}

// A customer blocked for new purchases is refused as soon as it is chosen.
bool prevenda::refuseBlockedCustomer()
{
    return CounterParts::refuseBlockedCustomer(T3, CounterSales::checkCustomer(Db::main(), T3->currentText()).blocked);
}

void prevenda::addItem()
{
    if (A2->text().isEmpty()) {
        Dialogs::warn(QStringLiteral("Selecione o produto antes."));
        A1->setFocus();
        return;
    }
    // The item is priced from what the boxes show, whether or not the quantity box
    // was left: an empty quantity counts as one.
    if (A3->text().trimmed().isEmpty()) A3->setText(QStringLiteral("1"));
    const PreSales::Priced priced = PreSales::price(A5->text(), A3->text(), QStringLiteral("0"));
    const Money unit = Money::parse(A5->text()).value_or(Money());
    const Money sub = Money::parse(priced.subtotal).value_or(Money());
    const int r = Grid1->rowCount();
    Grid1->insertRow(r);
    const QStringList cells = {A1->text(), A2->text(), A3->text(), A4->text(), unit.format(), sub.format()};
    for (int c = 0; c < cells.size(); ++c) Grid1->setItem(r, c, new QTableWidgetItem(cells[c]));
    TT->setText((Money::parse(TT->text()).value_or(Money()) + sub).format());
    clearEntry();
    StripeGrid(Grid1);
    A1->setFocus();
}

void prevenda::removeItem(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    const Money sub = Money::parse(cell(Grid1, row, 5)).value_or(Money());
    TT->setText((Money::parse(TT->text()).value_or(Money()) - sub).format());
    Grid1->removeRow(row);
}

void prevenda::save()
{
    if (Grid1->rowCount() == 0) {
        Dialogs::warn(QStringLiteral("Lance um produto antes de gravar."));
        A1->setFocus();
        return;
    }
    // A pre-sale already stored from this screen is not stored again until F3.
    if (!Grava->isEnabled()) return;
    if (refuseBlockedCustomer()) return;
    PreSale pre{{}, T1->currentText(), T2->currentText(), T3->currentText(), T4->currentText(), TT->text(), {}};
    for (int r = 0; r < Grid1->rowCount(); ++r)
        pre.items << PreSaleItem{cell(Grid1, r, 0), cell(Grid1, r, 1), cell(Grid1, r, 2),
                                 cell(Grid1, r, 3), cell(Grid1, r, 4), cell(Grid1, r, 5)};
    QString number;
    if (!attempt([&] { number = PreSales::save(Db::main(), pre); })) return;
    cd->setText(number);
    Grava->setEnabled(false);
    Dialogs::info(QStringLiteral("Pré venda gravada sob número: ") + cd->text());
}

void prevenda::remove()
{
    if (cd->text().isEmpty()) return;
    int deleted = 0;
    if (!attempt([&] { deleted = PreSales::remove(Db::main(), cd->text()); })) return;
    // A number without a pre-sale deletes nothing and says nothing.
    if (deleted > 0) Dialogs::info(QStringLiteral("Operação realizada."));
}

void prevenda::newPreSale()
{
    if (Dialogs::yes(QStringLiteral("Confirma nova pré venda?"))) startOver();
    Grava->setEnabled(true);
    A1->setFocus();
}
