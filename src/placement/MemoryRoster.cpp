#include "MemoryRoster.h"

#include <QMap>

#include "store/Store.h"
#include "text/Text.h"

using namespace PlacementStore;

namespace {

// The store's NOCASE equality of key texts as a hash key: the same text as storeFold() gives, built
// in one piece (the run asks for thousands of them).
QString keyOf(std::initializer_list<const QString*> texts) {
    qsizetype size = 0;
    for (const QString* t : texts) size += t->size() + 6;
    QString key;
    key.reserve(size);
    for (const QString* t : texts) {
        key += QString::number(t->size());
        key += u':';
        for (QChar c : *t) key += QChar(Text::foldChar(c.unicode()));
    }
    return key;
}

}  // namespace

MemoryRoster::MemoryRoster(Store& store) : store_(store) {
    Query q = store.query(QStringLiteral(R"(SELECT rowid AS "_id", "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
                                            "dersadı", "ögretmen", "grup", "gün", "saat", "derslik",
                                            "ögrsınıf" IS NULL OR "ögrno" IS NULL OR "adsoyad" IS NULL AS "_nopupil",
                                            "drssınıf" IS NULL OR "dersadı" IS NULL OR "ögretmen" IS NULL AS "_nooffering"
                                            FROM "ögrencidersleri" ORDER BY rowid)"));
    while (q.next()) {
        Enrolment e;
        e.id = q.text(u"_id").toLongLong();
        e.pupil = PupilKey::from(q);
        const OfferingKey o = OfferingKey::from(q);
        e.grup = q.text(u"grup");
        e.gun = q.text(u"gün");
        e.saat = q.text(u"saat");
        e.derslik = q.text(u"derslik");
        e.gunNull = q.isNull(u"gün");
        const int index = int(rows_.size());
        if (q.text(u"_nopupil") == u"0") byPupil_[keyOf({&e.pupil.sinif, &e.pupil.no, &e.pupil.ad})].append(index);
        if (q.text(u"_nooffering") == u"0") {
            e.offering = keyOf({&o.sinif, &o.ders, &o.ogretmen});
            byOffering_[e.offering].append(index);
            if (e.placed()) ++placed_[e.offering];
            if (!q.isNull(u"grup")) {
                e.grupKey = keyOf({&e.grup});
                ++groupCounts_[e.offering + e.grupKey];
            }
        }
        rows_.push_back(std::move(e));
    }
    const KeyColumns groupKey = GroupKey::columns(GroupKey::Whole, Nulls::NoMatch);
    Query p = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"
                                            FROM "program" ORDER BY rowid)"));
    while (p.next())
        if (const std::optional<QString> g = groupKey.fold(p))
            slots_[*g] = {p.text(u"gün"), p.text(u"saat"), p.text(u"derslik")};
}

const QString& MemoryRoster::pupilKey(const PupilKey& pupil) {
    if (lastPupilKey_.isEmpty() || !(pupil == lastPupil_)) {
        lastPupil_ = pupil;
        lastPupilKey_ = keyOf({&pupil.sinif, &pupil.no, &pupil.ad});
    }
    return lastPupilKey_;
}

const QString& MemoryRoster::offeringKey(const OfferingKey& offering) {
    if (lastOfferingKey_.isEmpty() || !(offering == lastOffering_)) {
        lastOffering_ = offering;
        lastOfferingKey_ = keyOf({&offering.sinif, &offering.ders, &offering.ogretmen});
    }
    return lastOfferingKey_;
}

QList<Applicant> MemoryRoster::applicants(const OfferingKey& offering) {
    QList<Applicant> list;
    const QList<int> rows = byOffering_.value(offeringKey(offering));
    list.reserve(rows.size());
    for (int i : rows) {
        const Enrolment& e = rows_[size_t(i)];
        list.append({e.pupil, e.grup, e.gun, e.saat});
    }
    sortByBranch(list);
    return list;
}

QList<CourseGroup> MemoryRoster::groups(const OfferingKey& offering, int grupSayisi) {
    QList<CourseGroup> list;
    const QString& key = offeringKey(offering);
    for (int n = 1; n <= grupSayisi; ++n) {
        const QString name = groupName(n);
        const Slot slot = slots_.value(groupMatch({offering, name}).fold());
        list.append({name, slot.gun, slot.saat, slot.derslik, groupCounts_.value(key + keyOf({&name}))});
    }
    return list;
}

bool MemoryRoster::clashes(const PupilKey& pupil, const QString& gun, const QString& saat) {
    const auto it = byPupil_.constFind(pupilKey(pupil));
    if (it == byPupil_.cend()) return false;
    for (int i : *it) {
        const Enrolment& e = rows_[size_t(i)];
        if (e.saat == saat && e.gun == gun) return true;
    }
    return false;
}

void MemoryRoster::place(const PupilKey& pupil, const OfferingKey& offering, const CourseGroup& group) {
    const auto it = byPupil_.constFind(pupilKey(pupil));
    if (it == byPupil_.cend()) return;
    const QString key = offeringKey(offering);
    const QString grupKey = keyOf({&group.grup});
    for (int i : *it) {
        Enrolment& e = rows_[size_t(i)];
        if (e.offering != key) continue;
        if (!e.grupKey.isEmpty()) --groupCounts_[key + e.grupKey];
        if (e.placed()) --placed_[key];
        e.grup = group.grup;
        e.grupKey = grupKey;
        e.gun = group.gun;
        e.saat = group.saat;
        e.derslik = group.derslik;
        e.gunNull = false;
        ++groupCounts_[key + grupKey];
        if (e.placed()) ++placed_[key];
        if (!e.dirty) {
            e.dirty = true;
            dirty_.append(i);
        }
    }
}

int MemoryRoster::groupCount(const GroupKey& group) {
    return groupCounts_.value(offeringKey(group.offering) + keyOf({&group.grup}));
}

int MemoryRoster::placedCount(const OfferingKey& offering) {
    return placed_.value(offeringKey(offering));
}

void MemoryRoster::flush() {
    // One statement per distinct placement, naming its rows in one bound value (a JSON array of row
    // ids): a statement per row, or a placeholder per row, costs more than the writing itself.
    QMap<QStringList, QStringList> batches;
    for (int i : std::as_const(dirty_)) {
        Enrolment& e = rows_[size_t(i)];
        batches[{e.grup, e.gun, e.saat, e.derslik}].append(QString::number(e.id));
        e.dirty = false;
    }
    dirty_.clear();
    for (auto it = batches.cbegin(); it != batches.cend(); ++it)
        store_.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "grup" = ?, "gün" = ?, "saat" = ?, "derslik" = ?
                                      WHERE rowid IN (SELECT value FROM json_each(?)))"),
                    {it.key()[0], it.key()[1], it.key()[2], it.key()[3], u'[' + it.value().join(u',') + u']'});
}
