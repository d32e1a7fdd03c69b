#pragma once

#include <QString>

// The texts and rules the official letters share: the header box with its condition, the addressee,
// the date, the number hint and the signature area's fixed lines. Line breaks are CR LF, as the
// letter header of the settings has them.
//
// A letter window fills its boxes with them at load (LetterBoxes does it for the family's boxes):
//     TXTantet->setText(LetterTexts::antet(KrmIlce, KrmOkulAdi, KrmAntet, TXTantet->text()));
//     TxtGidenYer->setText(LetterTexts::gidenYer(KrmIlce));
//     TxtTarih->setText(LetterTexts::bugun());
namespace LetterTexts {

// The header box as designed, for the coordinator to complete by hand: three lines, each ended by a
// line break.
extern const QString kAntetTasarim;
// The addressee box as designed, and what follows the district in the addressee the load writes.
extern const QString kGidenYerTasarim;
extern const QString kGidenYerEki;
// The hint beside the number box.
extern const QString kSayiIpucu;
// The reference line as designed: 15 blanks, then the directive's name.
extern const QString kIlgiYonerge;

// The signature area's fixed lines.
extern const QString kOkulMuduru;        // "Okul Müdürü", under the principal's name
extern const QString kUygunGorusle;      // "Uygun görüşle arz ederim.", above the branch manager's date line
extern const QString kTarihSatiri;       // "...../...../20.....", a date written in by hand
extern const QString kUygundur;          // "U Y G U N D U R", above the district director's date line
extern const QString kSubeMuduruUnvani;  // "İlçe Milli Eğitim Müdürü A.", CR LF, "Şube Müdürü"
// The first line of the district director's title, as the letters print it. Probably a misspelling
// of "Kaymakam A." (on behalf of the district governor); kept as printed until the owner decides.
extern const QString kKaymakanA;
// kKaymakanA, CR LF, "İlçe Milli Eğitim Müdürü".
extern const QString kIlceMuduruUnvani;

// The header box's text after the load: the settings' letter header when both the district and the
// school name are set (not empty), else the box keeps what it holds (its placeholder).
QString antet(const QString& ilce, const QString& okulAdi, const QString& krmAntet, const QString& current);
// Whether the settings' letter header goes into the header box.
bool antetKosulu(const QString& ilce, const QString& okulAdi);
// The addressee the load writes: the district followed by " İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE", so an
// empty district leaves a leading blank.
QString gidenYer(const QString& ilce);
// Today's date as the date box shows it ("dd.MM.yyyy").
QString bugun();

}  // namespace LetterTexts
