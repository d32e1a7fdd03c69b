/*
 * Builds the texts of the service-point letter and picks the teachers that its staff list still
 * lacks, working on plain values alone.
 */
#include "ServicePoints.h"

#include <QSet>

namespace ServicePoints {

const QString kIlgi =
    QString(15, u' ') + QStringLiteral("İlgi: Millî Eğitim Bakanlığı Öğretmen Atama ve Yer Değiştirme Yönetmeliği ");

// Both paragraphs start with 15 blanks and are parted by an empty line. The year stands between
// two fixed texts that bring their own blanks.
QString yaziMetni(const QString& ogretimYili) {
    return QString(15, u' ') +
           QStringLiteral(
               "İlgi yönetmeliğin 40.Maddesinin 5. fıkrasına göre "
               "(Millî Eğitim Bakanlığı Örgün ve Yaygın Eğitimi Destekleme ve "
               "Yetiştirme Kursları Yönergesi kapsamında görev alan yönetici ve "
               "öğretmenlerin hizmet puanlarına, bu kapsamda görev yaptıkları her ay için 0,5 puan "
               "eklenir.) ") +
           ogretimYili +
           QStringLiteral(
               " Eğitim öğretim yılında okulumuzda açılan destekleme ve yetiştirme kurslarında görev "
               "alan ekli listedeki yönetici ve öğretmenlere, kurs başlama ve bitiş tarihleri arasında "
               "kalan her ay için 0,5 puan eklenmesi hususunda;\r\n\r\n") +
           QString(15, u' ') + QStringLiteral("Gereğini bilgilerinize arz ederim.");
}

QString yer(const QString& okulAdi, const QString& kurumKodu) {
    return okulAdi + QStringLiteral(" / ") + kurumKodu;
}

QList<Teacher> OgretmenAl(const QStringList& listed, const QList<ProgramRow>& program) {
    // The set starts with the names already listed and takes in each teacher found, so one test
    // covers both cases. With A listed and rows A/x, B/y, B/z, the result is B with y alone.
    QSet<QString> names(listed.begin(), listed.end());
    QList<Teacher> out;
    for (const ProgramRow& p : program) {
        if (names.contains(p.ogretmen)) continue;
        names.insert(p.ogretmen);
        out.append({p.ogretmen, p.dersadi});
    }
    return out;
}

}  // namespace ServicePoints
