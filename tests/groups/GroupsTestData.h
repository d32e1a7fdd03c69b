#pragma once

#include <QString>
#include <QStringList>

#include "GroupKey.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"

// Rows for the lesson-choice and group planning tests, written straight into the store.

struct TestPupil {
    QString sinif, sube, no, ad;
};

inline void addOffering(const QString& sinif, const QString& ders, const QString& ogretmen,
                        const QVariant& grupSayisi = QVariant()) {
    Baglanti().exec(
        QStringLiteral(
            R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen", "grupsayısı") VALUES (?, ?, ?, ?))"),
        {sinif, ders, ogretmen, grupSayisi});
}

inline void addPupil(const TestPupil& p) {
    Baglanti().exec(
        QStringLiteral(R"(INSERT INTO "ögrenciler" ("ögrsınıf", "şube", "ögrno", "adsoyad") VALUES (?, ?, ?, ?))"),
        {p.sinif, p.sube, p.no, p.ad});
}

// An enrolment with its placement (empty while unplaced) and a score and school that a save must keep.
inline void enrol(const TestPupil& p, const QString& sinif, const QString& ders, const QString& ogretmen,
                  const QString& grup = {}, const QString& gun = {}, const QString& saat = {},
                  const QString& derslik = {}) {
    Baglanti().exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad", "puan",
                                      "drssınıf", "dersadı", "ögretmen", "okul", "grup", "gün", "saat", "derslik")
                                      VALUES (?, ?, ?, ?, '85', ?, ?, ?, 'Merkez', ?, ?, ?, ?))"),
                    {p.sinif, p.sube, p.no, p.ad, sinif, ders, ogretmen, grup, gun, saat, derslik});
}

// A timetable row of a course group.
inline void addProgram(const GroupKey& g, const QString& gun, const QString& saat,
                       const QVariant& derslik = QVariant()) {
    Baglanti().exec(QStringLiteral(R"(INSERT INTO "program" ("drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat",
                                      "derslik") VALUES (?, ?, ?, ?, ?, ?, ?))"),
                    {g.offering.sinif, g.offering.ders, g.offering.ogretmen, g.grup, gun, saat, derslik});
}

// Pupil `no` ("Öğrenci <no>" of the group's class level, branch A) placed in a course group.
inline void enrolIn(const QString& no, const GroupKey& g, const QString& gun, const QString& saat,
                    const QString& derslik) {
    enrol({g.offering.sinif, "A Şubesi", no, QStringLiteral("Öğrenci ") + no}, g.offering.sinif, g.offering.ders,
          g.offering.ogretmen, g.grup, gun, saat, derslik);
}

inline void addAbsence(const TestPupil& p, const QString& sinif, const QString& ders, const QString& ogretmen,
                       const QString& grup, const QString& tarih, const QString& durum) {
    Baglanti().exec(
        QStringLiteral(R"(INSERT INTO "devamsızlık" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı",
                          "grup", "ögretmen", "devamsızlıktarihi", "durum") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
        {p.sinif, p.sube, p.no, p.ad, sinif, ders, grup, ogretmen, tarih, durum});
}

// `n` open slots: Monday's blocks first, then Tuesday's, ...
inline void addOpenSlots(int n) {
    static const QStringList days{"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ", "PAZAR"};
    for (int i = 0; i < n; ++i)
        Baglanti().exec(QStringLiteral(R"(INSERT INTO "günsaat" ("sıra", "gün", "saat") VALUES (?, ?, ?))"),
                        {QString::number(i + 1), days[(i / 6) % 7],
                         QStringLiteral("%1-%2. DERS").arg(i % 6 * 2 + 1).arg(i % 6 * 2 + 2)});
}

// The rows of a query, each as its cells joined with "|" (NULL as "<null>").
inline QStringList queryRows(const QString& sql, const QVariantList& values = {}) {
    QStringList out;
    for (const Row& r : Baglanti().select(sql, values)) {
        QStringList cells;
        for (int i = 0; i < r.size(); ++i) cells << (r.value(r.columns()[i]).isNull() ? "<null>" : r.text(i));
        out << cells.join(u'|');
    }
    return out;
}

// The enrolments as "class|branch|number|name|offering class|lesson|teacher|group|day|block|room", in store order.
inline QStringList enrolmentRows() {
    return queryRows(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen",
                                              "grup", "gün", "saat", "derslik" FROM "ögrencidersleri" ORDER BY rowid)"));
}

// Every row of every table, to see that a failed action left the store as it was.
inline QStringList storeDump() {
    QStringList out;
    for (const TableSchema& t : schemaTables())
        for (const QString& row :
             queryRows(QStringLiteral("SELECT * FROM ") + Store::quote(t.name) + QStringLiteral(" ORDER BY rowid")))
            out << t.name + u'|' + row;
    return out;
}

// Makes every statement of a kind on a table fail, as a full disk would.
inline void failOn(const QString& when) {
    Baglanti().exec(QStringLiteral("CREATE TRIGGER engel ") + when +
                    QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
}

// The texts of some columns of a grid's data rows, each row joined with "|".
inline QStringList gridRows(const Grid& g, const QList<int>& cols) {
    QStringList rows;
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        QStringList cells;
        for (int c : cols) cells << g.text(r, c);
        rows << cells.join(u'|');
    }
    return rows;
}

// The first data row whose columns from `firstCol` hold these texts exactly; -1 when none.
inline int findRow(const Grid& g, const QStringList& texts, int firstCol = 2) {
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        bool same = true;
        for (int i = 0; i < texts.size() && same; ++i) same = g.text(r, firstCol + i) == texts[i];
        if (same) return r;
    }
    return -1;
}
