/*
 * Edits named bundles of products. The constructor builds the form and wires its buttons and
 * boxes; the other methods move a bundle between the boxes, the grid and the Bundles functions,
 * which work on the main database. Grid1 and m_components hold the same components in the same
 * order, so whatever adds, removes or clears a row does the same to the list. Loading replaces
 * what is on the screen, components come and go one at a time, and the database changes when save
 * or remove runs.
 */
#include "quotes/KITS.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Screens.h"
#include "core/TypeAhead.h"
#include "data/Db.h"
#include "data/Products.h"
#include "data/Values.h"
#include "platform/Dialogs.h"
#include "quotes/Bundles.h"
#include "quotes/FormHooks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

KITS::KITS(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Cadastro de Composições"));
    auto *layout = new QGridLayout(this);
    K1 = control<QComboBox>(this, "K1");
    K1->setEditable(true);
    Command2 = control<QPushButton>(this, "Command2", QStringLiteral("<"));
    K4 = control<MoneyEdit>(this, "K4");
    K3 = control<MoneyEdit>(this, "K3");
    COMI = control<MoneyEdit>(this, "COMI");
    COMI->keepDecimals();  // a percentage
    K2 = control<QComboBox>(this, "K2");
    K2->setEditable(true);
    K5 = control<QLineEdit>(this, "K5");
    // Digits or nothing: a component's quantity is a whole number, so addComponent can convert the
    // text without minding a decimal comma.
    K5->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), K5));
    Command28 = control<QPushButton>(this, "Command28", QStringLiteral("< Lança"));
    Grid1 = control<QTableWidget>(this, "Grid1", 0, 3);
    Grid1->horizontalHeader()->hide();
    // The cells are read-only because save stores m_components; a text edited in the grid would
    // not reach it.
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int row = 0;
    // Places a caption, its field and an optional third widget on one line. The row counter is
    // captured by reference, so the grid and the buttons below carry on from where the last call
    // stopped.
    auto add = [&](const QString &caption, QWidget *field, QWidget *extra = nullptr) {
        layout->addWidget(new QLabel(caption, this), row, 0);
        layout->addWidget(field, row, 1);
        if (extra) layout->addWidget(extra, row, 2);
        ++row;
    };
    add(QStringLiteral("NOME DA COMPOSIÇÃO:"), K1, Command2);
    add(QStringLiteral("VALOR TOTAL:"), K4);
    add(QStringLiteral("US$ VLR.MÍNIMO:"), K3);
    add(QStringLiteral("COMISÃO: %"), COMI);
    add(QStringLiteral("DESCRIÇÃO DOS PRODUTOS  ( CADASTRE ANTES EM PRODUTOS):"), K2, Command28);
    add(QStringLiteral("QTDA:"), K5);
    layout->addWidget(Grid1, row++, 0, 1, 3);
    Command16 = control<QPushButton>(this, "Command16", QStringLiteral("Grava"));
    Command3 = control<QPushButton>(this, "Command3", QStringLiteral("Novo"));
    Command1 = control<QPushButton>(this, "Command1", QStringLiteral("Apaga"));
    Command7 = control<QPushButton>(this, "Command7", QStringLiteral("Volta"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command3, Command1, Command7}) buttons->addWidget(b);
    layout->addLayout(buttons, row, 0, 1, 3);
    EntryBehaviour::apply(this);
    for (QWidget *name : {K1, K2}) WideForNames(name);
    CenterForm(this);

    connect(Command16, &QPushButton::clicked, this, &KITS::save);
    connect(Command3, &QPushButton::clicked, this, &KITS::newBundle);
    connect(Command1, &QPushButton::clicked, this, &KITS::remove);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &KITS::loadBundle);
    connect(Command28, &QPushButton::clicked, this, &KITS::addComponent);
    // Leaving the name box does the same as Command2: a stored name brings its figures and
    // components back over those on the screen, including changes not yet saved.
    FormHooks::onLeave(K1, [this] { loadBundle(); });
    FormHooks::onDoubleClick(Grid1, [this](int r) { removeComponent(r); });
    // Entry starts from a selected zero, so the first digit typed replaces it. addComponent relies
    // on this when it clears the box and sends the focus back here.
    FormHooks::onEnter(K5, [this] {
        K5->setText(QStringLiteral("0"));
        K5->selectAll();
    });
    FormHooks::onLeave(K5, [this] {
        if (K5->text().isEmpty()) K5->setText(QStringLiteral("0"));
    });

    for (MoneyEdit *box : {K3, K4, COMI}) box->setValue(Money());
    NKIT();
    // The product descriptions that begin with the typed text (the registry is never loaded whole).
    TypeAhead::attach(K2, TypeAhead::column(QStringLiteral("Esto_ESTO"), QStringLiteral("E5")));
    K2->setEditText(QString());
}

