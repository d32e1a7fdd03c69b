/*
 * Defines the fixed wording of the letters and the small rules that join it with the institution's
 * settings. The functions only return strings; putting them into boxes or labels is the caller's
 * work.
 */
#include "LetterTexts.h"

#include <QDate>

#include "text/Clock.h"
#include "text/Text.h"

namespace LetterTexts {

const QString kAntetTasarim =
    QStringLiteral("T.C.\r\n.........  KAYMAKAMLIĞI\r\n........................ Anadolu Lisesi Müdürlüğü\r\n");
const QString kGidenYerTasarim = QStringLiteral("İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE");
const QString kGidenYerEki = QStringLiteral(" İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE");
const QString kSayiIpucu = QStringLiteral("(İlk noktalı kısma kurum yazışma kodu, \"/\" dan sonra sayı yazılmalıdır.)");
const QString kIlgiYonerge =
    QString(15, u' ') +
    QStringLiteral("İlgi: Milli Eğitim Bakanlığı Örgün ve Yaygın Eğitimi Destekleme ve Yetiştirme Kursları Yönergesi");

const QString kOkulMuduru = QStringLiteral("Okul Müdürü");
const QString kUygunGorusle = QStringLiteral("Uygun görüşle arz ederim.");
const QString kTarihSatiri = QStringLiteral("...../...../20.....");
const QString kUygundur = QStringLiteral("U Y G U N D U R");
const QString kSubeMuduruUnvani = QStringLiteral("İlçe Milli Eğitim Müdürü A.\r\nŞube Müdürü");
const QString kKaymakanA = QStringLiteral("Kaymakan A.");
// Built from kKaymakanA, which must stay defined above it: constants in one file are initialised
// in order of definition.
const QString kIlceMuduruUnvani = kKaymakanA + QStringLiteral("\r\nİlçe Milli Eğitim Müdürü");

// Only emptiness counts; a name of blanks passes as set.
bool antetKosulu(const QString& ilce, const QString& okulAdi) {
    return !ilce.isEmpty() && !okulAdi.isEmpty();
}

// With a district but no school name, `current` comes back unchanged, even when krmAntet has text.
QString antet(const QString& ilce, const QString& okulAdi, const QString& krmAntet, const QString& current) {
    return antetKosulu(ilce, okulAdi) ? krmAntet : current;
}

QString gidenYer(const QString& ilce) {
    return ilce + kGidenYerEki;
}

QString bugun() {
    return Text::formatDate(Clock::today());
}

}  // namespace LetterTexts
