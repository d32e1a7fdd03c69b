// The reports of the register.

#include "BenchReports.h"

namespace {

// The printed pupil phone list: "Öğrenci Ekleme Silme", its phone numbers window, "Yazdır".
const BenchReportRegistration rpr2{"RPR2OgrenciTelefon", [](AnaFrm& main) {
                                       QWidget* pupils = openMenuWindow(main, 2);
                                       Drive::click(pupils, "Command2");
                                       return printClick(Drive::window(pupils, "Frm2OgrenciTelefon"), "Command1");
                                   }};

// The printed teacher-lesson list: "Ders ve Öğretmen Girişi", its print button.
const BenchReportRegistration rpr3{"RPR3OgretmenDersDurumu",
                                   [](AnaFrm& main) { return printClick(openMenuWindow(main, 3), "BtnYazdir"); }};

}  // namespace
