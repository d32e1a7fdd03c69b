#pragma once

#include <QString>
#include <optional>

class Store;

// The institution settings: the first row of table Kurum, held for the whole run.
extern QString KrmOkulAdi;
extern QString KrmOgretimYili;
extern QString KrmMudurAdi;
extern QString KrmDuzenleyenAdi;
extern QString KrmDuzenleyenUnvan;
extern QString KrmIlce;
extern QString KrmKodu;
extern QString KrmMaasKatsayisi;
extern QString KrmGunduzGosterge;
extern QString KrmGeceGosterge;
extern QString KrmYonetici1;
extern QString KrmYonetici2;
extern QString KrmYonetici3;
extern QString KrmYonetici4;
extern QString KrmKursBaslamaTarihi;
extern QString KrmKursBitisTarihi;
extern QString KrmKursHaftaSayisi;
// The absence limit: "3" when the stored text's leading number is 0.
extern QString KrmDevamsizlikSiniri;
extern QString KrmSubeMuduru;
extern QString KrmIlceMuduru;
// The letter header: four lines joined by CR LF.
extern QString KrmAntet;

// The institution settings as one value, for new code to pass around instead of reading the globals.
// The fields are those of the globals above without their "Krm" prefix.
struct InstitutionSettings {
    QString okulAdi;
    QString ogretimYili;
    QString mudurAdi;
    QString duzenleyenAdi;
    QString duzenleyenUnvan;
    QString ilce;
    QString kodu;
    QString maasKatsayisi;
    QString gunduzGosterge;
    QString geceGosterge;
    QString yonetici1;
    QString yonetici2;
    QString yonetici3;
    QString yonetici4;
    QString kursBaslamaTarihi;
    QString kursBitisTarihi;
    QString kursHaftaSayisi;
    QString devamsizlikSiniri;  // "3" when the stored text's leading number is 0
    QString subeMuduru;
    QString ilceMuduru;
    QString antet;  // the letter header, four lines joined by CR LF

    bool operator==(const InstitutionSettings&) const = default;
};

// The settings of the first row of Kurum, the letter header built; no value when the table has no row.
// Throws StoreError (a Kurum table without one of the columns, and the store's own failures).
//   const InstitutionSettings s = readInstitutionSettings(Baglanti()).value_or(institutionSettings());
std::optional<InstitutionSettings> readInstitutionSettings(Store& store);
// The settings held in memory (the globals above), as one value.
InstitutionSettings institutionSettings();

// Loads the settings from the first row of Kurum and builds the letter header; with no row nothing
// changes, and on a failure nothing changes either. Store failures are thrown (StoreError) to the caller.
void KurumBilgiAl();

// Every settings value back to an empty text (as before the first load).
void resetInstitutionSettings();
