#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "ProgramRows.h"

// The course fee approval's numbers and rows, without a window: the hourly fees, each person's weekly
// hours from the timetable and the weekly amounts of a row of the fee table.
//
// Numbers typed into the boxes and the table are read the Turkish way (decimal comma, "." grouping
// thousands), the same for every figure, so that "1,5" hours are 1,5 in the total and in the amount:
//     FeeTable::ucret("280", "0,083084")            == 23.26352
//     FeeTable::numberText(23.26352)                == "23,26352"
//     FeeTable::rowAmounts("4", "", 23.26352, 0)    -> toplamSaat "4", gunduzTutar "93,05", toplamTutar "93,05"
namespace FeeTable {

// The fee table's columns.
enum Col {
    ColSira,
    ColAd,
    ColGorev,
    ColTarih,
    ColHafta,
    ColGunduzSaat,
    ColGeceSaat,
    ColToplamSaat,
    ColGunduzTutar,
    ColGeceTutar,
    ColToplamTutar,
    ColCount
};

inline const QString kYonetici = QStringLiteral("Yönetici");
inline const QString kOgretmen = QStringLiteral("Öğretmen");

// A number typed the Turkish way ("23,5", "1.000,5", " 4 "); none for an empty text, a text that is
// not a number, one too large to compute with, or one whose "." group no thousands ("0.083",
// "1.5": a decimal point typed the English way, which the locale would take for grouping).
std::optional<double> readNumber(const QString& text);
// A computed number as the boxes show it: up to 15 significant digits, a decimal comma, no grouping
// (23.26352 -> "23,26352", 4 -> "4").
QString numberText(double value);
// An amount as the table shows it, "#,##0.00" the Turkish way (1234.5 -> "1.234,50").
QString amountText(double value);

// An hourly fee: the indicator times the salary coefficient; none when either is not a number or
// the product is too large to compute.
std::optional<double> ucret(const QString& gosterge, const QString& katsayi);

// The weekly hours of a person (OgretmenGunAl): every distinct slot (day and block, compared exactly)
// of the timetable rows of that teacher counts 2 hours, at the weekend on "CUMARTESİ" and "PAZAR",
// else on weekdays. `sayildi` is false when no slot had a day: the row's hours then stay as they are.
struct Hours {
    int gunduz = 0;
    int gece = 0;
    bool sayildi = false;
};
// The timetable rows of a person are those whose teacher equals the name as the store compares
// (letter case not counting, the Turkish way); a NULL teacher is nobody's.
Hours OgretmenGunAl(const QString& ad, const QList<ProgramRow>& program);

// One person of the fee table: name, role and the three hour cells (weekday, weekend, total).
struct Person {
    QString ad;
    QString gorev;
    QString gunduzSaat;
    QString geceSaat;
    QString toplamSaat;
    bool operator==(const Person&) const = default;
};

// The persons of the fee table, in order: each administrator that is set (2 weekend hours a week),
// then every teacher of the timetable in store order. A name already listed, as the store compares
// names, is not listed again, so a person stored under several letter cases stands once under the
// first spelling met (an administrator's from the settings); the hours of a listed person are the
// counted teaching hours when any slot had a day (an administrator who teaches loses the 2
// administrator hours). A person left without hours is dropped.
QList<Person> rows(const QStringList& yoneticiler, const QList<ProgramRow>& program);

// The computed cells of a data row from its two hour cells and the two fees. An hour cell that is
// neither empty nor a number, or whose amount is too large to compute, leaves its amount empty,
// counts 0 in the total and is reported (gunduzGecersiz / geceGecersiz) so that the window marks it.
// When the two hours or the two amounts cannot be added, both cells are reported and nothing is
// computed.
struct Amounts {
    QString toplamSaat;
    QString gunduzTutar;
    QString geceTutar;
    QString toplamTutar;
    bool gunduzGecersiz = false;
    bool geceGecersiz = false;
};
Amounts rowAmounts(const QString& gunduzSaat, const QString& geceSaat, double gunduzUcret, double geceUcret);

// The letter's body from the settings, the year of the budget, the indicators and the coefficient as
// typed and the two fees.
QString yaziMetni(const QString& ogretimYili, const QString& okulAdi, int yil, const QString& gunduzGosterge,
                  const QString& geceGosterge, const QString& katsayi, double gunduzUcret, double geceUcret);

}  // namespace FeeTable
