#include "core/FieldWidths.h"

#include "core/Texts.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace FieldWidths {

Kind kindOf(const QString &caption)
{
    // Forms open many times over with the same captions.
    static QHash<QString, Kind> known;
    const auto found = known.constFind(caption);
    if (found != known.cend()) return *found;
    const QString text = RemoveAccents(caption).toUpper();
    static const struct {
        Kind kind;
        QRegularExpression words;
    } kinds[] = {
        // A box for either document holds the longer one.
        {Kind::Cnpj, QRegularExpression(QStringLiteral("\\bCNPJ\\b"))},
        {Kind::Cpf, QRegularExpression(QStringLiteral("\\bCPF\\b"))},
        {Kind::PostalCode, QRegularExpression(QStringLiteral("\\bCEP\\b"))},
        {Kind::Telephone, QRegularExpression(QStringLiteral("\\b(TELEFONES?|FONES?|TEL|CELULAR|FAX|WHATSAPP)\\b"))},
        {Kind::Barcode, QRegularExpression(QStringLiteral("\\bBARRAS?\\b"))},
        {Kind::Date, QRegularExpression(QStringLiteral("\\b(DATA|DT|VENCIMENTO|VENC|EMISSAO|NASCIMENTO|NASC)\\b"))},
        {Kind::Code, QRegularExpression(QStringLiteral("\\b(COD|CODIGO)\\b"))},
    };
    Kind kind = Kind::None;
    for (const auto &k : kinds)
        if (k.words.match(text).hasMatch()) {
            kind = k.kind;
            break;
        }
    known.insert(caption, kind);
    return kind;
}

QString sample(Kind kind)
{
    switch (kind) {
    case Kind::None: return {};
    // The longest key the program draws has seven digits.
    case Kind::Code: return QStringLiteral("0000000");
    case Kind::Barcode: return QStringLiteral("7891234567895");
    case Kind::Telephone: return QStringLiteral("(11) 99999-9999");
    case Kind::Cpf: return QStringLiteral("111.444.777-35");
    case Kind::Cnpj: return QStringLiteral("11.222.333/0001-81");
    case Kind::PostalCode: return QStringLiteral("29100-000");
    case Kind::Date: return QStringLiteral("31/12/2030");
    }
    return {};
}

namespace {
// The layout among `layout` and the layouts nested in it that holds `item` (a
// widget or a layout), with the item's index there.
QLayout *holderIn(QLayout *layout, const QObject *item, int *at)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *entry = layout->itemAt(i);
        if (entry->widget() == item || entry->layout() == item) {
            *at = i;
            return layout;
        }
        if (QLayout *inner = entry->layout())
            if (QLayout *found = holderIn(inner, item, at)) return found;
    }
    return nullptr;
}

QLabel *labelIn(QLayoutItem *item) { return item ? qobject_cast<QLabel *>(item->widget()) : nullptr; }

// The label just before the item at `at` of the layout; nullptr when none.
QLabel *labelBefore(QLayout *layout, int at)
{
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        for (int c = column - 1; c >= 0; --c)
            if (QLayoutItem *left = grid->itemAtPosition(row, c)) {
                if (QLabel *label = labelIn(left)) return label;
                break;
            }
        return row > 0 ? labelIn(grid->itemAtPosition(row - 1, column)) : nullptr;
    }
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int row = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(at, &row, &role);
        return role == QFormLayout::FieldRole ? labelIn(form->itemAt(row, QFormLayout::LabelRole)) : nullptr;
    }
    for (int i = at - 1; i >= 0; --i) {
        QLayoutItem *before = layout->itemAt(i);
        if (before->spacerItem()) continue;
        return labelIn(before);
    }
    return nullptr;
}

// Whether the item at `at` is the first of the layout (spacers aside).
bool firstIn(QLayout *layout, int at)
{
    for (int i = 0; i < at; ++i)
        if (!layout->itemAt(i)->spacerItem()) return false;
    return true;
}

