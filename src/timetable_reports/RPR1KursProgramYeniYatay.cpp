/*
 * Supplies the landscape page geometry and the document name of the course timetable to
 * CourseTableReport, and adds no behaviour of its own.
 */
#include "RPR1KursProgramYeniYatay.h"

// The right-hand boxes share one edge, 7795 + 8292 = 13181 + 2906 = 16087, inside the print width.
// The notes end at 283 + 945 = 1228, just within the footer's 1230, so a taller box needs a higher
// footer.
RPR1KursProgramYeniYatay::RPR1KursProgramYeniYatay(FrmR1ProgramYazdirma2* frm)
    : CourseTableReport(frm, {.orientation = Landscape,
                              // The print job's name ends in a blank here.
                              .documentName = QStringLiteral("KURS DERS PROGRAMI "),
                              .slotShare = kSlotShare,
                              .printWidth = 16140,
                              .headerHeight = 1260,
                              .footerHeight = 1230,
                              .label1 = QRect(7795, 0, 8292, 567),
                              .label2 = QRect(0, 0, 1134, 283),
                              .label3 = QRect(0, 283, 1134, 284),
                              .okul = QRect(1134, 0, 6661, 283),
                              .ogretimYili = QRect(1134, 283, 6661, 284),
                              .label4 = QRect(0, 71, 1630, 212),
                              .aciklama = QRect(0, 283, 13039, 945),
                              .tarih = QRect(13181, 283, 2906, 213),
                              .okulMuduru = QRect(13181, 496, 2906, 425)}) {
    setObjectName(QStringLiteral("RPR1KursProgramYeniYatay"));
}
