#include "WindowTable.h"

#include "AnaFrm.h"
#include "Frm0Hakkinda.h"
#include "Frm10VeritabaniTemizleme.h"
#include "Frm1Kurum.h"
#include "Frm2Ogrenciler.h"
#include "Frm3ExcelMenu.h"
#include "Frm4DersOgretmenGirisi.h"
#include "Frm90DevamTakip.h"
#include "FrmR2DersOgrenciListesi.h"
#include "FrmR3OgrenciDersListesi.h"

// One line per menu button: AnaFrm::registerWindow(index, [] { return new FrmX; });
// A button whose window is not registered tells the user that the section is not ready yet.
void registerMenuWindows() {
    AnaFrm::registerWindow(0, [] { return new Frm3ExcelMenu; });
    AnaFrm::registerWindow(1, [] { return new Frm1Kurum; });
    AnaFrm::registerWindow(2, [] { return new Frm2Ogrenciler; });
    AnaFrm::registerWindow(3, [] { return new Frm4DersOgretmenGirisi; });
    AnaFrm::registerWindow(19, [] { return new Frm10VeritabaniTemizleme; });
    AnaFrm::registerWindow(24, [] { return new FrmR2DersOgrenciListesi; });
    AnaFrm::registerWindow(25, [] { return new FrmR3OgrenciDersListesi; });
    AnaFrm::registerWindow(31, [] { return new Frm90DevamTakip; });
    AnaFrm::registerWindow(36, [] { return new Frm0Hakkinda; });
}
