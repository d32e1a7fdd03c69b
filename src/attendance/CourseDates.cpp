/*
 * Turns the two date texts of the settings into the list of days on which courses can take place.
 * The texts are first checked as a period, then the open weekdays are read from the store, and the
 * days between the dates are filtered by them. A faulty period ends the work before the store is
 * read and travels to the caller as a problem value, which coursePeriodWarning turns into text.
 */
#include "CourseDates.h"

#include "Genel.h"
#include "StoreKey.h"
#include "store/Store.h"
#include "text/Text.h"

QList<CourseDate> CourseDates::on(const QString& day) const {
    QList<CourseDate> list;
    if (day.isEmpty()) return list;
    for (const CourseDate& d : dates)
        if (d.dayName == day) list.append(d);
    return list;
}

QSet<int> openDayNumbers(Store& store) {
    QSet<QString> folded;
    Query q = store.query(QStringLiteral(R"(SELECT DISTINCT "gün" FROM "günsaat" WHERE "gün" IS NOT NULL)"));
    while (q.next()) folded.insert(storeFold({q[u"gün"]}));
    QSet<int> open;
    // Going from day number to name means that a gün text which is no day name is ignored, and
    // spellings that differ only in letter case open the day once.
    for (int day = 1; day <= 7; ++day)
        if (folded.contains(storeFold({dayName(day)}))) open.insert(day);
    return open;
}

QList<CourseDate> courseDatesBetween(const QDate& start, const QDate& end, const QSet<int>& openDays) {
    QList<CourseDate> list;
    if (!start.isValid() || !end.isValid() || end < start || openDays.isEmpty()) return list;
    QString names[8];
    for (int day = 1; day <= 7; ++day) names[day] = dayName(day);
    // From Friday 11.01.2019 to Tuesday 15.01.2019 with open days 1 and 3, only Monday 14.01.2019
    // is listed.
    for (QDate d = start; d <= end; d = d.addDays(1)) {
        const int day = d.dayOfWeek();
        if (openDays.contains(day)) list.append({d, Text::formatDate(d), names[day]});
    }
    return list;
}

CoursePeriod coursePeriod(const QString& startText, const QString& endText) {
    CoursePeriod period;
    // Tested before parsing, so that an empty text is reported as missing and not as a wrong date.
    if (startText.isEmpty() || endText.isEmpty()) {
        period.problem = CourseDates::Problem::MissingDate;
        return period;
    }
    const QDate start = Text::parseDate(startText);
    const QDate end = Text::parseDate(endText);
    if (!start.isValid() || !end.isValid()) {
        period.problem = CourseDates::Problem::NotADate;
        return period;
    }
    // Equal dates pass: they make a period of one day.
    if (end < start) {
        period.problem = CourseDates::Problem::EndBeforeStart;
        return period;
    }
    period.start = start;
    period.end = end;
    return period;
}

QString coursePeriodWarning(CourseDates::Problem problem) {
    switch (problem) {
        case CourseDates::Problem::None:
            return QString();
        case CourseDates::Problem::MissingDate:
            return QStringLiteral(
                "Kurs başlama veya bitiş tarihleri girilmemiş. Kurum Bilgileri ekranından giriş yapınız.");
        case CourseDates::Problem::NotADate:
        case CourseDates::Problem::EndBeforeStart:
            break;
    }
    return QStringLiteral(
        "KURS BAŞLAMA VE BİTİŞ TARİHLERİ HATALI... İŞLEM İPTAL EDİLDİ. \r\nKurum bilgileri bölümünden Kurs "
        "başlama ve bitiş tarihlerini kontrol edin.");
}

CourseDates readCourseDates(Store& store, const QString& startText, const QString& endText) {
    CourseDates result;
    const CoursePeriod period = coursePeriod(startText, endText);
    result.problem = period.problem;
    if (period.problem == CourseDates::Problem::None)
        result.dates = courseDatesBetween(period.start, period.end, openDayNumbers(store));
    return result;
}
