/*
 * Builds a window with two linked lists: lesson offerings on the left and, on the right, the
 * pupils of the current offering's class level, with ticks for enrolling or removing them.
 * Clicking or moving in the offering list leads to DersOgrenciGoster, which refills the pupil
 * list, paints the enrolled rows and has the ticks recounted. The two buttons turn the ticked rows
 * into pupil keys, run a store action on them and then refresh both the list and the offering's
 * count. The grids are the shared state: the offering is read from the current row whenever it is
 * needed.
 */
#include "Frm7DersOgrenciSecimi.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "ChoiceLists.h"
#include "EnrolmentStore.h"
#include "Genel.h"
#include "GroupsLayout.h"
#include "KeyIndex.h"
#include "OfferingStore.h"
#include "RegisterLayout.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/TickList.h"

namespace {
constexpr int kWidth = 12045;
constexpr int kHeadingTwips = 600;
}  // namespace

Frm7DersOgrenciSecimi::Frm7DersOgrenciSecimi(QWidget* parent) : ChoiceWindow(parent) {
    setObjectName(QStringLiteral("Frm7DersOgrenciSecimi"));
    setWindowTitle(QStringLiteral("DERSE ÖĞRENCİ SEÇİMİ"));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Ders ve Öğretmen Listesi"));
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");
    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Öğrenci Listesi"));
    makeChoicePanel(FrameXP1, {QStringLiteral("Sınıf:"), QStringLiteral("Ders:"), QStringLiteral("Öğretmen:")}, QFont(),
                    QStringLiteral("Yeşil renkteki öğrenciler derse seçilen öğrencilerdir."), 4425, 1545);
    GridOgrenci = makeGrid(FrameXP1, "GridOgrenci");
    ticks_ = new TickList(GridOgrenci, LBLsecilen, {BtnKaydet, BtnSil}, {.emptyListIgnoresClicks = false});

    placeTwips(FrameXP2, 75, 0, 5625, 5490);
    placeTwips(GridDersOgretmen, 75, 450, 5370, 4890);
    placeTwips(FrameXP1, 5775, 0, 6165, 5490);
    placeTwips(GridOgrenci, 75, 2190, 5955, 3150);

    connect(GridDersOgretmen, &Grid::clicked, this, &Frm7DersOgrenciSecimi::GridDersOgretmen_Click);
    // An offering reached with the keys is shown as a clicked one is.
    connect(GridDersOgretmen, &Grid::currentRowMoved, this, &Frm7DersOgrenciSecimi::DersOgrenciGoster);
    connect(GridOgrenci, &Grid::clicked, this, &Frm7DersOgrenciSecimi::GridOgrenci_Click);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm7DersOgrenciSecimi::BtnKaydet_Click);
    connect(BtnSil, &QPushButton::clicked, this, &Frm7DersOgrenciSecimi::BtnSil_Click);
}

void Frm7DersOgrenciSecimi::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    BtnKaydet->setEnabled(false);
    BtnSil->setEnabled(false);

    setUpPupilList(*GridOgrenci, kHeadingTwips);
    GridOgrenci->setCellChecked(0, 0, Grid::Check::Unchecked);
    Grid& o = *GridDersOgretmen;
    setUpOfferingList(o, kHeadingTwips, QStringLiteral("SR"), 8);

    // Both lists are set up by now, which the spreading of the column widths in Form_Resize relies
    // on. The offerings follow, and the pupils come last because they depend on the current
    // offering row.
    Form_Resize();
    DersOgretmenAl();
    if (o.rows() > 1) {
        o.setRow(1);
        DersOgrenciGoster();
    }
}

void Frm7DersOgrenciSecimi::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The frames and lists take the window's height; the column widths follow.
void Frm7DersOgrenciSecimi::Form_Resize() {
    fitToWindowHeight(heightTwips(), {{FrameXP2, GridDersOgretmen}, {FrameXP1, GridOgrenci}});
    GridAyarlaDersOgretmen();
    GridAyarlaOgrenci();
}

void Frm7DersOgrenciSecimi::GridAyarlaDersOgretmen() {
    spreadChoiceColumns(*GridDersOgretmen, {0, 2, 5, 11, 11, 5}, kHeadingTwips, 30, 300);
}

void Frm7DersOgrenciSecimi::GridAyarlaOgrenci() {
    spreadChoiceColumns(*GridOgrenci, {2, 3, 4, 4, 4, 12, 4}, kHeadingTwips, 30, 300);
}

void Frm7DersOgrenciSecimi::DersOgretmenAl() {
    Grid& g = *GridDersOgretmen;
    g.setRedraw(false);
    g.clearRows();
    showStoreErrors([&] { addOfferingRows(g, false); });
    // Row 0 is the heading, so only a second row means that there is an offering to make current.
    if (g.rows() > 1) g.setRow(1);
    g.setRedraw(true);
    GridAyarlaDersOgretmen();
}

// Reads the key from the grid's cells on each call, so after a sort or refill it gives whatever
// the current row then holds. DersOgrenciSay and DersOgrenciGoster check for an offering first;
// SinifOgrenciAl leaves that check to its caller.
OfferingKey Frm7DersOgrenciSecimi::currentOffering() const {
    return offeringInRow(*GridDersOgretmen, GridDersOgretmen->row());
}

