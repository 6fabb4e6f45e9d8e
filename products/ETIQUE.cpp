/*
 * Runs the label dialog around one stored queue. Leaving the code box looks the product up and
 * fills description and price; addClicked stores an entry and appends a matching grid row, whose
 * hidden item data says what to delete when the row is double-clicked. Labels already stored are
 * listed at load, and the report buttons print from the queue table, not from the grid, so both
 * have to change together. Margins are saved as their boxes are left. The raw print bypasses the
 * queue and uses just the code and price on screen.
 */
#include "products/ETIQUE.h"

#include "core/Attempt.h"
#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Session.h"
#include "core/Texts.h"
#include "core/TypeAhead.h"
#include "customers/RegisterParts.h"
#include "data/Db.h"
#include "data/Products.h"
#include "data/ReportRun.h"
#include "platform/Dialogs.h"
#include "platform/PrintButtons.h"
#include "platform/ReportOutput.h"
#include "products/ProductLabels.h"
#include "products/ProductRegistry.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// What a list row takes off the queue when it is removed: the labels of the entry
// added on this screen, or the one stored label shown at load.
constexpr int EntryRole = Qt::UserRole;
// The label and entry numbers of a row listed at load; a row added on this screen carries
// EntryRole instead. Data never set on an item reads back as 0, which is how rowDoubleClicked
// tells the two kinds apart.
constexpr int StoredLabelRole = Qt::UserRole + 1;
constexpr int StoredEntryRole = Qt::UserRole + 2;
} // namespace

// build has to come first: load writes into the widgets that it creates.
ETIQUE::ETIQUE(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ETIQUE"));
    setWindowTitle(QStringLiteral("Impressão Etiqueta"));
    build();
    load();
}

