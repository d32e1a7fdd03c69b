#include "AnaFrm.h"

#include <QMdiArea>

#include "Genel.h"
#include "Kurum.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"

namespace {
AnaFrm* g_instance = nullptr;
}

AnaFrm::AnaFrm(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("AnaFrm"));
    setWindowTitle(QStringLiteral("KURS İŞLEMLERİ"));
    setCentralWidget(mdi_);
    g_instance = this;
}

AnaFrm* AnaFrm::instance() { return g_instance; }

void AnaFrm::baslat() {
    setColourPalette();
    if (VeritabaniYolu.isEmpty()) VeritabaniYolu = defaultDatabasePath();
    VeritabaniAc();
    TablolariHazirla();
    KurumBilgiAl();
    IlkTarih = QString();
    SonTarih = QString();
    setWindowTitle(QStringLiteral("KURS İŞLEMLERİ - ") + KrmOkulAdi);
}

bool AnaFrm::baslatVeyaBildir() {
    try {
        baslat();
        return true;
    } catch (const StoreError& e) {
        VeritabaniKapat();
        Dialogs::normalCursor();
        Dialogs::message(QStringLiteral("Veri tabanı açılamadı, program kapatılacak.\n\nDosya: %1\nHata kodu: %2\nHata Adı: %3")
                             .arg(VeritabaniYolu)
                             .arg(e.code())
                             .arg(e.text()),
                         Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("HATA UYARISI"));
        return false;
    }
}
