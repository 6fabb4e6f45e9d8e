/*
 * Runs a form on which a sale is put together item by item and stored under a number. A code typed
 * in A1, or handed over by the product picker, is looked up for description, price and discount
 * limit; quantity and discount are worked out as the focus leaves their boxes, and addItem moves
 * the pending entry into the list and the total. The amounts used for calculating and saving are
 * held in the members, while the labels only show them. Row r of Grid1 and entry r of m_items must
 * stay the same item. A successful save disables Grava, and newPreSale enables it again.
 */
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
    // Text typed into the box and confirmed with Enter is not added to its list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    return c;
}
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
    TypeAhead::attach(T3, CounterParts::customerNames());
    WideForNames(T3);
    Command14 = control<QPushButton>(this, QStringLiteral("Command14"), QStringLiteral("<"));
    PictureButtons::decorate(Command14, PictureButtons::Picture::Load, QStringLiteral("Carrega dados"));
    T4 = combo(this, QStringLiteral("T4"), forms);
    // An editable combo shows its first entry once items are added, so the text is emptied to
    // leave the payment form unchosen.
    T4->setEditText({});
    A1 = control<QLineEdit>(this, QStringLiteral("A1"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("F1"));
    A2 = control<QLabel>(this, QStringLiteral("A2"));
    A3 = control<MoneyEdit>(this, QStringLiteral("A3"));
    A4 = control<MoneyEdit>(this, QStringLiteral("A4"));
    // A quantity and a percentage keep the decimals typed.
    A3->keepDecimals();
    A4->keepDecimals();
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
    // The rows are positions in `fields`, counted from 0: 2 is the customer, 4 the code and 7 the
    // discount. Grid1 spans the same ten rows, so a field inserted above shifts all of these.
    l->addWidget(Command14, 2, 2);
    l->addWidget(Command1, 4, 2);
    l->addWidget(Command13, 7, 2);
    // The item list has a header row without titles: code, description, quantity,
    // discount %, unit price, subtotal.
    Grid1 = CounterParts::resultGrid(this, QStringLiteral("Grid1"), QStringList(6, QString()));
    Grid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    l->addWidget(Grid1, 0, 3, 10, 1);
    TT = control<QLabel>(this, QStringLiteral("TT"));
    cd = control<QLineEdit>(this, QStringLiteral("cd"));
    // The names given here differ from the members: Grava is Command2, Novo is Command3 and Apaga
    // is Command4.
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
    EntryBehaviour::keepEscape(this);  // Esc closes the pre-sale (handleKey)
    // Must come after the widgets are created, because findChildren returns only those that
    // already exist. Qt calls the filter installed last first, so this form sees a key or a focus
    // change before a filter put on the same widget earlier.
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
    // Called directly, so the lookup does not depend on a focus event reaching A1 and is done
    // before the focus moves on to the quantity.
    leaveCode();
    A3->setFocus();
}

void prevenda::startOver()
{
    Grid1->setRowCount(0);
    // Cleared together with the rows, as removeItem uses a row number as an index into this list.
    m_items.clear();
    clearEntry();
    showTotal(Money());
    T1->setEditText(QStringLiteral("TABELA 1"));
    T2->setEditText(Session::current().user);
    T3->setEditText(CounterSales::DefaultCustomer);
    cd->clear();
}

void prevenda::clearEntry()
{
    DM->clear();
    // The discount limit belongs to one product and must not carry over to the next entry.
    m_maxDiscount.reset();
    A1->clear();
    A2->clear();
    A3->setNumber(1);
    A4->setValue(Money());
    showPrice(Money(), Money());
}

// Sets the pending item's amounts and their labels in one go. addItem reads m_unitPrice, so a
// label changed on its own would show a price other than the one charged.
void prevenda::showPrice(Money unitPrice, Money subtotal)
{
    m_unitPrice = unitPrice;
    m_subtotal = subtotal;
    A5->setText(unitPrice.format());
    A6->setText(subtotal.format());
}

void prevenda::showTotal(Money total)
{
    m_total = total;
    TT->setText(total.format());
}

