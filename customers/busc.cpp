/*
 * Lists contracts, narrows the list and bills what is listed. The full list, the search by
 * customer and the search by serial number all end in showListing, which stores the result in
 * m_listing and redraws the grid and the totals from it. Leaving C1 or C9 starts a search through
 * eventFilter and left. billClicked works from m_listing and not from the grid's texts, so the two
 * must change together. A double click ends this form and passes the contract number to contr.
 */
#include "customers/busc.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "customers/ContractBilling.h"
#include "customers/CustomerRecord.h"
#include "customers/RegisterParts.h"
#include "customers/contr.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PrintButtons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

busc::busc(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("busc"));
    setWindowTitle(QStringLiteral("Busca Contratos"));
    auto *outer = new QVBoxLayout(this);

    auto *filters = new QGridLayout;
    C1 = RegisterParts::comboBox(QStringLiteral("C1"), this);
    C1->setMinimumWidth(300);
    C9 = control<QLineEdit>(this, QStringLiteral("C9"));
    filters->addWidget(new QLabel(QStringLiteral("BUSCA POR CLIENTE:"), this), 0, 0);
    filters->addWidget(C1, 1, 0);
    filters->addWidget(new QLabel(QStringLiteral("BUSCA P/ NÚMERO DE SÉRIE:"), this), 0, 1);
    filters->addWidget(C9, 1, 1);
    outer->addLayout(filters);

    outer->addWidget(new QLabel(QStringLiteral("PARA CONSULTAR UM CONTRATO DE UM DUPLO CLIQUE NO MESMO."), this));
    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"));
    RegisterParts::setUpGrid(Grid1,
                             {QStringLiteral("DT.VENC."), QStringLiteral("CONTRATO"), QStringLiteral("DIA VENC."),
                              QStringLiteral("VALOR"), QStringLiteral("CLIENTE")},
                             {1200, 1500, 1000, 1300, 4000});
    outer->addWidget(Grid1, 1);

    auto *bottom = new QHBoxLayout;
    // A generic lambda hands back the pointer type it got, so one helper serves the plain TL1 and
    // the MoneyEdit TL2.
    auto readOnly = [](auto *box) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(110);
        return box;
    };
    TL1 = readOnly(control<QLineEdit>(this, QStringLiteral("TL1")));
    TL2 = readOnly(control<MoneyEdit>(this, QStringLiteral("TL2")));
    MES = RegisterParts::comboBox(QStringLiteral("MES"), this);
    MES->addItems(ContractBilling::monthNames());
    // addItems on an empty box selects its first entry; -1 undoes that, so the month text is empty
    // until the user picks one.
    MES->setCurrentIndex(-1);
    SSCommand6 = control<QPushButton>(this, QStringLiteral("SSCommand6"), QStringLiteral("&Gera"));
    SSCommand6->setAutoDefault(false);
    SSCommand8 = PrintButtons::back(this, QStringLiteral("SSCommand8"));
    bottom->addWidget(new QLabel(QStringLiteral("QTDA.:"), this));
    bottom->addWidget(TL1);
    bottom->addWidget(new QLabel(QStringLiteral("TOTAL:"), this));
    bottom->addWidget(TL2);
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("MËS BASE:"), this));
    bottom->addWidget(MES);
    bottom->addWidget(SSCommand6);
    bottom->addWidget(SSCommand8);
    outer->addLayout(bottom);

    // Holds the code of the bill being written; never shown.
    cd = control<QLineEdit>(this, QStringLiteral("cd"));
    cd->hide();

    EntryBehaviour::apply(this);
    WideForNames(C1);
    RegisterParts::withoutCompletion(C1);
    C1->installEventFilter(this);
    C9->installEventFilter(this);
    connect(SSCommand6, &QPushButton::clicked, this, &busc::billClicked);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { chooseLine(row); });

    TL1->setText(QStringLiteral("0"));
    TL2->setValue(Money());
    TypeAhead::attach(C1, CustomerRecord::names());
    C1->setCurrentIndex(-1);
    listAll();
    StripeGrid(Grid1);
    resize(760, 520);
    CenterForm(this);
}

bool busc::eventFilter(QObject *watched, QEvent *event)
{
    // The base filter returns false, so the box still handles the event after the search has run.
    if (RegisterParts::leftBox(event)) left(watched);
    return QWidget::eventFilter(watched, event);
}

void busc::left(QObject *box)
{
    if (box == C1) {
        // An emptied box starts no query and leaves the list as it is. The two searches do not
        // combine: each replaces the whole listing, whatever the other box holds.
        const QString customer = C1->currentText();
        // If the query throws, showListing is never entered, and the grid and m_listing keep the
        // earlier contracts.
        if (!customer.isEmpty()) attempt([&] { showListing(Contracts::listByCustomer(Db::main(), customer)); });
        StripeGrid(Grid1);
    } else if (box == C9) {
        const QString serial = C9->text();
        if (!serial.isEmpty()) attempt([&] { showListing(Contracts::listBySerial(Db::main(), serial)); });
    }
}

void busc::listAll()
{
    attempt([&] { showListing(Contracts::listAll(Db::main())); });
}

void busc::showListing(const Contracts::Listing &listing)
{
    m_listing = listing;
    Grid1->setRowCount(0);
    // Rounding to cents is for the shown text only; m_listing keeps the monthly value as it came.
    for (const Contracts::ListLine &line : listing.lines)
        RegisterParts::appendLine(Grid1, {Values::dateText(line.end), line.number, line.dueDay, line.monthly.roundedToCents().format(),
                                          line.customer});
    for (int row = 0; row < Grid1->rowCount(); ++row)
        Grid1->item(row, 3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TL1->setText(QString::number(listing.count()));
    TL2->setValue(listing.total());
}

void busc::chooseLine(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    // Taken out before the unload, since the grid goes with the form. Past that call only locals
    // are used, because this object may no longer exist.
    const QString number = Grid1->item(row, 1)->text();
    Forms::unload<busc>();
    contr *form = Forms::get<contr>();
    form->show();
    form->activateWindow();
    form->showContractNumber(number);
}

void busc::billClicked()
{
    // The check comes before the question, so the user is asked to confirm only a billing that has
    // passed it. When the month is what is missing, MES gets the focus.
    const ContractBilling::Check check = ContractBilling::check(m_listing.lines, MES->currentText());
    if (!check.ok()) {
        Dialogs::show(check.message);
        if (check.monthMissing) MES->setFocus();
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Confirma a geração de contas a receber dos contratos cadatrados, no mês base "
                                     "selecionado?")))
        return;
    // Emptied first, so a billing that fails does not leave an earlier code here.
    cd->clear();
    QStringList codes;
    if (!attempt([&] { codes = ContractBilling::bill(Db::main(), m_listing.lines, MES->currentText(), Clock::today()); }))
        return;
    // Of several codes only the last stays: three codes leave the third one in cd.
    if (!codes.isEmpty()) cd->setText(codes.last());
    Dialogs::show(QStringLiteral("Operação gerada com sucesso."));
}
