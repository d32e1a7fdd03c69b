/*
 * Records the absences of one course group on one date. Choosing a group lists its pupils and
 * reads their stored state; choosing another date keeps the rows and reads only the ticks again.
 * grup_ holds the listed group and is used for reading and saving alike, while the pupils are kept
 * nowhere but in the grid's cells and are read back from there. After a save the window shows the
 * store's content again, not what was ticked.
 */
#include "Frm90DevamsizlikGirisi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "AttendanceLayout.h"
#include "BusyCursor.h"
#include "CourseGroupList.h"
#include "FitToHeight.h"
#include "Genel.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"
#include "text/Clock.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"
#include "widgets/DatePicker.h"
#include "widgets/Twips.h"
#include "widgets/WrapButton.h"

using namespace AbsenceStore;

namespace {

constexpr int kWidth = 15945;

// Columns of the pupil list.
enum { cTik = 0, cSira, cSinif, cSube, cNo, cAd, cDers, cToplam, cPupilCols };

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Zero becomes a blank cell, so only pupils with absences show a number.
QString countText(int n) {
    return n == 0 ? QString() : QString::number(n);
}

}  // namespace

// Creates and connects the controls without touching the store. The grids have no columns until
// load() sets them up, so a handler that writes pupil rows must not run before that.
Frm90DevamsizlikGirisi::Frm90DevamsizlikGirisi(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm90DevamsizlikGirisi"));
    setWindowTitle(QStringLiteral("DEVAMSIZLIK GİRİŞİ"));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Ders ve Öğretmen Listesi"));
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");
    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Kurs Devamsızlık Tarihini Seçiniz."));
    Label1 = makeLabel(FrameXP1, "Label1", QStringLiteral("Tarih: "));
    DTPtarih = new DatePicker(FrameXP1);
    DTPtarih->setObjectName(QStringLiteral("DTPtarih"));
    // The two long captions take two lines on their narrow buttons.
    BtnKaydet = new WrapButton(QStringLiteral("KAYDET / DEĞİŞTİR"), this);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnTumunuSil = new WrapButton(QStringLiteral("TÜM DEVAMSIZLIKLARI SİL"), this);
    BtnTumunuSil->setObjectName(QStringLiteral("BtnTumunuSil"));
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("Kapat"));
    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("Kurs Öğrenci Listesi"));
    LBLsecilen = makeLabel(FrameXP3, "LBLsecilen", QStringLiteral("Seçilen:"));
    LBLsecilen->setAlignment(Qt::AlignCenter);
    Label2 = makeLabel(FrameXP3, "Label2", QStringLiteral("Ders :"));
    Label3 = makeLabel(FrameXP3, "Label3", QStringLiteral("Öğretmen:"));
    // TXT[0] stands beside the lesson label and TXT[1] beside the teacher label;
    // CourseGroupList::select receives both, so their order matters.
    for (int i = 0; i < 2; ++i) TXT[i] = CourseGroupList::makeTextBox(FrameXP3, i);
    Label4 = makeLabel(FrameXP3, "Label4", QStringLiteral("Devamsızlık yapan öğrencileri aşağıdaki listeden seçin."),
                       QColor(0, 0, 192));
    GridOgrenci = makeGrid(FrameXP3, "GridOgrenci");
    TickList::Options tickOptions;
    // Set before the TickList is created, because the options are handed to its constructor.
    tickOptions.emptyListIgnoresClicks = false;
    ticks_ = new TickList(GridOgrenci, LBLsecilen, {}, tickOptions);

    placeTwips(FrameXP2, 75, 0, 7290, 5790);
    placeTwips(GridDersOgretmen, 75, 450, 7140, 5190);
    placeTwips(FrameXP1, 7425, 0, 3990, 1020);
    placeTwips(Label1, 450, 480, 690, 240);
    placeTwips(DTPtarih, 1200, 450, 1815, 315);
    placeTwips(BtnKaydet, 11550, 225, 1365, 690);
    placeTwips(BtnTumunuSil, 12975, 225, 1590, 690);
    placeTwips(BtnKapat, 14625, 225, 1140, 690);
    placeTwips(FrameXP3, 7425, 1050, 8415, 4740);
    placeTwips(LBLsecilen, 6825, 105, 1365, 240);
    placeTwips(Label2, 225, 375, 900, 215);
    placeTwips(TXT[0], 1275, 340, 5490, 285);
    placeTwips(Label3, 225, 710, 900, 215);
    placeTwips(TXT[1], 1275, 675, 5490, 285);
    placeTwips(Label4, 525, 1050, 7575, 210);
    placeTwips(GridOgrenci, 75, 1350, 8190, 3240);
    for (QLabel* l : {Label1, Label2, Label3, Label4}) widenToText(l);
    // Narrow type lets the class levels and the heads fit the design's columns.
    GridOgrenci->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));

    connect(GridDersOgretmen, &Grid::clicked, this, &Frm90DevamsizlikGirisi::GridDersOgretmen_Click);
    // A group reached with the keys is listed as a clicked one is.
    connect(GridDersOgretmen, &Grid::currentRowMoved, this, &Frm90DevamsizlikGirisi::DersOgrenciGoster);
    connect(GridOgrenci, &Grid::clicked, this, &Frm90DevamsizlikGirisi::GridOgrenci_Click);
    connect(GridOgrenci, &Grid::hovered, this, &Frm90DevamsizlikGirisi::GridOgrenci_MouseMove);
    connect(DTPtarih, &DatePicker::dateChanged, this, &Frm90DevamsizlikGirisi::DTPtarih_Change);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm90DevamsizlikGirisi::BtnKaydet_Click);
    connect(BtnTumunuSil, &QPushButton::clicked, this, &Frm90DevamsizlikGirisi::BtnTumunuSil_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm90DevamsizlikGirisi::closeWindow);
    // KAYDET writes the ticks of the listed pupils for the date: an unticked pupil loses the date's absence.
    setSaveButtons({BtnKaydet});
}

