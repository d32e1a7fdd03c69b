#include "GroupListStore.h"

#include "KeyIndex.h"
#include "store/Store.h"

namespace GroupListStore {

QList<CourseGroup> DersOgretmenAl(Store& store) {
    const KeyIndex enrolments(store, QStringLiteral("ögrencidersleri"),
                              GroupKey::columns(GroupKey::Whole, Nulls::NoMatch));
    QList<CourseGroup> list;
    Query q = store.query(QStringLiteral(
        R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik" FROM "program" ORDER BY rowid)"));
    while (q.next()) {
        CourseGroup g{GroupKey::from(q), q[u"gün"], q[u"saat"], q[u"derslik"]};
        g.ogrenciSayisi = int(enrolments.rows(enrolmentKey(g.group)).size());
        list.append(g);
    }
    return list;
}

Enrolments::Enrolments(Store& store) {
    const KeyColumns key = GroupKey::columns(GroupKey::Whole, Nulls::NoMatch);
    Query q = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "ögrsınıf", "şube",
                                                   "ögrno", "adsoyad" FROM "ögrencidersleri" ORDER BY rowid)"));
    while (q.next())
        if (const std::optional<QString> k = key.fold(q)) byGroup_[*k].append(PupilKey::from(q));
}

QList<PupilKey> Enrolments::of(const GroupKey& group) const {
    return byGroup_.value(enrolmentKey(group).fold());
}

AbsenceDates::AbsenceDates(Store& store) {
    const KeyColumns key = PupilKey::columns(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
                           GroupKey::columns(GroupKey::Ders | GroupKey::Grup, Nulls::NoMatch);
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "ögrno", "adsoyad", "dersadı", "grup",
                                                   "devamsızlıktarihi" FROM "devamsızlık" ORDER BY rowid)"));
    while (q.next())
        if (const std::optional<QString> k = key.fold(q)) dates_[*k].append(q[u"devamsızlıktarihi"]);
}

QStringList AbsenceDates::of(const PupilKey& pupil, const GroupKey& group) const {
    return dates_.value(absenceKey(pupil, group).fold());
}

}  // namespace GroupListStore
