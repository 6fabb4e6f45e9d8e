/*
 * Offers the product reports as numbered options and runs the marked one. printClicked finds the
 * number, then either opens another form through openForm or gathers the inputs, checks for a
 * missing registry box, stages the lines and prints them. The option numbers tie everything
 * together: they index m_options, choose the captions and select the report in ProductReports. All
 * reports share one staging table, which is emptied before each use.
 */
#include "products/IMPEESTO.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Hourglass.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "core/ShopSettings.h"
#include "data/Db.h"
#include "data/DollarRate.h"
#include "data/ReportRun.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "products/FormEvents.h"
#include "products/ProductReports.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// These numbers must agree with the option numbers that ProductReports uses for its captions.
constexpr int labelsOption = 14;
constexpr int emailOption = 10;
const QString labelsForm = QStringLiteral("ETIQUE");
const QString emailForm = QStringLiteral("TABEMAL");
} // namespace

// The registry texts are copied when the menu is created, so later changes in the registry form do
// not reach a menu that is already open.
IMPEESTO::IMPEESTO(const ProductRegistryBoxes &registry, QWidget *parent) : QDialog(parent), m_registry(registry)
{
    setObjectName(QStringLiteral("IMPEESTO"));
    setWindowTitle(QStringLiteral("Produtos -> Relatórios"));
    auto *layout = new QVBoxLayout(this);
    Label1 = control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Marque a opção desejada e clique em imprimir:"));
    layout->addWidget(Label1);
    auto *group = new QButtonGroup(this);
    for (int n = 1; n <= 14; ++n) {
        auto *option = control<QRadioButton>(this, QStringLiteral("Option%1").arg(n), ProductReports::caption(n));
        group->addButton(option, n);
        m_options << option;
        // Option 10 is still created and listed, because leaving it out would shift the later
        // options: Option11 has to stay at index 10.
        if (n != emailOption) layout->addWidget(option);
    }
    // The e-mailed price list is not offered here; it keeps its own menu entry.
    option(emailOption)->hide();
    // The label form opens only once it is part of the program.
    option(labelsOption)->setEnabled(Screens::isRegistered(labelsForm));

    auto *status = new QHBoxLayout;
    ST = control<QComboBox>(this, QStringLiteral("ST"));
    ST->setEditable(true);
    ST->addItems({QStringLiteral("ATIVO"), QStringLiteral("INATIVO")});
    // The box is editable, so the reports may receive a status other than the two listed.
    ST->setEditText(QStringLiteral("ATIVO"));
    status->addWidget(new QLabel(QStringLiteral("STATUS:"), this));
    status->addWidget(ST);
    DR = control<QLabel>(this, QStringLiteral("DR"));
    status->addWidget(new QLabel(QStringLiteral("DÓLAR:"), this));
    status->addWidget(DR);
    status->addStretch();
    layout->addLayout(status);
    nome = control<QLineEdit>(this, QStringLiteral("nome"));
    // The hidden box carries the company name from here to printClicked.
    nome->hide();

    const ReportMenuButtons buttons = reportMenuButtons(this);
    SSCommand7 = buttons.print;
    SSCommand1 = buttons.select;
    SSCommand5 = buttons.back;
    layout->addLayout(buttons.row);
    connect(SSCommand7, &QPushButton::clicked, this, &IMPEESTO::printClicked);

    EntryBehaviour::apply(this);
    CenterForm(this);
    nome->setText(Session::current().companyName);
    // The menu opens even when the rate cannot be read: DR is then blank and m_rate stays without
    // a value.
    try {
        DR->setText(DollarRate::text(Db::main()));
        if (const std::optional<double> shown = DollarRate::shown(Db::main())) m_rate = Money::fromDouble(*shown);
    } catch (const DbError &) {
        DR->clear();
    }
}

// The menu closes after the other form has been run or opened. A form that is a QDialog runs
// modally; otherwise it opens as a window and is raised.
void IMPEESTO::openForm(const QString &name)
{
    if (auto *form = qobject_cast<QDialog *>(Screens::get(name))) Modal::exec(*form);
    else if (QWidget *window = Screens::open(name)) window->raise();
    reject();
}

void IMPEESTO::printClicked()
{
    // Stays 0 when no option is marked.
    int option = 0;
    for (int n = 1; n <= int(m_options.size()); ++n)
        if (m_options[n - 1]->isChecked()) option = n;

    if (option == labelsOption) {
        openForm(labelsForm);
        return;
    }
    if (option == emailOption) {
        Hourglass::set();
        openForm(emailForm);
        return;
    }
    ProductReports::Inputs inputs;
    inputs.company = nome->text();
    inputs.rate = m_rate;
    inputs.status = ST->currentText();
    inputs.category = m_registry.S2;
    inputs.brand = m_registry.E7;
    inputs.group = m_registry.E26;
    Db &db = Db::main();
    QString templateName;
    try {
        // Emptied before any check, so lines of an earlier report cannot remain, even when this
        // option prints nothing.
        ReportStagingTable(ProductReports::stagingTable, db).clear();
        if (!ProductReports::prints(option)) return;
        if (const auto missing = ProductReports::missingBox(option, inputs)) {
            Dialogs::show(missing->message);
            // The menu closes before the focus moves to the registry form, as a modal dialog would
            // hold back input there. The callback may be empty, and calling an empty std::function
            // would throw.
            reject();
            if (m_registry.focus) m_registry.focus(missing->box);
            return;
        }
        templateName = ProductReports::stage(db, option, inputs);
    } catch (const DbError &) {
        Dialogs::show(ReportOutput::failureMessage());
        return;
    }
    ReportRun(templateName).fromStaging(ProductReports::stagingTable).value(QStringLiteral("NOME"), inputs.company).exec();
}
