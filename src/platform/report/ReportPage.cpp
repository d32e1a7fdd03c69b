/*
 * Expands a page's compact bands into separate items and answers lookups on them. laidOut() pairs
 * each band's shared shape with its texts, items() keeps the expanded list, and named() and text()
 * search that list, while texts() and hasText() read the bands directly. The bands must be
 * complete before items() is first called, because its result stays until setItems() drops it.
 */
#include "ReportPage.h"

#include <QStringList>
#include <algorithm>

const PageLook& PageItem::lookOrDefault() const {
    // Static, so the references handed out by the accessors stay valid for an item without a look.
    static const PageLook none;
    return look ? *look : none;
}

QString BandTexts::at(qsizetype i) const {
    // The binary search relies on append() adding places in rising order.
    const auto it = std::lower_bound(filled_.begin(), filled_.end(), i,
                                     [](const Filled& f, qsizetype place) { return f.place < place; });
    return it != filled_.end() && it->place == i ? it->text : QString();
}

QList<QString> BandTexts::toList() const {
    QList<QString> list(count_);
    for (const Filled& f : filled_) list[f.place] = f.text;
    return list;
}

bool BandTexts::contains(const QString& text) const {
    // Empty texts are not stored, so one exists when fewer texts are kept than counted.
    if (text.isEmpty()) return filled_.size() < count_;
    for (const Filled& f : filled_)
        if (f.text == text) return true;
    return false;
}

void BandTexts::append(const QString& text) {
    if (!text.isEmpty()) filled_.append({count_, text});
    ++count_;
}

void BandTexts::clear() {
    filled_.clear();
    count_ = 0;
}

BandTexts BandTexts::tight() const {
    BandTexts copy;
    copy.count_ = count_;
    if (!filled_.isEmpty()) {
        // A plain copy would share the old storage, spare capacity included; reserving the exact
        // count first gives the copy its own block.
        copy.filled_.reserve(filled_.size());
        copy.filled_.append(filled_);
    }
    return copy;
}

QList<PageItem> ReportPage::laidOut() const {
    qsizetype count = 0;
    for (const PageBand& b : bands) count += b.shape->size();
    QList<PageItem> out;
    out.reserve(count);
    for (const PageBand& b : bands) {
        qsizetype text = 0;
        auto filled = b.texts.filled().begin();
        for (const PageShapeItem& s : *b.shape) {
            PageItem it;
            it.kind = s.kind;
            it.record = b.record;
            it.name = s.name;
            it.rect = s.box.translated(b.at.x(), b.at.y());
            it.rect.translate(0, b.drop);
            if (s.kind == PageItem::Text) {
                // Advances only when the place matches. For the texts A, empty, C the kept places
                // are 0 and 2, so the second text item stays empty and C waits for the third.
                if (filled != b.texts.filled().end() && filled->place == text) it.text = (filled++)->text;
                ++text;
            }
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
        // One band per item, with its corner at (0, 0): the box already holds page coordinates, so
        // laidOut() returns it unmoved.
        b.shape = std::make_shared<const PageShape>(PageShape{{it.kind, it.rect, it.look, it.name}});
        b.record = it.record;
        if (it.kind == PageItem::Text) b.texts.append(it.text);
        bands.append(std::move(b));
    }
}

// The pointers lead into the list kept by items(), so do not use them after setItems().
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
    for (const PageBand& b : bands) list += b.texts.toList();
    return list;
}

bool ReportPage::hasText(const QString& t) const {
    for (const PageBand& b : bands)
        if (b.texts.contains(t)) return true;
    return false;
}
