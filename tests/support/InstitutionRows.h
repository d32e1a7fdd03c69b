#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

// The institution settings of a test school, in parts, for insertRow("Kurum", ...): a letter test
// joins the parts its window reads, so that the others stay NULL.
//     insertRow("Kurum", InstitutionRows::school() + InstitutionRows::courseDates());
namespace InstitutionRows {

using Columns = QList<std::pair<QString, QVariant>>;

// Name, school year, principal, district and code.
inline Columns school(const QString& ilce = QStringLiteral("MERKEZ"),
                      const QString& okul = QStringLiteral("ATATÜRK LİSESİ")) {
    return {{QStringLiteral("okuladı"), okul},
            {QStringLiteral("ögretimyılı"), QStringLiteral("2018-2019")},
            {QStringLiteral("müdüradı"), QStringLiteral("Hasan Yıldız")},
            {QStringLiteral("Kurumilçe"), ilce},
            {QStringLiteral("KurumKodu"), QStringLiteral("965432")}};
}

inline Columns courseDates() {
    return {{QStringLiteral("kursbaşlamatarihi"), QStringLiteral("01.10.2018")},
            {QStringLiteral("kursbitiştarihi"), QStringLiteral("30.12.2018")}};
}

// The weeks of the course and the two managers who sign above the district.
inline Columns courseManagers() {
    return {{QStringLiteral("kurshaftasayısı"), QStringLiteral("12")},
            {QStringLiteral("şubemüdürü"), QStringLiteral("Ayşe Kara")},
            {QStringLiteral("ilçemüdürü"), QStringLiteral("Mehmet Öz")}};
}

// The salary coefficient and the day and evening indicators.
inline Columns feeFigures() {
    return {{QStringLiteral("MaaşKatsayısı"), QStringLiteral("0,083084")},
            {QStringLiteral("GündüzGösterge"), QStringLiteral("280")},
            {QStringLiteral("GeceGösterge"), QStringLiteral("300")}};
}

// "Yönetici1" on, one for each name given ("" is stored as text).
inline Columns administrators(const QStringList& names) {
    Columns out;
    for (int i = 0; i < names.size(); ++i) out.append({QStringLiteral("Yönetici%1").arg(i + 1), names[i]});
    return out;
}

}  // namespace InstitutionRows
