/*
 * Builds two fixed name lists on first use and hands out references, so callers share one copy.
 */
#include "CalendarNames.h"

#include "Genel.h"

const QStringList& gunAdlari() {
    static const QStringList days = [] {
        QStringList names;
        // dayName counts from 1, so list index 0 holds day 1.
        for (int day = 1; day <= 7; ++day) names.append(dayName(day));
        return names;
    }();
    return days;
}

const QStringList& dersSaatleri() {
    static const QStringList blocks{QStringLiteral("1-2. DERS"),  QStringLiteral("3-4. DERS"),
                                    QStringLiteral("5-6. DERS"),  QStringLiteral("7-8. DERS"),
                                    QStringLiteral("9-10. DERS"), QStringLiteral("11-12. DERS")};
    return blocks;
}
