/*
 * Edits the company record in a dialog: load() reads it through CompanyRecord into the widgets,
 * and SSCommand1_Click() copies the widgets back into a record, writes it and then ends the
 * program. Between those two steps the widgets alone hold what was typed, so closing with
 * SSCommand8 drops it. The wipe and the site export work on the database directly, so the export
 * does not see text that is still unsaved. An event filter corrects some fields while the user
 * types or leaves them, and COR_Click() shows a chosen theme on the main window before anything is
 * saved.
 */
#include "core/CADEMPE.h"

#include "core/CompanyRecord.h"
#include "core/CompanySettings.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/INICIO.h"
#include "core/Maintenance.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "data/Db.h"
#include "platform/App.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The object name passed here matches the member that holds the widget, as "A1" for A1; keep the
// two equal when a field is added.
QLineEdit *box(QWidget *parent, const char *name) { return control<QLineEdit>(parent, QString::fromLatin1(name)); }

// Builds an editable list, so that setCurrentText() can show a stored text that is not among the
// items; a list that is not editable would ignore such a text.
QComboBox *list(QWidget *parent, const char *name, const QStringList &items)
{
    auto *c = control<QComboBox>(parent, QString::fromLatin1(name));
    c->setEditable(true);
    c->addItems(items);
    // Qt selects the first item when items are added to an empty list. Clearing the text keeps a
    // field without a stored value from showing, and then saving, "SIM".
    c->setCurrentText(QString());
    return c;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = control<QPushButton>(parent, QString::fromLatin1(name), caption);
    // Push buttons in a QDialog are auto-default, so Enter in a text field could press one of
    // them. Here Enter has to move to the next field instead.
    b->setAutoDefault(false);
    return b;
}

// These texts are stored in the record as they stand, and eventFilter() compares X2 with the same
// two spellings, so a change here has to be made there too.
const QStringList kYesNo = {QStringLiteral("SIM"), QStringLiteral("NÃO")};
} // namespace

