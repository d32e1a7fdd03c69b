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
struct Binding {
    QString* value;
    const char16_t* column;
};
const Binding kBindings[] = {
    {&KrmOkulAdi, u"okuladı"},
    {&KrmOgretimYili, u"ögretimyılı"},
    {&KrmMudurAdi, u"müdüradı"},
    {&KrmDuzenleyenAdi, u"düzenleyenadı"},
    {&KrmDuzenleyenUnvan, u"düzenleyenünvan"},
    {&KrmIlce, u"Kurumilçe"},
    {&KrmKodu, u"KurumKodu"},
    {&KrmMaasKatsayisi, u"MaaşKatsayısı"},
    {&KrmGunduzGosterge, u"GündüzGösterge"},
    {&KrmGeceGosterge, u"GeceGösterge"},
    {&KrmYonetici1, u"Yönetici1"},
    {&KrmYonetici2, u"Yönetici2"},
    {&KrmYonetici3, u"Yönetici3"},
    {&KrmYonetici4, u"Yönetici4"},
    {&KrmKursBaslamaTarihi, u"kursbaşlamatarihi"},
    {&KrmKursBitisTarihi, u"kursbitiştarihi"},
    {&KrmKursHaftaSayisi, u"kurshaftasayısı"},
    {&KrmDevamsizlikSiniri, u"devamsızlıksınırı"},
    {&KrmSubeMuduru, u"şubemüdürü"},
    {&KrmIlceMuduru, u"ilçemüdürü"},
};
}  // namespace

void KurumBilgiAl() {
    Query q = Baglanti().query(QStringLiteral("SELECT * FROM \"Kurum\" ORDER BY rowid LIMIT 1"));
    if (!q.next()) return;
    const Row row = q.row();
    for (const Binding& b : kBindings) {
        const QStringView column(b.column);
        if (row.indexOf(column) < 0)
            throw StoreError(StoreError::NotAProgramDatabase,
                             QStringLiteral("Kurum tablosunda %1 sütunu yok.").arg(column.toString()));
        *b.value = row.text(column);
    }
    KrmAntet = QStringLiteral("T.C.\r\n%1 KAYMAKAMLIĞI\r\n%2 MÜDÜRLÜĞÜ\r\nKurum Kodu: %3").arg(KrmIlce, KrmOkulAdi, KrmKodu);
    if (Text::leadingNumber(KrmDevamsizlikSiniri) == 0) KrmDevamsizlikSiniri = QStringLiteral("3");
}

void resetInstitutionSettings() {
    for (const Binding& b : kBindings) b.value->clear();
    KrmAntet.clear();
}
