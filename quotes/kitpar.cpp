/*
 * Maintains the instalment plans: a name, a coefficient and a number of instalments. The name box
 * and the grid are both filled by reload() from the same read of the database, so save() and
 * remove() call it after their change. Both act on the name typed or picked in D1, then blank that
 * box and set the coefficient back to 0,00.
 */
#include "quotes/kitpar.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/FormParts.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Dialogs.h"
#include "quotes/ComputerQuoteSettings.h"
#include "quotes/FormHooks.h"

#include <QComboBox>
#include <QRegularExpressionValidator>
#include <cmath>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>

namespace {
// The coefficient takes digits and one decimal comma; a typed point types the comma.
class CoefficientValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the input in place before testing it, so 1.5 becomes 1,5 and passes, while 1,5,2 is
    // Invalid and the keystroke is refused. Empty text and a lone comma are Acceptable; save()
    // deals with what does not parse as a number.
    State validate(QString &input, int &) const override
    {
        input.replace(QLatin1Char('.'), QLatin1Char(','));
        static const QRegularExpression decimal(QStringLiteral("^\\d*(,\\d*)?$"));
        return decimal.match(input).hasMatch() ? Acceptable : Invalid;
    }
};
} // namespace

kitpar::kitpar(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Cadastro de Parcelamento"));
    auto *layout = new FormGrid(this);
    layout->setMenuBar(FormParts::menuBar(this, {{QStringLiteral("&Grava"), [this] { save(); }},
                                                 {QStringLiteral("&Exclui"), [this] { remove(); }},
                                                 {QStringLiteral("&Volta"), [this] { reject(); }}}));
    D1 = control<QComboBox>(this, "D1");
    D1->setEditable(true);
    D2 = control<QLineEdit>(this, "D2");
    A3 = control<QLineEdit>(this, "A3", QStringLiteral("1"));
    Grid1 = control<QTableWidget>(this, "Grid1", 0, 2);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addRow(QStringLiteral("FORMA DE PAGAMENTO:"), D1);
    layout->addRow(QStringLiteral("COEFICIENTE:"), D2);
    layout->addRow(QStringLiteral("NR.PARC.:"), A3);
    layout->addWide(Grid1);
    EntryBehaviour::apply(this);
    D2->setValidator(new CoefficientValidator(D2));
    // The number of instalments is a whole number.
    A3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), A3));
    CenterForm(this);
    FormHooks::onLeave(D2, [this] {
        if (D2->text().isEmpty()) D2->setText(QStringLiteral("0,00"));
    });
    FormHooks::onLeave(A3, [this] {
        if (A3->text().isEmpty()) A3->setText(QStringLiteral("1"));
    });
    reload(7);
    // Adding the first item to an empty combo box selects it, so the box is blanked after the
    // reload.
    D1->setEditText(QString());
}

void kitpar::reload(int decimals)
{
    D1->clear();
    Grid1->setRowCount(0);
    for (const auto &plan : InstalmentPlans::all(Db::main())) {
        D1->addItem(plan.name);
        const int r = Grid1->rowCount();
        Grid1->insertRow(r);
        Grid1->setItem(r, 0, new QTableWidgetItem(plan.name));
        // Rounds to a whole number of the last decimal shown: 0,0935 with 7 decimals becomes
        // 935000. llround absorbs the small binary error that a plain cast could cut down to
        // 934999.
        const auto scaled = std::llround(plan.coefficient * std::pow(10.0, decimals));
        Grid1->setItem(r, 1, new QTableWidgetItem(Values::formatGrouped(scaled, decimals)));
    }
}

void kitpar::save()
{
    // Repeats the default of the leave handler, since save() may run before the focus has left A3;
    // toInt() would turn an empty box into 0.
    if (A3->text().isEmpty()) A3->setText(QStringLiteral("1"));
    if (D1->currentText().isEmpty()) {
        D1->setFocus();
        return;
    }
    const std::optional<double> coefficient = Values::parseNumber(D2->text());
    if (!coefficient) {
        D2->setFocus();
        return;
    }
    if (!attempt([&] { InstalmentPlans::save(Db::main(), D1->currentText(), *coefficient, A3->text().toInt()); })) return;
    reload(7);
    Dialogs::show(QStringLiteral("Operação confirmada."));
    A3->setText(QStringLiteral("1"));
    D1->setEditText(QString());
    D2->setText(QStringLiteral("0,00"));
}

void kitpar::remove()
{
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    InstalmentPlans::remove(Db::main(), D1->currentText());
    reload(3);
    D1->setEditText(QString());
    D2->setText(QStringLiteral("0,00"));
}
