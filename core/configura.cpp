/*
 * Builds a dialog with one text box per contract caption, fills the boxes from the main database
 * and writes them back together. Position i means the same caption in L, in the list read and in
 * the list saved, so the boxes must stay in creation order. Loading comes last in the constructor
 * because it needs the boxes.
 */
#include "core/configura.h"

#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"
#include "core/ShopSettings.h"

#include <QGridLayout>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

configura::configura(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("configura"));
    setWindowTitle(QStringLiteral("Configura campos"));
    Command16 = FormParts::button(this, QStringLiteral("Grava"), "Command16");
    Command7 = FormParts::button(this, QStringLiteral("Volta"), "Command7");

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(FormParts::menuBar(this, {{QStringLiteral("Grava"), [this] { saveClicked(); }},
                                                 {QStringLiteral("Volta"), [this] { reject(); }}}));
    layout->addLayout(FormParts::buttonRow({Command16, Command7}));
    auto *grid = new QGridLayout;
    // The index counts from 0 and the names from 1: i = 10 gives "L11" at row 1, column 1.
    for (int i = 0; i < ContractCaptions::Count; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("L%1").arg(i + 1));
        box->setMinimumWidth(200);
        // L1..L9 down the left column, L10..L18 down the right one.
        grid->addWidget(box, i % 9, i / 9);
        L << box;
    }
    layout->addLayout(grid);
    connect(Command16, &QPushButton::clicked, this, &configura::saveClicked);
    connect(Command7, &QPushButton::clicked, this, &QDialog::reject);
    EntryBehaviour::apply(this);

    attempt([&] {
        const QStringList captions = ContractCaptions::read(Db::main());
        // value(i) yields an empty string beyond the end of a short list, so a missing caption
        // leaves its box empty.
        for (int i = 0; i < ContractCaptions::Count; ++i) L[i]->setText(captions.value(i));
    });
    CenterForm(this);
}

void configura::saveClicked()
{
    QStringList captions;
    for (QLineEdit *box : L) captions << box->text();
    // After a failed save the notice below is skipped and the typed captions stay in the boxes.
    if (!attempt([&] { ContractCaptions::save(Db::main(), captions); })) return;
    Dialogs::show(QStringLiteral("Feche o contrato e entre novamente para validar as alterações."));
}
