/*
 * Shows and edits a fixed set of six text lines kept in the database. The constructor reads the
 * stored lines into the boxes, lines() collects the boxes in the same order, and save() writes
 * that list back before it accepts the dialog; Close rejects and writes nothing.
 */
#include "quotes/kitobe.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "quotes/ComputerQuoteSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

kitobe::kitobe(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Cadastro de Observações"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("OBSERVAÇÕES:"), this));
    const QStringList stored = DefaultObservations::read(Db::main());
    for (int i = 0; i < 6; ++i) {
        // The boxes are named O1 to O6 though the index starts at 0; value(i) yields an empty
        // string when fewer lines are stored.
        O[i] = control<QLineEdit>(this, QStringLiteral("O%1").arg(i + 1), stored.value(i));
        layout->addWidget(O[i]);
    }
    Save = control<QPushButton>(this, "Save", QStringLiteral("> GRAVA"));
    Close = control<QPushButton>(this, "Close", QStringLiteral("Volta"));
    layout->addWidget(Save);
    layout->addWidget(Close);
    EntryBehaviour::apply(this);
    CenterForm(this);
    connect(Save, &QPushButton::clicked, this, &kitobe::save);
    connect(Close, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList kitobe::lines() const
{
    QStringList result;
    for (QLineEdit *line : O) result << line->text();
    return result;
}

void kitobe::save()
{
    DefaultObservations::write(Db::main(), lines());
    accept();
}
