/*
 * Reads the absence, enrolment, timetable and pupil tables through the store and answers the
 * report window's questions from rows held in memory. A question first narrows a snapshot by a key
 * that the store's own comparison folds (class level, teacher, number, name or date); where a
 * course group is meant, the rows found are then kept by their exact label. Many answers are row
 * indexes, which mean something only with the snapshot they were found in. The pupil counts of the
 * timetable's groups come from one grouped statement, summed under the same key that looks them
 * up.
 */
#include "AbsenceReportStore.h"

#include "OfferingKey.h"
#include "store/Store.h"

namespace AbsenceReportStore {

namespace {

const QString kDevamsizlik = QStringLiteral("devamsızlık");
const QString kOgrenciDersleri = QStringLiteral("ögrencidersleri");
// What the window and its reports read of each record and enrolment.
const QStringList kAbsenceColumns{"ögrsınıf", "şube", "ögrno",    "adsoyad",          "drssınıf",
                                  "dersadı",  "grup", "ögretmen", "devamsızlıktarihi"};
const QStringList kEnrolmentColumns{"ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen", "grup"};

KeyMatch dateMatch(const QString& tarih) {
    return KeyMatch(KeyColumns({QStringLiteral("devamsızlıktarihi")}, Nulls::NoMatch), {tarih});
}

// The lesson is left out of this key because labels are compared exactly and the key is not;
// callers pass the result through withLabel, or add the label to the key, to get down to one
// group.
KeyMatch classAndTeacher(const QString& sinif, const QString& ogretmen) {
    return OfferingKey{sinif, QString(), ogretmen}.match(OfferingKey::Sinif | OfferingKey::Ogretmen, Nulls::NoMatch);
}

KeyMatch teacher(const QString& ogretmen) {
    return OfferingKey{QString(), QString(), ogretmen}.match(OfferingKey::Ogretmen, Nulls::NoMatch);
}

// The empty class level and branch are placeholders: the mask names number and name, so a pupil's
// records are found whatever class they were written under.
KeyMatch numberAndName(const QString& ogrNo, const QString& ogrAd) {
    return PupilKey{QString(), QString(), ogrNo, ogrAd}.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
}

// The rows of a snapshot whose label equals exactly.
QList<int> withLabel(const TableSnapshot& rows, const QList<int>& found, const QString& label) {
    // The order of the indexes handed in is kept, so a list in store order stays in store order.
    QList<int> kept;
    for (int i : found)
        if (dersGrup(rows.row(i)) == label) kept.append(i);
    return kept;
}

}  // namespace

// The hyphen is put in even when the group is empty, which gives "Fizik-". Different splits can
// give one label: lesson "A-B" with group "C" and lesson "A" with group "B-C" both read "A-B-C"
// and count as the same group.
QString dersGrup(const Row& row) {
    return row[u"dersadı"] + u'-' + row[u"grup"];
}

// A record without a date (NULL, empty or blanks) belongs to no day: it would head a date column of
// its own with no date, and a page titled with no date.
const QString kHasDate = QStringLiteral(R"(TRIM("devamsızlıktarihi") <> '')");

TableSnapshot readAbsences(Store& db) {
    return TableSnapshot(db, kDevamsizlik, kAbsenceColumns, kHasDate, {});
}

TableSnapshot readEnrolments(Store& db) {
    return TableSnapshot(db, kOgrenciDersleri, kEnrolmentColumns);
}

TableSnapshot readPupilAbsences(Store& db, const PupilKey& pupil) {
    // The branch is outside the mask, so records written under another branch of the same class
    // level are read too.
    const KeyMatch key = pupil.match(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
    // kHasDate has no placeholder of its own, so the key's values alone fill the statement. A
    // condition with parameters added here would need its values in the same order.
    return TableSnapshot(db, kDevamsizlik, kAbsenceColumns, key.where() + QStringLiteral(" AND ") + kHasDate,
                         key.values());
}

QStringList DevamsizlikTarihleri(const TableSnapshot& absences) {
    QStringList dates;
    // The set answers whether a text was seen; the list beside it keeps the order of first
    // appearance, which a hash set would lose.
    QSet<QString> seen;
    for (const Row& r : absences.rows()) {
        const QString t = r[u"devamsızlıktarihi"];
        if (!seen.contains(t)) {
            seen.insert(t);
            dates.append(t);
        }
    }
    return dates;
}

namespace {

// The key of a course group's placed pupils: class level and teacher folded as the store compares
// them, then the label exactly.
QString placedKey(const QString& classAndTeacherFold, const QString& label) {
    // The separator keeps the two parts apart. Without it, a fold ending in "a" before the label
    // "bc" would give the same key as one ending in "ab" before "c".
    return classAndTeacherFold + QChar(0x1f) + label;
}

// The placed pupils of every course group at once: the store counts the enrolments of each exact
// writing of class level, teacher, lesson and group (NULL apart from ""), and the counts are summed
// under the key the group's own count compares by (a NULL class level or teacher is found by none).
QHash<QString, int> placedCounts(Store& db) {
    // These columns and this NULL rule must stay those of classAndTeacher, as courseGroups looks
    // the counts up by the fold of that match.
    const KeyColumns key = OfferingKey::columns(OfferingKey::Sinif | OfferingKey::Ogretmen, Nulls::NoMatch);
    QHash<QString, int> counts;
    for (const Row& r : db.select(QStringLiteral(R"(SELECT "drssınıf", "ögretmen", "dersadı", "grup", COUNT(*) AS "n"
                                                  FROM "ögrencidersleri"
                                                  GROUP BY "drssınıf" COLLATE BINARY, "ögretmen" COLLATE BINARY,
                                                           "dersadı" COLLATE BINARY, "grup" COLLATE BINARY)"))) {
        // Several exact writings can fold to one key, so the counts are added, not assigned: 12
        // enrolments under "Ayşe" and 3 under "AYŞE" with the same label give 15. A missing key
        // starts at 0.
        if (const auto fold = key.fold(r)) counts[placedKey(*fold, dersGrup(r))] += r[u"n"].toInt();
    }
    return counts;
}

}  // namespace

QList<CourseGroup> courseGroups(Store& db) {
    const QList<Row> program =
        db.select(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup" FROM "program" ORDER BY rowid)"));
    const QHash<QString, int> placed = placedCounts(db);
    QList<CourseGroup> groups;
    groups.reserve(program.size());
    for (const Row& r : program) {
        CourseGroup g{r[u"drssınıf"], dersGrup(r), r[u"ögretmen"]};
        // A group in which nobody is placed has no entry and gets 0.
        g.ogrenciSayisi = placed.value(placedKey(classAndTeacher(g.sinif, g.ogretmen).fold(), g.dersGrup));
        groups.append(g);
    }
    return groups;
}

QList<int> DersOgrencileri(const TableSnapshot& enrolments, const QString& sinif, const QString& dersGrup,
                           const QString& ogretmen) {
    return withLabel(enrolments, enrolments.find(classAndTeacher(sinif, ogretmen)), dersGrup);
}

// size_ counts the columns without a date too, so that a column's index here equals its place in
// the list handed in. One fold keeps a list of columns, since two headings may be equal to the
// store.
DateColumns::DateColumns(const QStringList& dates) : size_(int(dates.size())) {
    for (int i = 0; i < dates.size(); ++i)
        if (!dates[i].isEmpty()) columns_[dateMatch(dates[i]).fold()].append(i);
}

// The result has one number per column, zeros included. With the columns "01.02.2019", "" and
// "02.02.2019", two records on the first date and one on the last give 2, 0, 1.
QList<int> DateColumns::count(const TableSnapshot& rows, const QList<int>& records) const {
    QList<int> counts(size_, 0);
    for (int i : records) {
        const Row& r = rows.row(i);
        if (r.isNull(u"devamsızlıktarihi")) continue;
        const auto it = columns_.constFind(dateMatch(r[u"devamsızlıktarihi"]).fold());
        if (it == columns_.constEnd()) continue;
        for (int c : *it) ++counts[c];
    }
    return counts;
}

QList<int> DersDevamsizliklari(const TableSnapshot& absences, const QString& ogrNo, const QString& ogrAd,
                               const QString& ogretmen, const QString& dersGrup) {
    return withLabel(absences, absences.find(numberAndName(ogrNo, ogrAd) + teacher(ogretmen)), dersGrup);
}

bool OgrenciDevamsizlikAl(const TableSnapshot& absences, const QString& tarih, const QString& ogrNo,
                          const QString& ogrAd, const QString& ogretmen, const QString& dersGrup) {
    // The single date makes one column, so index 0 exists even when the date is empty; the answer
    // is then false.
    return DateColumns({tarih}).count(absences, DersDevamsizliklari(absences, ogrNo, ogrAd, ogretmen, dersGrup))[0] > 0;
}

QList<Pupil> pupils(Store& db, const TableSnapshot& absences) {
    QList<Pupil> list;
    for (const Row& r : db.select(
             QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrenciler" ORDER BY rowid)"))) {
        Pupil p{PupilKey::from(r)};
        // The total goes by number and name, so two pupils stored with the same pair both show the
        // full total.
        p.toplam = DevamsizlikSay(absences, p.key.no, p.key.ad);
        list.append(p);
    }
    return list;
}

int DevamsizlikSay(const TableSnapshot& absences, const QString& ogrNo, const QString& ogrAd) {
    return absences.count(numberAndName(ogrNo, ogrAd));
}

QList<int> TarihDevamsizliklari(const TableSnapshot& absences, const QString& tarih) {
    return absences.find(dateMatch(tarih));
}

QList<int> OgrenciDevamsizliklari(const TableSnapshot& absences, const QString& sinif, const QString& ogrNo,
                                  const QString& ogrAd) {
    return absences.find(
        PupilKey{sinif, QString(), ogrNo, ogrAd}.match(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch));
}

QList<int> GrupDevamsizliklari(const TableSnapshot& absences, const QString& sinif, const QString& dersGrup,
                               const QString& ogretmen) {
    // The key and label are those of DersOgrencileri, applied to the absences, so a group's
    // records and its enrolments are matched by the same rule.
    return withLabel(absences, absences.find(classAndTeacher(sinif, ogretmen)), dersGrup);
}

int TabloDevamsizlikSay(const TableSnapshot& absences, const QString& tarih, const QString& sinif,
                        const QString& dersGrup, const QString& ogretmen) {
    return DateColumns({tarih}).count(absences, GrupDevamsizliklari(absences, sinif, dersGrup, ogretmen))[0];
}

}  // namespace AbsenceReportStore
