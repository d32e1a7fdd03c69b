/*
 * Holds values shared between windows and small helpers for day names, Turkish capitals, error
 * boxes and sorting a grid by date. The day helpers all read one table, so names and numbers
 * cannot drift apart. The colours are invalid until setColourPalette runs, and resetSharedValues
 * returns them to that state. The error overloads narrow step by step to the one that takes a
 * number and a text.
 */
#include "Genel.h"

#include "Kurum.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Clock.h"

qint16 GunNumarasi = 0;
QString GunAdi;
QVariant AktifOgrNo;
QVariant AktifOgrAd;
QString AktifOgrSinif;
QVariant IlkTarih;
QVariant SonTarih;

QColor RenkGri;
QColor RenkBeyaz;
QColor RenkAcikKirmizi;
QColor RenkAcikYesil;
QColor RenkYesil;
QColor RenkAcikSari;
QColor RenkAcikMavi;

namespace {
const char16_t* const kGunler[] = {u"PAZARTESİ", u"SALI", u"ÇARŞAMBA", u"PERŞEMBE", u"CUMA", u"CUMARTESİ", u"PAZAR"};
}

void setColourPalette() {
    RenkGri = QColor(192, 192, 192);
    RenkBeyaz = QColor(255, 255, 255);
    RenkAcikKirmizi = QColor(255, 128, 128);
    RenkAcikYesil = QColor(192, 255, 192);
    RenkYesil = QColor(128, 255, 128);
    RenkAcikSari = QColor(255, 255, 192);
    RenkAcikMavi = QColor(192, 192, 255);
}

int dayNumber(QStringView name) {
    for (int i = 0; i < 7; ++i)
        if (name == QStringView(kGunler[i])) return i + 1;
    return 0;
}

// The range is tested before the table is indexed with number - 1. The 0 that dayNumber gives for
// an unknown name therefore turns into an empty string.
QString dayName(int number) {
    return number >= 1 && number <= 7 ? QString::fromUtf16(kGunler[number - 1]) : QString();
}

qint16 GunNumarasiBul(const QString& gun) {
    return qint16(dayNumber(gun));
}

void GunAdiBul() {
    if (GunNumarasi >= 1 && GunNumarasi <= 7) GunAdi = dayName(GunNumarasi);
}

// Most letters lie 32 codes above their capitals (97 gives 65), but the dotted and dotless i do
// not: 105 gives 221 and 253 gives 73. That is why the a..z range is split around 105. Codes not
// listed, capitals included, come back unchanged.
qint16 HarfBuyut(qint16& kod) {
    const int c = kod;
    int out = c;
    if (c >= 97 && c <= 104) out = c - 32;        // a..h
    else if (c == 105) out = 221;                  // i -> İ
    else if (c >= 106 && c <= 122) out = c - 32;   // j..z
    else if (c == 231) out = 199;                  // ç
    else if (c == 240) out = 208;                  // ğ
    else if (c == 246) out = 214;                  // ö
    else if (c == 252) out = 220;                  // ü
    else if (c == 253) out = 73;                   // ı -> I
    else if (c == 254) out = 222;                  // ş
    kod = qint16(out);
    return kod;
}

QChar HarfBuyut(QChar harf) {
    const char16_t c = harf.unicode();
    // The i is singled out before 32 is subtracted, which would give the dotless I.
    if (c >= u'a' && c <= u'z') return c == u'i' ? QChar(u'İ') : QChar(char16_t(c - 32));
    switch (c) {
        case u'ç': return QChar(u'Ç');
        case u'ğ': return QChar(u'Ğ');
        case u'ö': return QChar(u'Ö');
        case u'ü': return QChar(u'Ü');
        case u'ı': return QChar(u'I');
        case u'ş': return QChar(u'Ş');
        default: return harf;
    }
}

void HataGoster(qint64 hataNo, const QString& hataAdi) {
    Dialogs::message(QStringLiteral("HATA OLUŞTU: \r\nHata kodu: %1\r\nHata Adı: %2").arg(hataNo).arg(hataAdi),
                     Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("HATA UYARISI"));
    // Callers may fail while the busy pointer is on, so it is reset here once the box is closed.
    Dialogs::normalCursor();
}

void HataGoster(const AppError& hata) {
    HataGoster(hata.code(), hata.describe());
}

void HataGoster(const std::exception& hata) {
    // A handler that catches std::exception reaches this overload even for an AppError; the cast
    // recovers the real type so its code and description are not lost.
    if (const auto* own = dynamic_cast<const AppError*>(&hata)) {
        HataGoster(*own);
        return;
    }
    HataGoster(0, QString::fromUtf8(hata.what()));
}

void resetSharedValues() {
    GunNumarasi = 0;
    GunAdi.clear();
    AktifOgrNo.clear();
    AktifOgrAd.clear();
    AktifOgrSinif.clear();
    IlkTarih.clear();
    SonTarih.clear();
    // Default-constructed colours are invalid, so setColourPalette has to run again before they
    // are used.
    RenkGri = RenkBeyaz = RenkAcikKirmizi = RenkAcikYesil = RenkYesil = RenkAcikSari = RenkAcikMavi = QColor();
    resetInstitutionSettings();
    Clock::setToday(QDate());
}

void TarihSirala(Grid& grid, int sutun) {
    // A key column of year, month and day digits, sorted by number and dropped again.
    const int oncekiSutun = grid.col();
    const int anahtar = grid.cols();
    grid.setCols(anahtar + 1);
    grid.setCol(anahtar);
    const int sonSatir = grid.rows() - 1;
    for (int satir = 1; satir <= sonSatir; ++satir) {
        // "05.09.2024" becomes "20240905", so comparing the keys as numbers puts year before month
        // before day. Row 0 is left out of the loop as the heading.
        const QString t = grid.text(satir, sutun);
        grid.setText(satir, anahtar, t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2));
    }
    grid.sort(anahtar, Grid::Sort::NumericAscending);
    // Going back to the old count cuts off the key column, which was last and current; the
    // remembered column is then selected again.
    grid.setCols(anahtar);
    grid.setCol(oncekiSutun);
}
