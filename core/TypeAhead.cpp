/*
 * Keeps an editable combo box filled with only those database entries that begin with its text. A
 * filter on the box works out the text as it will stand after the coming key, asks the lookup for
 * matches and swaps the items while text, cursor and selection stay put; edits without a printable
 * key reach the same step through textEdited. The filter remembers the last text it answered, so a
 * repeat costs no query until forget() drops that memory. The lookups are closures that end in one
 * prefix query, and chain() joins several under one cap.
 */
#include "core/TypeAhead.h"

#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "data/Search.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace TypeAhead {
namespace {
// A child of its box, so Qt destroys the two together; filterOf() relies on the same parent link
// to find it again.
class Filter final : public QObject {
public:
    Filter(QComboBox *box, Lookup lookup) : QObject(box), m_box(box), m_lookup(std::move(lookup)) {}

    // Offers the entries that begin with `typed`, keeping what the box shows.
    void offer(const QString &typed)
    {
        // m_typed starts out empty, so m_offered is what tells "nothing asked yet" from an answer
        // already given for an empty text.
        if (m_offered && typed == m_typed) return;
        QStringList entries;
        // A failed lookup leaves the old items and m_typed alone, so the same text is asked for
        // again next time.
        if (!attempt([&] { entries = m_lookup(Db::main(), typed); })) return;
        m_typed = typed;
        m_offered = true;
        QLineEdit *edit = m_box->lineEdit();
        const QString text = edit->text();
        const int cursor = edit->cursorPosition();
        const int selectionStart = edit->selectionStart();
        const int selectionLength = int(edit->selectedText().size());
        {
            // Changing the offer is no choice of the user: the form hears nothing of it.
            const QSignalBlocker quietBox(m_box);
            const QSignalBlocker quietEdit(edit);
            m_box->clear();
            m_box->addItems(entries.mid(0, Limit));
            // Filling an empty combo box selects its first entry and shows it; the index goes back
            // to -1 before the user's own text is restored.
            m_box->setCurrentIndex(-1);
            edit->setText(text);
            if (selectionStart >= 0) edit->setSelection(selectionStart, selectionLength);
            else edit->setCursorPosition(cursor);
        }
    }

    void refresh() { offer(m_box->lineEdit()->text()); }
    void forget() { m_offered = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box) return false;
        if (event->type() == QEvent::MouseButtonPress) {
            forget();
            refresh();
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool opens = key->key() == Qt::Key_F4 ||
                               ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
                                (key->modifiers() & Qt::AltModifier));
            if (opens) {
                forget();
                refresh();
            } else if (key->text().size() == 1 && key->text().at(0).isPrint() &&
                       !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                // The entry behaviour completes from the offer after this filter:
                // offer what fits the text as it will be once the key is typed.
                QLineEdit *edit = m_box->lineEdit();
                // A typed key replaces the selection. With "Maria" shown, "ia" selected and "c"
                // pressed, the caret is 3 and the offer is for "Marc".
                const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                offer(edit->text().left(caret) + key->text());
            }
        }
        return false;
    }

private:
    QComboBox *m_box;
    Lookup m_lookup;
    QString m_typed;
    bool m_offered = false;
};

// Filter has no Q_OBJECT, so the children are tested with dynamic_cast. Null means attach() never
// ran on this box.
Filter *filterOf(QComboBox *box)
{
    for (QObject *child : box->children())
        if (auto *filter = dynamic_cast<Filter *>(child)) return filter;
    return nullptr;
}
} // namespace

void attach(QComboBox *box, Lookup lookup)
{
    // Must come first: lineEdit() is null until the box is editable.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The entry behaviour's filter goes first, so this one (installed later) runs before it.
    EntryBehaviour::install(box);
    auto *filter = new Filter(box, std::move(lookup));
    box->installEventFilter(filter);
    // Deleting, pasting and cutting change the text without a printable key.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, filter, [filter](const QString &text) { filter->offer(text); });
}

void refresh(QComboBox *box)
{
    if (Filter *filter = filterOf(box)) {
        filter->forget();
        filter->refresh();
    }
}

QStringList beginningWith(Db &db, const QString &table, const QString &column, const QString &typed, int limit,
                          const QString &only, Rows rows)
{
    const Search::Condition begins = Search::beginsWith(column, typed);
    const QString col = Db::quote(column);
    Params params = begins.params;
    // The parameters are positional and LIMIT holds the last question mark, so the limit goes
    // after those of the prefix condition.
    params << limit;
    QStringList out;
    // The parentheses keep an OR inside `only` from escaping the prefix condition.
    const QString where = only.isEmpty() ? begins.sql : begins.sql + QStringLiteral(" AND (") + only + QLatin1Char(')');
    const QString grouped = rows == Rows::Distinct ? QStringLiteral(" GROUP BY %1").arg(col) : QString();
    for (RecordSet rs = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %1 <> ''%4 ORDER BY %1 LIMIT ?")
                                     .arg(col, Db::quote(table), where, grouped),
                                 params);
         !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

Lookup column(const QString &table, const QString &column, const QString &only)
{
    return [table, column, only](Db &db, const QString &typed) { return beginningWith(db, table, column, typed, Limit, only); };
}

Lookup values(const QString &table, const QString &column)
{
    return [table, column](Db &db, const QString &typed) {
        return beginningWith(db, table, column, typed, Limit, {}, Rows::Distinct);
    };
}

Lookup chain(const QList<Lookup> &lookups)
{
    return [lookups](Db &db, const QString &typed) {
        QStringList out;
        for (const Lookup &lookup : lookups) {
            if (out.size() >= Limit) break;
            // If the first lookup gives 30 entries, the second may add at most 20. Equal entries
            // from two lookups both stay.
            out << lookup(db, typed).mid(0, Limit - int(out.size()));
        }
        return out;
    };
}
} // namespace TypeAhead
