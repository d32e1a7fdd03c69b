#include "OfferingPupils.h"

#include "Veritabani.h"
#include "grid/Grid.h"
#include "text/Fonts.h"

const QString kOfferingWhere = QStringLiteral(R"("drssınıf" = ? AND "dersadı" = ? AND "ögretmen" = ?)");

void setUpOfferingPupilGrid(Grid& p) {
    p.setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    p.setRows(1);
    p.setCols(6);
    p.setEditable(Grid::Editing::None);
    p.setScrollBars(Grid::ScrollBars::Vertical);
    p.setSelectionMode(Grid::Selection::ByRow);
    p.setRowHeight(0, 500);
    p.setRowTexts(0, {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                      QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD")});
    p.setCellChecked(0, 0, Grid::Check::Checked);
    for (int c = 1; c <= 5; ++c) {
        p.setCellAlignment(0, c, Qt::AlignCenter);
        p.setCellFontBold(0, c, true);
        p.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void fillOfferingPupils(Grid& p, const QString& sinif, const QString& ders, const QString& ogretmen) {
    p.clearRows();
    Query q = Baglanti().query(
        QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrencidersleri" WHERE )") +
            kOfferingWhere + QStringLiteral(" ORDER BY rowid"),
        {sinif, ders, ogretmen});
    while (q.next()) {
        const int r = p.addRow();
        p.setCellChecked(r, 0, Grid::Check::Checked);
        p.setRowTexts(r, {QString::number(r), q[u"ögrsınıf"], q[u"şube"], q[u"ögrno"], q[u"adsoyad"]}, 1);
    }
}
