/*
 * Sets up a ticked pupil list and fills it from the enrolments of one offering. Filling clears the
 * earlier rows first, so it can be repeated for another offering, but the grid's columns must have
 * been set up before.
 */
#include "OfferingPupils.h"

#include "OfferingStore.h"
#include "RegisterLayout.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "text/Fonts.h"

void setUpOfferingPupilGrid(Grid& p) {
    setUpList(p, 6, 500,
              {QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"), QStringLiteral("ÖĞRENCİ NO"),
               QStringLiteral("ÖĞRENCİ AD SOYAD")},
              1);
    p.setCellChecked(0, 0, Grid::Check::Checked);
}

void fillOfferingPupils(Grid& p, const OfferingKey& offering) {
    p.clearRows();
    const KeyMatch key = OfferingStore::whole(offering);
    Query q = Baglanti().query(
        QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrencidersleri" WHERE )") + key.where() +
            QStringLiteral(" ORDER BY rowid"),
        key.values());
    while (q.next()) {
        const int r = p.addRow();
        p.setCellChecked(r, 0, Grid::Check::Checked);
        const PupilKey pupil = PupilKey::from(q);
        // The row index doubles as the SIRA number; the texts start at column 1, beside the tick
        // in column 0.
        p.setRowTexts(r, {QString::number(r), pupil.sinif, pupil.sube, pupil.no, pupil.ad}, 1);
    }
}
