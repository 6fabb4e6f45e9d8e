/*
 * Lets the user pick a supplier report and runs it over the supplier table. printClicked turns the
 * checked option into a template name and, for two of the reports, a column and value taken from
 * the registry form; it then asks for preview or printer and starts the run.
 */
#include "products/FORIMPE.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/ReportRun.h"
#include "platform/Dialogs.h"
#include "platform/PrintButtons.h"
#include "products/FORNE.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Keeps a reference to the registry form, not a copy, so that form must outlive this dialog. Its
// boxes are read at the moment of printing.
FORIMPE::FORIMPE(const FORNE &registry, QWidget *parent) : QDialog(parent), m_registry(registry)
{
    setObjectName(QStringLiteral("FORIMPE"));
    setWindowTitle(QStringLiteral("Fornecedores -> Relatórios"));
    auto *layout = new QVBoxLayout(this);
    Label1 = control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Marque a opção desejada e clique em imprimir:"));
    Option1 = control<QRadioButton>(this, QStringLiteral("Option1"), QStringLiteral("> RELATÓRIO RESUMIDO DE FORNECEDORES"));
    Option3 = control<QRadioButton>(this, QStringLiteral("Option3"),
                                    QStringLiteral(">  RELATÓRIO RESUMIDO DE FORNECEDORES POR LINHA"));
    Option2 = control<QRadioButton>(this, QStringLiteral("Option2"), QStringLiteral("> ENDEREÇO INDIVIDUAL"));
    Option5 = control<QRadioButton>(this, QStringLiteral("Option5"), QStringLiteral("> ETIQUETAS PARA MALA DIRETA"));
    // The list by product line is not offered on this form.
    Option3->hide();
    SSCommand7 = control<QPushButton>(this, QStringLiteral("SSCommand7"), QStringLiteral("&Imprime"));
    SSCommand5 = PrintButtons::back(this, QStringLiteral("SSCommand5"));
    // Keeps Enter from pressing one of these buttons by default, as a QDialog would.
    for (QPushButton *b : {SSCommand7, SSCommand5}) b->setAutoDefault(false);
    layout->addWidget(Label1);
    for (QRadioButton *o : {Option1, Option3, Option2, Option5}) layout->addWidget(o);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SSCommand7);
    buttons->addWidget(SSCommand5);
    layout->addLayout(buttons);

    connect(SSCommand7, &QPushButton::clicked, this, &FORIMPE::printClicked);
    CenterForm(this);
}

// Chooses the template, checks that the registry form shows what the report needs, then asks where
// to print. With no option checked it returns and the dialog stays open.
void FORIMPE::printClicked()
{
    // The template and the selection of the chosen report (a column equal to a value).
    QString name;
    QString column, value;
    if (Option1->isChecked()) {
        name = QStringLiteral("FORNE1");
    } else if (Option3->isChecked()) {
        if (m_registry.A20->currentText().isEmpty()) {
            Dialogs::show(QStringLiteral("Para está impressão você deve selecionar a linha de produtos antes."));
            // Closes the dialog so the user can get back to the registry form and choose the
            // product line there.
            reject();
            return;
        }
        name = QStringLiteral("FORNE2");
        column = QStringLiteral("a20");
        value = m_registry.A20->currentText();
    } else if (Option2->isChecked()) {
        // The name box tells whether a supplier is shown; the row itself is selected by the code
        // in A1.
        if (m_registry.a2->currentText().isEmpty()) {
            Dialogs::show(QStringLiteral("Para está impressão você deve selecionar o fornecedor antes."));
            reject();
            return;
        }
        name = QStringLiteral("FOR3");
        column = QStringLiteral("a1");
        value = m_registry.A1->text();
    } else if (Option5->isChecked()) {
        name = QStringLiteral("FOR4");
    } else {
        return;
    }
    const Dialogs::Answer answer = Dialogs::show(QStringLiteral("Deseja visualizar a impressão?"),
                                                 Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question);
    // Cancel drops the print but leaves the dialog open for another choice.
    if (answer == Dialogs::Answer::Cancel) return;
    ReportRun run(name);
    run.fromTable(QStringLiteral("FORNEx_CLI")).orderBy({QStringLiteral("a2")});
    // The summary and the mailing labels set no column, so they run over the whole table; an
    // equality on an empty column name must not be added.
    if (!column.isEmpty()) run.where(column, ReportRun::Op::Equal, value);
    // Yes previews and No goes straight to the printer.
    run.to(answer == Dialogs::Answer::Yes ? ReportDestination::Preview : ReportDestination::Printer).exec();
}
