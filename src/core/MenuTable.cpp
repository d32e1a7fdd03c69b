/*
 * Lays out the main menu's buttons from two tables: one gives each button's size and captions, the
 * other its tab and column. The first call of items() walks the tabs column by column, turns this
 * into absolute positions and keeps the sorted list for the rest of the run. A new button needs
 * both a row in kButtons and a place in kTabColumns.
 */
#include "MenuTable.h"

#include <algorithm>

namespace {

struct Button {
    int index;
    int width;
    int height;
    const char16_t* caption1;
    const char16_t* caption2;
};

// The indexes have gaps (no 20, 34 or 35), so a button must be looked up by its index and not by
// its place in the array.
constexpr Button kButtons[] = {
    {0, 990, 1140, u"Excel' den Öğrenci ve Ders Al", u""},
    {1, 840, 1140, u"Kurum Bilgileri ", u""},
    {2, 840, 1140, u"Öğrenci Ekleme Silme", u""},
    {3, 840, 1140, u"Ders ve Öğretmen Girişi", u""},
    {4, 765, 1140, u"Gün - Saat Girişi", u""},
    {5, 765, 1140, u"Zaman Çizelgesi Girişi", u""},
    {6, 915, 1140, u"Derse Öğrenci Seçimi", u""},
    {7, 915, 1140, u"Öğrenciye Ders Seçimi", u""},
    {8, 915, 1140, u"Ders Grup Oluşturma", u""},
    {9, 915, 1140, u"Ders Programı Hazırlama", u""},
    {10, 2790, 540, u"Elle Öğrenci Gruplama", u""},
    {11, 2790, 540, u"Otomatik Öğrenci Gruplama", u""},
    {12, 915, 1140, u"Kurs Çakışmaları", u""},
    {13, 915, 1140, u"Derslik Atama", u""},
    {14, 3090, 540, u"Kurs Birleştirme", u""},
    {15, 3090, 540, u"Kurs Değiştirme - Ekleme - Silme", u""},
    {16, 2175, 525, u"Öğrenci Devamsızlık Girişi", u""},
    {17, 2175, 525, u"Öğrenci Toplu Devamsızlık Girişi", u""},
    {18, 1215, 1140, u"Devamsızlık Sınırını Aşan Öğrenciler", u""},
    {19, 1440, 1140, u"Veritabanı Yedekleme ve Temizleme", u""},
    {21, 840, 1140, u"Kurs Programı", u"Tablo"},
    {22, 1590, 540, u"Öğretmen El Programı", u""},
    {23, 1590, 540, u"Öğrenci El Programı", u""},
    {24, 1665, 540, u"Öğrenci ve Yoklama Listesi", u""},
    {25, 1680, 540, u"Toplu Öğrenci Ders Listesi", u""},
    {26, 1515, 540, u"Devamsızlık Raporları", u""},
    {27, 2190, 540, u"Kurs Açma Ve Görevlendirme Onayı", u""},
    {28, 2190, 540, u"Kurs Hizmet Puanı Yazısı / Listesi", u""},
    {29, 1515, 540, u"Kurs Ücret Onayı", u""},
    {30, 1515, 540, u"İstatistikler", u""},
    {31, 1215, 1140, u"Öğretmen Devam Takip İşlemleri", u""},
    {32, 795, 1140, u"Derslik Girişi", u""},
    {33, 1515, 540, u"Derslik Ders Programı", u""},
    {36, 840, 1140, u"Program Hakkında", u""},
};

// Each tab, from left to right: a column holds one large button or a small one over another.
const QList<QList<QList<int>>> kTabColumns = {
    {{0}, {1}, {2}, {3}, {4}, {5}, {32}, {36}},
    {{6}, {7}, {8}, {9}, {13}},
    {{10, 11}, {12}, {14, 15}},
    {{16, 17}, {18}, {31}},
    {{19}},
    {{21}, {22, 23}, {24, 25}, {26, 33}, {27, 28}, {29, 30}},
};

constexpr int kFirstLeft = 90;
constexpr int kColumnGap = 60;
constexpr int kTop = 450;
// Chosen so that the lower button ends level with a large one: 1050 + 540 = 1590 = 450 + 1140. On
// the attendance tab the small buttons are 525 high, hence 1065 + 525 = 1590.
constexpr int kLowerTop = 1050;
constexpr int kLowerTopAttendance = 1065;  // the small buttons of "DEVAM-TAKİP" are lower
constexpr int kAttendanceTab = 3;

// The search result is dereferenced directly, so every index in kTabColumns must have a row in
// kButtons.
const Button& button(int index) {
    return *std::find_if(std::begin(kButtons), std::end(kButtons), [&](const Button& b) { return b.index == index; });
}

QList<MenuTable::Item> buildItems() {
    QList<MenuTable::Item> list;
    for (int tab = 0; tab < kTabColumns.size(); ++tab) {
        int left = kFirstLeft;
        for (const QList<int>& column : kTabColumns[tab]) {
            int columnWidth = 0;
            for (int row = 0; row < column.size(); ++row) {
                const Button& b = button(column[row]);
                MenuTable::Item item;
                item.index = b.index;
                item.tab = tab;
                item.left = left;
                item.top = row == 0 ? kTop : (tab == kAttendanceTab ? kLowerTopAttendance : kLowerTop);
                item.width = b.width;
                item.height = b.height;
                item.caption1 = QString::fromUtf16(b.caption1);
                item.caption2 = QString::fromUtf16(b.caption2);
                // The look follows from the number of buttons in the column, not from the height
                // in kButtons.
                item.picturePosition = column.size() == 1 ? 1 : 0;
                columnWidth = std::max(columnWidth, b.width);
                list << item;
            }
            // The wider button of a column sets the step. On the last tab, column {24, 25} starts
            // at 2640 and is max(1665, 1680) = 1680 wide, so the next one starts at 2640 + 1680 +
            // 60 = 4380.
            left += columnWidth + kColumnGap;
        }
    }
    // The walk yields tab order, where 32 and 36 come before 6; callers are promised index order.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return list;
}

}  // namespace

const QList<MenuTable::Item>& MenuTable::items() {
    static const QList<Item> list = buildItems();
    return list;
}

// The order must match kTabColumns, because Item::tab is a position in both; kAttendanceTab relies
// on it too.
QStringList MenuTable::tabCaptions() {
    return {QStringLiteral("BİLGİ GİRİŞİ"), QStringLiteral("DERS İŞLEMLERİ"), QStringLiteral("ÖĞRENCİ KURS İŞLEMLERİ"),
            QStringLiteral("DEVAM-TAKİP"),  QStringLiteral("DATA İŞLEMLERİ"), QStringLiteral("RAPORLAR")};
}
