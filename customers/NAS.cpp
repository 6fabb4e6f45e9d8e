/*
 * Asks for a month and prints address labels for the customers born in it. The constructor builds
 * the form and connects only the print button here; a click empties the staging table, shows the
 * label stock notice, stages the month's customers and runs report R4 over that table.
 */
#include "customers/NAS.h"

#include "core/EntryBehaviour.h"
#include "customers/CustomerLabels.h"
#include "data/ReportRun.h"
#include "platform/Dialogs.h"
#include "platform/PrintButtons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NAS::NAS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NAS"));
    setWindowTitle(QStringLiteral("Etiquetas p/ mês de nascimento"));
    CenterForm(this);

    auto *caption = new QLabel(QStringLiteral("DIGITE O MÊS:"), this);
    MES = new QLineEdit(this);
    MES->setObjectName(QStringLiteral("MES"));
    // The mask takes at most two digits and neither is required; an empty place is drawn as an
    // underscore, so a lone 1 shows as "1_".
    MES->setInputMask(QStringLiteral("00;_"));
    MES->setMaxLength(2);
    MES->setText(QStringLiteral("01"));

    Imprime = new QPushButton(QStringLiteral("&Imprime"), this);
    Imprime->setObjectName(QStringLiteral("Imprime"));
    Seleciona = PrintButtons::select(this, QStringLiteral("Seleciona"));
    Volta = PrintButtons::back(this, QStringLiteral("Volta"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(MES, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Imprime);
    buttons->addWidget(Seleciona);
    buttons->addWidget(Volta);
    layout->addLayout(buttons, 1, 0, 1, 2);

    connect(Imprime, &QPushButton::clicked, this, &NAS::printClicked);
}

void NAS::printClicked()
{
    ReportStagingTable labels(QStringLiteral("Rela_Rela"));
    // Rows left by an earlier run would otherwise be printed along with this month's.
    labels.clear();
    Dialogs::show(CustomerLabels::labelStockNotice());
    // The box shows "_" for a digit not typed: the month is compared as shown.
    CustomerLabels::stageBirthdayMonth(MES->displayText());
    ReportRun(QStringLiteral("R4")).fromStaging(labels.name()).exec();
}
