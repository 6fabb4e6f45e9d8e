/*
 * Searches a page's items in order, looking at text items only.
 */
#include "platform/PageModel.h"

QStringList Page::texts() const
{
    QStringList out;
    for (const PageItem &item : items)
        if (item.kind == PageItem::Kind::Text) out << item.text;
    return out;
}

// Ignores case; the pointer holds only until `items` changes.
const PageItem *Page::find(const QString &name) const
{
    for (const PageItem &item : items)
        if (item.kind == PageItem::Kind::Text && item.source.compare(name, Qt::CaseInsensitive) == 0) return &item;
    return nullptr;
}
