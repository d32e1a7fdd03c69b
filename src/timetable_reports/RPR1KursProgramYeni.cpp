/*
 * Supplies the portrait page geometry and the document name of the course timetable to
 * CourseTableReport, and adds no behaviour of its own.
 */
#include "RPR1KursProgramYeni.h"

// Boxes are x, y, width, height and must not overlap: okul ends at 921 + 5811 = 6732, where label1
// starts. The slot share leaves 11325 - 10000 = 1325 twips for everything else.
RPR1KursProgramYeni::RPR1KursProgramYeni(FrmR1ProgramYazdirma2* frm)
    : CourseTableReport(frm, {.orientation = Portrait,
                              .documentName = QStringLiteral("KURS DERS PROGRAMI"),
                              .slotShare = kSlotShare,
                              .printWidth = 11325,
                              .headerHeight = 1365,
                              .footerHeight = 1455,
                              .label1 = QRect(6732, 71, 4536, 567),
                              .label2 = QRect(0, 71, 921, 283),
                              .label3 = QRect(0, 354, 1134, 284),
                              .okul = QRect(921, 71, 5811, 283),
                              .ogretimYili = QRect(1134, 354, 5598, 284),
                              .label4 = QRect(0, 71, 1630, 212),
                              .aciklama = QRect(0, 283, 7866, 1134),
                              .tarih = QRect(8008, 425, 3047, 213),
                              .okulMuduru = QRect(8008, 638, 3047, 567)}) {
    setObjectName(QStringLiteral("RPR1KursProgramYeni"));
}
