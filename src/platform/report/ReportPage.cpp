#include "ReportPage.h"

#include <QStringList>

const PageLook& PageItem::lookOrDefault() const {
    static const PageLook none;
    return look ? *look : none;
}

QList<PageItem> ReportPage::laidOut() const {
    qsizetype count = 0;
    for (const PageBand& b : bands) count += b.shape->size();
    QList<PageItem> out;
    out.reserve(count);
    for (const PageBand& b : bands) {
        qsizetype text = 0;
        for (const PageShapeItem& s : *b.shape) {
            PageItem it;
            it.kind = s.kind;
            it.record = b.record;
            it.name = s.name;
            it.rect = s.box.translated(b.at.x(), b.at.y());
            it.rect.translate(0, b.drop);
            if (s.kind == PageItem::Text) it.text = b.texts[text++];
            it.look = s.look;
            out.append(std::move(it));
        }
    }
    return out;
}

const QList<PageItem>& ReportPage::items() const {
    if (!items_) items_ = std::make_shared<const QList<PageItem>>(laidOut());
    return *items_;
}

void ReportPage::setItems(const QList<PageItem>& items) {
    bands.clear();
    items_.reset();
    for (const PageItem& it : items) {
        PageBand b;
        b.shape = std::make_shared<const PageShape>(PageShape{{it.kind, it.rect, it.look, it.name}});
        b.record = it.record;
        if (it.kind == PageItem::Text) b.texts = {it.text};
        bands.append(std::move(b));
    }
}

QList<const PageItem*> ReportPage::named(const QString& name) const {
    QList<const PageItem*> found;
    for (const PageItem& it : items())
        if (it.name == name) found.append(&it);
    return found;
}

const PageItem* ReportPage::text(const QString& name) const {
    for (const PageItem& it : items())
        if (it.kind == PageItem::Text && it.name == name) return &it;
    return nullptr;
}

QStringList ReportPage::texts() const {
    QStringList list;
    for (const PageBand& b : bands) list += b.texts;
    return list;
}

bool ReportPage::hasText(const QString& t) const {
    for (const PageBand& b : bands)
        if (b.texts.contains(t)) return true;
    return false;
}
