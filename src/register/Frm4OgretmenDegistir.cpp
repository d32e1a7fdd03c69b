#include "Frm4OgretmenDegistir.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include "ChildWindow.h"
#include "Frm4DersOgretmenGirisi.h"
#include "Genel.h"
#include "OfferingPupils.h"
#include "PupilKeys.h"
#include "RegisterLayout.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Fonts.h"
#include "widgets/CaptionedFrame.h"

namespace {
constexpr int kWidth = 10470;
constexpr int kLowerHeight = 3000;
// Below this the pupil list would shrink to nothing on a low screen.
constexpr int kLeastHeight = 7200;


}  // namespace

Frm4OgretmenDegistir::Frm4OgretmenDegistir(Frm4DersOgretmenGirisi* opener) : HelperWindow(opener), frm_(opener) {
    setObjectName(QStringLiteral("Frm4OgretmenDegistir"));
    setWindowTitle(QStringLiteral("ÖĞRETMEN DEĞİŞTİRME"));

    const QColor blue = Text::colorFromWindows(0xC00000);

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("DERSİ SEÇEN ÖĞRENCİLER"));
    auto* dersLabel = makeLabel(FrameXP1, "Label2", QStringLiteral("DERS :"));
    auto* ogretmenLabel = makeLabel(FrameXP1, "Label3", QStringLiteral("ÖĞRETMEN :"));
    LBLsinif = makeLabel(FrameXP1, "LBLsinif", {}, blue, true);
    LBLders = makeLabel(FrameXP1, "LBLders", {}, blue, true);
    LBLogretmen = makeLabel(FrameXP1, "LBLogretmen", {}, blue, true);
    LBLogrSayisi = makeLabel(FrameXP1, "LBLogrSayisi", QStringLiteral("Öğrenci Sayısı :"));
    LBLsecilen = makeLabel(FrameXP1, "LBLsecilen", QStringLiteral("Seçilen:"));
    LBLogrSayisi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBLsecilen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GridOgrenciler = makeGrid(FrameXP1, "GridOgrenciler");

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("AYNI DERSİN DİĞER ÖĞRETMENLERİ"));
    Label1 =
        makeLabel(FrameXP2, "Label1",
                  QStringLiteral("Yukarıda seçtiğiniz öğrencileri, aşağıdaki öğretmenlere kaydetmek için öğretmene "
                                 "tıklatın ve \"KAYDET/DEĞİŞTİR\"  butonunu kullanın. Yeni öğretmen eklemek için "
                                 "\"YENİ ÖĞRETMEN\" butonunu kullanın."),
                  Text::colorFromWindows(0x000080));
    Label1->setWordWrap(true);
    GridOgretmen = makeGrid(FrameXP2, "GridOgretmen");
    BtnKaydet = makeButton(FrameXP2, "BtnKaydet", QStringLiteral("KAYDET / DEĞİŞTİR"), true);
    BtnYeni = makeButton(FrameXP2, "BtnYeni", QStringLiteral("YENİ ÖĞRETMEN"), true);
    BtnKapat = makeButton(FrameXP2, "BtnKapat", QStringLiteral("KAPAT"));

    placeTwips(FrameXP1, 120, 60, kWidth - 240, 4000);
    placeTwips(dersLabel, 150, 300, 1100, 300);
    placeTwips(LBLsinif, 1300, 300, 1300, 300);
    placeTwips(LBLders, 2650, 300, 4000, 300);
    placeTwips(ogretmenLabel, 150, 650, 1100, 300);
    placeTwips(LBLogretmen, 1300, 650, 5350, 300);
    placeTwips(LBLogrSayisi, 6800, 300, kWidth - 240 - 150 - 6800, 300);
    placeTwips(LBLsecilen, 6800, 650, kWidth - 240 - 150 - 6800, 300);
    placeTwips(GridOgrenciler, 150, 1050, kWidth - 240 - 300, 2700);
    placeTwips(FrameXP2, 120, 4200, kWidth - 240, kLowerHeight);
    placeTwips(Label1, 150, 280, kWidth - 240 - 300, 600);
    placeTwips(GridOgretmen, 150, 950, kWidth - 240 - 300 - 2350, 1900);
    const int buttonLeft = kWidth - 240 - 150 - 2200;
    placeTwips(BtnKaydet, buttonLeft, 950, 2200, 450);
    placeTwips(BtnYeni, buttonLeft, 1480, 2200, 450);
    placeTwips(BtnKapat, buttonLeft, 2010, 2200, 450);

    connect(BtnKaydet, &QPushButton::clicked, this, &Frm4OgretmenDegistir::BtnKaydet_Click);
    connect(BtnYeni, &QPushButton::clicked, this, &Frm4OgretmenDegistir::BtnYeni_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm4OgretmenDegistir::closeWindow);
    connect(GridOgrenciler, &Grid::clicked, this, &Frm4OgretmenDegistir::GridOgrenciler_Click);
}

