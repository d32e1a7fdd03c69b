#include "MemoryRoster.h"

#include <QMap>

#include "store/Store.h"

using namespace PlacementStore;

namespace {
QString groupFold(const OfferingKey& offering, const QString& grup) {
    return groupMatch({offering, grup}).fold();
}

// Row ids per statement: well under the store's limit of bound values.
constexpr int kIdsPerStatement = 500;
}  // namespace

MemoryRoster::MemoryRoster(Store& store) : store_(store) {
    const KeyColumns pupilKey = PupilKey::columns(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
    const KeyColumns offeringKey = OfferingKey::columns(OfferingKey::Whole, Nulls::NoMatch);
    const KeyColumns groupKey = GroupKey::columns(GroupKey::Whole, Nulls::NoMatch);
    Query q = store.query(QStringLiteral(R"(SELECT rowid AS "_id", "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
                                            "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"
                                            FROM "ögrencidersleri" ORDER BY rowid)"));
    while (q.next()) {
        Enrolment e;
        e.id = q.text(u"_id").toLongLong();
        e.pupil = PupilKey::from(q);
        e.grup = q.text(u"grup");
        e.gun = q.text(u"gün");
        e.saat = q.text(u"saat");
        e.derslik = q.text(u"derslik");
        e.grupNull = q.isNull(u"grup");
        e.gunNull = q.isNull(u"gün");
        const int index = int(rows_.size());
        if (const std::optional<QString> p = pupilKey.fold(q)) byPupil_[*p].append(index);
        if (const std::optional<QString> o = offeringKey.fold(q)) {
            e.offering = *o;
            byOffering_[*o].append(index);
            if (e.placed()) ++placed_[*o];
            if (const std::optional<QString> g = groupKey.fold(q)) ++groupCounts_[*g];
        }
        rows_.push_back(std::move(e));
    }
    Query p = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"
                                            FROM "program" ORDER BY rowid)"));
    while (p.next())
        if (const std::optional<QString> g = groupKey.fold(p))
            slots_[*g] = {p.text(u"gün"), p.text(u"saat"), p.text(u"derslik")};
}

QList<Applicant> MemoryRoster::applicants(const OfferingKey& offering) {
    QList<Applicant> list;
    for (int i : byOffering_.value(offeringMatch(offering).fold())) {
        const Enrolment& e = rows_[size_t(i)];
        list.append({e.pupil, e.grup, e.gun, e.saat});
    }
    sortByBranch(list);
    return list;
}

QList<CourseGroup> MemoryRoster::groups(const OfferingKey& offering, int grupSayisi) {
    QList<CourseGroup> list;
    for (int n = 1; n <= grupSayisi; ++n) {
        const QString name = groupName(n);
        const QString fold = groupFold(offering, name);
        const Slot slot = slots_.value(fold);
        list.append({name, slot.gun, slot.saat, slot.derslik, groupCounts_.value(fold)});
    }
    return list;
}

bool MemoryRoster::clashes(const PupilKey& pupil, const QString& gun, const QString& saat) {
    for (int i : byPupil_.value(pupilMatch(pupil).fold())) {
        const Enrolment& e = rows_[size_t(i)];
        if (e.saat == saat && e.gun == gun) return true;
    }
    return false;
}

void MemoryRoster::place(const PupilKey& pupil, const OfferingKey& offering, const CourseGroup& group) {
    const QString offeringFold = offeringMatch(offering).fold();
    for (int i : byPupil_.value(pupilMatch(pupil).fold())) {
        Enrolment& e = rows_[size_t(i)];
        if (e.offering != offeringFold) continue;
        if (!e.grupNull) --groupCounts_[groupFold(offering, e.grup)];
        if (e.placed()) --placed_[offeringFold];
        e.grup = group.grup;
        e.gun = group.gun;
        e.saat = group.saat;
        e.derslik = group.derslik;
        e.grupNull = e.gunNull = false;
        ++groupCounts_[groupFold(offering, e.grup)];
        if (e.placed()) ++placed_[offeringFold];
        if (!e.dirty) {
            e.dirty = true;
            dirty_.append(i);
        }
    }
}

int MemoryRoster::groupCount(const GroupKey& group) {
    return groupCounts_.value(groupMatch(group).fold());
}

int MemoryRoster::placedCount(const OfferingKey& offering) {
    return placed_.value(offeringMatch(offering).fold());
}

void MemoryRoster::flush() {
    // One statement per distinct placement, each naming its rows.
    QMap<QStringList, QList<qint64>> batches;
    for (int i : std::as_const(dirty_)) {
        Enrolment& e = rows_[size_t(i)];
        batches[{e.grup, e.gun, e.saat, e.derslik}].append(e.id);
        e.dirty = false;
    }
    dirty_.clear();
    for (auto it = batches.cbegin(); it != batches.cend(); ++it) {
        const QList<qint64>& ids = it.value();
        for (qsizetype from = 0; from < ids.size(); from += kIdsPerStatement) {
            const qsizetype n = std::min<qsizetype>(kIdsPerStatement, ids.size() - from);
            QVariantList values{it.key()[0], it.key()[1], it.key()[2], it.key()[3]};
            for (qsizetype k = 0; k < n; ++k) values << ids[from + k];
            QStringList marks(n, QStringLiteral("?"));
            store_.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "grup" = ?, "gün" = ?, "saat" = ?, "derslik" = ?
                                          WHERE rowid IN ()") +
                            marks.join(u',') + u')',
                        values);
        }
    }
}