// Creates the widgets first, then the layouts, then the filters and signals, and calls load() near
// the end because it writes into nearly all of the widgets.
CADEMPE::CADEMPE(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CADEMPE"));
    setWindowTitle(QStringLiteral("Cadastro da Empresa"));

    tabs = new QTabWidget(this);
    auto *empresa = new QWidget;
    auto *config = new QWidget;
    tabs->addTab(empresa, QStringLiteral("Empresa"));
    tabs->addTab(config, QStringLiteral("Configuração"));

    A1 = box(empresa, "A1");
    A4 = box(empresa, "A4");
    A6 = box(empresa, "A6");
    A23 = box(empresa, "A23");
    IE = box(empresa, "IE");
    A9 = box(empresa, "A9");
    A11 = box(empresa, "A11");
    A12 = box(empresa, "A12");
    A13 = box(empresa, "A13");
    A14 = box(empresa, "A14");
    A15 = box(empresa, "A15");
    A10 = box(empresa, "A10");
    Text6 = box(empresa, "Text6");
    auto *empresaForm = new FormGrid(empresa, 1);
    empresaForm->addRow(QStringLiteral("NOME / NOME FANTASIA OU RAZÃO SOCIAL:"), A1);
    empresaForm->addRow(QStringLiteral("TELEFONE:"), A4);
    empresaForm->addRow(QStringLiteral("CELULAR:"), A6);
    empresaForm->addRow(QStringLiteral("CPF ou CNPJ:"), A23);
    empresaForm->addRow(QStringLiteral("INSC.ESTADUAL:"), IE);
    empresaForm->addRow(QStringLiteral("ENDEREÇO:"), A9);
    empresaForm->addRow(QStringLiteral("BAIRRO:"), A11);
    empresaForm->addRow(QStringLiteral("CIDADE:"), A12);
    empresaForm->addRow(QStringLiteral("UF:"), A13);
    empresaForm->addRow(QStringLiteral("CEP:"), A14);
    empresaForm->addRow(QStringLiteral("E-MAIL:"), A15);
    empresaForm->addRow(QStringLiteral("SITE:"), A10);
    empresaForm->addRow(QStringLiteral("SKYPE:"), Text6);

    X2 = list(config, "X2", kYesNo);
    Combo1 = list(config, "Combo1", kYesNo);
    Combo2 = list(config, "Combo2", kYesNo);
    apaga = new QGroupBox(QStringLiteral("Apaga base de dados "), config);
    Text7 = box(apaga, "Text7");
    // Password mode only hides the characters on screen; text() still returns what was typed,
    // which Command2_Click() passes on to be checked.
    Text7->setEchoMode(QLineEdit::Password);
    Command2 = button(apaga, "Command2", QStringLiteral("Confirma"));
    auto *apagaLayout = new FormGrid(apaga);
    apagaLayout->addRow(QStringLiteral("Senha"), Text7);
    apagaLayout->addRow(Command2);
    auto *configForm = new FormGrid(config);
    configForm->addRow(QStringLiteral("VENDER SEM ESTOQUE NA VENDA BALCÃO?"), X2);
    configForm->addRow(QStringLiteral("BAIXA  ESTOQUE - PEDIDO E O.S.?"), Combo1);
    configForm->addRow(QStringLiteral("USAR DESCONTO MÁXIMO?"), Combo2);
    configForm->addRow(apaga);

    // The fields from here on are children of the dialog, not of a tab page, so they stay visible
    // whichever tab is open.
    C1 = box(this, "C1");
    C2 = box(this, "C2");
    C3 = box(this, "C3");
    C4 = box(this, "C4");
    C5 = box(this, "C5");
    COR = list(this, "COR", {QStringLiteral("VERDE"), QStringLiteral("AZUL"), QStringLiteral("PRETO"), QStringLiteral("ROSA")});
    Text1 = box(this, "Text1");
    Command1 = button(this, "Command1", QStringLiteral("Selecionar"));
    Text2 = box(this, "Text2");
    Text3 = box(this, "Text3");
    Text4 = box(this, "Text4");
    F6 = box(this, "F6");
    f7 = list(this, "f7", {QStringLiteral("PAC E SEDEX"), QStringLiteral("SEM FRETE"), QStringLiteral("A COMBINAR")});
    vr = control<MoneyEdit>(this, QStringLiteral("vr"));
    ID = box(this, "ID");
    Text5 = box(this, "Text5");
    SSCommand1 = button(this, "SSCommand1", QStringLiteral("Grava"));
    SSCommand8 = button(this, "SSCommand8", QStringLiteral("Volta"));
    Command6 = button(this, "Command6", QStringLiteral("Atualiza site"));

    // Created without a parent because the dialog's own layout comes later; columns->addLayout()
    // below hands it over, and the dialog then owns it.
    auto *site = new FormGrid(nullptr, 1);
    site->addRow(new QLabel(QStringLiteral("CASO QUEIRA QUE APAREÇA A CONTA CORRENTE NO SITE, CADASTRE A MESMA."), this));
    site->addRow(QStringLiteral("BANCO"), C1);
    site->addRow(QStringLiteral("AGÊNCIA"), C2);
    site->addRow(QStringLiteral("CONTA"), C3);
    site->addRow(QStringLiteral("EM NOME DE:"), C4);
    site->addRow(QStringLiteral("CPF OU CNPJ:"), C5);
    site->addRow(QStringLiteral("COR DA TELA INICIAL DO SOFTWARE:"), COR);
    auto *colour = new QHBoxLayout;
    colour->addWidget(Text1);
    colour->addWidget(Command1);
    site->addRow(QStringLiteral("COR DO SITE:"), colour);
    site->addRow(QStringLiteral("FRASES DO BANNER:"), Text2);
    site->addRow(QString(), Text3);
    site->addRow(QString(), Text4);
    site->addRow(QStringLiteral("E-MAIL DO PAG SEGURO:"), F6);
    site->addRow(QStringLiteral("FRETE:"), f7);
    site->addRow(QStringLiteral("VALOR DO SOFTWARE:"), vr);
    site->addRow(QStringLiteral("ID:"), ID);
    site->addRow(QStringLiteral("WHATS:"), Text5);

    auto *buttons = new QGridLayout;
    buttons->addWidget(SSCommand1, 0, 0);
    buttons->addWidget(SSCommand8, 0, 1);
    buttons->addWidget(Command6, 0, 2);
    buttons->addWidget(new QLabel(QStringLiteral("Grava            Volta"), this), 1, 0, 1, 2);

    auto *columns = new QHBoxLayout;
    columns->addWidget(tabs, 1);
    columns->addLayout(site, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(columns);

    // Focus colour and Enter as Tab on the identity fields, the WhatsApp field
    // and X2 only; vr moves on with Enter too but keeps its colour.
    for (QWidget *w : std::initializer_list<QWidget *>{A1, A4, A6, A9, A10, A11, A12, A13, A14, A15, A23, IE, Text6, Text5, X2})
        EntryBehaviour::install(w);
    EntryBehaviour::install(vr);
    // The company's name, address and e-mail are long texts.
    for (QWidget *w : std::initializer_list<QWidget *>{A1, A9, A15}) WideForNames(w);
    CenterForm(this);
    // Qt runs the filter installed last first, so the dialog sees the events of these four widgets
    // ahead of any filter put on them earlier.
    for (QWidget *w : std::initializer_list<QWidget *>{A15, X2, vr, COR}) w->installEventFilter(this);
    // An editable list contains a line edit that is an object of its own. It is watched as well,
    // so that leaving COR is noticed whichever of the two reports the loss of focus.
    if (COR->lineEdit()) COR->lineEdit()->installEventFilter(this);

    connect(SSCommand1, &QPushButton::clicked, this, &CADEMPE::SSCommand1_Click);
    connect(SSCommand8, &QPushButton::clicked, this, &QDialog::close);
    connect(Command1, &QPushButton::clicked, this, &CADEMPE::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CADEMPE::Command2_Click);
    connect(Command6, &QPushButton::clicked, this, &CADEMPE::Command6_Click);
    // activated is sent when the user picks an item, not when code sets the text, so load() can
    // fill COR without changing the main window's theme.
    connect(COR, &QComboBox::activated, this, &CADEMPE::COR_Click);

    load();
    CenterForm(this);
}

// Copies the stored record into the widgets. Without a record the fields stay empty, apart from
// X2, and the user can fill in a first one.
void CADEMPE::load()
{
    // Set before the read so that it also holds when there is no record. An existing record
    // replaces it with its own x2, even an empty one, which eventFilter() turns back into "SIM"
    // once X2 loses the focus.
    X2->setCurrentText(QStringLiteral("SIM"));
    const CompanyRecord r = CompanyRecord::read(Db::main());
    if (!r.exists) return;
    A1->setText(r.nome);
    A4->setText(r.fone);
    A23->setText(r.cnpj);
    A6->setText(r.FAX);
    A9->setText(r.END);
    A11->setText(r.BAIRRO);
    A12->setText(r.CIDADE);
    A13->setText(r.UF);
    A14->setText(r.cep);
    A15->setText(r.email);
    IE->setText(r.ie);
    A10->setText(r.comp);
    Text6->setText(r.f5);
    Text5->setText(r.f4);
    C1->setText(r.C1);
    C2->setText(r.C2);
    C3->setText(r.C3);
    C4->setText(r.C4);
    C5->setText(r.C5);
    Text1->setText(r.cor);
    Text2->setText(r.f1);
    Text3->setText(r.f2);
    Text4->setText(r.f3);
    F6->setText(r.f6);
    f7->setCurrentText(r.f7);
    vr->setText(r.vr);  // the stored text taken as the amount
    ID->setText(r.ID);
    COR->setCurrentText(r.x10);
    X2->setCurrentText(r.x2);
    Combo1->setCurrentText(r.F8);
    Combo2->setCurrentText(r.x9);
}

// Saves the form. The assignments mirror those in load(), so a new field needs a line in both and
// a column in CompanyRecord; with a line missing here, the stored value would be written back
// unchanged.
void CADEMPE::SSCommand1_Click()
{
    // The result goes back into the box first, because x10 is taken from the box further down; the
    // user sees the same theme that is stored.
    COR->setCurrentText(CompanySettings::themeOrDefault(COR->currentText()));
    CompanyRecord r = CompanyRecord::read(Db::main());
    r.nome = A1->text();
    r.fone = A4->text();
    r.cnpj = A23->text();
    r.FAX = A6->text();
    r.END = A9->text();
    r.BAIRRO = A11->text();
    r.CIDADE = A12->text();
    r.UF = A13->text();
    r.cep = A14->text();
    r.email = A15->text();
    r.ie = IE->text();
    r.comp = A10->text();
    r.f5 = Text6->text();
    r.f4 = Text5->text();
    r.C1 = C1->text();
    r.C2 = C2->text();
    r.C3 = C3->text();
    r.C4 = C4->text();
    r.C5 = C5->text();
    r.cor = Text1->text();
    r.f1 = Text2->text();
    r.f2 = Text3->text();
    r.f3 = Text4->text();
    r.f6 = F6->text();
    r.f7 = f7->currentText();
    // A blank price is stored as an empty text and so stays distinct from an amount of zero. Any
    // other price is stored as formatted text, which load() hands back to vr as text.
    r.vr = vr->isBlank() ? QString() : vr->value().format();
    r.ID = ID->text();
    r.x10 = COR->currentText();
    r.x2 = X2->currentText();
    r.F8 = Combo1->currentText();
    r.x9 = Combo2->currentText();
    try {
        // A first save creates the record rather than dropping what was typed.
        r.write(Db::main());
    } catch (const DbError &e) {
        // After a failed write the dialog stays open with everything still in its fields, so the
        // user can try again.
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    // The message comes before App::quit() so that the user learns why the program closes.
    Dialogs::show(QStringLiteral("Operação realizada. O software será fechado para validar as alterações."));
    App::quit();
}

// Lets the user pick the site's colour and writes it into Text1 as "#" followed by its HTML
// digits. Nothing is stored until the form is saved.
void CADEMPE::Command1_Click()
{
    // The dialog opens on the site's colour when the box holds one; a cancel
    // leaves the box exactly as it was.
    const QColor shown = CompanySettings::htmlColour(Text1->text()).value_or(QColor(Qt::black));
    const std::optional<QColor> chosen = Dialogs::service().color(shown);
    if (!chosen) return;
    // Packs the colour with red in the lowest byte, then green, then blue: red 255, green 128 and
    // blue 0 give 255 + 128 * 256 = 33023. This is the reverse of the HTML order, so the number
    // cannot be printed in hexadecimal as it is; ColourToHtml() makes the text.
    const quint32 colour = quint32(chosen->red()) | quint32(chosen->green()) << 8 | quint32(chosen->blue()) << 16;
    Text1->setText(QLatin1Char('#') + CompanySettings::ColourToHtml(colour));
}

// Erases the data once four checks have passed in turn: wipe enabled, maintenance permitted,
// password right, question answered with yes. The first three end silently when they fail, and the
// question comes last, so it appears only to someone who could go through with it.
void CADEMPE::Command2_Click()
{
    // The wipe needs its password (a hash in config.ini; none set: no wipe) and
    // the permission to maintain the database.
    if (!CompanySettings::wipeEnabled(Db::main()) || !Maintenance::allowed()) return;
    if (!CompanySettings::wipePasswordMatches(Db::main(), Text7->text())) return;
    if (!Dialogs::yes(QStringLiteral("Todos os clientes, produtos, contas, caixa, ordens de serviço, vendas, pedidos, "
                                     "orçamentos e recibos serão apagados. Deseja realmente apagar a base de dados?"),
                      {}, Dialogs::Icon::Exclamation))
        return;
    try {
        CompanySettings::wipe(Db::main());
    } catch (const DbError &e) {
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    // Reached only when wipe() threw nothing; after an error the program goes on running and the
    // dialog stays open.
    App::quit();
}

// Exports the stored data to the exchange database, then starts the configured transfer program.
// The order matters, since the transfer must not begin before the export is complete, and a failed
// export returns without starting it.
void CADEMPE::Command6_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        auto site = Db::openExchange(QStringLiteral("site.MDB"));
        CompanySettings::exportToSite(Db::main(), *site);
    } catch (const DbError &e) {
        // Qt keeps override cursors on a stack, so each path restores exactly once. It happens
        // before the message, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        Dialogs::show(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
    const QString transfer = Settings::text(QStringLiteral("Programs/SiteTransfer"));
    // With no program configured the export alone is the whole job, and nothing is reported.
    if (!transfer.isEmpty()) Shell::startProgram(transfer);
}

// Previews the theme named in COR. It runs when an item is picked and again when the field is
// left, which covers a name typed by hand. A text with no theme number gives 0 and changes
// nothing, as does a main window that is not open.
void CADEMPE::COR_Click()
{
    const int theme = CompanySettings::themeNumber(COR->currentText());
    if (theme == 0) return;
    if (INICIO *main = Forms::find<INICIO>()) main->showTheme(theme);
}

bool CADEMPE::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == A15 && event->type() == QEvent::KeyPress) {
        // The e-mail is typed in small letters, always at the end of the text.
        auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        // Backspace, arrows and the like carry no printable text and go on to the field as usual,
        // as do Ctrl shortcuts such as copy and paste.
        if (!typed.isEmpty() && typed.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
            // The whole text is lowered, not just the new character: "Ana@" followed by "X"
            // becomes "ana@x". Returning true then keeps the field from inserting the character a
            // second time.
            A15->setText((A15->text() + typed).toLower());
            A15->setCursorPosition(int(A15->text().size()));
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        // The comparison is exact, so a typed "sim" or an empty field also becomes "SIM".
        if (watched == X2 && X2->currentText() != QLatin1String("SIM") && X2->currentText() != QStringLiteral("NÃO"))
            X2->setCurrentText(QStringLiteral("SIM"));
        if (watched == vr) {
            const CompanySettings::PriceCheck check = CompanySettings::checkSoftwarePrice(vr->optionalValue());
            if (check.belowMinimum) Dialogs::show(QStringLiteral("O valor mínimo para venda do software é de 320,00 cada"));
            // The checked price always goes back into the field, whether or not the message about
            // the minimum was shown.
            vr->setValue(check.price);
        }
        if (watched == COR || (COR->lineEdit() && watched == COR->lineEdit())) COR_Click();
    }
    // Focus changes are passed on even after a correction, because the widget still has to process
    // its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

// F12 opens the screen "TSENHA" modally, and the key is used up even if that screen is no dialog.
// Other keys must reach QDialog, which closes the form on Esc.
void CADEMPE::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F12) {
        if (auto *settings = qobject_cast<QDialog *>(Screens::get(QStringLiteral("TSENHA")))) Modal::exec(*settings);
        return;
    }
    QDialog::keyPressEvent(event);
}