void Frm4OgretmenDegistir::load() {
    placeAtMainTopLeft(this);
    BtnKaydet->setEnabled(false);
    Form_Resize();

    setUpOfferingPupilGrid(*GridOgrenciler);
    try {
        OgrenciAl();
    } catch (const StoreError& e) {
        HataGoster(e);
    }
    GridAyarlaOgrenci();

    Grid& t = *GridOgretmen;
    t.setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    t.setRows(1);
    t.setCols(5);
    t.setEditable(Grid::Editing::None);
    t.setScrollBars(Grid::ScrollBars::Vertical);
    t.setSelectionMode(Grid::Selection::ByRow);
    t.setRowHeight(0, 500);
    t.setRowTexts(0, {QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("DERS"),
                      QStringLiteral("ÖĞRETMEN"), QStringLiteral("ÖGR. SAY.")});
    for (int c = 0; c <= 4; ++c) {
        t.setCellAlignment(0, c, Qt::AlignCenter);
        t.setCellFontBold(0, c, true);
        t.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    try {
        DigerOgretmenAl();
    } catch (const StoreError& e) {
        HataGoster(e);
    }
    GridAyarlaOgretmen();
}

// The window takes the usual height; the lower frame keeps its height at the bottom and the upper
// frame with the pupil list takes the rest.
void Frm4OgretmenDegistir::Form_Resize() {
    const int height = std::max(ChildWindow::standardHeightTwips(), kLeastHeight);
    setSizeTwips(kWidth, height);
    setTopTwips(FrameXP2, height - kLowerHeight - 600);
    setHeightTwips(FrameXP1, height - kLowerHeight - 700);
    setHeightTwips(GridOgrenciler, heightTwips(FrameXP1) - topTwips(GridOgrenciler) - 200);
}

void Frm4OgretmenDegistir::GridAyarlaOgrenci() {
    spreadColumns(*GridOgrenciler, {1, 2, 4, 4, 4, 14});
}

void Frm4OgretmenDegistir::GridAyarlaOgretmen() {
    spreadColumns(*GridOgretmen, {1, 1, 2, 4, 2});
}

void Frm4OgretmenDegistir::showPupilCount() {
    LBLogrSayisi->setText(QStringLiteral("Öğrenci Sayısı : ") + QString::number(GridOgrenciler->rows() - 1));
}

void Frm4OgretmenDegistir::OgrenciAl() {
    const Grid& list = *frm_->GridDersOgretmen;
    if (list.rows() < 2 || list.row() < 1) return;
    Dialogs::busyCursor();
    QCoreApplication::processEvents();
    LBLsinif->setText(list.text(list.row(), 2));
    LBLders->setText(list.text(list.row(), 3));
    LBLogretmen->setText(list.text(list.row(), 4));
    LBLogrSayisi->setText(QStringLiteral("Öğrenci Sayısı : 0"));
    fillOfferingPupils(*GridOgrenciler, LBLsinif->text(), LBLders->text(), LBLogretmen->text());
    showPupilCount();
    Dialogs::normalCursor();
}

int Frm4OgretmenDegistir::DersOgrenciSay(const QString& sinif, const QString& ders, const QString& ogretmen) {
    return Baglanti()
        .text(QStringLiteral(R"(SELECT COUNT(*) FROM "ögrencidersleri" WHERE )") + kOfferingWhere, {sinif, ders, ogretmen})
        .toInt();
}

void Frm4OgretmenDegistir::DigerOgretmenAl() {
    Grid& t = *GridOgretmen;
    t.clearRows();
    const QList<Row> rows = Baglanti().select(
        QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "dersler" WHERE "drssınıf" = ? AND "dersadı" = ?
                          ORDER BY rowid)"),
        {LBLsinif->text(), LBLders->text()});
    for (const Row& row : rows) {
        if (row[u"ögretmen"] == LBLogretmen->text()) continue;
        const int r = t.addRow();
        t.setRow(r);
        t.setRowTexts(r, {QString::number(r), row[u"drssınıf"], row[u"dersadı"], row[u"ögretmen"],
                          QString::number(DersOgrenciSay(row[u"drssınıf"], row[u"dersadı"], row[u"ögretmen"]))});
    }
    t.sort(2, Grid::Sort::GenericAscending);
    t.sort(1, Grid::Sort::NumericAscending);
    for (int r = 1; r < t.rows(); ++r) t.setText(r, 0, QString::number(r));
    DersSecimKontrol();
}