void KITS::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F12) Screens::open(QStringLiteral("TABELADEPRECO"));
    else QWidget::keyPressEvent(event);
}

void KITS::NKIT()
{
    // The typed name is put aside because clear empties the edit text, and adding items to an
    // empty combo box selects the first of them. Without the restore below, a refill would show
    // some other bundle's name.
    const QString typed = K1->currentText();
    K1->clear();
    K1->addItems(Bundles::names(Db::main()));
    K1->setEditText(typed);
}

void KITS::limpa()
{
    for (MoneyEdit *box : {K3, K4, COMI}) box->setValue(Money());
    K1->setEditText(QString());
    K2->setEditText(QString());
    K1->setFocus();
    Grid1->setRowCount(0);
    m_components.clear();
}

void KITS::loadBundle()
{
    // A name that is not stored leaves the screen as it is, so a new bundle can be typed in, or a
    // loaded one given another name, before saving.
    if (const auto bundle = Bundles::load(Db::main(), K1->currentText())) {
        // The bundle's values come back written "###,##0.00", and a save keeps
        // them as they are shown.
        K3->setValue(bundle->minimum, MoneyLayout::Grouped);
        K4->setValue(bundle->value, MoneyLayout::Grouped);
        COMI->setValue(Money::fromDouble(bundle->commission), MoneyLayout::Grouped);
        // appendComponent adds at the end, so both the rows and the list are emptied first;
        // otherwise loading the same bundle twice would double its components.
        Grid1->setRowCount(0);
        m_components.clear();
        for (const auto &c : bundle->components) appendComponent(c);
    }
    StripeGrid(Grid1);
}

void KITS::appendComponent(const BundleComponent &component)
{
    const int r = Grid1->rowCount();
    Grid1->insertRow(r);
    Grid1->setItem(r, 0, new QTableWidgetItem(Values::numberText(component.quantity)));
    Grid1->setItem(r, 1, new QTableWidgetItem(component.description));
    Grid1->setItem(r, 2, new QTableWidgetItem(component.code));
    m_components.append(component);
}

void KITS::addComponent()
{
    if (K1->currentText().isEmpty() || K2->currentText().isEmpty()) return;
    // The typed description has to match a registered product, whose code goes into the component;
    // without a match no row is added. The same product added twice gives two rows, since
    // quantities are not merged.
    if (const auto product = Products::byDescription(Db::main(), K2->currentText()))
        appendComponent({K5->text().toDouble(), K2->currentText(), product->code()});
    StripeGrid(Grid1);
    K5->clear();
    K2->setEditText(QString());
    K5->setFocus();
}

void KITS::removeComponent(int row)
{
    // The row must exist in the grid and in the list, as it is removed from both at the same
    // index.
    if (row < 0 || row >= Grid1->rowCount() || row >= m_components.size()) return;
    Grid1->removeRow(row);
    m_components.removeAt(row);
}

void KITS::save()
{
    if (Grid1->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Não há item no kit."));
        return;
    }
    if (K1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Preencha o campo nome."));
        K1->setFocus();
        return;
    }
    // The values go in by position: the minimum from K3 comes before the value from K4. Both are
    // Money, so swapping them would still compile.
    const Bundle bundle{K1->currentText(), K3->value(), K4->value(), COMI->number(), m_components};
    try {
        Bundles::save(Db::main(), bundle);
    } catch (const ValueError &error) {
        // A refused value is told and the screen stays as typed, so the user can correct it and
        // save again.
        Dialogs::show(error.message());
        return;
    }
    Dialogs::show(QStringLiteral("Kit confirmado com sucesso."));
}

void KITS::remove()
{
    if (Grid1->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Não há item no kit."));
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este Kit?"))) return;
    // The name is read from K1 here, so limpa, which empties that box, has to come afterwards.
    // NKIT then refills the list without the removed bundle and keeps the now empty text.
    Bundles::remove(Db::main(), K1->currentText());
    limpa();
    NKIT();
    K1->setFocus();
}

void KITS::newBundle()
{
    NKIT();
    limpa();
}
