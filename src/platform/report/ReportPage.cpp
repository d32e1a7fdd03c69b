#include "ReportPage.h"

#include <QStringList>

const PageLook& PageItem::lookOrDefault() const {
    static const PageLook none;
    return look ? *look : none;
}

QList<const PageItem*> ReportPage::named(const QString& name) const {
    QList<const PageItem*> found;
    for (const PageItem& it : items)
        if (it.name == name) found.append(&it);
    return found;
}

const PageItem* ReportPage::text(const QString& name) const {
    for (const PageItem& it : items)
        if (it.kind == PageItem::Text && it.name == name) return &it;
    return nullptr;
}

QStringList ReportPage::texts() const {
    QStringList list;
    for (const PageItem& it : items)
        if (it.kind == PageItem::Text) list.append(it.text);
    return list;
}

bool ReportPage::hasText(const QString& t) const {
    for (const PageItem& it : items)
        if (it.kind == PageItem::Text && it.text == t) return true;
    return false;
}