// Creates the controls, lays them out and connects them. The object names matter beyond styling:
// eventFilter hands the name of a margin box to saveMargin to say which margin is being stored.
void ETIQUE::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *entry = new QGridLayout;
    E1 = RegisterParts::comboBox(QStringLiteral("E1"), this);
    // The product codes that begin with what the user types; a code is taken as
    // typed, so a new code that begins like a stored one is printed whole.
    TypeAhead::attach(E1, ProductRegistry::codes());
    E3 = control<QLineEdit>(this, QStringLiteral("E3"));
    WideForNames(E3);
    E22 = control<MoneyEdit>(this, QStringLiteral("E22"));
    nn = control<QLineEdit>(this, QStringLiteral("nn"));
    // Two digits at most, so one entry asks for no more than 99 labels.
    nn->setMaxLength(2);
    // The number of labels is a whole number.
    nn->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), nn));
    tt = control<QLineEdit>(this, QStringLiteral("tt"));
    tt->setReadOnly(true);
    tt->setFocusPolicy(Qt::NoFocus);
    // Never shown: it carries the company name from load to addClicked, which stores it with each
    // entry.
    nome = control<QLineEdit>(this, QStringLiteral("nome"));
    nome->hide();
    Command6 = control<QPushButton>(this, QStringLiteral("Command6"), QStringLiteral("< LANÇA"));
    const QList<QPair<QString, QWidget *>> fields{{QStringLiteral("CÓDIGO DO PRODUTO:(+)"), E1},
                                                  {QStringLiteral("DESCRIÇÃO DO PRODUTO:"), E3},
                                                  {QStringLiteral("VLR. DE VENDA:"), E22},
                                                  {QStringLiteral("NR.ETIQ.:"), nn}};
    for (int i = 0; i < fields.size(); ++i) {
        entry->addWidget(new QLabel(fields[i].first, this), 0, i);
        entry->addWidget(fields[i].second, 1, i);
    }
    entry->addWidget(Command6, 1, 4);
    entry->addWidget(tt, 1, 5);
    layout->addLayout(entry);

    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"));
    RegisterParts::setUpGrid(Grid1, {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Valor"),
                                     QStringLiteral("Quant.")},
                             {1800, 3000, 1000, 800});
    layout->addWidget(Grid1, 1);

    auto *margins = new QHBoxLayout;
    M1 = control<QLineEdit>(this, QStringLiteral("M1"));
    M2 = control<QLineEdit>(this, QStringLiteral("M2"));
    M3 = control<QLineEdit>(this, QStringLiteral("M3"));
    margins->addWidget(new QLabel(QStringLiteral("MARGENS:"), this));
    const QStringList captions{QStringLiteral("TOPO:"), QStringLiteral("ESQUERDA:"), QStringLiteral("DIREITA:")};
    int i = 0;
    for (QLineEdit *box : {M1, M2, M3}) {
        // The pattern also accepts an empty box, so a margin can be cleared as well as changed.
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
        box->setFixedWidth(70);
        margins->addWidget(new QLabel(captions[i++], this));
        margins->addWidget(box);
    }
    margins->addStretch();
    margins->addWidget(new QLabel(QStringLiteral("UTILIZE IMPRESSORA JATO DE TINTA OU LASER."), this));
    layout->addLayout(margins);

    Command3 = control<QPushButton>(this, QStringLiteral("Command3"),
                                    QStringLiteral("Imprime > 30 Etiquetas por folha ( 6080 - 25,4 x 66,7 mm) sem cód. barra"));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"),
                                    QStringLiteral("Imprime > 30 Etiquetas por folha ( 6080 - 25,4 x 66,7 mm) com cód. barra"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"),
                                    QStringLiteral("Imprime > 60 Etiquetas por folha ( 6089 - 16,93 x 44,45 mm) com cód. barra"));
    // Stays out of sight until F1 is pressed; see keyPressEvent.
    Command4->hide();
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("2 Etiquetas por linha"));
    for (QPushButton *b : {Command3, Command5, Command4, Command2}) layout->addWidget(b);

    auto *bottom = new QHBoxLayout;
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Limpar"));
    SSCommand1 = PrintButtons::select(this, QStringLiteral("SSCommand1"));
    SSCommand5 = PrintButtons::back(this, QStringLiteral("SSCommand5"));
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("Command8"));
    Command8->setFixedSize(9, 13);
    bottom->addWidget(Command1);
    bottom->addWidget(SSCommand1);
    bottom->addWidget(SSCommand5);
    bottom->addStretch();
    bottom->addWidget(Command8);
    layout->addLayout(bottom);
    // In a QDialog, Enter would otherwise press an auto-default button while the user is still
    // typing in the boxes.
    for (QPushButton *b : {Command6, Command1, SSCommand1, SSCommand5, Command3, Command5, Command4, Command8, Command2})
        b->setAutoDefault(false);

    EntryBehaviour::apply(this);
    EntryBehaviour::typedAsIs(E1);
    // Qt calls the filter installed last first, so this dialog sees the events of these boxes
    // before filters installed on them earlier. E3 is left out because nothing is looked up,
    // defaulted or saved when it is left.
    for (QWidget *box : std::initializer_list<QWidget *>{E1, E22, nn, M1, M2, M3}) box->installEventFilter(this);

    connect(Command6, &QPushButton::clicked, this, &ETIQUE::addClicked);
    connect(Command1, &QPushButton::clicked, this, &ETIQUE::clearClicked);
    // The flags are withMargins and bottomZero. BAx1 prints without the margins of the boxes, and
    // BARRA5 takes them but with the bottom one set to 0.
    connect(Command3, &QPushButton::clicked, this, [this] { print(QStringLiteral("BAx"), true, false); });
    connect(Command5, &QPushButton::clicked, this, [this] { print(QStringLiteral("BAxx"), true, false); });
    connect(Command4, &QPushButton::clicked, this, [this] { print(QStringLiteral("BAx1"), false, false); });
    connect(Command8, &QPushButton::clicked, this, [this] { print(QStringLiteral("BARRA5"), true, true); });
    connect(Command2, &QPushButton::clicked, this, &ETIQUE::rawClicked);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &ETIQUE::rowDoubleClicked);
    resize(760, 560);
}

// Fills the boxes and lists the labels still in the queue. The counter tt starts at 000 even when
// stored labels are listed, because it adds up what is queued from this screen.
void ETIQUE::load()
{
    CenterForm(this);
    attempt([this] {
        Db &db = Db::main();
        if (CompanyRecord::read(db).exists) nome->setText(Session::current().companyName);
        const ProductLabels::Margins margins = ProductLabels::margins(db);
        M1->setText(margins.top);
        M2->setText(margins.left);
        M3->setText(margins.right);
        tt->setText(QStringLiteral("000"));
        nn->setText(QStringLiteral("00"));
        E22->setValue(Money());
        // Each stored label is its own row, which knows its label.
        for (const ProductLabels::Queued &label : ProductLabels::queued(db)) {
            // The quantity stays blank because such a row stands for a single label, while a row
            // from addClicked can stand for several.
            RegisterParts::appendLine(Grid1, {label.code, label.description, label.price.format(), QString()});
            Grid1->item(Grid1->rowCount() - 1, 0)->setData(StoredLabelRole, label.label);
            Grid1->item(Grid1->rowCount() - 1, 0)->setData(StoredEntryRole, label.entry);
        }
    });
    // Starts with no product chosen; with an empty code productLeft and addClicked do nothing to
    // the queue or the description.
    E1->setCurrentIndex(-1);
}

