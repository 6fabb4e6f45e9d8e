/*
 * Offers two layouts as radio buttons and stores the choice in the main database as the text "1"
 * or "2". The constructor builds the widgets, then marks the stored choice; saveClicked reads the
 * buttons back into the same text and quits the program once it is stored. Going back changes
 * nothing.
 */
#include "core/lay.h"

#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"
#include "core/ShopSettings.h"
#include "platform/App.h"

#include <QGridLayout>
#include <QMenuBar>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

lay::lay(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("lay"));
    setWindowTitle(QStringLiteral("Define Layout"));
    Command16 = FormParts::button(this, QStringLiteral("Grava"), "Command16");
    Command7 = FormParts::button(this, QStringLiteral("Volta"), "Command7");
    // Both radio buttons have the dialog as parent, which makes Qt treat them as one exclusive
    // pair. Moving them into Frame1 and Frame2 as children would let both be checked at once.
    Option1 = new QRadioButton(QStringLiteral("Layout 1"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Layout 2"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = new QLabel(Frame2);
    Image2->setObjectName(QStringLiteral("Image2"));
    // The labels inside have no content at this point, so the minimum size keeps the layout from
    // shrinking the frames to almost nothing.
    for (QGroupBox *frame : {Frame1, Frame2}) frame->setMinimumSize(160, 120);
    (new QVBoxLayout(Frame1))->addWidget(Image1);
    (new QVBoxLayout(Frame2))->addWidget(Image2);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(FormParts::menuBar(this, {{QStringLiteral("Grava"), [this] { saveClicked(); }},
                                                 {QStringLiteral("Volta"), [this] { reject(); }}}));
    layout->addLayout(FormParts::buttonRow({Command16, Command7}));
    auto *choices = new QGridLayout;
    choices->addWidget(Option1, 0, 0);
    choices->addWidget(Option2, 0, 1);
    choices->addWidget(Frame1, 1, 0);
    choices->addWidget(Frame2, 1, 1);
    layout->addLayout(choices);
    connect(Command16, &QPushButton::clicked, this, &lay::saveClicked);
    connect(Command7, &QPushButton::clicked, this, &QDialog::reject);
    EntryBehaviour::apply(this);

    attempt([&] {
        const QString stored = LayoutChoice::read(Db::main());
        // A stored text other than "1" or "2", such as an empty one, leaves both buttons
        // unchecked.
        Option1->setChecked(stored == QLatin1String("1"));
        Option2->setChecked(stored == QLatin1String("2"));
    });
    CenterForm(this);
}

void lay::saveClicked()
{
    // With neither button checked the choice is an empty string, and that is what gets saved.
    const QString choice = Option1->isChecked()   ? QStringLiteral("1")
                           : Option2->isChecked() ? QStringLiteral("2")
                                                  : QString();
    // A failed save returns before the message and the quit, so the program keeps running and the
    // choice can be saved again.
    if (!attempt([&] { LayoutChoice::save(Db::main(), choice); })) return;
    Dialogs::show(QStringLiteral("Operação realizada, o software será fechado para validar a alteração."));
    App::quit();
}
