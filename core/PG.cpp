/*
 * Keeps the list of payment form names: the dialog loads them into an editable combo box, adds the
 * typed name and deletes the one in the box. Database work runs inside attempt(), and the add and
 * delete handlers stop when it reports failure.
 */
#include "core/PG.h"

#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"
#include "core/PickList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const PickListTable kNames{QStringLiteral("PG_PG"), QStringLiteral("PG")};
}

// Fills up with blanks but never cuts: at the 16 characters the dialog allows, "CHEQUE" gains ten,
// while a longer name comes back unchanged, so callers check the length first.
QString PaymentFormNames::padded(const QString &name) { return name.leftJustified(Width, QLatin1Char(' ')); }

PG::PG(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PG"));
    setWindowTitle(QStringLiteral("Cadastro"));
    C1 = new QComboBox(this);
    C1->setObjectName(QStringLiteral("C1"));
    C1->setEditable(true);
    // Without this, Enter would put the typed text into the list without storing it in the table.
    C1->setInsertPolicy(QComboBox::NoInsert);
    Command1 = FormParts::button(this, QStringLiteral("&Inclui"), "Command1");
    Command2 = FormParts::button(this, QStringLiteral("&Apaga"), "Command2");
    Command3 = FormParts::button(this, QStringLiteral("&Volta"), "Command3");

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("FORMA DE PAGAMENTO:"), this), 0, 0);
    layout->addWidget(C1, 0, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("MÁXIMO DE 16 CARACTERES."), this), 1, 1, 1, 2);
    layout->addWidget(Command1, 2, 0);
    layout->addWidget(Command2, 2, 1);
    layout->addWidget(Command3, 2, 2);

    connect(Command1, &QPushButton::clicked, this, &PG::addClicked);
    connect(Command2, &QPushButton::clicked, this, &PG::deleteClicked);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    EntryBehaviour::apply(this);
    load();
}

void PG::load()
{
    C1->clear();
    attempt([&] { C1->addItems(PickList::options(Db::main(), kNames)); });
    // Filling an empty combo box selects its first item, which would otherwise stand in the box
    // ready to be deleted.
    C1->setEditText(QString());
}

void PG::addClicked()
{
    const QString text = C1->currentText();
    if (text.isEmpty()) return;
    if (text.size() > PaymentFormNames::Width) {
        Dialogs::show(QStringLiteral("Descrição com mais de 16 caracteres."));
        C1->setEditText(QString());
        C1->setFocus();
        return;
    }
    const QString name = PaymentFormNames::padded(text);
    C1->setEditText(name);
    bool added = false;
    // Both a failed attempt and an add that reports false end here, with the padded name still in
    // the box and the list unchanged.
    if (!attempt([&] { added = PickList::add(Db::main(), kNames, name); }) || !added) return;
    C1->addItem(name);
    Dialogs::show(QStringLiteral("Inclusão realizada com sucesso."));
    C1->setEditText(QString());
}

void PG::deleteClicked()
{
    const QString text = C1->currentText();
    if (text.isEmpty()) return;
    // The text as it is in the box: an option picked from the list carries its blanks.
    std::optional<QString> removed;
    if (!attempt([&] { removed = PickList::remove(Db::main(), kNames, text); })) return;
    // An empty result skips the message, but the list is still reloaded and the box cleared.
    if (removed) Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
    load();
}
