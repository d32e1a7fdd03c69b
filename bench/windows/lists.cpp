// The class lists' reports, each for every course group or every class and branch of the school.

#include <QCheckBox>
#include <QRadioButton>

#include "BenchReports.h"
#include "FrmR2DersOgrenciListesi.h"
#include "FrmR3OgrenciDersListesi.h"

namespace {

// "Öğrenci ve Yoklama Listesi" with every course group ticked.
FrmR2DersOgrenciListesi* groupList(AnaFrm& main) {
    auto* w = static_cast<FrmR2DersOgrenciListesi*>(openMenuWindow(main, 24));
    w->GridDersOgretmen_Click(0, FrmR2DersOgrenciListesi::gSec);
    return w;
}

// "Toplu Öğrenci Ders Listesi" with every class and branch ticked, one list or pair by pair.
FrmR3OgrenciDersListesi* pairList(AnaFrm& main, bool byPair) {
    auto* w = static_cast<FrmR3OgrenciDersListesi*>(openMenuWindow(main, 25));
    w->GridSinifSube_Click(0, FrmR3OgrenciDersListesi::sSec);
    (byPair ? w->Option2 : w->Option1)->setChecked(true);
    return w;
}

const BenchReportRegistration rprPupils{"RPR2DersOgrenciListesi2", [](AnaFrm& main) {
                                            FrmR2DersOgrenciListesi* w = groupList(main);
                                            w->OptRapor[0]->setChecked(true);
                                            return printClick(w, "BtnYazdir");
                                        }};
const BenchReportRegistration rprSheet{"RPR2DersYoklamaListesi4",
                                       [](AnaFrm& main) { return printClick(groupList(main), "BtnYazdir"); }};
const BenchReportRegistration rprSigned{"RPR2DersYoklamaListesi5", [](AnaFrm& main) {
                                            FrmR2DersOgrenciListesi* w = groupList(main);
                                            w->CBoximzaliYoklama->setChecked(true);
                                            return printClick(w, "BtnYazdir");
                                        }};
const BenchReportRegistration rprGroups{"RPR1KursOgretmenGrubu",
                                        [](AnaFrm& main) { return printClick(groupList(main), "BtnTabloYazdir"); }};
const BenchReportRegistration rprOneList{"RPR3OgrenciDersListesi2 (tek liste)",
                                         [](AnaFrm& main) { return printClick(pairList(main, false), "BtnYazdir"); }};
const BenchReportRegistration rprByPair{"RPR3OgrenciDersListesi2 (sınıf sınıf)",
                                        [](AnaFrm& main) { return printClick(pairList(main, true), "BtnYazdir"); }};

}  // namespace
