#include "AbsenceLimitStore.h"

#include <QHash>
#include <QSet>

#include "KeyIndex.h"
#include "store/Store.h"
#include "text/Text.h"

namespace AbsenceLimitStore {

namespace {

const QString kAktif = QStringLiteral("AKTİF");
const QString kSilindi = QStringLiteral("SİLİNDİ");

void setState(Store& store, const QList<qint64>& ids, const QString& state) {
    for (qint64 id : ids)
        store.exec(QStringLiteral(R"(UPDATE "devamsızlık" SET "durum" = ? WHERE rowid = ?)"), {state, id});
}

KeyIndex absencesByWithdrawalKey(Store& store) {
    return KeyIndex(store, QStringLiteral("devamsızlık"), withdrawalKey({}, {}).columns());
}

}  // namespace

int limitOf(const QString& text) {
    const double n = Text::leadingNumber(text);
    if (!(n >= 1)) return 1;
    if (n >= kMaxLimit) return kMaxLimit;
    return int(Text::roundHalfEven(n));
}

bool limitTextTooSmall(const QString& text) {
    return Text::leadingNumber(text) < 1;
}

ScanResult DevamsizlikGoster(Store& store, int limit, const std::function<void(int, int)>& progress) {
    struct Record {
        LimitRow row;
        QString exact;  // the six texts of the check for rows already listed, exactly
    };
    // One read; the counts are made in memory instead of one count statement per record.
    const KeyColumns counted = countKey({}, {}).columns();
    QList<Record> records;
    QHash<QString, int> counts;
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı",
        "ögretmen", "grup", "durum" FROM "devamsızlık" ORDER BY rowid)"));
    while (q.next()) {
        Record r;
        r.row.pupil = PupilKey::from(q);
        r.row.group = GroupKey::from(q);
        r.row.durum = q[u"durum"];
        if (r.row.durum.isEmpty()) r.row.durum = kAktif;
        const PupilKey& p = r.row.pupil;
        const GroupKey& g = r.row.group;
        r.exact =
            QStringList{p.no, p.ad, g.offering.sinif, g.offering.ders, g.offering.ogretmen, g.grup}.join(QChar(0x1F));
        records.append(r);
        if (const auto k = counted.fold(q)) ++counts[*k];
    }
    ScanResult result;
    result.total = int(records.size());
    if (progress) progress(0, result.total);
    QSet<QString> listed;
    for (int i = 0; i < records.size(); ++i) {
        if (progress) progress(i + 1, result.total);
        const Record& r = records[i];
        if (listed.contains(r.exact)) continue;
        const int n = counts.value(countKey(r.row.pupil, r.row.group).fold());
        if (n < limit) continue;
        LimitRow row = r.row;
        row.sayi = n;
        result.rows.append(row);
        listed.insert(r.exact);
    }
    return result;
}

void OgrenciCikar(Store& store, const QList<LimitRow>& rows, const std::function<void(int)>& before) {
    KeyIndex enrolments(store, QStringLiteral("ögrencidersleri"), withdrawalKey({}, {}).columns());
    const KeyIndex absences = absencesByWithdrawalKey(store);
    for (int i = 0; i < rows.size(); ++i) {
        if (before) before(i);
        const KeyMatch key = withdrawalKey(rows[i].pupil, rows[i].group);
        while (const std::optional<qint64> id = enrolments.takeFirst(key))
            store.exec(QStringLiteral(R"(DELETE FROM "ögrencidersleri" WHERE rowid = ?)"), {*id});
        setState(store, absences.rows(key), kSilindi);
    }
}

int OgrenciGeriAl(Store& store, const QList<LimitRow>& rows, const std::function<void(int)>& before) {
    // DersGunSaatAl for every course group at once: the last timetable row of each wins.
    struct Slot {
        QString gun, saat, derslik;
    };
    const KeyColumns groupColumns = GroupKey::columns(GroupKey::Whole, Nulls::NoMatch);
    QHash<QString, Slot> timetable;
    Query p = store.query(QStringLiteral(
        R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik" FROM "program" ORDER BY rowid)"));
    while (p.next())
        if (const auto k = groupColumns.fold(p)) timetable.insert(*k, {p[u"gün"], p[u"saat"], p[u"derslik"]});
    KeyIndex enrolled(store, QStringLiteral("ögrencidersleri"), enrolmentKey({}, {}).columns());
    const KeyIndex absences = absencesByWithdrawalKey(store);
    int skipped = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (before) before(i);
        const PupilKey& pupil = rows[i].pupil;
        const GroupKey& group = rows[i].group;
        const KeyMatch enrolment = enrolmentKey(pupil, group);
        if (enrolled.contains(enrolment)) {
            ++skipped;
        } else {
            const Slot s = timetable.value(group.match(GroupKey::Whole, Nulls::NoMatch).fold());
            store.exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad",
                "drssınıf", "dersadı", "grup", "ögretmen", "gün", "saat", "derslik") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                       {pupil.sinif, pupil.sube, pupil.no, pupil.ad, group.offering.sinif, group.offering.ders,
                        group.grup, group.offering.ogretmen, s.gun, s.saat, s.derslik});
            enrolled.add(enrolment, store.lastInsertRowId());
        }
        setState(store, absences.rows(withdrawalKey(pupil, group)), kAktif);
    }
    return skipped;
}

}  // namespace AbsenceLimitStore
