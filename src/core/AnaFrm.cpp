#include "AnaFrm.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "ChildWindow.h"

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

AnaFrm::~AnaFrm() {
    if (g_instance == this) g_instance = nullptr;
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
    refreshCaption();
}

void AnaFrm::refreshCaption() { setWindowTitle(QStringLiteral("KURS İŞLEMLERİ - ") + KrmOkulAdi); }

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

std::map<int, AnaFrm::WindowFactory>& AnaFrm::windowTable() {
    static std::map<int, WindowFactory> table;
    return table;
}

void AnaFrm::registerWindow(int index, WindowFactory factory) { windowTable()[index] = std::move(factory); }

bool AnaFrm::hasWindow(int index) { return windowTable().count(index) > 0; }

ChildWindow* AnaFrm::openWindow(int index) const {
    const auto it = open_.find(index);
    return it == open_.end() ? nullptr : it->second.data();
}

void AnaFrm::BtnMenu_Click(int index) {
    if (ChildWindow* w = openWindow(index); w && !w->isClosing()) {
        if (QMdiSubWindow* sub = w->subWindow()) {
            sub->showNormal();
            sub->raise();
            mdi_->setActiveSubWindow(sub);
        } else {
            w->raise();
            w->activateWindow();
        }
        return;
    }
    const auto it = windowTable().find(index);
    if (it == windowTable().end()) {
        Dialogs::message(QStringLiteral("Bu bölüm henüz hazır değil."), Dialogs::Information, Dialogs::OkOnly,
                         QStringLiteral("BİLGİ"));
        return;
    }
    ChildWindow* w = it->second();
    open_[index] = w;
    w->open();
}
