#include "GroupListStore.h"

#include <QSet>

#include "KeyIndex.h"
#include "store/Store.h"

namespace GroupListStore {

namespace {

// The most course groups a read names in its statement; with more it reads every row.
constexpr int kMostSieved = 200;

// " WHERE " and a first sieve of a table's rows by some key columns of these course groups, with its
// values. Its NOCASE is the store's own Turkish one (equal exactly when storeFold is), not SQLite's
// ASCII one, so it keeps every row the keys pick out in memory, "ingilizce" for "İngilizce" too.
// Empty (every row) without groups to name or with too many.
std::pair<QString, QVariantList> sieve(const std::optional<QList<GroupKey>>& groups, GroupKey::Columns columns) {
    if (!groups || groups->size() > kMostSieved) return {};
    QStringList alternatives;
    QVariantList values;
    QSet<QString> seen;
    for (const GroupKey& g : *groups) {
        const KeyMatch m = g.match(columns, Nulls::NoMatch);
        if (seen.contains(m.fold())) continue;
        seen.insert(m.fold());
        QStringList parts;
        for (const QString& c : m.columns().names()) parts << Store::quote(c) + QStringLiteral(" COLLATE NOCASE = ?");
        alternatives << u'(' + parts.join(QStringLiteral(" AND ")) + u')';
        values << m.values();
    }
    // No group: a condition that keeps no row.
    if (alternatives.isEmpty()) return {QStringLiteral(" WHERE 0"), {}};
    return {QStringLiteral(" WHERE ") + alternatives.join(QStringLiteral(" OR ")), values};
}

}  // namespace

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

Enrolments::Enrolments(Store& store, const std::optional<QList<GroupKey>>& groups) {
    const KeyColumns key = GroupKey::columns(GroupKey::Whole, Nulls::NoMatch);
    const auto [where, values] = sieve(groups, GroupKey::Whole);
    Query q = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "ögrsınıf", "şube",
                                                   "ögrno", "adsoyad" FROM "ögrencidersleri")") +
                              where + QStringLiteral(" ORDER BY rowid"),
                          values);
    while (q.next())
        if (const std::optional<QString> k = key.fold(q)) byGroup_[*k].append(PupilKey::from(q));
}

QList<PupilKey> Enrolments::of(const GroupKey& group) const {
    return byGroup_.value(enrolmentKey(group).fold());
}

AbsenceDates::AbsenceDates(Store& store, const std::optional<QList<GroupKey>>& groups) {
    const KeyColumns key = PupilKey::columns(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
                           GroupKey::columns(GroupKey::Ders | GroupKey::Grup, Nulls::NoMatch);
    const auto [where, values] = sieve(groups, GroupKey::Ders | GroupKey::Grup);
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "ögrno", "adsoyad", "dersadı", "grup",
                                                   "devamsızlıktarihi" FROM "devamsızlık")") +
                              where + QStringLiteral(" ORDER BY rowid"),
                          values);
    while (q.next())
        if (const std::optional<QString> k = key.fold(q)) dates_[*k].append(q[u"devamsızlıktarihi"]);
}

QStringList AbsenceDates::of(const PupilKey& pupil, const GroupKey& group) const {
    return dates_.value(absenceKey(pupil, group).fold());
}

}  // namespace GroupListStore
