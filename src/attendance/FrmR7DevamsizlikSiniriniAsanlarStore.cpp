/*
 * Finds the pupils whose absences reach a limit and carries out their withdrawal or restore. The
 * scan yields LimitRow values, and both write functions take such rows as input and match them to
 * the tables again by folded keys. Each function first reads the tables it needs into hashes and
 * then works through its rows in memory, so a long list costs a few full reads rather than a
 * search per row. Withdrawal and restore reach the same absence records, since both find them
 * through withdrawalKey.
 */
#include "FrmR7DevamsizlikSiniriniAsanlarStore.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "AttendanceKeys.h"
#include "store/Store.h"
#include "text/Text.h"

namespace FrmR7DevamsizlikSiniriniAsanlarStore {

namespace {

const QString kAktif = QStringLiteral("AKTİF");
const QString kSilindi = QStringLiteral("SİLİNDİ");

// The six values a withdrawal and a restore match enrolments and absence records by.
QString withdrawalKey(const LimitRow& r) {
    // The order of the values has to be that of the columns in rowsByWithdrawalKey, or no row
    // would be found. Rows that differ only in branch or teacher share one key.
    return foldedKey({r.sinif, r.no, r.ad, r.drsSinif, r.ders, r.grup});
}

// Row ids of a table by the six withdrawal values, read once.
QHash<QString, QList<qint64>> rowsByWithdrawalKey(Store& store, const QString& table) {
    QHash<QString, QList<qint64>> rows;
    Query q = store.query(QStringLiteral(R"(SELECT rowid AS "_id", "ögrsınıf", "ögrno", "adsoyad", "drssınıf",
        "dersadı", "grup" FROM )") +
                          Store::quote(table) + QStringLiteral(" ORDER BY rowid"));
    while (q.next()) {
        const QString k = foldedKeyOf(q, {u"ögrsınıf", u"ögrno", u"adsoyad", u"drssınıf", u"dersadı", u"grup"});
        // A null key marks a row with a missing value; left out here, it can't be deleted or
        // updated.
        if (!k.isNull()) rows[k].append(q[u"_id"].toLongLong());
    }
    return rows;
}

void setState(Store& store, const QList<qint64>& ids, const QString& state) {
    for (qint64 id : ids)
        store.exec(QStringLiteral(R"(UPDATE "devamsızlık" SET "durum" = ? WHERE rowid = ?)"), {state, id});
}

}  // namespace

int limitOf(const QString& text) {
    const double n = Text::leadingNumber(text);
    if (!(n >= 1)) return 1;
    // Tested ahead of the rounding, so that a huge number never reaches the conversion to an
    // integer.
    if (n >= kMaxLimit) return kMaxLimit;
    return int(std::clamp<long long>(Text::roundHalfEven(n), 1, kMaxLimit));
}

bool limitTextTooSmall(const QString& text) {
    return Text::leadingNumber(text) < 1;
}

ScanResult DevamsizlikGoster(Store& store, int limit, const std::function<void(int, int)>& progress) {
    struct Record {
        LimitRow row;
        QString exact;  // the six texts of the skip rule, exactly
    };
    // One read; the counts are made in memory instead of one count query per record.
    QList<Record> records;
    QHash<QString, int> counts;
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı",
        "grup", "ögretmen", "durum" FROM "devamsızlık" ORDER BY rowid)"));
    while (q.next()) {
        Record r;
        r.row = {q[u"ögrsınıf"], q[u"şube"],     q[u"ögrno"], q[u"adsoyad"], q[u"drssınıf"], q[u"dersadı"],
                 q[u"grup"],     q[u"ögretmen"], 0,           q[u"durum"]};
        if (r.row.durum.isEmpty()) r.row.durum = kAktif;
        const LimitRow& x = r.row;
        // The separator keeps neighbouring texts apart: without it "1" and "23" would join to the
        // same text as "12" and "3".
        r.exact = QStringList{x.no, x.ad, x.drsSinif, x.ders, x.ogretmen, x.grup}.join(QChar(0x1F));
        records.append(r);
        const QString k = foldedKeyOf(q, {u"ögrsınıf", u"dersadı", u"ögrno", u"adsoyad"});
        if (!k.isNull()) ++counts[k];
    }
    // The counts have to be complete before the first record is judged, as a pupil's later records
    // count for the earlier ones too.
    ScanResult result;
    result.total = int(records.size());
    if (progress) progress(0, result.total);
    QSet<QString> listed;
    for (int i = 0; i < records.size(); ++i) {
        if (progress) progress(i + 1, result.total);
        const Record& r = records[i];
        if (listed.contains(r.exact)) continue;
        // A pupil with two records in one group and one in another group of the same lesson counts
        // 3 in both, so a limit of 3 lists a row for each group.
        const int n = counts.value(foldedKey({r.row.sinif, r.row.ders, r.row.no, r.row.ad}));
        if (n < limit) continue;
        LimitRow row = r.row;
        row.sayi = n;
        result.rows.append(row);
        // Entered only once listed: a record below the limit doesn't block a later one that
        // differs in class level, which isn't part of this key.
        listed.insert(r.exact);
    }
    return result;
}

