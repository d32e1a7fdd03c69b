/*
 * Reads the first row of table Kurum into one value and keeps the same settings in globals. One
 * table of bindings ties a field to its global and its column, and the read, the copies in both
 * directions and the reset all loop over it. The letter header stands outside that table, since it
 * is built from three other fields, so each of these functions handles it on its own.
 */
#include "Kurum.h"

#include "Veritabani.h"
#include "text/Text.h"

QString KrmOkulAdi;
QString KrmOgretimYili;
QString KrmMudurAdi;
QString KrmDuzenleyenAdi;
QString KrmDuzenleyenUnvan;
QString KrmIlce;
QString KrmKodu;
QString KrmMaasKatsayisi;
QString KrmGunduzGosterge;
QString KrmGeceGosterge;
QString KrmYonetici1;
QString KrmYonetici2;
QString KrmYonetici3;
QString KrmYonetici4;
QString KrmKursBaslamaTarihi;
QString KrmKursBitisTarihi;
QString KrmKursHaftaSayisi;
QString KrmDevamsizlikSiniri;
QString KrmSubeMuduru;
QString KrmIlceMuduru;
QString KrmAntet;

namespace {
// A setting with its own column needs one entry in the table below; without it the setting is
// neither read, copied nor cleared.
struct Binding {
    QString InstitutionSettings::*field;
    QString* global;
    const char16_t* column;
};
const Binding kBindings[] = {
    {&InstitutionSettings::okulAdi, &KrmOkulAdi, u"okuladı"},
    {&InstitutionSettings::ogretimYili, &KrmOgretimYili, u"ögretimyılı"},
    {&InstitutionSettings::mudurAdi, &KrmMudurAdi, u"müdüradı"},
    {&InstitutionSettings::duzenleyenAdi, &KrmDuzenleyenAdi, u"düzenleyenadı"},
    {&InstitutionSettings::duzenleyenUnvan, &KrmDuzenleyenUnvan, u"düzenleyenünvan"},
    {&InstitutionSettings::ilce, &KrmIlce, u"Kurumilçe"},
    {&InstitutionSettings::kodu, &KrmKodu, u"KurumKodu"},
    {&InstitutionSettings::maasKatsayisi, &KrmMaasKatsayisi, u"MaaşKatsayısı"},
    {&InstitutionSettings::gunduzGosterge, &KrmGunduzGosterge, u"GündüzGösterge"},
    {&InstitutionSettings::geceGosterge, &KrmGeceGosterge, u"GeceGösterge"},
    {&InstitutionSettings::yonetici1, &KrmYonetici1, u"Yönetici1"},
    {&InstitutionSettings::yonetici2, &KrmYonetici2, u"Yönetici2"},
    {&InstitutionSettings::yonetici3, &KrmYonetici3, u"Yönetici3"},
    {&InstitutionSettings::yonetici4, &KrmYonetici4, u"Yönetici4"},
    {&InstitutionSettings::kursBaslamaTarihi, &KrmKursBaslamaTarihi, u"kursbaşlamatarihi"},
    {&InstitutionSettings::kursBitisTarihi, &KrmKursBitisTarihi, u"kursbitiştarihi"},
    {&InstitutionSettings::kursHaftaSayisi, &KrmKursHaftaSayisi, u"kurshaftasayısı"},
    {&InstitutionSettings::devamsizlikSiniri, &KrmDevamsizlikSiniri, u"devamsızlıksınırı"},
    {&InstitutionSettings::subeMuduru, &KrmSubeMuduru, u"şubemüdürü"},
    {&InstitutionSettings::ilceMuduru, &KrmIlceMuduru, u"ilçemüdürü"},
};
}  // namespace

std::optional<InstitutionSettings> readInstitutionSettings(Store& store) {
    const Row row = store.first(QStringLiteral("SELECT * FROM \"Kurum\" ORDER BY rowid LIMIT 1"));
    if (row.isEmpty()) return std::nullopt;
    InstitutionSettings s;
    for (const Binding& b : kBindings) {
        const QStringView column(b.column);
        // The first missing column ends the read with an error that names it; the half-filled
        // value is local and is lost with it.
        if (row.indexOf(column) < 0)
            throw StoreError(StoreError::NotAProgramDatabase,
                             QStringLiteral("Kurum tablosunda %1 sütunu yok.").arg(column.toString()));
        s.*b.field = row.text(column);
    }
    // The three texts go in with a single arg() call, so a "%2" typed into a setting is kept as
    // text and not replaced in turn.
    s.antet =
        QStringLiteral("T.C.\r\n%1 KAYMAKAMLIĞI\r\n%2 MÜDÜRLÜĞÜ\r\nKurum Kodu: %3").arg(s.ilce, s.okulAdi, s.kodu);
    // A stored "0" becomes "3", while "5" stays "5".
    if (Text::leadingNumber(s.devamsizlikSiniri) == 0) s.devamsizlikSiniri = QStringLiteral("3");
    return s;
}

InstitutionSettings institutionSettings() {
    InstitutionSettings s;
    for (const Binding& b : kBindings) s.*b.field = *b.global;
    s.antet = KrmAntet;
    return s;
}

void KurumBilgiAl() {
    // The whole row is read before the first global is written, so a StoreError thrown here leaves
    // the old settings complete.
    const std::optional<InstitutionSettings> s = readInstitutionSettings(Baglanti());
    if (!s) return;
    for (const Binding& b : kBindings) *b.global = (*s).*b.field;
    KrmAntet = s->antet;
}

void resetInstitutionSettings() {
    for (const Binding& b : kBindings) b.global->clear();
    KrmAntet.clear();
}
