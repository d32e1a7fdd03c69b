// The official letters' reports.

#include <QAbstractButton>

#include "BenchReports.h"
#include "FrmR5KursUcretOnayi.h"
#include "FrmR8HizmetPuani.h"

namespace {

// The service-point window holds two reports, so each click returns its own.
FrmR8HizmetPuani* servicePoints(AnaFrm& main) {
    return qobject_cast<FrmR8HizmetPuani*>(openMenuWindow(main, 28));
}

// "Kurs Hizmet Puanı Yazısı / Listesi", "ÜST YAZI YAZDIR".
const BenchReportRegistration rprYazi{"RPR4HizmetPuaniYazi", [](AnaFrm& main) -> std::function<Report*()> {
                                          FrmR8HizmetPuani* w = servicePoints(main);
                                          return [w]() -> Report* {
                                              Drive::click(w, QStringLiteral("BtnYazdirustYazi"));
                                              return w->letter();
                                          };
                                      }};

// "Kurs Hizmet Puanı Yazısı / Listesi", "LİSTEYİ YAZDIR".
const BenchReportRegistration rprListe{"RPR4HizmetPuaniListe", [](AnaFrm& main) -> std::function<Report*()> {
                                           FrmR8HizmetPuani* w = servicePoints(main);
                                           return [w]() -> Report* {
                                               Drive::click(w, QStringLiteral("BtnYazdirListe"));
                                               return w->list();
                                           };
                                       }};

// "Kurs Ücret Onayı", "YAZDIR": the letter with its fee list.
const BenchReportRegistration rprUcret{"RPR5UcretOnayi3",
                                       [](AnaFrm& main) { return printClick(openMenuWindow(main, 29), "BtnYazdir"); }};

// "KURS AÇMA VE GÖREVLENDİRME ONAYI", its print button: the letter with the list of every course group.
const BenchReportRegistration rprOnay{"RPR4GorevlendirmeOnayi",
                                      [](AnaFrm& main) { return printClick(openMenuWindow(main, 27), "BtnYazdir"); }};

// "İSTATİSTİKLER": each of the three statistics, its option, then the print button.
std::function<Report*()> statistic(AnaFrm& main, int option) {
    QWidget* w = openMenuWindow(main, 30);
    qobject_cast<QAbstractButton*>(Drive::control(w, QStringLiteral("OPT_%1").arg(option)))->click();
    return printClick(w, "BtnYazdir");
}
const BenchReportRegistration rprTeachers{"RPRistatistik (öğretmen)", [](AnaFrm& main) { return statistic(main, 0); }};
const BenchReportRegistration rprClasses{"RPRistatistik (sınıf)", [](AnaFrm& main) { return statistic(main, 1); }};
const BenchReportRegistration rprLessons{"RPRistatistik (ders)", [](AnaFrm& main) { return statistic(main, 2); }};

}  // namespace
