#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <exception>

#include "store/StoreError.h"

class Grid;

// Shared helpers and scratch values that windows of every part of the program use.

// Scratch values: a day number and name passed to and from GunAdiBul, the pupil row being filled
// by the lesson pupil list, the course dates of a date list being built.
extern qint16 GunNumarasi;
extern QString GunAdi;
extern QVariant AktifOgrNo;
extern QVariant AktifOgrAd;
extern QString AktifOgrSinif;
extern QVariant IlkTarih;
extern QVariant SonTarih;

// The colour palette, set once by the main window's start-up (setColourPalette).
extern QColor RenkGri;
extern QColor RenkBeyaz;
extern QColor RenkAcikKirmizi;
extern QColor RenkAcikYesil;
extern QColor RenkYesil;
extern QColor RenkAcikSari;
extern QColor RenkAcikMavi;
void setColourPalette();

// Day names and numbers as values, for new code: 1 "PAZARTESİ" (Monday) ... 7 "PAZAR" (Sunday).
//   dayName(3) == "ÇARŞAMBA", dayName(8) == "", dayNumber(u"PAZAR") == 7, dayNumber(u"pazar") == 0
// dayNumber compares exactly: other letter case or blanks give 0.
int dayNumber(QStringView name);
QString dayName(int number);

// "PAZARTESİ" 1 ... "PAZAR" 7; any other text (other letter case, blanks) 0.
qint16 GunNumarasiBul(const QString& gun);
// Sets GunAdi to the name of the day GunNumarasi; a number outside 1..7 leaves GunAdi as it was.
void GunAdiBul();
// The Turkish upper-case code of one Windows-1254 character code; the argument is overwritten too.
qint16 HarfBuyut(qint16& kod);
// The same mapping on a Unicode character (characters outside the table pass unchanged).
QChar HarfBuyut(QChar harf);

// Sorts the data rows of a grid by the "dd.MM.yyyy" dates in one column (year, then month, then
// day, read from the text's fixed places); the grid keeps its columns.
void TarihSirala(Grid& grid, int sutun);

// The standard error box, then the default mouse pointer.
void HataGoster(qint64 hataNo, const QString& hataAdi);
// The box for a failure of the program: its number, and its description (the Turkish sentence of a
// common cause, then the original text).
void HataGoster(const AppError& hata);
// Any failure a catch site meets: the program's own as above, anything else with number 0 and its text.
void HataGoster(const std::exception& hata);

// Puts every shared value back to its state before the start-up (tests start each case afresh).
void resetSharedValues();
