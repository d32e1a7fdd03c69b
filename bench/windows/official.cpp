// The official letters' reports.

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

}  // namespace
