#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Store;

// A whole school, made up: the same kind of data every benchmark and every test that needs a full
// store runs on. For 3,000 pupils (the default): 8 class levels "5. SINIF" .. "12. SINIF" of about
// 10 branches each, 150 lesson offerings of some 55 teachers with 1 to 4 groups each, every pupil with 5 to 7
// lesson choices (about 18,000 enrolments), 30 open slots (PAZARTESİ .. CUMA, "1-2. DERS" .. "11-12. DERS"),
// the time chart, 20 rooms, most groups on a slot of their teacher (some with a room), most enrolments
// placed in a group without a clash, absences over the 12 course weeks, and the institution settings.
// Smaller sizes scale down (every count at least what makes a school).
struct SchoolSize {
    int pupils = 3000;
    int offerings = 0;          // 0: one per 20 pupils, at least two per class level
    int choicesPerPupil = 6;    // the mean; each pupil picks this many ± 1 distinct lessons of the level
    int openSlots = 30;         // taken day by day, block by block (at most 7 × 6)
    int rooms = 0;              // 0: one per 150 pupils, at least 4
    int weeks = 12;             // course weeks from the start date; absences fall on the course dates
    int scheduledPercent = 85;  // course groups that have a `program` row (a slot)
    int roomPercent = 70;       // of those, the ones with a room
    int placedPercent = 90;     // enrolments of a scheduled offering placed in one of its groups
    int absencePercent = 4;     // chance of an absence on each course date of a placed enrolment
};

// What was written: for checks and for the figures a benchmark prints.
struct SchoolSummary {
    int pupils = 0;
    int teachers = 0;
    int offerings = 0;
    int groups = 0;       // sum of `grupsayısı`
    int programRows = 0;  // groups on a slot
    int rooms = 0;
    int openSlots = 0;
    int enrolments = 0;
    int placedEnrolments = 0;
    int absences = 0;
    QString startDate;  // "dd.MM.yyyy"
    QString endDate;
};

// Fills `store` (its tables made, as the program's schema step makes them, and empty) with a whole
// school, in one transaction. The same size and seed give the same rows in the same order on every
// machine. Throws StoreError when a statement fails (nothing is written then).
SchoolSummary fillSchool(Store& store, const SchoolSize& size = {}, quint32 seed = 1);

// Gives a school made by fillSchool the long names real Turkish schools have, in every table that holds
// them: the school 90 characters (in the settings and the pupils' and teachers' rows), every teacher,
// pupil and person of the settings about 40 (a double given or family name), every lesson about 30,
// every room 20, and a note of six lines. Each name stays apart from the others as before, so the
// school works as before. Throws StoreError when a statement fails (nothing is changed then).
void lengthenSchoolNames(Store& store);

// A hash of everything the store holds: every table (by name) with its columns and its rows in store
// order, NULL told apart from "". Two stores with the same hash hold the same data.
QByteArray storeContentHash(Store& store);

// The names the generated school uses, for benchmarks that build their own input (workbooks).
namespace SchoolNames {
extern const QString kSchool;          // the pupils' school and the institution's name
extern const QString kLongSchool;      // the same, as long as the longest ones (lengthenSchoolNames)
QStringList lessons();                 // lesson names as the workbooks spell them, the most chosen first
QStringList teachers(int count = 15);  // distinct teacher names, the same first ones for every count
QString pupilName(int pupil);          // a first name and a family name
QString classLevel(int level);         // 5 .. 12: "5. SINIF" .. "12. SINIF"
QString branch(int index);             // 0 ..: "A Şubesi" ..
QStringList days();                    // "PAZARTESİ" .. "PAZAR"
QStringList blocks();                  // "1-2. DERS" .. "11-12. DERS"
QString group(int number);             // 1 ..: "1.GRUP" ..
}  // namespace SchoolNames