void Frm4OgretmenDegistir::DersSecimKontrol() {
    BtnKaydet->setEnabled(false);
    const int count = GridOgrenciler->checkedCount(0);
    if (count > 0) BtnKaydet->setEnabled(true);
    LBLsecilen->setText(Grid::counterText(count));
}

void Frm4OgretmenDegistir::GridOgrenciler_Click(int mouseRow, int mouseCol) {
    Grid& p = *GridOgrenciler;
    if (mouseRow < 0 || mouseCol < 0 || p.rows() < 2) return;
    if (mouseRow == 0 && mouseCol == 0) {
        const int current = p.row();
        p.tickAll(0);
        p.setRow(current);
    } else if (mouseRow == 0) {
        p.setCol(mouseCol);
        p.sort(mouseCol, Grid::Sort::GenericAscending);
    } else if (mouseCol == 0) {
        p.setRow(mouseRow);
        p.toggleChecked(mouseRow, 0);
    }
    DersSecimKontrol();
}

void Frm4OgretmenDegistir::BtnYeni_Click() {
    const QString ad =
        Dialogs::input(QStringLiteral("Yeni öğretmenin adını giriniz.\r\n\r\n(") + LBLsinif->text() +
                           QStringLiteral("-") + LBLders->text() + QStringLiteral(" dersine giren yeni öğretmen)"),
                       QStringLiteral("YENİ ÖĞRETMEN"));
    if (ad.isEmpty()) return;
    Grid& t = *GridOgretmen;
    int count = 0;
    try {
        count = DersOgrenciSay(LBLsinif->text(), LBLders->text(), ad);
    } catch (const StoreError& e) {
        HataGoster(e);
        return;
    }
    const int r = t.addRow();
    t.setRowTexts(r, {QString::number(r), LBLsinif->text(), LBLders->text(), ad, QString::number(count)});
    t.setCurrentCell(r, 1);
    t.showCell(r, 1);
}

