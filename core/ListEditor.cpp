/*
 * Runs the small modal windows that add options to one-column database lists and delete them,
 * keeping the opening form's drop-down in step. A constant ListEditorKind describes each form, and
 * the title, or the hidden flag of C6, picks the table anew at every load, add and delete. The
 * caller therefore sets title, drop-down and flag before run, because showEvent already reads the
 * list. Database work goes through attempt; when that returns false, an add or delete ends with no
 * success message and no change to the caller's drop-down.
 */
#include "core/ListEditor.h"

#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "core/FormParts.h"
#include "data/Db.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kAdded = QStringLiteral("Inclusão realizada com sucesso.");
const QString kDeleted = QStringLiteral("Exclusão realizada com sucesso.");

// Derives the table name from a short file name: "C7" becomes "C7_A1".
PickListTable list(const char *file) { return {QLatin1String(file) + QStringLiteral("_A1")}; }

// The editor keeps only a reference to its kind, so these functions return static objects that
// outlive any window. The titles are lookup keys, compared exactly with the text given to
// setTitle, accents and capitals included; changing one here but not at the caller leaves the
// editor without a list.
const ListEditorKind &kindC1()
{
    static const ListEditorKind kind{QStringLiteral("C1"),
                                     {},
                                     {{QStringLiteral("CADASTRO DE TIPO/REGIÃO"), list("C2")},
                                      {QStringLiteral("CADASTRO DE CLASSIFICAÇÃO"), list("C3")},
                                      {QStringLiteral("CADASTRO DE PROFISSÃO/ATIVIDADE"), list("C4")}},
                                     {}};
    return kind;
}

const ListEditorKind &kindC2()
{
    static const ListEditorKind kind{QStringLiteral("C2"),
                                     {},
                                     {{QStringLiteral("CADASTRO DE TIPO"), list("C7")},
                                      {QStringLiteral("CADASTRO DE HISTÓRICOS"), list("C8")}},
                                     {}};
    return kind;
}

const ListEditorKind &kindCC4()
{
    static const ListEditorKind kind{QStringLiteral("CC4"),
                                     {},
                                     {{QStringLiteral("CADASTRO DE UNIDADE"), list("C12")},
                                      {QStringLiteral("CADASTRO DE MARCA"), list("C13")},
                                      {QStringLiteral("CADASTRO DE GRUPO"), list("C14")}},
                                     {}};
    return kind;
}

// CADASTRO DE MARCAS leads to C23_A1 here, while CADASTRO DE MARCA in kindCC4 leads to C13_A1; the
// final S matters, since neither form knows the other's title.
const ListEditorKind &kindC8()
{
    static const ListEditorKind kind{QStringLiteral("C8"),
                                     {},
                                     {{QStringLiteral("CADASTRO DE EQUIPAMENTOS"), list("C22")},
                                      {QStringLiteral("CADASTRO DE MARCAS"), list("C23")},
                                      {QStringLiteral("CADASTRO DE ACESSÓRIOS"), list("C24")}},
                                     {}};
    return kind;
}

// The closing flags are positional: positions stays false and deletesEmptyText is true, so Apaga
// with an empty box still reaches PickList::remove.
const ListEditorKind &kindC5()
{
    static const ListEditorKind kind{QStringLiteral("C5"),
                                     QStringLiteral("Cadastro de Tipo de Atendimento"),
                                     {{QStringLiteral("Cadastro de Tipo de Atendimento"), list("C16")}},
                                     {},
                                     false,
                                     true};
    return kind;
}

const ListEditorKind &kindC6()
{
    static const ListEditorKind kind{QStringLiteral("C6"),
                                     QStringLiteral("Cadastro de Posição."),
                                     {{QStringLiteral("Cadastro de Posição."), list("C18")}},
                                     list("C18x"),
                                     true};
    return kind;
}
} // namespace

CallerList CallerList::of(QComboBox *combo)
{
    // Both functions hold the bare pointer, so the drop-down must live as long as the editor that
    // may call them.
    return {[combo](const QString &option) { combo->addItem(option); },
            [combo](const QStringList &options) {
                combo->clear();
                combo->addItems(options);
            }};
}

// The order of the tests decides: np counts only for a positions kind, and a fixed title makes the
// passed title irrelevant. For C6, np "1" gives C18x_A1 and any other text gives C18_A1.
std::optional<PickListTable> ListEditorKind::listFor(const QString &title, const QString &np) const
{
    if (positions) return np == QLatin1String("1") ? quoteList : lists.first().second;
    if (!fixedTitle.isEmpty()) return lists.first().second;
    for (const auto &[listTitle, table] : lists)
        if (listTitle == title) return table;
    return std::nullopt;
}

