// The attendance's reports.

#include "BenchReports.h"
#include "dialogs/ScriptedDialogs.h"

namespace {

// The printed list of the pupils at or over the absence limit: "Devamsızlık Sınırını Aşan Öğrenciler",
// a scan with the settings' limit ("GÖSTER", which ends with its message), "YAZDIR".
const BenchReportRegistration rprLimit{"RPRDevamsizlikSiniriAsanlar", [](AnaFrm& main) {
                                           QWidget* w = openMenuWindow(main, 18);
                                           if (auto* d = dynamic_cast<ScriptedDialogs*>(Dialogs::backend()))
                                               d->press(Dialogs::Ok);
                                           Drive::click(w, "BtnGoster");
                                           return printClick(w, "BtnYazdir");
                                       }};

// The teachers' month sheet: "ÖĞRETMEN DEVAM - TAKİP" on the current month, its print button.
const BenchReportRegistration rprMonth{"RPR9DevamTakip",
                                       [](AnaFrm& main) { return printClick(openMenuWindow(main, 31), "BtnYazdir"); }};

}  // namespace