void Frm4OgretmenDegistir::BtnKaydet_Click() {
    const QStringList kaynak{LBLsinif->text(), LBLders->text(), LBLogretmen->text()};
    const Grid& t = *GridOgretmen;
    if (t.rows() < 2 || t.row() < 1) {
        Dialogs::message(QStringLiteral("Öğrencilerin kaydedileceği öğretmeni aşağıdaki listeden seçiniz. Listede "
                                        "öğretmen yoksa \"YENİ ÖĞRETMEN\" butonuyla ekleyiniz."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    const QStringList hedef{t.text(t.row(), 1), t.text(t.row(), 2), t.text(t.row(), 3)};
    // The store does not tell letter case apart: a target that it takes for the source is no move.
    bool ayni = true;
    for (int i = 0; i < 3; ++i) ayni = ayni && Store::compareNoCase(kaynak[i], hedef[i]) == 0;
    if (ayni) {
        Dialogs::message(QStringLiteral("Seçilen öğretmen, öğrencilerin şu anki öğretmeniyle aynıdır. Başka bir "
                                        "öğretmen seçiniz."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    const QString soru = kaynak[0] + QStringLiteral("-") + kaynak[1] + QStringLiteral(" (") + kaynak[2] +
                         QStringLiteral(")\r\nadlı derse kayıtlı olan seçili öğrenciler\r\n\r\n") + hedef[0] +
                         QStringLiteral("-") + hedef[1] + QStringLiteral(" (") + hedef[2] +
                         QStringLiteral(")\r\n adlı derse kayıt edilecek. \r\n\r\nDEVAM EDELİM Mİ?");
    if (Dialogs::message(soru, Dialogs::Question, Dialogs::YesNo, QStringLiteral("ONAYLA")) != Dialogs::Yes) return;
    if (!Degistir(kaynak, hedef)) return;
    try {
        DigerOgretmenAl();
    } catch (const StoreError& e) {
        HataGoster(e);
    }
    frm_->DersOgretmenAl();
}

bool Frm4OgretmenDegistir::Degistir(const QStringList& kaynak, const QStringList& hedef) {
    Grid& p = *GridOgrenciler;
    QList<int> moved;
    try {
        Store& db = Baglanti();
        Transaction t(db);
        const QVariantList source{kaynak[0], kaynak[1], kaynak[2]};
        const QVariantList target{hedef[0], hedef[1], hedef[2]};
        // DersOgretmenEkle: the target offering, once.
        if (!db.exists(QStringLiteral(R"(SELECT 1 FROM "dersler" WHERE )") + kOfferingWhere, target))
            db.exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?))"),
                    target);
        // The enrolments of both offerings and the source's absences are read once and looked up by
        // the pupil key the way the store compares texts: a statement per pupil would go through every
        // enrolment of the school each time, many seconds for a large lesson.
        const PupilKeys sourceRows(db, QStringLiteral("ögrencidersleri"), kOfferingWhere, source);
        const PupilKeys targetRows(db, QStringLiteral("ögrencidersleri"), kOfferingWhere, target);
        const PupilKeys absenceRows(db, QStringLiteral("devamsızlık"), kOfferingWhere, source);
        // Rows already moved (or dropped) no longer carry the source key.
        QSet<qint64> done, doneAbsences;
        QSet<QString> inTarget;
        for (int r = 1; r < p.rows(); ++r) {
            if (!p.isChecked(r, 0)) continue;
            // The pupil by the whole pupil key: a namesake of another class or branch stays where it is.
            const QString sinif = p.text(r, 2), sube = p.text(r, 3), no = p.text(r, 4), ad = p.text(r, 5);
            const QString pupil = storeKey({sinif, sube, no, ad});
            // DersOgrenciOgretmenDegistir: a pupil who already holds the target offering keeps that
            // enrolment alone; the others take the new teacher and lose their placement.
            const bool keepsTarget = inTarget.contains(pupil) || !targetRows.rows(sinif, sube, no, ad).isEmpty();
            for (qint64 id : sourceRows.rows(sinif, sube, no, ad)) {
                if (done.contains(id)) continue;
                if (keepsTarget)
                    db.exec(QStringLiteral(R"(DELETE FROM "ögrencidersleri" WHERE rowid = ?)"), {id});
                else
                    db.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "ögretmen" = ?, "gün" = '', "saat" = '',
                                              "derslik" = '', "grup" = '' WHERE rowid = ?)"),
                            {hedef[2], id});
                done.insert(id);
                inTarget.insert(pupil);
            }
            // DevamsizlikOgretmendegistir: the absences follow with their group, date and state.
            for (qint64 id : absenceRows.rows(sinif, sube, no, ad)) {
                if (doneAbsences.contains(id)) continue;
                db.exec(QStringLiteral(R"(UPDATE "devamsızlık" SET "ögretmen" = ? WHERE rowid = ?)"), {hedef[2], id});
                doneAbsences.insert(id);
            }
            moved.append(r);
        }
        // EskiDersOgretmenSil, EskiOgretmenProgramSil: a source offering that the store holds no
        // enrolment of any more goes with its course groups.
        if (!db.exists(QStringLiteral(R"(SELECT 1 FROM "ögrencidersleri" WHERE )") + kOfferingWhere, source)) {
            db.exec(QStringLiteral(R"(DELETE FROM "dersler" WHERE )") + kOfferingWhere, source);
            db.exec(QStringLiteral(R"(DELETE FROM "program" WHERE )") + kOfferingWhere, source);
        }
        t.commit();
    } catch (const StoreError& e) {
        HataGoster(e);
        return false;
    }
    for (int i = int(moved.size()) - 1; i >= 0; --i) p.removeRow(moved[i]);
    showPupilCount();
    return true;
}
