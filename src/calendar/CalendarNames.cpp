#include "CalendarNames.h"

const QStringList& gunAdlari() {
    static const QStringList days{QStringLiteral("PAZARTESİ"), QStringLiteral("SALI"), QStringLiteral("ÇARŞAMBA"),
                                  QStringLiteral("PERŞEMBE"),  QStringLiteral("CUMA"), QStringLiteral("CUMARTESİ"),
                                  QStringLiteral("PAZAR")};
    return days;
}

const QStringList& dersSaatleri() {
    static const QStringList blocks{QStringLiteral("1-2. DERS"),  QStringLiteral("3-4. DERS"),
                                    QStringLiteral("5-6. DERS"),  QStringLiteral("7-8. DERS"),
                                    QStringLiteral("9-10. DERS"), QStringLiteral("11-12. DERS")};
    return blocks;
}
