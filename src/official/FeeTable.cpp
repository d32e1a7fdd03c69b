/*
 * Reads and writes numbers the Turkish way and turns timetable rows and hour cells into the
 * persons and amounts of the fee table. Typed text goes through readNumber, which gives an empty
 * optional for whatever cannot be computed with; the fee and the amounts pass that emptiness on
 * instead of turning it into 0. Names are matched by their fold, days and blocks exactly. Amounts
 * stay unrounded until amountText writes them.
 */
#include "FeeTable.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <cmath>

#include "StoreKey.h"
#include "text/Text.h"

namespace FeeTable {

namespace {

const QLocale& turkish() {
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr;
}

bool isWeekend(const QString& gun) {
    return gun == u"CUMARTESİ" || gun == u"PAZAR";
}

QString fold(const QString& ad) {
    return storeFold({ad});
}

}  // namespace

std::optional<double> readNumber(const QString& text) {
    // The locale takes any "." for grouping ("0.083" would be 83): a point that groups no thousands
    // was meant as a decimal point, and the text is no Turkish number.
    if (!Text::turkishGroupingValid(text)) return std::nullopt;
    // Both tests are needed: ok rejects text that does not parse, and isfinite rejects a parsed
    // infinity or NaN, which would spread through every later product and sum.
    bool ok = false;
    const double v = turkish().toDouble(text, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString numberText(double value) {
    // The separator is switched off on a copy, because amountText needs the shared locale to keep
    // grouping.
    QLocale tr = turkish();
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr.toString(value, 'g', 15);
}

QString amountText(double value) {
    return turkish().toString(value, 'f', 2);
}

std::optional<double> ucret(const QString& gosterge, const QString& katsayi) {
    const std::optional<double> g = readNumber(gosterge);
    const std::optional<double> k = readNumber(katsayi);
    if (!g || !k) return std::nullopt;
    // Two finite factors can still overflow to infinity, so the product is tested again.
    const double v = *g * *k;
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

// Counts the slots of a person's timetable rows: each distinct day and block (compared exactly) once.
class SlotCounter {
public:
    void add(const ProgramRow& p) {
        // Two groups taught in the same block of the same day are one slot: two rows with "PAZAR"
        // and the same block add 2 to gece, not 4. A row without a day adds nothing and leaves
        // sayildi as it was.
        if (p.gun.isEmpty() || seen_.contains({p.gun, p.saat})) return;
        seen_.insert({p.gun, p.saat});
        (isWeekend(p.gun) ? hours_.gece : hours_.gunduz) += 2;
        hours_.sayildi = true;
    }
    Hours hours() const { return hours_; }

private:
    QSet<std::pair<QString, QString>> seen_;
    Hours hours_;
};

}  // namespace

// Scans the whole timetable for one name. rows() feeds the same counter for everybody in a single
// pass, so a change to the counting rule belongs in SlotCounter, where both pick it up.
Hours OgretmenGunAl(const QString& ad, const QList<ProgramRow>& program) {
    const QString key = fold(ad);
    SlotCounter counter;
    for (const ProgramRow& p : program)
        if (!p.ogretmenNull && fold(p.ogretmen) == key) counter.add(p);
    return counter.hours();
}

QList<Person> rows(const QStringList& yoneticiler, const QList<ProgramRow>& program) {
    QList<Person> out;
    // keys[i] belongs to out[i]. The two lists must grow together, and nothing may be taken out of
    // the persons before the hours have been written.
    QList<QString> keys;  // each listed person's fold
    QSet<QString> listed;
    for (const QString& y : yoneticiler) {
        const QString key = fold(y);
        if (y.isEmpty() || listed.contains(key)) continue;
        listed.insert(key);
        keys.append(key);
        out.append({y, kYonetici, QString(), QStringLiteral("2"), QStringLiteral("2")});
    }
    // One pass over the timetable lists the teachers and counts everybody's slots.
    QHash<QString, SlotCounter> counted;
    for (const ProgramRow& p : program) {
        const QString key = fold(p.ogretmen);
        // A teacher is listed at the first row met, before it is known whether any slot will
        // count; the removal at the end takes out those left without hours.
        if (!listed.contains(key)) {
            listed.insert(key);
            keys.append(key);
            out.append({p.ogretmen, kOgretmen, QString(), QString(), QString()});
        }
        // A NULL teacher is nobody's: its slots count for no one, not even for "".
        if (!p.ogretmenNull) counted[key].add(p);
    }
    for (qsizetype i = 0; i < out.size(); ++i) {
        const auto it = counted.constFind(keys[i]);
        // Without a counted slot the starting cells stay: "2" weekend hours for an administrator,
        // empty cells for a teacher.
        if (it == counted.constEnd() || !it->hours().sayildi) continue;
        const Hours h = it->hours();
        Person& r = out[i];
        // An administrator with three different weekday slots and none at the weekend changes from
        // "", "2", "2" to "6", "0", "6".
        r.gunduzSaat = QString::number(h.gunduz);
        r.geceSaat = QString::number(h.gece);
        r.toplamSaat = QString::number(h.gunduz + h.gece);
    }
    // Runs last because removing a person breaks the pairing with keys.
    out.removeIf([](const Person& r) { return r.toplamSaat.isEmpty() || r.toplamSaat == u"0"; });
    return out;
}

Amounts rowAmounts(const QString& gunduzSaat, const QString& geceSaat, double gunduzUcret, double geceUcret) {
    Amounts a;
    std::optional<double> gunduz = readNumber(gunduzSaat);
    std::optional<double> gece = readNumber(geceSaat);
    std::optional<double> gunduzTutar, geceTutar, toplam;
    if (gunduz) gunduzTutar = gunduzUcret * *gunduz;
    if (gece) geceTutar = geceUcret * *gece;
    // Hours whose amount is too large to compute are as wrong as hours that are no number.
    if (gunduzTutar && !std::isfinite(*gunduzTutar)) gunduz = gunduzTutar = std::nullopt;
    if (geceTutar && !std::isfinite(*geceTutar)) gece = geceTutar = std::nullopt;
    // The flags are set after the overflow tests, so that an hour cell reset there is reported as
    // well. An empty cell is no error.
    a.gunduzGecersiz = !gunduzSaat.isEmpty() && !gunduz;
    a.geceGecersiz = !geceSaat.isEmpty() && !gece;
    // The total from the unrounded amounts.
    if (gunduzTutar && geceTutar)
        toplam = *gunduzTutar + *geceTutar;
    else if (gunduzTutar)
        toplam = gunduzTutar;
    else if (geceTutar)
        toplam = geceTutar;
    // Hours "4" and "x" add up to 4 with only the gece cell flagged; two empty cells give a total
    // of "0" and no amounts.
    const double saat = gunduz.value_or(0) + gece.value_or(0);
    if (!std::isfinite(saat) || (toplam && !std::isfinite(*toplam))) {
        // Two cells each within range whose sum is not: both are marked, nothing is computed.
        a.gunduzGecersiz = a.geceGecersiz = true;
        // The texts are filled only further down, so the caller gets four empty cells here.
        return a;
    }
    a.toplamSaat = numberText(saat);
    if (gunduzTutar) a.gunduzTutar = amountText(*gunduzTutar);
    if (geceTutar) a.geceTutar = amountText(*geceTutar);
    if (toplam) a.toplamTutar = amountText(*toplam);
    return a;
}

// The indicators and the coefficient go in as typed and the fees through numberText, so a weekday
// fee reads "280x0,083084=23,26352". The fees are not recomputed here: the caller must pass those
// that belong to the typed texts.
QString yaziMetni(const QString& ogretimYili, const QString& okulAdi, int yil, const QString& gunduzGosterge,
                  const QString& geceGosterge, const QString& katsayi, double gunduzUcret, double geceUcret) {
    const QString bosluk(15, u' ');
    return bosluk + ogretimYili + QStringLiteral(" Eğitim Öğretim Yılında ") + okulAdi +
           QStringLiteral(
               " Müdürlüğünde açılan Destekleme ve Yetiştirme "
               "Kurslarında görev alan personelinin ücretle okuttukları ders saati ve sayısı aşağıda "
               "belirtilmiştir.\r\n\r\n") +
           bosluk +
           QStringLiteral(
               "Adı geçen öğretmenlere, 2006/11350 sayılı Bakanlar Kurulu kararı ile kabul edilen, "
               "16.12.2006 tarih ve 26378 sayılı Resmi Gazetede yayımlanan esaslara göre, okutacakları "
               "her ders saatinin, 14/7/1965 tarihli ve 657 sayılı Devlet Memurları Kanununun 176 ncı "
               "maddesi gereği, ") +
           QString::number(yil) +
           QStringLiteral(" Mali Yılı Bütçesinde belirtilen memur maaş katsayısının gündüz gösterge çarpımı ") +
           gunduzGosterge + u'x' + katsayi + u'=' + numberText(gunduzUcret) +
           QStringLiteral(" TL gündüz ücreti ile memur maaş katsayısının gece gösterge çarpımı ") + geceGosterge +
           u'x' + katsayi + u'=' + numberText(geceUcret) +
           QStringLiteral(
               " TL gece ücreti üzerinden hesaplanarak, belirtilen başlama ve bitiş tarihleri arasında "
               "geçerli olmak üzere ödenmesini olurlarınıza arz ederim.");
}

}  // namespace FeeTable