// A box the user types a value into: a line box of its own or an editable list
// (the line box inside a list or a spin box is its owner's).
bool typedInto(QWidget *box)
{
    if (box->objectName().startsWith(QLatin1String("qt_"))) return false;
    if (auto *combo = qobject_cast<QComboBox *>(box)) return combo->isEditable();
    const QWidget *parent = box->parentWidget();
    return qobject_cast<QLineEdit *>(box) && !qobject_cast<const QComboBox *>(parent) &&
           !qobject_cast<const QAbstractSpinBox *>(parent);
}

// The caption of a box from the layouts of its form (see captionOf).
QString captionInLayouts(const QWidget *box)
{
    // The box, or the cell it leads, in the layouts of the widget that holds it.
    const QObject *item = box;
    const QWidget *owner = box->parentWidget();
    for (int climb = 0; owner && climb < 4; ++climb) {
        int at = -1;
        QLayout *holder = owner->layout() ? holderIn(owner->layout(), item, &at) : nullptr;
        if (!holder) return {};
        if (QLabel *label = labelBefore(holder, at)) return label->text();
        // Only the first control of a row of controls takes the caption of the row's cell.
        if (!qobject_cast<QBoxLayout *>(holder) || !firstIn(holder, at)) return {};
        if (holder != owner->layout()) {
            item = holder;  // a row of controls nested in a layout of the same widget
        } else if (!owner->isWindow()) {
            item = owner;  // a widget of its own that holds the cell's controls
            owner = owner->parentWidget();
        } else {
            return {};
        }
    }
    return {};
}
} // namespace

QString captionOf(const QWidget *box)
{
    for (QLabel *label : box->window()->findChildren<QLabel *>())
        if (label->buddy() == box) return label->text();
    return captionInLayouts(box);
}

void wideFor(QWidget *box, const QString &text)
{
    auto *combo = qobject_cast<QComboBox *>(box);
    auto *line = qobject_cast<QLineEdit *>(box);
    if (!combo && !line) return;
    // The width depends on the text, the font, the kind of box and the margins
    // it keeps: worked out once for each, as forms open many times over.
    const QMargins margins = line ? line->textMargins() + line->contentsMargins() : combo->contentsMargins();
    const int shape = combo ? 1 + 2 * combo->isEditable() + 4 * combo->hasFrame() : 8 * line->hasFrame();
    const QString key = QStringList{text, box->font().key(), box->style()->name(), QString::number(shape),
                                    QString::number(margins.left()), QString::number(margins.right())}
                            .join(QLatin1Char('\n'));
    static QHash<QString, int> widths;
    int needed = widths.value(key, -1);
    if (needed < 0) {
        const QFontMetrics metrics = box->fontMetrics();
        // Beside the text: the caret and the margins the box keeps around its text.
        const int textWidth = metrics.horizontalAdvance(text) + metrics.averageCharWidth();
        if (combo) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            needed = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(textWidth, metrics.height()), combo).width();
        } else {
            // The frame and margins the style gives the box around its text.
            needed = textWidth + qMax(line->minimumSizeHint().width() - metrics.maxWidth(), 0);
        }
        widths.insert(key, needed);
    }
    if (box->maximumWidth() < needed) box->setMaximumWidth(needed);
    if (box->minimumWidth() < needed) box->setMinimumWidth(needed);
}

void fit(QWidget *form)
{
    QHash<const QWidget *, QString> buddies;
    const QList<QLabel *> labels = form->findChildren<QLabel *>();
    for (const QLabel *label : labels)
        if (label->buddy()) buddies.insert(label->buddy(), label->text());
    const QList<QWidget *> boxes = form->findChildren<QWidget *>();
    for (QWidget *box : boxes) {
        if (!typedInto(box)) continue;
        const auto buddy = buddies.constFind(box);
        const QString caption = buddy != buddies.cend() ? *buddy : captionInLayouts(box);
        if (caption.isEmpty()) continue;
        const Kind kind = kindOf(caption);
        if (kind == Kind::None) continue;
        // A box that takes fewer characters needs room for that many.
        auto *combo = qobject_cast<QComboBox *>(box);
        const QLineEdit *line = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(box);
        wideFor(box, sample(kind).left(line ? line->maxLength() : -1));
    }
}

} // namespace FieldWidths