// Returns true when the key was acted on, which makes eventFilter swallow it and keeps
// keyPressEvent from passing it on.
bool prevenda::handleKey(int key)
{
    switch (key) {
    case Qt::Key_F1: {
        // The picker's result is not read here: when a product is chosen, the picker calls
        // pickProduct itself.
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
    // Catches the keys while a child widget has the focus; keyPressEvent covers those that reach
    // the form itself.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // A key pressed in an open list is the list's: Esc closes the list only.
        if (Entry::keyOfAList(watched)) return QWidget::eventFilter(watched, event);
        if ((key == Qt::Key_Escape || key == Qt::Key_F1 || key == Qt::Key_F2 || key == Qt::Key_F3) && handleKey(key))
            return true;
    } else if (event->type() == QEvent::FocusOut && CounterParts::leftByTheUser(event)) {
        // Leaving a box triggers its work, and the event still goes on to the base class
        // afterwards. The number in cd is padded to six digits, so 42 becomes 000042; a longer one
        // is kept whole. An empty box stays empty, which remove takes as nothing to delete.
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
    // Dropped before the lookup, so that after a code that is not found the previous product's
    // limit is no longer in force.
    DM->clear();
    m_maxDiscount.reset();
    const PreSales::Lookup found = PreSales::lookup(Db::main(), A1->text(), T1->currentText());
    if (!found.found) return;
    // The box takes a product code or a bar code. The code returned by the lookup replaces the
    // typed text and is the one addItem stores.
    A1->setText(found.code);
    A2->setText(found.description);
    // The limit is kept twice: as a value for the comparison in leaveDiscount and as text in the
    // hidden DM for its warning. A product without a limit leaves both empty.
    m_maxDiscount = found.maxDiscount;
    DM->setText(found.maxDiscount ? Values::numberText(*found.maxDiscount) : QString());
    if (found.price) showPrice(*found.price, m_subtotal);
}

void prevenda::leaveQuantity()
{
    if (A3->isBlank()) A3->setNumber(1);
    // Discount 0 is passed because the percentage is dealt with when A4 is left. If the
    // calculation fails, showPrice is not reached and the amounts shown before stay.
    attempt([&] { showPrice(m_unitPrice, PreSales::price(m_unitPrice, A3->number(), 0).subtotal); });
}

void prevenda::leaveDiscount()
{
    if (A4->isBlank()) A4->setValue(Money());
    if (PreSales::aboveMaximum(A4->number(), m_maxDiscount)) {
        Dialogs::warn(QStringLiteral("Desconto maior que o permitido. DM = ") + DM->text());
        A4->setValue(Money());
        A4->setFocus();
        return;
    }
    // Without a discount the item waits for the + button; any other percentage adds it as soon as
    // the box is left.
    if (A4->value().isZero() || A3->isBlank()) return;
    PreSales::Priced priced;
    if (!attempt([&] { priced = PreSales::price(m_unitPrice, A3->number(), A4->number()); })) return;
    // From here on m_unitPrice is the price after the discount, which addItem counts on.
    showPrice(priced.unitPrice, priced.subtotal);
    addItem();
}

// A customer blocked for new purchases is refused as soon as it is chosen.
bool prevenda::refuseBlockedCustomer()
{
    // The customer is checked afresh when T3 is left and again by save, so a name changed in
    // between is covered too.
    return CounterParts::refuseBlockedCustomer(T3, CounterSales::checkCustomer(Db::main(), T3->currentText()).blocked);
}

void prevenda::addItem()
{
    // A2 is filled only by a lookup that found a product, so an empty description means there is
    // nothing to add.
    if (A2->text().isEmpty()) {
        Dialogs::warn(QStringLiteral("Selecione o produto antes."));
        A1->setFocus();
        return;
    }
    // The item is priced from what the boxes show, whether or not the quantity box
    // was left: an empty quantity counts as one.
    if (A3->isBlank()) A3->setNumber(1);
    PreSaleItem item{A1->text(), A2->text(), A3->number(), A4->number(), m_unitPrice, {}};
    Money total;
    if (!attempt([&] {
            // m_unitPrice already has the discount taken off, so 0 is passed; passing
            // item.discount would take it off twice. With 9.00 held after 10 % off, three pieces
            // make 27.00 and not 24.30.
            item.subtotal = PreSales::price(m_unitPrice, item.quantity, 0).subtotal;
            total = CounterParts::bounded(m_total + item.subtotal);
        }))
        return;
    // List, grid and total are untouched up to this point, so a failed calculation leaves them as
    // they were.
    m_items << item;
    const int r = Grid1->rowCount();
    Grid1->insertRow(r);
    const QStringList cells = {item.code, item.description, Values::numberText(item.quantity),
                               Values::numberText(item.discount), item.unitPrice.format(), item.subtotal.format()};
    for (int c = 0; c < cells.size(); ++c) Grid1->setItem(r, c, new QTableWidgetItem(cells[c]));
    showTotal(total);
    clearEntry();
    StripeGrid(Grid1);
    A1->setFocus();
}

void prevenda::removeItem(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    // takeAt gives the subtotal to deduct and drops the entry in one step. With a total of 77.00,
    // removing a line of 27.00 leaves 50.00.
    showTotal(m_total - m_items.takeAt(row).subtotal);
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
    const PreSale pre{{}, T1->currentText(), T2->currentText(), T3->currentText(), T4->currentText(), m_total, m_items};
    QString number;
    if (!attempt([&] { number = PreSales::save(Db::main(), pre); })) return;
    // Reached only when the save succeeded; after a failure Grava stays enabled and F2 can be
    // tried again.
    cd->setText(number);
    Grava->setEnabled(false);
    Dialogs::info(QStringLiteral("Pré venda gravada sob número: ") + cd->text());
}

void prevenda::remove()
{
    // Works on the number in cd, whether save put it there or it was typed.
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
