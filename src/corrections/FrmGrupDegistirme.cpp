/*
 * Moves one enrolment into another group of the same course. On loading, the nine boxes take the
 * enrolment from the current row of the conflicts window's course list, and the groups found for
 * it fill the grid. The current grid row decides whether the change button is enabled, and
 * pressing it writes the picked group through one store action. The conflicts window then reloads
 * its lists and this window closes. The boxes are the only record of the enrolment, so they must
 * be filled before the groups are searched.
 */
#include "FrmGrupDegistirme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "AnaFrm.h"
#include "Frm82KursCakismalari.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "text/Fonts.h"
#include "widgets/Controls.h"

using namespace ConflictStore;

namespace {

// The window works over the main window when the conflicts window stands in it, else over the
// conflicts window alone.
QWidget* ownerOf(Frm82KursCakismalari* frm) {
    if (frm && frm->subWindow())
        if (AnaFrm* main = AnaFrm::instance()) return main;
    // With a null frm this returns null, and the window has no owner.
    return frm;
}

}  // namespace

FrmGrupDegistirme::FrmGrupDegistirme(Frm82KursCakismalari* frm) : HelperWindow(ownerOf(frm)), frm_(frm) {
    setObjectName(QStringLiteral("FrmGrupDegistirme"));
    setWindowTitle(QStringLiteral("ÖĞRENCİ DERS GRUBU DEĞİŞTİRME"));
    // The conflicts window going closes this one (it works on that window's lists).
    if (frm && ownerOf(frm) != frm) connect(frm, &QObject::destroyed, this, &FrmGrupDegistirme::closeWindow);

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Değiştirilecek kurs grubu"));
    const char* const boxNames[9] = {"Txt_0", "Txt_1", "Txt_2", "Txt_3", "Txt_4", "Txt_5", "Txt_6", "Txt_7", "Txt_8"};
    const char* const labelNames[9] = {"lbl_0", "lbl_1", "lbl_2", "lbl_3", "lbl_4", "lbl_5", "lbl_6", "lbl_7", "lbl_8"};
    const QStringList labels{QStringLiteral("Öğr. No:"), QStringLiteral("Ad soyad:"), QStringLiteral("Sınıf:"),
                             QStringLiteral("Ders:"),    QStringLiteral("Grup:"),     QStringLiteral("Öğretmen:"),
                             QStringLiteral("Derslik:"), QStringLiteral("Gün:"),      QStringLiteral("Saat:")};
    // Boxes 0 to 4 form the left column and 5 to 8 the right one, which starts again at the top:
    // box 5 stands at 4830, 420. Labels sit 30 twips lower to line up with the box text.
    const int tops[9] = {420, 735, 1050, 1365, 1680, 420, 735, 1050, 1365};
    for (int i = 0; i < 9; ++i) {
        Txt[i] = new QLineEdit(FrameXP1);
        Txt[i]->setObjectName(QString::fromUtf8(boxNames[i]));
        Txt[i]->setEnabled(false);
        lbl[i] = makeLabel(FrameXP1, labelNames[i], labels[i]);
        const bool left = i < 5;
        placeTwips(Txt[i], left ? 1050 : 4830, tops[i], 2325, 285);
        placeTwips(lbl[i], left ? 105 : 3885, tops[i] + 30, 900, 225);
    }
    BtnDegistir = makeButton(this, "BtnDegistir", QStringLiteral("GRUP DEĞİŞTİR"));
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("KAPAT"));
    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Kursun Diğer Grupları"));
    GridMusaitKurslar = makeGrid(FrameXP2, "GridMusaitKurslar");

    placeTwips(FrameXP1, 105, 0, 7365, 2115);
    placeTwips(BtnDegistir, 7665, 1050, 1590, 435);
    placeTwips(BtnKapat, 7665, 1575, 1590, 435);
    placeTwips(FrameXP2, 105, 2205, 9255, 2640);
    placeTwips(GridMusaitKurslar, 105, 420, 9015, 2025);
    setSizeTwips(9465, 4920);

    connect(BtnDegistir, &QPushButton::clicked, this, &FrmGrupDegistirme::BtnDegistir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmGrupDegistirme::closeWindow);
    connect(GridMusaitKurslar, &Grid::clicked, this, &FrmGrupDegistirme::GridMusaitKurslar_Click);
    // A group reached with the keys enables the button as a clicked one does.
    connect(GridMusaitKurslar, &Grid::currentRowMoved, this, &FrmGrupDegistirme::GridMusaitKurslar_Click);
}

Course FrmGrupDegistirme::enrolment() const {
    // The box order has to match the field order of Course. The boxes are disabled, so the user
    // cannot alter the enrolment that will be looked up and changed.
    return {Txt[0]->text(), Txt[1]->text(), Txt[2]->text(), Txt[3]->text(), Txt[4]->text(),
            Txt[5]->text(), Txt[6]->text(), Txt[7]->text(), Txt[8]->text()};
}

