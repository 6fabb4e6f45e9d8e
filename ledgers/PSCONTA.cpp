#include "ledgers/PSCONTA.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "data/Search.h"
#include "ledgers/Contas.h"
#include "ledgers/LedgerLists.h"
#include "ledgers/LedgerWidgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

PSCONTA::PSCONTA(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PSCONTA"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    NOME = control<QLineEdit>(this, QStringLiteral("NOME"));
    RESU = control<QListWidget>(this, QStringLiteral("RESU"));
    Text1 = control<QLineEdit>(this, QStringLiteral("Text1"));
    Text1->hide();
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&VOLTA"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("DIGITE O NOME DESEJADO (O MAIS PRÓXIMO POSSÍVEL) E TECLE [ENTER]:"), this));
    layout->addWidget(NOME);
    layout->addWidget(new QLabel(QStringLiteral("APÓS A PESQUISA, DE UM DUPLO CLIQUE SOBRE O NOME DESEJADO."), this));
    layout->addWidget(RESU, 1);
    layout->addWidget(Command1);

    EntryBehaviour::apply(this);
    LedgerWidgets::onLeave(NOME, [this] { search(); });
    RESU->installEventFilter(this);
    connect(RESU, &QListWidget::itemDoubleClicked, this, &PSCONTA::pick);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
}

void PSCONTA::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    NOME->setFocus();
    NOME->selectAll();
}

bool PSCONTA::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RESU && event->type() == QEvent::KeyPress && RESU->currentItem()) {
        pick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PSCONTA::search()
{
    RESU->clear();
    attempt([&] {
        const Search::Condition contains = Search::contains(QStringLiteral("A1"), NOME->text().trimmed());
        for (RecordSet rs = Db::main().query(QStringLiteral("SELECT \"A1\" FROM Cada_CADA WHERE ") + contains.sql +
                                                 QStringLiteral(" ORDER BY \"A1\""),
                                             contains.params);
             !rs.eof(); rs.moveNext())
            RESU->addItem(rs.text(0));
    });
}

void PSCONTA::pick()
{
    if (!RESU->currentItem()) return;
    Text1->setText(RESU->currentItem()->text());
    std::optional<QString> phone;
    if (!attempt([&] { phone = LedgerLists::customerPhone(Db::main(), Text1->text()); }) || !phone) return;
    Contas *entry = Forms::get<Contas>();
    close();
    entry->show();
    entry->fillCounterpart(Text1->text(), *phone);
}
