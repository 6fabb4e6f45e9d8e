/*
 * Prepares a price-list e-mail from two lists, customers and products, which the constructor loads
 * from the database. Double-clicks shorten the lists in the window and leave the database alone.
 * Sending checks the lists and the subject, then builds a draft from what is left, writes it to a
 * file and passes that file on. The draft's products come from m_products rather than from Grid2,
 * so the two have to gain and lose lines together.
 */
#include "products/TABEMAL.h"

#include "core/Attempt.h"
#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Grids.h"
#include "core/Session.h"
#include "customers/RegisterParts.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/EmailDraft.h"
#include "products/AmountTexts.h"
#include "products/PriceListMail.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TABEMAL::TABEMAL(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TABEMAL"));
    setWindowTitle(QStringLiteral("Tabela de Preços - Email"));
    auto *layout = new QVBoxLayout(this);
    NOME = RegisterParts::comboBox(QStringLiteral("NOME"), this);
    A1 = RegisterParts::comboBox(QStringLiteral("A1"), this);
    auto *head = new QGridLayout;
    head->addWidget(NOME, 0, 0, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("ASSUNTO:"), this), 1, 0);
    head->addWidget(A1, 1, 1);
    head->setColumnStretch(1, 1);
    layout->addLayout(head);

    auto *lists = new QHBoxLayout;
    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"));
    RegisterParts::setUpGrid(Grid1, {QStringLiteral("NOME"), QStringLiteral("E- MAIL")}, {3000, 3000});
    Grid2 = control<QTableWidget>(this, QStringLiteral("Grid2"));
    RegisterParts::setUpGrid(Grid2, {QStringLiteral("PRODUTO"), QStringLiteral("VALOR"), QStringLiteral("MARCA")},
                             {4000, 1200, 1800});
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("CLIENTES COM E-MAIL:"), this));
    left->addWidget(Grid1);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("PRODUTOS DA TABELA:"), this));
    right->addWidget(Grid2);
    lists->addLayout(left);
    lists->addLayout(right);
    layout->addLayout(lists, 1);

    auto *bottom = new QHBoxLayout;
    Command20 = control<QPushButton>(this, QStringLiteral("Command20"), QStringLiteral("&Enviar"));
    SSCommand4 = control<QPushButton>(this, QStringLiteral("SSCommand4"), QStringLiteral("&Volta"));
    for (QPushButton *b : {Command20, SSCommand4}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    bottom->addStretch();
    layout->addLayout(bottom);
    EntryBehaviour::apply(this);
    A1->installEventFilter(this);

    connect(Command20, &QPushButton::clicked, this, &TABEMAL::sendClicked);
    connect(SSCommand4, &QPushButton::clicked, this, &QDialog::reject);
    // The signal carries row and column, and removeRow takes the row alone. Addresses are read
    // from the grid itself when sending, so no second list has to follow.
    connect(Grid1, &QTableWidget::cellDoubleClicked, Grid1, &QTableWidget::removeRow);
    connect(Grid2, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (row < 0 || row >= m_products.size()) return;
        Grid2->removeRow(row);
        m_products.removeAt(row);
    });

    // Load: the shop's name and e-mail, the customers with e-mail, the listed products.
    attempt([this] {
        Db &db = Db::main();
        const CompanyRecord company = CompanyRecord::read(db);
        // Without a company record the name box is not filled and m_shopEmail stays empty.
        if (company.exists) {
            NOME->setCurrentText(Session::current().companyName);
            m_shopEmail = company.email;
        }
        for (const PriceListMail::Customer &c : PriceListMail::customers(db))
            RegisterParts::appendLine(Grid1, {c.name, c.email});
        // The grid gets the price as text, while m_products keeps the whole record for the draft.
        // Filling both in one pass gives them matching row numbers.
        for (const PriceListMail::Product &p : PriceListMail::products(db)) {
            RegisterParts::appendLine(Grid2, {p.description, AmountTexts::grid(p.price), p.brand});
            m_products.append(p);
        }
    });
    resize(900, 560);
    CenterForm(this);
}

// Drops a waiting cursor once the subject box gets the focus. Qt stacks override cursors, so one
// level goes per focus event, and the check skips the call when none is set. The event still
// travels on to QDialog.
bool TABEMAL::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == A1 && event->type() == QEvent::FocusIn && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    return QDialog::eventFilter(watched, event);
}

void TABEMAL::sendClicked()
{
    if (Grid1->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Não há clientes cadastrados."));
        return;
    }
    if (Grid2->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Não há produtos cadastrados."));
        return;
    }
    if (A1->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Digite o assunto."));
        A1->setFocus();
        return;
    }
    QStringList emails;
    for (int r = 0; r < Grid1->rowCount(); ++r) emails << Grids::row(Grid1, r).value(1);
    // Name and subject are read at the click, but the shop's address is the one stored when the
    // window was built. An empty path means that no draft was written, and sending ends there.
    const QString path = EmailDraft::write(
        PriceListMail::draft(NOME->currentText(), m_shopEmail, A1->currentText(), emails, m_products));
    if (path.isEmpty()) {
        Dialogs::warn(QStringLiteral("Não foi possível gravar o e-mail na pasta E-mail do software."));
        return;
    }
    // The draft is already on disk here, so if the mail client does not open, the user is told
    // with a message built from its path.
    if (!EmailDraft::handOver(path)) Dialogs::warn(EmailDraft::clientNotOpened(path));
}
