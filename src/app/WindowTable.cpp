/*
 * Ties menu button indexes to functions that create the matching windows. main calls it once,
 * after the QApplication exists and before the main window is constructed, so the table is filled
 * by the time that window can be used. Registering creates no window: each lambda runs its new
 * only when it is called, gives a fresh object every time, and this code keeps no pointer to it.
 */
#include "WindowTable.h"

#include "AnaFrm.h"
#include "Frm0Hakkinda.h"
#include "Frm10VeritabaniTemizleme.h"
#include "Frm1Kurum.h"
#include "Frm2Ogrenciler.h"
#include "Frm3ExcelMenu.h"
#include "Frm4DersOgretmenGirisi.h"
#include "Frm5DerslikAtama.h"
#include "Frm5DerslikGirisi.h"
#include "Frm5GunSaatGirisi2.h"
#include "Frm5ZamanCizelgesi.h"
#include "Frm6OgrenciDersSecimi.h"
#include "Frm7DersOgrenciSecimi.h"
#include "Frm80OgrenciProgramYerlestirme.h"
#include "Frm80OgretmenDersProgramiHazirlama.h"
#include "Frm81ElleGrupYerlestirme.h"
#include "Frm82KursCakismalari.h"
#include "Frm90DevamTakip.h"
#include "Frm90DevamsizlikGirisi.h"
#include "Frm90DevamsizlikGirisi2.h"
#include "Frm91KursGruplama2.h"
#include "Frm92GrupBirlestirme.h"
#include "FrmFarkliDersVerme.h"
#include "FrmR1DerslikProgrami.h"
#include "FrmR1OgrenciElProgrami.h"
#include "FrmR1OgretmenElProgrami2.h"
#include "FrmR1ProgramYazdirma2.h"
#include "FrmR2DersOgrenciListesi.h"
#include "FrmR3OgrenciDersListesi.h"
#include "FrmR4KursAcmaveGorevlendirmeOnayi.h"
#include "FrmR5KursUcretOnayi.h"
#include "FrmR6DevamsizlikRaporlari.h"
#include "FrmR7DevamsizlikSiniriniAsanlar.h"
#include "FrmR8HizmetPuani.h"
#include "FrmR9istatistik.h"

// One line per menu button: AnaFrm::registerWindow(index, [] { return new FrmX; });
// A button whose window is not registered tells the user that the section is not ready yet.
void registerMenuWindows() {
    // The index alone ties a window to its button. The order of these lines follows the indexes
    // for reading, and the digits in the class names are no guide to them.
    AnaFrm::registerWindow(0, [] { return new Frm3ExcelMenu; });
    AnaFrm::registerWindow(1, [] { return new Frm1Kurum; });
    AnaFrm::registerWindow(2, [] { return new Frm2Ogrenciler; });
    AnaFrm::registerWindow(3, [] { return new Frm4DersOgretmenGirisi; });
    AnaFrm::registerWindow(4, [] { return new Frm5GunSaatGirisi2; });
    // Where a class has kMenuButton, the index comes from its header, so the button is changed
    // there and not here. A number written out below must not collide with one of those constants.
    AnaFrm::registerWindow(Frm5ZamanCizelgesi::kMenuButton, [] { return new Frm5ZamanCizelgesi; });
    // Buttons 6 and 7 open Frm7 and Frm6, in that order; the crossing is easily mistaken for a
    // slip when the list is edited.
    AnaFrm::registerWindow(6, [] { return new Frm7DersOgrenciSecimi; });
    AnaFrm::registerWindow(7, [] { return new Frm6OgrenciDersSecimi; });
    AnaFrm::registerWindow(8, [] { return new Frm91KursGruplama2; });
    AnaFrm::registerWindow(9, [] { return new Frm80OgretmenDersProgramiHazirlama; });
    // The written numbers stop at 9 and resume at 16; the windows registered in between take their
    // indexes from their classes.
    AnaFrm::registerWindow(Frm81ElleGrupYerlestirme::kMenuButton, [] { return new Frm81ElleGrupYerlestirme; });
    AnaFrm::registerWindow(Frm80OgrenciProgramYerlestirme::kMenuButton,
                           [] { return new Frm80OgrenciProgramYerlestirme; });
    AnaFrm::registerWindow(Frm82KursCakismalari::kMenuButton, [] { return new Frm82KursCakismalari; });
    AnaFrm::registerWindow(Frm5DerslikAtama::kMenuButton, [] { return new Frm5DerslikAtama; });
    AnaFrm::registerWindow(Frm92GrupBirlestirme::kMenuButton, [] { return new Frm92GrupBirlestirme; });
    AnaFrm::registerWindow(FrmFarkliDersVerme::kMenuButton, [] { return new FrmFarkliDersVerme; });
    AnaFrm::registerWindow(16, [] { return new Frm90DevamsizlikGirisi; });
    AnaFrm::registerWindow(17, [] { return new Frm90DevamsizlikGirisi2; });
    AnaFrm::registerWindow(18, [] { return new FrmR7DevamsizlikSiniriniAsanlar; });
    AnaFrm::registerWindow(19, [] { return new Frm10VeritabaniTemizleme; });
    // No number 20 is written here, and 34 and 35 are likewise passed over further down, so a new
    // line should take its index from the menu and not from the line above it.
    AnaFrm::registerWindow(21, [] { return new FrmR1ProgramYazdirma2; });
    AnaFrm::registerWindow(22, [] { return new FrmR1OgretmenElProgrami2; });
    AnaFrm::registerWindow(23, [] { return new FrmR1OgrenciElProgrami; });
    AnaFrm::registerWindow(24, [] { return new FrmR2DersOgrenciListesi; });
    AnaFrm::registerWindow(25, [] { return new FrmR3OgrenciDersListesi; });
    // This window owns the grids that the per-pupil absence report and the attendance table print
    // from.
    AnaFrm::registerWindow(26, [] { return new FrmR6DevamsizlikRaporlari; });
    AnaFrm::registerWindow(27, [] { return new FrmR4KursAcmaveGorevlendirmeOnayi; });
    AnaFrm::registerWindow(28, [] { return new FrmR8HizmetPuani; });
    AnaFrm::registerWindow(29, [] { return new FrmR5KursUcretOnayi; });
    AnaFrm::registerWindow(30, [] { return new FrmR9istatistik; });
    AnaFrm::registerWindow(31, [] { return new Frm90DevamTakip; });
    AnaFrm::registerWindow(32, [] { return new Frm5DerslikGirisi; });
    AnaFrm::registerWindow(33, [] { return new FrmR1DerslikProgrami; });
    AnaFrm::registerWindow(36, [] { return new Frm0Hakkinda; });
}
