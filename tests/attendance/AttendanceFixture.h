#pragma once

#include <QStringList>
#include <QVariantList>

#include "Veritabani.h"
#include "store/Store.h"

// Small builders of store rows for the attendance tests.
namespace fx {

inline Store& db() {
    return Baglanti();
}

// Inserts one row, the values given by column name; returns its row id.
inline qint64 insert(const QString& table, const QStringList& columns, const QVariantList& values) {
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << Store::quote(c);
        marks << QStringLiteral("?");
    }
    db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(Store::quote(table), quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
    return db().lastInsertRowId();
}

inline int count(const QString& table, const QString& where = {}, const QVariantList& values = {}) {
    return db()
        .text(QStringLiteral("SELECT count(*) FROM ") + Store::quote(table) +
                  (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
              values)
        .toInt();
}

// A timetable row (course group).
inline qint64 group(const QString& sinif, const QString& ders, const QString& grup, const QString& ogretmen,
                    const QString& gun = QStringLiteral("PAZARTESİ"), const QString& saat = QStringLiteral("1-2. DERS"),
                    const QString& derslik = QStringLiteral("D1")) {
    return insert(QStringLiteral("program"), {"drssınıf", "dersadı", "grup", "ögretmen", "gün", "saat", "derslik"},
                  {sinif, ders, grup, ogretmen, gun, saat, derslik});
}

// An enrolment placed in a course group.
inline qint64 enrol(const QStringList& pupil, const QString& sinif, const QString& ders, const QString& grup,
                    const QString& ogretmen) {
    return insert(
        QStringLiteral("ögrencidersleri"),
        {"ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"},
        {pupil.value(0), pupil.value(1), pupil.value(2), pupil.value(3), sinif, ders, ogretmen, grup,
         QStringLiteral("PAZARTESİ"), QStringLiteral("1-2. DERS"), QStringLiteral("D1")});
}

// An absence record.
inline qint64 absence(const QStringList& pupil, const QString& sinif, const QString& ders, const QString& grup,
                      const QString& ogretmen, const QString& tarih, const QVariant& durum = QVariant()) {
    return insert(
        QStringLiteral("devamsızlık"),
        {"ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "grup", "ögretmen", "devamsızlıktarihi",
         "durum"},
        {pupil.value(0), pupil.value(1), pupil.value(2), pupil.value(3), sinif, ders, grup, ogretmen, tarih, durum});
}

inline void openDay(const QString& gun, const QString& saat = QStringLiteral("1-2. DERS")) {
    insert(QStringLiteral("günsaat"), {"gün", "saat"}, {gun, saat});
}

inline void settings(const QString& start, const QString& end, const QVariant& limit = QVariant()) {
    insert(QStringLiteral("Kurum"),
           {"okuladı", "ögretimyılı", "kursbaşlamatarihi", "kursbitiştarihi", "devamsızlıksınırı"},
           {QStringLiteral("Atatürk Anadolu Lisesi"), QStringLiteral("2018-2019"), start, end, limit});
}

// The records of devamsızlık, each as "ögrno|adsoyad|dersadı|grup|ögretmen|tarih|durum", in store order.
inline QStringList absences() {
    QStringList list;
    for (const Row& r : db().select(QStringLiteral(R"(SELECT "ögrno", "adsoyad", "dersadı", "grup", "ögretmen",
            "devamsızlıktarihi", "durum" FROM "devamsızlık" ORDER BY rowid)")))
        list << QStringList{r[u"ögrno"],    r[u"adsoyad"],           r[u"dersadı"], r[u"grup"],
                            r[u"ögretmen"], r[u"devamsızlıktarihi"], r[u"durum"]}
                    .join(u'|');
    return list;
}

}  // namespace fx
