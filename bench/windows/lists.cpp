// The class lists: "Öğrenci ve Yoklama Listesi" with every course group ticked (the list's heading box)
// and "Toplu Öğrenci Ders Listesi" with every class and branch ticked, so that each print covers the
// whole school; then the report's options and its print button.

#include <QAbstractButton>

#include "BenchReports.h"

namespace {

void choose(QWidget* w, const char* option) {
    qobject_cast<QAbstractButton*>(Drive::control(w, QString::fromLatin1(option)))->click();
}

QWidget* allGroups(AnaFrm& main) {
    QWidget* w = openMenuWindow(main, 24);
    Drive::clickCell(Drive::grid(w, QStringLiteral("GridDersOgretmen")), 0, 0);
    return w;
}

QWidget* allPairs(AnaFrm& main, const char* mode) {
    QWidget* w = openMenuWindow(main, 25);
    Drive::clickCell(Drive::grid(w, QStringLiteral("GridSinifSube")), 0, 0);
    choose(w, mode);
    return w;
}

const BenchReportRegistration rprPupils{"RPR2DersOgrenciListesi2", [](AnaFrm& main) {
                                            QWidget* w = allGroups(main);
                                            choose(w, "OptRapor_0");
                                            return printClick(w, "BtnYazdir");
                                        }};
const BenchReportRegistration rprSheet{"RPR2DersYoklamaListesi4",
                                       [](AnaFrm& main) { return printClick(allGroups(main), "BtnYazdir"); }};
const BenchReportRegistration rprSigned{"RPR2DersYoklamaListesi5", [](AnaFrm& main) {
                                            QWidget* w = allGroups(main);
                                            choose(w, "CBoximzaliYoklama");
                                            return printClick(w, "BtnYazdir");
                                        }};
const BenchReportRegistration rprGroups{"RPR1KursOgretmenGrubu",
                                        [](AnaFrm& main) { return printClick(allGroups(main), "BtnTabloYazdir"); }};
const BenchReportRegistration rprOneList{"RPR3OgrenciDersListesi2 (tek liste)", [](AnaFrm& main) {
                                             return printClick(allPairs(main, "Option1"), "BtnYazdir");
                                         }};
const BenchReportRegistration rprByPair{"RPR3OgrenciDersListesi2 (sınıf sınıf)", [](AnaFrm& main) {
                                            return printClick(allPairs(main, "Option2"), "BtnYazdir");
                                        }};

}  // namespace
