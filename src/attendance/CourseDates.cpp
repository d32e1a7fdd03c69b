#include "CourseDates.h"

#include "Genel.h"
#include "store/Store.h"
#include "text/Text.h"

namespace {

// The day name of a weekday number 1..7.
QString dayNameOf(int number) {
    const qint16 saved = GunNumarasi;
    const QString savedName = GunAdi;
    GunNumarasi = qint16(number);
    GunAdiBul();
    const QString name = GunAdi;
    GunNumarasi = saved;
    GunAdi = savedName;
    return name;
}

}  // namespace

QList<CourseDate> CourseDates::on(const QString& dayName) const {
    QList<CourseDate> list;
    if (dayName.isEmpty()) return list;
    for (const CourseDate& d : dates)
        if (d.dayName == dayName) list.append(d);
    return list;
}

QSet<int> openDayNumbers(Store& store) {
    QSet<QString> folded;
    Query q = store.query(QStringLiteral(R"(SELECT DISTINCT "gün" FROM "günsaat" WHERE "gün" IS NOT NULL)"));
    while (q.next()) folded.insert(Text::fold(q[u"gün"]));
    QSet<int> open;
    for (int day = 1; day <= 7; ++day)
        if (folded.contains(Text::fold(dayNameOf(day)))) open.insert(day);
    return open;
}

QList<CourseDate> courseDatesBetween(const QDate& start, const QDate& end, const QSet<int>& openDays) {
    QList<CourseDate> list;
    if (!start.isValid() || !end.isValid() || end < start || openDays.isEmpty()) return list;
    QString names[8];
    for (int day = 1; day <= 7; ++day) names[day] = dayNameOf(day);
    for (QDate d = start; d <= end; d = d.addDays(1)) {
        const int day = d.dayOfWeek();
        if (openDays.contains(day)) list.append({d, Text::formatDate(d), names[day]});
    }
    return list;
}

CourseDates readCourseDates(Store& store, const QString& startText, const QString& endText) {
    CourseDates result;
    if (startText.isEmpty() || endText.isEmpty()) {
        result.problem = CourseDates::Problem::MissingDate;
        return result;
    }
    const QDate start = Text::parseDate(startText);
    const QDate end = Text::parseDate(endText);
    if (!start.isValid() || !end.isValid()) {
        result.problem = CourseDates::Problem::NotADate;
        return result;
    }
    if (end < start) {
        result.problem = CourseDates::Problem::EndBeforeStart;
        return result;
    }
    result.dates = courseDatesBetween(start, end, openDayNumbers(store));
    return result;
}