// Selects a box's text on entry and does the work due on leaving it. It passes the event on to
// QDialog in each case, so the boxes still handle their own focus changes.
bool ETIQUE::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The money box selects its whole text itself.
        auto *line = qobject_cast<QLineEdit *>(watched);
        // Delayed to the next turn of the event loop, because the box's own handling of the focus
        // or mouse event would undo a selection made now. E1 is a combo box, so the cast gives
        // null and it is skipped.
        if (line && watched != E22) QTimer::singleShot(0, line, &QLineEdit::selectAll);
    } else if (RegisterParts::leftBox(event)) {
        if (watched == E1) productLeft();
        else if (watched == E22 && E22->isBlank()) E22->setValue(Money());
        else if (watched == M1 || watched == M2 || watched == M3) {
            auto *margin = static_cast<QLineEdit *>(watched);
            // Saved on each leave, changed or not. The cast above holds because the three margin
            // boxes are line edits.
            attempt([margin] { ProductLabels::saveMargin(Db::main(), margin->objectName(), margin->text()); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// F1 brings up the hidden 60-label button; the other three are visible already. The key is
// consumed here and does not reach QDialog.
void ETIQUE::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        for (QPushButton *b : {Command2, Command3, Command4, Command5}) b->show();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Copies description and sale price from the stored product. For a code that is not stored both
// boxes keep their content, so labels can be made for a product typed by hand.
void ETIQUE::productLeft()
{
    if (E1->currentText().isEmpty()) return;
    attempt([this] {
        const std::optional<ProductRow> product = Products::byCode(Db::main(), E1->currentText());
        if (!product) return;
        E3->setText(product->description());
        E22->setValue(product->amount(QStringLiteral("E22")));
    });
}

// Queues the labels first and touches the grid only when that succeeded, so a failed insert leaves
// no row that has nothing behind it. Code and description are required; a blank price becomes zero
// and is accepted.
void ETIQUE::addClicked()
{
    // Taken from the text as typed; the rewrite to 01 on the next line affects what the box and
    // the grid row show, not this count.
    const int count = ProductLabels::copies(nn->text());
    if (nn->text().trimmed().toInt() <= 0) nn->setText(QStringLiteral("01"));
    if (E22->isBlank()) E22->setValue(Money());
    if (E1->currentText().isEmpty() || E3->text().isEmpty()) return;
    qint64 entry = 0;
    if (!attempt([&] {
            entry = ProductLabels::add(Db::main(), E1->currentText(), E3->text(), E22->value(), nome->text(), count);
        }))
        return;
    // Running total, at least three digits: "007" with 12 more labels becomes "019".
    tt->setText(QString::number(tt->text().toInt() + count).rightJustified(3, QLatin1Char('0')));
    RegisterParts::appendLine(Grid1, {E1->currentText(), E3->text(), E22->value().format(), nn->text()});
    // One entry number covers all copies of this row, so removing the row removes them together.
    Grid1->item(Grid1->rowCount() - 1, 0)->setData(EntryRole, entry);
    Grid1->setCurrentCell(Grid1->rowCount() - 1, 0);
    // Back to 00 and to the code box, ready for the next product.
    nn->setText(QStringLiteral("00"));
    E1->setFocus();
}

// Empties the queue, including labels stored before the dialog was opened. The grid and counter
// are reset only after the database call succeeded.
void ETIQUE::clearClicked()
{
    if (!attempt([] { ProductLabels::clear(Db::main()); })) return;
    tt->setText(QStringLiteral("000"));
    Grid1->setRowCount(0);
}

void ETIQUE::rowDoubleClicked(int row)
{
    const QTableWidgetItem *first = Grid1->item(row, 0);
    if (!first) return;
    // A row taken off the list takes its labels off the queue: they are not printed.
    const qint64 entry = first->data(EntryRole).toLongLong();
    const qint64 label = first->data(StoredLabelRole).toLongLong();
    if (!attempt([&] {
            if (entry > 0) ProductLabels::removeEntry(Db::main(), entry);
            else if (label > 0) ProductLabels::removeLabel(Db::main(), label, first->data(StoredEntryRole).toLongLong());
        }))
        return;
    Grid1->removeRow(row);
}

// Previews the queue table in CONTA order with the given template. Margins come from the boxes as
// they stand now, and bottomZero has an effect only together with withMargins.
void ETIQUE::print(const QString &templateName, bool withMargins, bool bottomZero)
{
    ReportRun run(templateName);
    run.fromTable(ProductLabels::Queue).orderBy({QStringLiteral("CONTA")}).to(ReportDestination::Preview);
    if (withMargins) {
        ReportRun::Margins margins = ProductLabels::reportMargins({M1->text(), M2->text(), M3->text()});
        if (bottomZero) margins.bottom = 0;
        run.margins(margins);
    }
    run.exec();
}

// Sends the current code and price directly, with no entry added and no queued label used; a
// failed send is reported to the user.
void ETIQUE::rawClicked()
{
    if (!ProductLabels::threePairs(E1->currentText(), E22->value().format()).send())
        Dialogs::show(ReportOutput::failureMessage());
}