// The pupil count of the offering in the current row, written into that row.
void Frm7DersOgrenciSecimi::DersOgrenciSay() {
    Grid& g = *GridDersOgretmen;
    const int r = g.row();
    // With the heading row as current row, the count would overwrite the heading of column 5.
    if (r < 1) return;
    showStoreErrors(
        [&] { g.setText(r, 5, QString::number(OfferingStore::DersOgrenciSay(Baglanti(), currentOffering()))); });
}

void Frm7DersOgrenciSecimi::DersOgrenciGoster() {
    if (GridDersOgretmen->rows() < 2) return;
    BusyCursor busy;
    // Lets pending repaints through before the slow part. Clicks and keys are held back, so no
    // other offering can be chosen halfway through the refill.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const OfferingKey o = currentOffering();
    Text1->setText(o.sinif);
    Text2->setText(o.ders);
    Text3->setText(o.ogretmen);
    Grid& g = *GridOgrenci;
    g.setRedraw(false);
    // The rows must be there before markRows can paint them, so the list is refilled first.
    SinifOgrenciAl();
    // The enrolled pupils by class level, number and name exactly as the list shows them (the branch
    // not compared).
    QList<QStringList> enrolled;
    showStoreErrors([&] {
        for (const PupilKey& p : EnrolmentStore::DersOgrencileri(Baglanti(), o)) enrolled.append({p.sinif, p.no, p.ad});
    });
    // The columns must match the order of the key parts collected above: 2 with sinif, 4 with no,
    // 5 with ad.
    markRows(g, {2, 4, 5}, enrolled, RenkAcikYesil);
    g.setRedraw(true);
    // The refill has replaced the rows and their tick boxes, so a count of ticks from before no
    // longer holds.
    OgrenciSecimKontrol();
}

void Frm7DersOgrenciSecimi::SinifOgrenciAl() {
    Grid& g = *GridOgrenci;
    g.clearRows();
    showStoreErrors(
        [&] { addPupilRows(g, EnrolmentStore::SinifOgrencileri(Baglanti(), currentOffering().sinif), true); });
    // By class level, then by branch.
    g.sort(3, Grid::Sort::GenericAscending);
    // The lesser key is sorted first and the main key second. This gives branches in order within
    // a class level only as long as the second sort leaves rows of equal level in their order.
    g.sort(2, Grid::Sort::NumericAscending);
    // Numbered after the sorts, so that the numbers run 1, 2, 3 in the order shown.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 1, QString::number(r));
    if (g.rows() > 1) g.setRow(1);
    GridAyarlaOgrenci();
}

void Frm7DersOgrenciSecimi::OgrenciSecimKontrol() {
    ticks_->recount();
}

void Frm7DersOgrenciSecimi::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    Grid& g = *GridDersOgretmen;
    if (g.rows() < 2 || mouseRow < 0) return;
    // A click on a heading sorts by that column. The pupils are then shown anew, as the current
    // row may hold another offering after the sort.
    if (mouseRow == 0 && mouseCol >= 0) g.sort(mouseCol, Grid::Sort::GenericAscending);
    DersOgrenciGoster();
}

void Frm7DersOgrenciSecimi::GridOgrenci_Click(int mouseRow, int mouseCol) {
    ticks_->click(mouseRow, mouseCol);
}

void Frm7DersOgrenciSecimi::BtnKaydet_Click() {
    const OfferingKey o = currentOffering();
    QList<PupilKey> pupils;
    for (int r : ticks_->tickedRows()) pupils.append(pupilInRow(*GridOgrenci, r));
    {
        // The inner block ends the busy cursor's life before the message box opens and waits for
        // the user.
        BusyCursor busy;
        // When the action fails, neither list is refilled, so the ticks stay as they were and no
        // success message appears.
        if (!runAction([&](Store& db) { EnrolmentStore::DersOgrenciEkle(db, o, pupils); })) return;
        DersOgrenciSay();
        DersOgrenciGoster();
    }
    Dialogs::message(QStringLiteral("Kaydetme / değiştirme işlemi tamamlandı."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

void Frm7DersOgrenciSecimi::BtnSil_Click() {
    const OfferingKey o = currentOffering();
    if (Dialogs::message(o.sinif + QStringLiteral(" ") + o.ders + QStringLiteral("(") + o.ogretmen +
                             QStringLiteral(") ' a atanan seçili öğrenciler silinecek."),
                         Dialogs::Question, Dialogs::YesNo, QStringLiteral("SİLME İŞLEMİ")) != Dialogs::Yes)
        return;
    // The keys are collected before the action and the refill, because the refill clears the rows
    // that the ticks belong to.
    QList<PupilKey> pupils;
    for (int r : ticks_->tickedRows()) pupils.append(pupilInRow(*GridOgrenci, r));
    if (!runAction([&](Store& db) { EnrolmentStore::DersOgrencileriSil(db, o, pupils); })) return;
    DersOgrenciGoster();
    DersOgrenciSay();
    Dialogs::message(QStringLiteral("Seçili öğrenciler silindi."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}
