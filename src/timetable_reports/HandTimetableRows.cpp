/*
 * Turns course records into ordered, numbered table rows for one teacher or one pupil, and writes
 * such rows into a grid. The single-person functions query the store for just that person's
 * records; the two classes read the whole table once, bucket it by a folded key and look people up
 * in memory. Both routes end in arrange, which drops repeated groups, sorts and numbers, so they
 * give the same rows for the same data. It depends on receiving the records in store order.
 */
#include "HandTimetableRows.h"

#include <algorithm>
#include <optional>

#include "Genel.h"
#include "OfferingKey.h"
#include "TimeChart.h"
#include "grid/Grid.h"
#include "store/Store.h"
#include "text/Text.h"

namespace HandTimetableRows {

namespace {

// Positions in the cell list that arrange builds; they must move together with that list, since
// duplicate detection and sorting read the cells through them.
constexpr int kBlockCol = 2;
constexpr int kClassCol = 4;
constexpr int kLessonCol = 5;

const QString kColumns = QStringLiteral(R"("drssınıf", "dersadı", "grup", "gün", "saat", "derslik", "ögretmen")");

CourseRecord record(const Query& q) {
    return {q[u"drssınıf"], q[u"dersadı"], q[u"grup"], q[u"gün"], q[u"saat"], q[u"derslik"], q[u"ögretmen"]};
}

QList<CourseRecord> records(Store& store, const QString& table, const KeyMatch& key) {
    QList<CourseRecord> out;
    // The rowid order decides which record of a repeated group arrange keeps, and how ties in its
    // sort fall.
    Query q = store.query(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM ") + Store::quote(table) +
                              QStringLiteral(" WHERE ") + key.where() + QStringLiteral(" ORDER BY rowid"),
                          key.values());
    while (q.next()) out.append(record(q));
    return out;
}

// Every record of a table in store order, by the fold of its key columns.
QHash<QString, QList<CourseRecord>> recordsByKey(Store& store, const QString& table, const KeyColumns& key) {
    QHash<QString, QList<CourseRecord>> out;
    Query q = store.query(QStringLiteral("SELECT ") + kColumns + QStringLiteral(", ") + key.list() +
                          QStringLiteral(" FROM ") + Store::quote(table) + QStringLiteral(" ORDER BY rowid"));
    // A record whose key yields no fold is left out, so no lookup can return it.
    while (q.next())
        if (const std::optional<QString> fold = key.fold(q)) out[*fold].append(record(q));
    return out;
}

// One row per course group (the first record wins), ordered by day and block, numbered from 1.
Rows arrange(const TimeChart& chart, const QList<CourseRecord>& records, bool withTeacher) {
    struct Entry {
        QStringList cells;
        int dayKey;
    };
    QList<Entry> entries;
    for (const CourseRecord& r : records) {
        const QString dersGrup = r.ders + u'-' + r.grup;
        const bool known = std::any_of(entries.cbegin(), entries.cend(), [&](const Entry& e) {
            return e.cells[kClassCol] == r.sinif && e.cells[kLessonCol] == dersGrup;
        });
        if (known) continue;
        // Counts the groups kept so far, not the records read: a repeated group does not advance
        // it.
        const int n = int(entries.size()) + 1;
        QStringList cells{QString::number(n), r.gun,    r.saat, ZamanAl(chart, r.gun, r.saat), r.sinif,
                          dersGrup,           r.derslik};
        if (withTeacher) cells << r.ogretmen;
        // A day that is none of the seven names keeps the running number as its day key.
        const int day = dayNumber(r.gun);
        // An unknown day on the third kept group gets key 3 and so sorts among the rows of the
        // third weekday.
        entries.append({cells, day != 0 ? day : n});
    }
    // Blocks compare as numbers because as text "11-12. DERS" would come before "3-4. DERS". The
    // sort must be stable to leave equal day and block in store order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.dayKey != b.dayKey) return a.dayKey < b.dayKey;
        return Text::leadingNumber(a.cells[kBlockCol]) < Text::leadingNumber(b.cells[kBlockCol]);
    });
    Rows rows;
    rows.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        // Replaces the insertion number, which the sort has put out of sequence.
        entries[i].cells[0] = QString::number(i + 1);
        rows.append(entries[i].cells);
    }
    return rows;
}

const QString kProgram = QStringLiteral("program");
const QString kEnrolments = QStringLiteral("ögrencidersleri");

// The teacher is found the way the lists show it: letter case not counting, a missing name as "".
KeyMatch teacherKey(const QString& ogretmen) {
    return OfferingKey{{}, {}, ogretmen}.match(OfferingKey::Ogretmen, Nulls::AsEmpty);
}
// The pupil by class level, number and name, not by branch; missing values as "".
constexpr PupilKey::Columns kPupilColumns = PupilKey::Sinif | PupilKey::No | PupilKey::Ad;
KeyMatch pupilKey(const PupilKey& pupil) {
    return pupil.match(kPupilColumns, Nulls::AsEmpty);
}

}  // namespace

Rows OgretmenProgramAl(Store& store, const QString& ogretmen) {
    return arrange(TimeChart::read(store), records(store, kProgram, teacherKey(ogretmen)), false);
}

Rows OgrenciProgramAl(Store& store, const PupilKey& pupil) {
    return arrange(TimeChart::read(store), records(store, kEnrolments, pupilKey(pupil)), true);
}

TeacherTimetables::TeacherTimetables(Store& store)
    : chart_(TimeChart::read(store)),
      byTeacher_(recordsByKey(store, kProgram, OfferingKey::columns(OfferingKey::Ogretmen, Nulls::AsEmpty))) {}

// The lookup folds the name with the same column and null handling the constructor used for the
// buckets; if the two differed, names would miss their records. A name without a bucket gives an
// empty list, hence no rows.
Rows TeacherTimetables::rows(const QString& ogretmen) const {
    return arrange(chart_, byTeacher_.value(teacherKey(ogretmen).fold()), false);
}

PupilTimetables::PupilTimetables(Store& store)
    : chart_(TimeChart::read(store)),
      byPupil_(recordsByKey(store, kEnrolments, PupilKey::columns(kPupilColumns, Nulls::AsEmpty))) {}

Rows PupilTimetables::rows(const PupilKey& pupil) const {
    return arrange(chart_, byPupil_.value(pupilKey(pupil).fold()), true);
}

void fill(Grid& grid, const Rows& rows) {
    grid.setRedraw(false);
    grid.clearRows();
    for (const QStringList& cells : rows) grid.addRow(cells);
    grid.setRedraw(true);
}

QString ZamanAl(const TimeChart& chart, const QString& gun, const QString& saat) {
    QString t;
    for (const TimeChart::Entry& e : chart.rowsOf(saat)) {
        // An entry row assigns and so discards whatever was gathered before it: with "Çıkış" 09:10
        // stored ahead of "Giriş" 08:30 the result is "08:30-".
        if (e.durum == QStringLiteral("Giriş"))
            t = e.time(gun) + u'-';
        else if (e.durum == QStringLiteral("Çıkış"))
            t += e.time(gun);
    }
    return t;
}

}  // namespace HandTimetableRows