void FrmGrupDegistirme::load() {
    // Centred on the window it works over.
    if (QWidget* owner = opener()) {
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre - QPoint(width() / 2, height() / 2));
    }
    // The course list's current row; its head row when it has no data row.
    if (frm_) {
        const Grid& courses = *frm_->GridOgrKurslari;
        // A negative row would not be a valid index, so it is raised to 0.
        const int r = std::max(courses.row(), 0);
        // Column 0 of the course list is skipped: box 0 reads column 1 and box 8 reads column 9.
        for (int i = 0; i < 9; ++i) Txt[i]->setText(courses.text(r, i + 1));
    }

    Grid& g = *GridMusaitKurslar;
    g.setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    g.setRows(1);
    g.setCols(9);
    g.setEditable(Grid::Editing::None);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setSelectionMode(Grid::Selection::ByRow);
    g.setRowHeight(0, 480);
    GridColumns::setHeadings(g,
                             {QStringLiteral("SIRA"), QStringLiteral("DERS SINIF"), QStringLiteral("DERS"),
                              QStringLiteral("GRUP"), QStringLiteral("ÖĞRETMEN"), QStringLiteral("DERSLİK"),
                              QStringLiteral("GÜN"), QStringLiteral("SAAT"), QStringLiteral("DURUM")},
                             Qt::AlignCenter, false);
    for (int c = 0; c < 9; ++c) g.setCellAlignment(0, c, Qt::AlignCenter);

    // The rows must be in place before GridAyarla, which adds up their heights.
    DersGrupAl();
    GridAyarla();
    if (g.rows() > 1) g.setCurrentCell(1, 0);
    // Called directly so that the button is also set when the list is empty, in which case it is
    // disabled.
    GridMusaitKurslar_Click();
}

void FrmGrupDegistirme::DersGrupAl() {
    Grid& g = *GridMusaitKurslar;
    g.clearRows();
    const Course e = enrolment();
    showStoreErrors([&] {
        // The callback lets the window repaint during the search, while user input is held back so
        // that no click can start something halfway through.
        const QList<GroupChoice> groups = ConflictStore::DersGrupAl(
            Baglanti(), e, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
        // The status cell is either "DOLU" or empty, and the click handlers treat an empty cell as
        // a free group.
        for (const GroupChoice& c : groups)
            g.addRow({QString::number(g.rows()), c.drsSinif, c.dersAdi, c.grup, c.ogretmen, c.derslik, c.gun, c.saat,
                      c.dolu ? QStringLiteral("DOLU") : QString()});
    });
}

void FrmGrupDegistirme::GridAyarla() {
    Grid& g = *GridMusaitKurslar;
    int rowsHeight = 0;
    // The margin depends on whether the rows fit. In a grid 2025 high with a 480 head and rows of
    // 255, six rows need 2010 and leave a margin of 30; a seventh makes 2265 and reserves 300 for
    // the scroll bar.
    for (int r = 0; r < g.rows(); ++r) rowsHeight += g.rowHeight(r);
    GridColumns::spread(g, {1, 2, 4, 2, 4, 2, 2, 2, 2}, g.heightTwips() < rowsHeight ? 300 : 30,
                        GridColumns::Rounding::HalfEven);
    for (int c = 0; c < g.cols(); ++c) g.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}

// A group whose slot the pupil already holds ("DOLU") cannot be picked.
void FrmGrupDegistirme::GridMusaitKurslar_Click() {
    const Grid& g = *GridMusaitKurslar;
    const int r = g.row();
    // The head row does not count as a choice, so a row of at least 1 is required.
    BtnDegistir->setEnabled(g.rows() > 1 && r >= 1 && g.text(r, 8).isEmpty());
}

void FrmGrupDegistirme::BtnDegistir_Click() {
    const Grid& g = *GridMusaitKurslar;
    const int r = g.row();
    // Repeats the test behind the button's state, so a group that is taken is never written even
    // if this slot is reached another way.
    if (g.rows() <= 1 || r < 1 || !g.text(r, 8).isEmpty()) return;
    // Columns 1 to 7 in the field order of GroupChoice, leaving out the running number and the
    // status.
    const GroupChoice picked{g.text(r, 1), g.text(r, 2), g.text(r, 3), g.text(r, 4),
                             g.text(r, 5), g.text(r, 6), g.text(r, 7)};
    const Course e = enrolment();
    {
        BusyCursor busy;
        // When the action fails the window stays open with its lists unchanged, and another group
        // can be picked.
        if (!runAction([&](Store& s) { ConflictStore::GrupDegistir(s, e, picked); })) return;
    }
    // The guarded pointer turns null once the conflicts window is destroyed, so the refresh is
    // skipped then.
    if (frm_) {
        frm_->OgrKursAl();
        frm_->MusaitKursAl();
    }
    closeWindow();
}
