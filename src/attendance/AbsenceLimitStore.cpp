#include "AbsenceLimitStore.h"

#include <QHash>
#include <QSet>

#include "KeyIndex.h"
#include "NumberSieve.h"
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

// The rows of a table by a key, sieved by the rows' pupil numbers first.
KeyIndex rowsOf(Store& store, const QString& table, const KeyColumns& columns, const QList<LimitRow>& rows) {
    QStringList numbers;
    for (const LimitRow& r : rows) numbers << r.pupil.no;
    const NumberSieve sieve = NumberSieve::of(numbers);
    return KeyIndex(store, table, columns, sieve.condition, sieve.values);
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
    // One read, by place; the counts are made in memory instead of one count statement per record.
    enum { Sinif, Sube, No, Ad, DrsSinif, Ders, Ogretmen, Grup, Durum, CountNulls, Columns };
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı",
        "ögretmen", "grup", "durum",
        ("ögrsınıf" IS NULL OR "ögrno" IS NULL OR "adsoyad" IS NULL OR "dersadı" IS NULL) AS "_nulls"
        FROM "devamsızlık" ORDER BY rowid)"));
    // The records' texts one after the other (Columns a record) and each record's count key by number:
    // no row object, key list or joined text per record, which cost a whole school's scan more than
    // its reading.
    QList<QString> texts;
    QList<int> keyOf;
    QHash<QString, int> keyNumbers;
    QList<int> counts;
    QStringList keyParts(4);
    while (q.next()) {
        const qsizetype at = texts.size();
        for (int c = 0; c < Columns; ++c) texts.append(q.text(c));
        // countKey's fold, in its column order.
        keyParts[0] = texts[at + Sinif];
        keyParts[1] = texts[at + No];
        keyParts[2] = texts[at + Ad];
        keyParts[3] = texts[at + Ders];
        const QString key = storeFold(keyParts);
        auto known = keyNumbers.constFind(key);
        if (known == keyNumbers.constEnd()) {
            known = keyNumbers.insert(key, int(counts.size()));
            counts.append(0);
        }
        // A missing value matches nothing: such a record is counted for nobody.
        if (texts[at + CountNulls] == u'0') ++counts[*known];
        keyOf.append(*known);
    }
    ScanResult result;
    result.total = int(keyOf.size());
    if (progress) progress(0, result.total);
    QSet<QString> listed;
    for (int i = 0; i < result.total; ++i) {
        if (progress) progress(i + 1, result.total);
        const int n = counts[keyOf[i]];
        if (n < limit) continue;
        const QString* r = texts.constData() + qsizetype(i) * Columns;
        // Rows already listed are found by their texts exactly, a missing value as "".
        const QString exact = QStringList{r[No], r[Ad], r[DrsSinif], r[Ders], r[Ogretmen], r[Grup]}.join(QChar(0x1F));
        if (listed.contains(exact)) continue;
        LimitRow row;
        row.pupil = {r[Sinif], r[Sube], r[No], r[Ad]};
        row.group = {{r[DrsSinif], r[Ders], r[Ogretmen]}, r[Grup]};
        row.sayi = n;
        row.durum = r[Durum].isEmpty() ? kAktif : r[Durum];
        result.rows.append(row);
        listed.insert(exact);
    }
    return result;
}

void OgrenciCikar(Store& store, const QList<LimitRow>& rows, const std::function<void(int)>& before) {
    KeyIndex enrolments = rowsOf(store, QStringLiteral("ögrencidersleri"), withdrawalKey({}, {}).columns(), rows);
    const KeyIndex absences = rowsOf(store, QStringLiteral("devamsızlık"), withdrawalKey({}, {}).columns(), rows);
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
    KeyIndex enrolled = rowsOf(store, QStringLiteral("ögrencidersleri"), enrolmentKey({}, {}).columns(), rows);
    const KeyIndex absences = rowsOf(store, QStringLiteral("devamsızlık"), withdrawalKey({}, {}).columns(), rows);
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
