#pragma once
// The one-column list editors: a small modal window beside a drop-down of an
// entry form, in which the user adds options to a list and deletes them. C1, C2,
// CC4 and C8 serve several lists each and learn from their title which one; C5
// serves one list; C6 the positions of orders (or, flagged, of quotes).
//
// A caller writes the title (setTitle), hands over its drop-down (setCallerList)
// and shows the editor through Modal::exec, or simply calls
// ListEditor::edit<C1>(QStringLiteral("CADASTRO DE TIPO/REGIÃO"), A22, this).

#include "core/PickList.h"

#include <QDialog>
#include <QList>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What an editor changes in the drop-down of the form that opened it.
struct CallerList {
    std::function<void(const QString &)> append;          // an option was added
    std::function<void(const QStringList &)> refill;      // an option was deleted: the whole list
    // Appends to / empties and refills the given drop-down.
    static CallerList of(QComboBox *combo);
};

// How one editor form differs from the others.
struct ListEditorKind {
    QString formName;
    QString fixedTitle;                         // the title of C5 and C6; empty: the caller's
    QList<QPair<QString, PickListTable>> lists; // title -> list; C5: one list under its title
    PickListTable quoteList;                    // C6: the list chosen by np = "1"
    bool positions = false;                     // C6: lists chosen by np, reloaded on focus, caller untouched
    bool deletesEmptyText = false;              // C5 looks an empty text up on delete

    // The list an editor with this title (and np) edits; nullopt for an unknown title.
    std::optional<PickListTable> listFor(const QString &title, const QString &np) const;
};

class ListEditor : public QDialog {
    Q_OBJECT
public:
    // The list the editor edits, chosen by its title ("CADASTRO DE MARCA").
    void setTitle(const QString &title);
    // The drop-down the editor keeps up to date (not used by C6).
    void setCallerList(CallerList caller) { m_caller = std::move(caller); }

    // Opens an editor of type `Editor` modally for the list `title`, keeping `caller` up to date.
    template <typename Editor> static int edit(const QString &title, QComboBox *caller, QWidget *parent)
    {
        Editor editor(parent);
        if (!title.isEmpty()) editor.setTitle(title);
        if (caller) editor.setCallerList(CallerList::of(caller));
        return editor.run();
    }
    int run();

    QLabel *TT;
    QComboBox *NOME;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;

protected:
    ListEditor(const ListEditorKind &kind, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The hidden flag of C6 that chooses between its two lists.
    virtual QString listFlag() const { return {}; }

private:
    void load();
    void addClicked();
    void deleteClicked();
    std::optional<PickListTable> currentList() const;

    const ListEditorKind &m_kind;
    CallerList m_caller;
};

// Customer type or region, classification, profession (by title).
class C1 final : public ListEditor {
    Q_OBJECT
public:
    explicit C1(QWidget *parent = nullptr);
};

// Bill types and history texts (by title).
class C2 final : public ListEditor {
    Q_OBJECT
public:
    explicit C2(QWidget *parent = nullptr);
};

// Product units, brands and groups (by title).
class CC4 final : public ListEditor {
    Q_OBJECT
public:
    explicit CC4(QWidget *parent = nullptr);
};

// Equipment kinds, equipment brands and accessories of service orders (by title).
class C8 final : public ListEditor {
    Q_OBJECT
public:
    explicit C8(QWidget *parent = nullptr);
};

// Kinds of service call.
class C5 final : public ListEditor {
    Q_OBJECT
public:
    explicit C5(QWidget *parent = nullptr);
};

// Positions of service orders and sales orders, or of quotes.
class C6 final : public ListEditor {
    Q_OBJECT
public:
    explicit C6(QWidget *parent = nullptr);
    // The quote form edits the quote positions.
    void useQuotePositions();

    QLineEdit *np;

protected:
    QString listFlag() const override;
};
