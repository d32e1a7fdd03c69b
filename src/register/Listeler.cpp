/*
 * Supplies the fixed choices for class level and branch, each as one string with "|" between the
 * entries.
 */
#include "Listeler.h"

QString classLevelList() {
    return QStringLiteral("5. SINIF|6. SINIF|7. SINIF|8. SINIF|9. SINIF|10. SINIF|11. SINIF|12. SINIF");
}

QString branchList() {
    return QStringLiteral(
        "A Şubesi|B Şubesi|C Şubesi|Ç Şubesi|D Şubesi|E Şubesi|F Şubesi|G Şubesi|H Şubesi|I Şubesi|İ Şubesi|"
        "J Şubesi|K Şubesi|L Şubesi|M Şubesi|N Şubesi|O Şubesi|Ö Şubesi|P Şubesi|R Şubesi|S Şubesi|Ş Şubesi|"
        "T Şubesi|U Şubesi|Ü Şubesi|V Şubesi|Y Şubesi|Z Şubesi|");
}