void OgrenciCikar(Store& store, const QList<LimitRow>& rows, const std::function<void(int)>& before) {
    QHash<QString, QList<qint64>> enrolments = rowsByWithdrawalKey(store, QStringLiteral("ögrencidersleri"));
    const QHash<QString, QList<qint64>> absences = rowsByWithdrawalKey(store, QStringLiteral("devamsızlık"));
    for (int i = 0; i < rows.size(); ++i) {
        if (before) before(i);
        const QString k = withdrawalKey(rows[i]);
        // take() also removes the ids, so a second row with the same key has no enrolment left to
        // delete.
        for (qint64 id : enrolments.take(k))
            store.exec(QStringLiteral(R"(DELETE FROM "ögrencidersleri" WHERE rowid = ?)"), {id});
        setState(store, absences.value(k), kSilindi);
    }
}

int OgrenciGeriAl(Store& store, const QList<LimitRow>& rows, const std::function<void(int)>& before) {
    // DersGunSaatAl for every course group at once: the last timetable row of each wins.
    struct Slot {
        QString gun, saat, derslik;
    };
    QHash<QString, Slot> timetable;
    Query p = store.query(QStringLiteral(
        R"(SELECT "drssınıf", "dersadı", "grup", "ögretmen", "gün", "saat", "derslik" FROM "program" ORDER BY rowid)"));
    while (p.next()) {
        const QString k = foldedKeyOf(p, {u"drssınıf", u"dersadı", u"grup", u"ögretmen"});
        if (!k.isNull()) timetable.insert(k, {p[u"gün"], p[u"saat"], p[u"derslik"]});
    }
    // The enrolments the pupils already have, by pupil and course group.
    QSet<QString> enrolled;
    Query e = store.query(QStringLiteral(
        R"(SELECT "ögrsınıf", "ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen", "grup" FROM "ögrencidersleri")"));
    while (e.next()) {
        const QString k =
            foldedKeyOf(e, {u"ögrsınıf", u"ögrno", u"adsoyad", u"drssınıf", u"dersadı", u"ögretmen", u"grup"});
        if (!k.isNull()) enrolled.insert(k);
    }
    const QHash<QString, QList<qint64>> absences = rowsByWithdrawalKey(store, QStringLiteral("devamsızlık"));
    int skipped = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (before) before(i);
        const LimitRow& r = rows[i];
        const QString pupilInGroup = foldedKey({r.sinif, r.no, r.ad, r.drsSinif, r.ders, r.ogretmen, r.grup});
        if (enrolled.contains(pupilInGroup)) {
            ++skipped;
        } else {
            const Slot s = timetable.value(foldedKey({r.drsSinif, r.ders, r.grup, r.ogretmen}));
            store.exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad",
                "drssınıf", "dersadı", "grup", "ögretmen", "gün", "saat", "derslik") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                       {r.sinif, r.sube, r.no, r.ad, r.drsSinif, r.ders, r.grup, r.ogretmen, s.gun, s.saat, s.derslik});
            // Noted at once, so that a second row for the same pupil and group in this run is
            // skipped as well.
            enrolled.insert(pupilInGroup);
        }
        // Runs for skipped rows too, so a pupil who is already enrolled still gets the absence
        // records set back.
        setState(store, absences.value(withdrawalKey(r)), kAktif);
    }
    return skipped;
}

}  // namespace FrmR7DevamsizlikSiniriniAsanlarStore