// Sets up both lists completely before DersOgretmenAl, because that call may list pupils at once
// and then needs the pupil columns and a date.
void Frm90DevamsizlikGirisi::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    Form_Resize();
    {
        // Without the blocker, setting the date could run DTPtarih_Change and with it
        // showStoredState, while the pupil list still has no columns.
        const QSignalBlocker quiet(DTPtarih);
        DTPtarih->setDate(Clock::today());
    }

    CourseGroupList::setUp(*GridDersOgretmen);
    // The widths fill the list: the count column takes the 300 twips kept back.
    CourseGroupList::spread(*GridDersOgretmen, 300);

    Grid& p = *GridOgrenci;
    p.setRows(1);
    p.setCols(cPupilCols);
    p.setSelectionMode(Grid::Selection::ByRow);
    p.setWordWrap(true);
    p.setRowHeight(0, 480);
    p.setRowTexts(0, {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                      QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD"),
                      QStringLiteral("DERS DEVAMSIZLIK"), QStringLiteral("TOPLAM DEVAMSIZLIK")});
    // Gives the heading cell of the tick column a box of its own; showStoredState clears it again
    // on each refresh.
    p.setChecked(0, 0, false);
    for (int c = cSira; c <= cAd; ++c) p.setCellAlignment(0, c, Qt::AlignCenter);
    p.setColAlignment(cDers, Qt::AlignCenter);
    p.setColAlignment(cToplam, Qt::AlignCenter);
    // The eight numbers follow the columns from cTik to cToplam, so a column added to the enum
    // needs a number here too.
    GridColumns::spread(p, {1, 2, 3, 3, 3, 9, 5, 5}, 0, GridColumns::Rounding::HalfEven);

    DersOgretmenAl();
}

void Frm90DevamsizlikGirisi::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The two list frames and their grids take the window's height; widths and columns stay.
void Frm90DevamsizlikGirisi::Form_Resize() {
    fitFrameToHeight(heightTwips(), FrameXP2, GridDersOgretmen);
    fitFrameToHeight(heightTwips(), FrameXP3, GridOgrenci);
}

void Frm90DevamsizlikGirisi::DersOgretmenAl() {
    CourseGroupList::fill(*GridDersOgretmen, Baglanti());
    // Row 0 is the heading, so more than one row means at least one group. Without groups nothing
    // is selected and grup_ keeps its empty texts.
    if (GridDersOgretmen->rows() > 1) {
        GridDersOgretmen->setRow(1);
        DersOgrenciGoster();
    }
}

QList<PupilKey> Frm90DevamsizlikGirisi::listedPupils() const {
    QList<PupilKey> list;
    for (int r = 1; r < GridOgrenci->rows(); ++r) list.append(pupilOf(r));
    return list;
}

// Reads the key from the cells that start at cSinif: class, branch, number and name, in the order
// in which DersOgrenciGoster writes them. Changing the order of those columns changes the key.
PupilKey Frm90DevamsizlikGirisi::pupilOf(int row) const {
    return CourseGroupList::pupilInRow(*GridOgrenci, row, cSinif);
}

// Rebuilds the pupil list for the selected group: it remembers the group, adds and sorts the rows,
// then adds counts and ticks from the store. It serves clicks, key movement, the first display and
// the refresh after deleting everything.
void Frm90DevamsizlikGirisi::DersOgrenciGoster() {
    const Grid& g = *GridDersOgretmen;
    if (g.rows() < 2) return;
    BusyCursor busy;
    // Sets the group before the pupils are read, since the pupil query, the counts and a later
    // save all use grup_.
    grup_ = CourseGroupList::select(g, TXT);

    Grid& p = *GridOgrenci;
    // The old rows go before the read, so a failed read cannot leave another group's pupils under
    // the new group's name.
    p.clearRows();
    readSaved([&] {
        const QList<PupilKey> pupils = DersOgrenciAl(Baglanti(), grup_);
        for (const PupilKey& o : pupils) {
            const int row = p.addRow({QString(), QString(), o.sinif, o.sube, o.no, o.ad});
            p.setChecked(row, cTik, false);
            p.setCellFontBold(row, cToplam, true);
        }
        CourseGroupList::sortPupils(p, cSira, cSube, cNo);
        // Comes after the rows are added, because the absences are read for the pupils found in
        // the grid.
        showStoredState(true);
    });
    // The ticks were set directly in the grid, so the count of selected pupils has to be renewed
    // separately.
    ticks_->recount();
}

