#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

class Store;

// The course dates: every calendar day from the course start date to the course end date of the
// institution settings, both included, whose weekday is an open day (has at least one row in
// günsaat), in date order. The bulk absence entry builds its date columns from them and the class
// lists and attendance sheets print them; each caller shows its own message when there are none.
//
//     const CourseDates d = readCourseDates(Baglanti(), KrmKursBaslamaTarihi, KrmKursBitisTarihi);
//     if (d.problem == CourseDates::Problem::MissingDate) ...;     // the caller's own message
//     for (const CourseDate& c : d.on(QStringLiteral("PAZARTESİ"))) ...;
//
// Example: 07.01.2019 (a Monday) to 15.03.2019 with open slots on Monday and Wednesday gives 20
// dates, 10 on each day: 07.01.2019 PAZARTESİ, 09.01.2019 ÇARŞAMBA, 14.01.2019 PAZARTESİ, ...

struct CourseDate {
    QDate date;
    QString text;     // "dd.MM.yyyy", the form of the stored absence dates
    QString dayName;  // "PAZARTESİ" .. "PAZAR"
};

struct CourseDates {
    // Why there are no dates. A period without an open day is no problem: the list is just empty.
    enum class Problem {
        None,
        MissingDate,     // the start or the end date is empty
        NotADate,        // the start or the end date is no "dd.MM.yyyy" (or "d.M.yyyy") date
        EndBeforeStart,  // the end date lies before the start date
    };
    Problem problem = Problem::None;
    QList<CourseDate> dates;  // empty whenever problem is not None

    // The dates whose day name equals `day` exactly (a course group's day, "PAZARTESİ" ...);
    // none for an empty or unknown name.
    QList<CourseDate> on(const QString& day) const;
};

// The course period of the settings' texts ("dd.MM.yyyy", or "d.M.yyyy"): both dates, or the problem
// (then the dates are invalid). Reads nothing.
struct CoursePeriod {
    CourseDates::Problem problem = CourseDates::Problem::None;
    QDate start;
    QDate end;
    bool contains(const QDate& day) const {
        return problem == CourseDates::Problem::None && day >= start && day <= end;
    }
};
CoursePeriod coursePeriod(const QString& startText, const QString& endText);
// The warning for a period that has a problem: the dates are missing, or wrong ("" for none).
QString coursePeriodWarning(CourseDates::Problem problem);

// The weekday numbers (1 Monday .. 7 Sunday) that are open days: some row of günsaat has their day
// name in gün, letter case not counting (the Turkish way), as the store compares texts.
QSet<int> openDayNumbers(Store& store);

// The days from `start` to `end`, both included, whose weekday number is in `openDays`, in date
// order. None when either date is invalid or the end lies before the start.
QList<CourseDate> courseDatesBetween(const QDate& start, const QDate& end, const QSet<int>& openDays);

// The course dates of a period given as the settings hold it (texts, normally "dd.MM.yyyy"). Reads
// the open days from the store only when both texts are dates in the right order. Store failures
// are thrown (StoreError).
CourseDates readCourseDates(Store& store, const QString& startText, const QString& endText);
