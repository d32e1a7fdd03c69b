#pragma once

#include <QString>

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

// Loads the settings from the first row of Kurum and builds the letter header; with no row nothing
// changes. Store failures are thrown (StoreError) to the caller.
void KurumBilgiAl();

// Every settings value back to an empty text (as before the first load).
void resetInstitutionSettings();
