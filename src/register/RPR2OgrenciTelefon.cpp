#include "RPR2OgrenciTelefon.h"

#include "Frm2OgrenciTelefon.h"
#include "Kurum.h"
#include "grid/Grid.h"

RPR2OgrenciTelefon::RPR2OgrenciTelefon(Frm2OgrenciTelefon* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR2OgrenciTelefon"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME"));
    setDocumentName(QStringLiteral("Ögrenci iletişim bilgileri"));
    setMargins(360);
    setDefaultFont(QStringLiteral("Tahoma"), 8);
    const QColor grey(0x80, 0x80, 0x80);

    struct Column {
        const char* heading;
        const char* headingText;
        const char* detail;
        int left;
        int width;
        double size;
        bool centred;
    };
    static const Column columns[] = {
        {"Label21", "SIRA", "LBLogrsira", 0, 496, 7, true},
        {"Label22", "SINIF", "LBLogrsinif", 496, 850, 7, false},
        {"Label23", "ŞUBE", "LBLogrsube", 1346, 851, 7, false},
        {"Label24", "NO", "LBLogrno", 2197, 850, 7, true},
        {"Label25", "AD SOYAD", "LBLograd", 3047, 2835, 7, false},
        {"Label28", "ÖĞRENCİ TELEFON", "LBLogrTlf", 5882, 2622, 8, true},
        {"Label29", "VELİ TELEFON", "LBLveliTlf", 8504, 2622, 8, true},
    };

    pageHeader().setHeight(1140);
    pageHeader()
        .addLabel(QStringLiteral("Label1"), 0, 0, 11126, 496, QStringLiteral("ÖĞRENCİ İLETİŞİM BİLGİLERİ"))
        .size(16)
        .bold()
        .center()
        .frame(grey);
    detail().setHeight(350);
    for (const Column& c : columns) {
        pageHeader()
            .addLabel(QString::fromUtf8(c.heading), c.left, 567, c.width, 496, QString::fromUtf8(c.headingText))
            .size(8.5)
            .bold()
            .center()
            .frame(grey);
        ReportLabel& l =
            detail().addLabel(QString::fromUtf8(c.detail), c.left, 0, c.width, 350).size(c.size).frame(grey);
        if (c.centred)
            l.center();
        else
            l.left();
    }
}

void RPR2OgrenciTelefon::reportStart() {
    // The settings are loaded as every report does; the page header prints none of them.
    KurumBilgiAl();
}

void RPR2OgrenciTelefon::fetchData(bool& eof) {
    const Grid& grid = *frm_->GridOgrenci;
    const int r = fetchGridRow(grid, eof);
    if (r < 0) return;
    copyCells(grid, r,
              {{1, "LBLogrsira"},
               {2, "LBLogrsinif"},
               {3, "LBLogrsube"},
               {4, "LBLogrno"},
               {5, "LBLograd"},
               {6, "LBLogrTlf"},
               {7, "LBLveliTlf"}});
}