// Sets ticks and row colours for the chosen date. The counts do not depend on the date, so a mere
// date change passes false and leaves them alone; a new listing or a save passes true.
void Frm90DevamsizlikGirisi::showStoredState(bool counts) {
    Grid& p = *GridOgrenci;
    // The records are read before drawing is switched off, so a read that throws here does not
    // leave the grid with drawing off.
    const Absences absences(Baglanti(), listedPupils());
    const QString tarih = DTPtarih->dateText();
    const int current = p.row();
    p.setRedraw(false);
    p.setChecked(0, cTik, false);
    for (int r = 1; r < p.rows(); ++r) {
        const PupilKey o = pupilOf(r);
        if (counts) {
            const Absences::Counts c = absences.DevamsizlikSay(o, grup_);
            p.setText(r, cDers, countText(c.ders));
            p.setText(r, cToplam, countText(c.toplam));
        }
        // The tick means an absence of this pupil, in this group, on the chosen date; an absence
        // on another date affects only the counts.
        const bool absent = absences.DevamsizlikKontrol(o, grup_, tarih);
        p.setChecked(r, cTik, absent);
        p.setRowForeColor(r, absent ? kRed : kBlack);
    }
    // Goes back to the row that was current, unless that was the heading or the row is no longer
    // there.
    if (current >= 1 && current < p.rows()) p.setRow(current);
    p.setRedraw(true);
}

void Frm90DevamsizlikGirisi::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    // The group is listed again only when CourseGroupList reports true for the click.
    if (CourseGroupList::click(*GridDersOgretmen, mouseRow, mouseCol)) DersOgrenciGoster();
}

void Frm90DevamsizlikGirisi::GridOgrenci_Click(int mouseRow, int mouseCol) {
    ticks_->click(mouseRow, mouseCol);
}

void Frm90DevamsizlikGirisi::GridOgrenci_MouseMove(int mouseRow, int) {
    // The current row follows the pointer; the heading and positions outside the rows are ignored.
    if (mouseRow >= 1 && mouseRow < GridOgrenci->rows()) GridOgrenci->setRow(mouseRow);
}

// Replaces the ticks with those stored for the new date, so ticks not yet saved for the previous
// date are not carried over.
void Frm90DevamsizlikGirisi::DTPtarih_Change() {
    readSaved([&] { showStoredState(false); });
    ticks_->recount();
}

void Frm90DevamsizlikGirisi::BtnKaydet_Click() {
    // Unticked rows are written as well, so nothing may be saved when the stored ticks could not
    // be read: the empty boxes would then count as real answers.
    if (!savedRead()) return;
    const Grid& p = *GridOgrenci;
    const QString tarih = DTPtarih->dateText();
    QList<Mark> marks;
    // Makes one mark for each listed pupil, ticked or not. With 12 pupils and 2 ticks, 12 marks
    // are passed on, 2 of them true and 10 false.
    for (int r = 1; r < p.rows(); ++r) marks.append({pupilOf(r), tarih, p.isChecked(r, cTik)});
    bool saved = false;
    {
        // The inner block ends the busy cursor before the message box opens and waits for the
        // user.
        BusyCursor busy;
        saved = runAction([&](Store& db) { DevamsizlikKaydet(db, grup_, marks); });
        // The counts, ticks and colours show what is stored now: the new state, or the old one after a
        // failure.
        readSaved([&] { showStoredState(true); });
        ticks_->recount();
    }
    // The message appears only after a successful save, although the list is refreshed in both
    // cases.
    if (saved)
        Dialogs::message(QStringLiteral("Kaydetme / değiştirme işlemi tamamlandı."), Dialogs::Information,
                         Dialogs::OkOnly, QStringLiteral("BİLGİ"));
}

// Deletes the absences of all groups and dates, not only of those on screen, which is why it asks
// first and does nothing on an answer other than yes.
void Frm90DevamsizlikGirisi::BtnTumunuSil_Click() {
    if (Dialogs::message(QStringLiteral("Kayıtlı tüm devamsızlıklar silinecek. Emin misiniz?"), Dialogs::Question,
                         Dialogs::YesNo, QStringLiteral("UYARI")) != Dialogs::Yes)
        return;
    {
        BusyCursor busy;
        // A failed deletion leaves the list as it is and skips the completion message.
        if (!runAction([](Store& db) { TumDevamsizliklariSil(db); })) return;
        // Lists the group again so that its ticks, counts and red rows are read from the emptied
        // store.
        DersOgrenciGoster();
    }
    Dialogs::message(QStringLiteral("İşlem tamamlandı."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}
