/*
 * Shows sixteen report options as radio buttons and prints the chosen one. Both print buttons lead
 * to the same method, which empties the staging table and then branches: the e-mail file, the
 * record sheet and the birthday labels have their own paths, and the rest are staged and printed
 * through a template. Filter values are read from the open customer form at that moment, while the
 * sender's address waits in hidden boxes filled by the constructor.
 */
#include "customers/IMPE.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "customers/Cadastro.h"
#include "customers/NAS.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PrintButtons.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace CustomerReports;

IMPE::IMPE(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("IMPE"));
    setWindowTitle(QStringLiteral("Clientes -> Relatórios"));

    Label1 = control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Marque a opção desejada e clique em imprimir:"));
    IMPRIMIR = control<QPushButton>(this, QStringLiteral("IMPRIMIR"), QStringLiteral("> &IMPRIMIR"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    auto *options = new QButtonGroup(this);
    for (int i = 0; i < OptionCount; ++i) {
        // The button's index is the enum value, so the enum's order fixes the screen order: value
        // 0 becomes Option1, value 15 Option16. Inside this class plain Option means the button
        // array, hence the qualified enum name.
        Option[i] = control<QRadioButton>(this, QStringLiteral("Option%1").arg(i + 1), caption(CustomerReports::Option(i)));
        options->addButton(Option[i], i);
        layout->addWidget(Option[i], i + 1, 0);
    }
    layout->addWidget(IMPRIMIR, 1, 1);

    Imprime = control<QPushButton>(this, QStringLiteral("Imprime"), QStringLiteral("&Imprime"));
    Seleciona = PrintButtons::select(this, QStringLiteral("Seleciona"));
    Volta = PrintButtons::back(this, QStringLiteral("Volta"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Imprime);
    buttons->addWidget(Seleciona);
    buttons->addWidget(Volta);
    layout->addLayout(buttons, OptionCount + 1, 0, 1, 2);

    auto hidden = [this](const QString &name) {
        auto *box = control<QLineEdit>(this, name);
        box->setVisible(false);
        return box;
    };
    A1 = hidden(QStringLiteral("A1"));
    A2 = hidden(QStringLiteral("A2"));
    A3 = hidden(QStringLiteral("A3"));
    A4 = hidden(QStringLiteral("A4"));
    A5 = hidden(QStringLiteral("A5"));
    DR = hidden(QStringLiteral("DR"));
    DR->setInputMask(QStringLiteral("99/99/9999; "));
    DR->setMaxLength(10);

    // The two buttons differ only when no option is marked: IMPRIMIR asks for one, Imprime says
    // nothing.
    connect(Imprime, &QPushButton::clicked, this, [this] { print(false); });
    connect(IMPRIMIR, &QPushButton::clicked, this, [this] { print(true); });

    // The shop's address for the sender labels, read once.
    const SenderAddress sender = SenderAddress::fromCompany(Db::main(), Session::current().companyName);
    A1->setText(sender.name);
    A2->setText(sender.street);
    A3->setText(sender.district);
    A4->setText(sender.city);
    A5->setText(sender.postalCode);
    CenterForm(this);
}

void IMPE::setReturnDate(const QString &text) { DR->setText(text); }

// Turns the marked button's index back into the enum value, the reverse of the cast in the
// constructor.
std::optional<CustomerReports::Option> IMPE::selected() const
{
    for (int i = 0; i < OptionCount; ++i)
        if (Option[i]->isChecked()) return CustomerReports::Option(i);
    return std::nullopt;
}

CustomerReports::FormChoice IMPE::customerForm() const
{
    const Cadastro *form = Forms::find<Cadastro>();
    if (!form) return {};
    // The values are matched to the fields of FormChoice by position, so this order must follow
    // the struct's declaration.
    return {form->A18->currentText(), form->A12->text(), form->A22->currentText(),
            form->A26->currentText(), form->DR->text(),   form->NN->text()};
}

void IMPE::print(bool askForOption)
{
    const std::optional<CustomerReports::Option> option = selected();
    if (!option && askForOption) {
        Dialogs::show(QStringLiteral("Selecione a opção, antes de imprimir."));
        return;
    }
    ReportOutput::restorePointer();
    // stage() only adds rows, so the table has to be emptied first or the previous output's
    // customers would be printed again. This happens before the option is examined, so Imprime
    // without an option still clears it.
    ReportStagingTable(QStringLiteral("Rela_Rela")).clear();
    if (!option) return;

    switch (*option) {
    case CustomerReports::Option::EmailFile:
        writeEmailFile();
        return;
    case CustomerReports::Option::RecordSheet:
        // The customer shown on the customer form; no customer gives an empty sheet.
        ReportRun(templateName(*option))
            .fromTable(QStringLiteral("Cada_CADA"))
            .where(QStringLiteral("CODIGO"), ReportRun::Op::Equal, customerForm().code)
            .to(ReportDestination::Preview)
            .exec();
        return;
    // The braces give the local window a scope of its own; without them the jump to default would
    // cross its initialisation and not compile.
    case CustomerReports::Option::BirthdayLabels: {
        NAS labels(this);
        Modal::exec(labels);
        return;
    }
    // The remaining thirteen options all print from the staging table.
    default:
        printStaged(*option);
    }
}

void IMPE::printStaged(CustomerReports::Option option)
{
    if (const QString text = notice(option); !text.isEmpty()) Dialogs::show(text);
    const FormChoice choice = customerForm();
    // Checked before staging, so an output whose filter box is empty ends with a message and an
    // empty table.
    if (const QString message = missingValue(option, choice); !message.isEmpty()) {
        ReportOutput::restorePointer();
        Dialogs::show(message);
        return;
    }
    const SenderAddress sender{A1->text(), A2->text(), A3->text(), A4->text(), A5->text()};
    // The returned row count is not used, so a filter that matches nobody still runs the template,
    // with no rows.
    stage(option, choice, sender, Db::main());

    ReportRun run(templateName(option));
    run.fromStaging(QStringLiteral("Rela_Rela"));
    if (sortsByName(option)) run.orderBy({QStringLiteral("NOME")});
    // This NOME is a named value holding the company's name, separate from the staging column NOME
    // used for sorting above.
    if (printsCompanyName(option)) run.value(QStringLiteral("NOME"), Session::current().companyName);
    run.exec();
}

void IMPE::writeEmailFile()
{
    // The qualification is needed: the plain name would find this member function, which takes no
    // argument, instead of the one that writes the file.
    if (!CustomerReports::writeEmailFile(Db::main())) {
        Dialogs::warn(QStringLiteral("Não foi possível gravar o arquivo EMAIL.TXT na pasta do software."));
        return;
    }
    Dialogs::show(QStringLiteral("Arquivo EMAIL.TXT gerado dentro da pasta do software com sucesso."));
}
