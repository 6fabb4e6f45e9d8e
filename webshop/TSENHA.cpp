/*
 * Edits the web shop's connection settings, held in one row of A2_A2. Opening the dialog fills the
 * boxes from the first row by X1, except the password. Saving looks the row up by the same
 * ordering, updates or creates it, and then closes the whole program. The buttons and the menu
 * entries lead to the same two actions.
 */
#include "webshop/TSENHA.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "data/Db.h"
#include "platform/App.h"
#include "platform/Dialogs.h"
#include "platform/SecretStore.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

TSENHA::TSENHA(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSENHA"));
    setWindowTitle(QStringLiteral("Configuração"));
    A1 = control<QLineEdit>(this, QStringLiteral("A1"));
    A2 = control<QLineEdit>(this, QStringLiteral("A2"));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    A3->setEchoMode(QLineEdit::Password);
    A4 = control<QLineEdit>(this, QStringLiteral("A4"));
    SSCommand1 = control<QPushButton>(this, QStringLiteral("SSCommand1"), QStringLiteral("Grava"));
    SSCommand8 = control<QPushButton>(this, QStringLiteral("SSCommand8"), QStringLiteral("Volta"));

    auto *menu = new QMenuBar(this);
    menu->addAction(QStringLiteral("Grava"), this, &TSENHA::SSCommand1_Click);
    menu->addAction(QStringLiteral("Volta"), this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SSCommand1);
    buttons->addWidget(SSCommand8);
    auto *form = new FormGrid;
    form->addRow(QStringLiteral("Site:"), A1);
    form->addRow(QStringLiteral("Login:"), A2);
    form->addRow(QStringLiteral("Senha:"), A3);
    form->addRow(QStringLiteral("Base de dados:"), A4);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(buttons);
    layout->addLayout(form);

    EntryBehaviour::apply(this);
    connect(SSCommand1, &QPushButton::clicked, this, &TSENHA::SSCommand1_Click);
    connect(SSCommand8, &QPushButton::clicked, this, &QDialog::close);
    // Runs once, when the dialog is built and its boxes exist; the boxes are not read again from
    // the database later.
    load();
    CenterForm(this);
}

void TSENHA::load()
{
    RecordSet rs = Db::main().query(QStringLiteral("SELECT X1, X2, X3, X4 FROM A2_A2 ORDER BY X1 LIMIT 1"));
    // With no settings row the boxes stay blank, and the save then inserts the first one.
    if (rs.eof()) return;
    A1->setText(rs.text(QStringLiteral("X1")));
    A2->setText(rs.text(QStringLiteral("X2")));
    // The password box is never filled from storage: left empty, the save keeps
    // the stored (sealed) password.
    A3->clear();
    A4->setText(rs.text(QStringLiteral("X4")));
}

void TSENHA::SSCommand1_Click()
{
    Fields fields = {{QStringLiteral("X1"), A1->text()}, {QStringLiteral("X2"), A2->text()}, {QStringLiteral("X4"), A4->text()}};
    // X3 joins the field list only when something was typed, so an update with an empty box does
    // not touch that column. A stored password can therefore be replaced here but not blanked.
    if (!A3->text().isEmpty()) fields.append({QStringLiteral("X3"), SecretStore::seal(A3->text())});
    Db &db = Db::main();
    try {
        Transaction tx(db);
        // The rowid is taken inside the transaction that writes. An invalid value means the table
        // has no row, which is what chooses between update and insert.
        const QVariant row = db.scalar(QStringLiteral("SELECT rowid FROM A2_A2 ORDER BY X1 LIMIT 1"));
        // A missing settings row is created rather than dropping what was typed.
        if (row.isValid())
            db.update(QStringLiteral("A2_A2"), fields, QStringLiteral("rowid=?"), {row});
        else
            db.insert(QStringLiteral("A2_A2"), fields);
        tx.commit();
    } catch (const DbError &e) {
        // After a database error the dialog stays open with the typed values, and the program
        // keeps running, so the save can be tried again.
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    Dialogs::show(QStringLiteral("Operação realizada, o software será fechado para validar as alterações."));
    // Reached only after the commit, so the program never quits on settings that were not stored.
    App::quit();
}
