/*
 * Lists the rows of program with the number of enrolments of each. programRows first fills a
 * GroupCounts, which reads ögrencidersleri once into a hash by folded group key, then looks up
 * every row's key there; DersOgrenciSay asks the store about a single group instead.
 */
#include "CourseGroups.h"

#include "store/Store.h"

namespace CourseGroups {

namespace {
KeyColumns groupColumns() {
    return GroupKey::columns(GroupKey::Whole, Nulls::NoMatch);
}
}  // namespace

GroupCounts::GroupCounts(Store& store) {
    const KeyColumns columns = groupColumns();
    Query q = store.query(QStringLiteral("SELECT ") + columns.list() + QStringLiteral(R"( FROM "ögrencidersleri")"));
    while (q.next())
        if (const std::optional<QString> fold = columns.fold(q)) ++counts_[*fold];
}

// Gives 0 for a group without enrolments. The match must use the same key parts and null rule as
// groupColumns, or the folds would differ.
int GroupCounts::count(const GroupKey& group) const {
    return counts_.value(group.match(GroupKey::Whole, Nulls::NoMatch).fold());
}

int DersOgrenciSay(Store& store, const GroupKey& group) {
    return group.match(GroupKey::Whole, Nulls::NoMatch).countIn(store, QStringLiteral("ögrencidersleri"));
}

QList<CourseGroupRow> programRows(Store& store, const std::optional<QString>& sinif) {
    const GroupCounts counts(store);
    QString sql = QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"
                                    FROM "program")");
    QVariantList values;
    // An empty text is still a condition; only nullopt lists every class level.
    if (sinif) {
        sql += QStringLiteral(R"( WHERE "drssınıf" = ?)");
        values << *sinif;
    }
    sql += QStringLiteral(" ORDER BY rowid");
    QList<CourseGroupRow> rows;
    Query q = store.query(sql, values);
    while (q.next()) {
        CourseGroupRow r;
        r.key = GroupKey::from(q);
        r.gun = q.text(u"gün");
        r.saat = q.text(u"saat");
        r.derslik = q.text(u"derslik");
        r.count = counts.count(r.key);
        rows << r;
    }
    return rows;
}

}  // namespace CourseGroups