ListEditor::ListEditor(const ListEditorKind &kind, QWidget *parent) : QDialog(parent), m_kind(kind)
{
    setObjectName(kind.formName);
    setWindowTitle(QStringLiteral("Cadastro"));
    TT = new QLabel(kind.fixedTitle, this);
    TT->setObjectName(QStringLiteral("TT"));
    QFont bold = TT->font();
    bold.setBold(true);
    TT->setFont(bold);
    NOME = new QComboBox(this);
    NOME->setObjectName(QStringLiteral("NOME"));
    NOME->setEditable(true);
    // Enter in the box must not put text into the list by itself, as it would then show an option
    // that was never written to the database.
    NOME->setInsertPolicy(QComboBox::NoInsert);
    NOME->setMinimumWidth(260);
    Command1 = FormParts::button(this, QStringLiteral("&Inclui"), "Command1");
    Command2 = FormParts::button(this, QStringLiteral("&Apaga"), "Command2");
    Command3 = FormParts::button(this, QStringLiteral("Volta"), "Command3");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TT);
    layout->addWidget(new QLabel(QStringLiteral("Digite a nova opção e inclua:"), this));
    layout->addWidget(NOME);
    layout->addLayout(FormParts::buttonRow({Command1, Command2, Command3}));

    connect(Command1, &QPushButton::clicked, this, &ListEditor::addClicked);
    connect(Command2, &QPushButton::clicked, this, &ListEditor::deleteClicked);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    if (kind.positions) NOME->installEventFilter(this);
    EntryBehaviour::apply(this);
}

void ListEditor::setTitle(const QString &title) { TT->setText(title); }

int ListEditor::run() { return Modal::exec(*this); }

// Asked again on each use rather than stored, so a title or flag set after construction still
// counts.
std::optional<PickListTable> ListEditor::currentList() const { return m_kind.listFor(TT->text(), listFlag()); }

void ListEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CenterForm(this);
    // Loading waits until the window is shown because the constructor runs before the caller's
    // setTitle and before C6 has created np.
    load();
    NOME->setFocus();
}

bool ListEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The positions are read again each time the box gets the focus.
    if (watched == NOME && event->type() == QEvent::FocusIn) load();
    return QDialog::eventFilter(watched, event);
}

void ListEditor::load()
{
    NOME->clear();
    const auto list = currentList();
    // With an unknown title the box stays empty, and adding and deleting do nothing either.
    if (!list) return;
    attempt([&] { NOME->addItems(PickList::options(Db::main(), *list)); });
    // Filling an empty combo box makes its first option current; clearing the text keeps a stray
    // click on Apaga from deleting that option.
    NOME->setEditText(QString());
}

void ListEditor::addClicked()
{
    const QString text = NOME->currentText();
    if (text.isEmpty()) {
        if (m_kind.positions) Dialogs::show(QStringLiteral("Atenção digite o nome antes."));
        NOME->setFocus();
        return;
    }
    const auto list = currentList();
    if (!list) return;
    bool added = false;
    if (!attempt([&] { added = PickList::add(Db::main(), *list, text); })) return;
    if (m_kind.positions) {
        // The own list shows the new position when it is read again.
        Dialogs::show(kAdded);
        return;
    }
    // When nothing was added, neither drop-down changes and the typed text stays in the box.
    if (!added) return;
    NOME->addItem(text);
    if (m_caller.append) m_caller.append(text);
    NOME->setEditText(QString());
    Dialogs::show(kAdded);
}

void ListEditor::deleteClicked()
{
    const QString text = NOME->currentText();
    if (text.isEmpty() && !m_kind.deletesEmptyText) return;
    const auto list = currentList();
    if (!list) return;
    std::optional<QString> removed;
    QStringList refreshed;
    if (!attempt([&] {
            removed = PickList::remove(Db::main(), *list, text);
            // The caller gets the list as the database now holds it, read back after the removal;
            // positions kinds leave the caller alone and skip this read.
            if (removed && !m_kind.positions) refreshed = PickList::options(Db::main(), *list);
        }))
        return;
    if (!removed) return;
    if (!m_kind.positions) {
        // Matches the text that remove returned, not the typed one, and respects case, so an
        // option differing only in capitals stays listed.
        const int index = NOME->findText(*removed, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) NOME->removeItem(index);
        // Removing the current item makes the combo box show a neighbour, so the typed text is put
        // back.
        NOME->setEditText(text);
        if (m_caller.refill) m_caller.refill(refreshed);
    }
    Dialogs::show(kDeleted);
}

C1::C1(QWidget *parent) : ListEditor(kindC1(), parent) {}
C2::C2(QWidget *parent) : ListEditor(kindC2(), parent) {}
CC4::CC4(QWidget *parent) : ListEditor(kindCC4(), parent) {}
C8::C8(QWidget *parent) : ListEditor(kindC8(), parent) {}
C5::C5(QWidget *parent) : ListEditor(kindC5(), parent) {}

// np does not exist while the base constructor runs, so nothing there may ask for listFlag. Its
// initial text is not "1", which selects the first list until useQuotePositions is called.
C6::C6(QWidget *parent) : ListEditor(kindC6(), parent)
{
    np = new QLineEdit(QStringLiteral("Text1"), this);
    np->setObjectName(QStringLiteral("np"));
    np->hide();
}

void C6::useQuotePositions() { np->setText(QStringLiteral("1")); }

QString C6::listFlag() const { return np->text(); }
