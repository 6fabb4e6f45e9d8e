/*
 * Runs one site action per window: a click on Command6 opens the site connection, does the work,
 * reports success and closes the window. SiteActionWindow holds that sequence, and its subclasses
 * supply just the list of steps, which is built from local data and then run as one transaction.
 * The order check stands apart because it reads from the site and writes locally. Each connection
 * lives for one click.
 */
#include "webshop/SiteActionWindows.h"

#include "core/CADEMPE.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "data/Db.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The button pointers are passed by reference so that SiteActionWindow and sitesite, which share
// no base beyond QDialog, can both have their members filled here. "Volta" closes the window
// without running anything.
void buttons(QDialog *window, QPushButton *&action, QPushButton *&back, const QString &caption)
{
    action = control<QPushButton>(window, QStringLiteral("Command6"), caption);
    back = control<QPushButton>(window, QStringLiteral("Command3"), QStringLiteral("Volta"));
    auto *layout = new QHBoxLayout(window);
    layout->addWidget(action);
    layout->addWidget(back);
    EntryBehaviour::apply(window);
    QObject::connect(back, &QPushButton::clicked, window, &QDialog::close);
    CenterForm(window);
}

// The text of a box of another window.
QString textOf(QWidget *window, const char *name)
{
    // The box is found by its object name, so renaming it in the other window breaks this lookup
    // silently: an unknown name or another kind of widget gives empty text.
    QWidget *w = window->findChild<QWidget *>(QLatin1String(name));
    if (auto *line = qobject_cast<QLineEdit *>(w)) return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(w)) return combo->currentText();
    return QString();
}
} // namespace

SiteActionWindow::SiteActionWindow(const QString &name, const QString &caption, const QString &button, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    buttons(this, Command6, Command3, button);
    connect(Command6, &QPushButton::clicked, this, &SiteActionWindow::Command6_Click);
}

void SiteActionWindow::Command6_Click()
{
    std::optional<SiteDatabase::Connection> c = SiteDatabase::open(Db::main());
    // The opening sequence has already told the user why it refused, so no message is added.
    if (!c) return;
    // A failed action leaves the window open for another try.
    if (!SiteDatabase::run(*c, steps(c->settings.siteId))) return;
    Dialogs::info(successMessage());
    close();
}

empesite::empesite(QWidget *parent)
    : SiteActionWindow(QStringLiteral("empesite"), QStringLiteral("Atualiza Site"), QStringLiteral("Atualiza"), parent) {}

QList<SiteDatabase::Step> empesite::steps(const QString &siteId)
{
    // The company form shows the name and phone deciphered.
    QWidget *company = Forms::get<CADEMPE>();
    QStringList values;
    // The order is that of the placeholders in companySteps: nome, fone, rua, bairro, cidade, uf,
    // cep, email. Moving a box here writes its text into another site column.
    for (const char *box : {"A1", "A4", "A9", "A11", "A12", "A13", "A14", "A15"}) values.append(textOf(company, box));
    return SiteDatabase::companySteps(siteId, values);
}

servisite::servisite(QWidget *parent)
    : SiteActionWindow(QStringLiteral("servisite"), QStringLiteral("Atualiza Site"), QStringLiteral("Atualiza"), parent) {}

QList<SiteDatabase::Step> servisite::steps(const QString &siteId) { return SiteDatabase::serviceSteps(Db::main(), siteId); }

fretesite::fretesite(QWidget *parent)
    : SiteActionWindow(QStringLiteral("fretesite"), QStringLiteral("Atualiza Site"), QStringLiteral("Atualiza"), parent) {}

QList<SiteDatabase::Step> fretesite::steps(const QString &siteId) { return SiteDatabase::freightSteps(Db::main(), siteId); }

revesite::revesite(QWidget *parent)
    : SiteActionWindow(QStringLiteral("revesite"), QStringLiteral("Atualiza Site"), QStringLiteral("Atualiza"), parent) {}

QList<SiteDatabase::Step> revesite::steps(const QString &siteId) { return SiteDatabase::resellerSteps(Db::main(), siteId); }

sitesite::sitesite(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sitesite"));
    setWindowTitle(QStringLiteral("Verifica vendas"));
    buttons(this, Command6, Command3, QStringLiteral("Verifica"));
    connect(Command6, &QPushButton::clicked, this, &sitesite::Command6_Click);
}

void sitesite::Command6_Click()
{
    // No connected check here: the orders are asked for as they are.
    std::optional<SiteDatabase::Connection> c = SiteDatabase::open(Db::main(), false);
    if (!c) return;
    if (!SiteDatabase::checkOrders(Db::main(), *c)) return;
    Dialogs::info(QStringLiteral("Verificação realizada com sucesso."));
    close();
}
