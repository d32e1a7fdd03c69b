/*
 * Records the absences of one course group on all its lesson dates at once, with a row for each
 * pupil and a column for each date. The course dates are read once, when the window loads, into
 * the hidden GridTarih; listing a group picks from them the dates on its lesson day and makes them
 * columns. The heading text of such a column is its date, used both to place the stored absences
 * and to build the marks for saving. Rows therefore have to come first, then columns, then ticks.
 */
#include "Frm90DevamsizlikGirisi2.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "AttendanceLayout.h"
#include "BusyCursor.h"
#include "CourseGroupList.h"
#include "Genel.h"
#include "Kurum.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

using namespace AbsenceStore;

namespace {

constexpr int kDesignWidth = 12000;

// Columns of the pupil list before the dates.
enum { cSira = 0, cSinif, cSube, cNo, cAd };
// Columns of the hidden course-date list.
enum { tSira = 0, tTarih, tGun, tCols };

// The least width of a date column in twips; GridAyarlaOgrenci widens it when the font needs more.
constexpr int kDateWidth = 540;

}  // namespace

// Creates and connects the controls; columns, dates and groups follow in load().
Frm90DevamsizlikGirisi2::Frm90DevamsizlikGirisi2(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm90DevamsizlikGirisi2"));
    setWindowTitle(QStringLiteral("TOPLU DEVAMSIZLIK GİRİŞİ"));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Ders ve Öğretmen Listesi"));
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");
    FrameXP1 = makeFrame(this, "FrameXP1", QString());
    BtnKaydet = makeButton(FrameXP1, "BtnKaydet", QStringLiteral("KAYDET / DEĞİŞTİR"));
    BtnKapat = makeButton(FrameXP1, "BtnKapat", QStringLiteral("Kapat"));
    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("Kurs Öğrenci Listesi"));
    Label2 = makeLabel(FrameXP3, "Label2", QStringLiteral("Ders :"));
    for (int i = 0; i < 2; ++i) TXT[i] = CourseGroupList::makeTextBox(FrameXP3, i);
    Label4 = makeLabel(FrameXP3, "Label4",
                       QStringLiteral("Devamsızlık yapan öğrencilerin devamsız oldukları tarihleri aşağıdaki listeden "
                                      "işaretleyip kayıt ediniz."),
                       QColor(0, 0, 192), true);
    GridOgrenci = makeGrid(FrameXP3, "GridOgrenci");
    GridTarih = makeGrid(this, "GridTarih");
    // This grid is never shown by the code here: it serves as the table of course dates that
    // OgretmenTarihAl searches.
    GridTarih->hide();

    placeTwips(FrameXP2, 60, 0, 8655, 4590);
    placeTwips(GridDersOgretmen, 75, 450, 8370, 3990);
    placeTwips(FrameXP1, 8775, 0, 3165, 4590);
    placeTwips(BtnKaydet, 225, 600, 2660, 510);
    placeTwips(BtnKapat, 225, 1200, 2660, 510);
    placeTwips(FrameXP3, 60, 4620, 11865, 3015);
    placeTwips(Label2, 225, 375, 450, 210);
    placeTwips(TXT[0], 750, 340, 4665, 285);
    placeTwips(TXT[1], 5400, 340, 4290, 285);
    placeTwips(Label4, 735, 660, 9390, 210);
    placeTwips(GridOgrenci, 75, 990, 11700, 1725);
    placeTwips(GridTarih, 12300, 5250, 3720, 2130);
    widenToText(Label2);
    widenToText(Label4);

    connect(GridDersOgretmen, &Grid::clicked, this, &Frm90DevamsizlikGirisi2::GridDersOgretmen_Click);
    // A group reached with the keys is listed as a clicked one is.
    connect(GridDersOgretmen, &Grid::currentRowMoved, this, &Frm90DevamsizlikGirisi2::DersOgrenciGoster);
    connect(GridOgrenci, &Grid::clicked, this, &Frm90DevamsizlikGirisi2::GridOgrenci_Click);
    connect(GridOgrenci, &Grid::hovered, this, &Frm90DevamsizlikGirisi2::GridOgrenci_MouseMove);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm90DevamsizlikGirisi2::BtnKaydet_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm90DevamsizlikGirisi2::closeWindow);
    // KAYDET writes every date box of the listed pupils: an empty box deletes that absence.
    setSaveButtons({BtnKaydet});
}

// The course dates have to be in GridTarih before the first group is listed, because the date
// columns are taken from there. The pupil grid also needs its fixed columns by then, so the first
// group is selected last.
void Frm90DevamsizlikGirisi2::load() {
    setSizeTwips(attendanceWindowWidthTwips(kDesignWidth), standardHeightTwips());
    // Course dates changed in the settings since the start take effect here.
    KurumBilgiAl();
    TarihGoster();

    Grid& g = *GridDersOgretmen;
    CourseGroupList::setUp(g);

    Grid& p = *GridOgrenci;
    // Narrow type lets the branches and the dates fit the design's columns.
    p.setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8));
    p.setRows(1);
    p.setCols(kFirstDateCol);
    // At this point the grid consists of the fixed pupil columns alone; the date columns are added
    // behind them for each group.
    p.setFixedCols(kFirstDateCol);
    p.setWordWrap(true);
    p.setRowHeight(0, 720);
    p.setRowTexts(0, {QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                      QStringLiteral("OKUL NO"), QStringLiteral("ÖĞRENCİ AD SOYAD")});
    for (int c = 0; c < kFirstDateCol; ++c) p.setCellAlignment(0, c, Qt::AlignCenter);
    GridAyarlaOgrenci();
    Form_Resize();

    DersOgretmenAl();
    GridAyarlaOgretmen();
    if (g.rows() > 1) {
        g.setRow(1);
        DersOgrenciGoster();
    }
}

void Frm90DevamsizlikGirisi2::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// Each size builds on the one before: the lower frame follows the window, the group frame takes
// that width less the button frame, and the button frame moves up beside it. At a window width of
// 12000 these are 11740 for the lower frame, 8475 for the group frame and 8575 for the left edge
// of the buttons.
void Frm90DevamsizlikGirisi2::Form_Resize() {
    // The unqualified calls measure the window itself; those written with :: are the free
    // functions that take a widget.
    const int w = widthTwips();
    const int h = heightTwips();
    ::setWidthTwips(FrameXP3, w - leftTwips(FrameXP3) - 200);
    ::setHeightTwips(FrameXP3, h - topTwips(FrameXP3) - 500);
    ::setWidthTwips(GridOgrenci, ::widthTwips(FrameXP3) - leftTwips(GridOgrenci) - 100);
    ::setHeightTwips(GridOgrenci, ::heightTwips(FrameXP3) - topTwips(GridOgrenci) - 100);
    ::setWidthTwips(FrameXP2, ::widthTwips(FrameXP3) - ::widthTwips(FrameXP1) - 100);
    ::setWidthTwips(GridDersOgretmen, ::widthTwips(FrameXP2) - leftTwips(GridDersOgretmen) - 100);
    setLeftTwips(FrameXP1, ::widthTwips(FrameXP2) + 100);
    GridAyarlaOgretmen();
}

void Frm90DevamsizlikGirisi2::GridAyarlaOgretmen() {
    Grid& g = *GridDersOgretmen;
    // A resize can arrive before load() has set up the group list; there are no columns to spread
    // then.
    if (g.cols() < CourseGroupList::Cols) return;
    CourseGroupList::spread(g, GridColumns::scrollBarMargin(g, 300, 300));
}

void Frm90DevamsizlikGirisi2::GridAyarlaOgrenci() {
    Grid& p = *GridOgrenci;
    const int widths[kFirstDateCol] = {400, 800, 800, 600, 1800};
    // The date columns are not in this table; they get one common width below.
    for (int c = 0; c < kFirstDateCol; ++c) p.setColWidth(c, widths[c]);
    // A date column is as wide as the design makes it, or as its date needs to be read in full.
    const int needed = Text::pixelsToTwips(QFontMetrics(p.font()).horizontalAdvance(QStringLiteral("00.00.0000")) + 8);
    for (int c = kFirstDateCol; c < p.cols(); ++c) p.setColWidth(c, std::max(kDateWidth, needed));
}

// Fills the hidden list with each course date and the name of its weekday. When the dates have a
// problem only the heading remains, so no group gets date columns.
void Frm90DevamsizlikGirisi2::TarihGoster() {
    Grid& t = *GridTarih;
    t.setRows(1);
    t.setCols(tCols);
    t.setRowTexts(0, {QStringLiteral("SIRA"), QStringLiteral("TARİH"), QStringLiteral("GÜN")});
    const CourseDates dates = readCourseDates(Baglanti(), KrmKursBaslamaTarihi, KrmKursBitisTarihi);
    // Dates that are missing, no dates ("31.02.2023") or in the wrong order give no date column: the
    // user is told why, as the class lists and the month sheet tell it.
    if (dates.problem != CourseDates::Problem::None) {
        Dialogs::message(coursePeriodWarning(dates.problem), Dialogs::Critical, Dialogs::OkOnly,
                         QStringLiteral("UYARI"));
        return;
    }
    // rows() still counts only the rows already there when the text is made, so with the heading
    // alone the first date gets number 1.
    for (const CourseDate& d : dates.dates) t.addRow({QString::number(t.rows()), d.text, d.dayName});
}

void Frm90DevamsizlikGirisi2::DersOgretmenAl() {
    CourseGroupList::fill(*GridDersOgretmen, Baglanti());
}

QList<PupilKey> Frm90DevamsizlikGirisi2::listedPupils() const {
    QList<PupilKey> list;
    for (int r = 1; r < GridOgrenci->rows(); ++r) list.append(pupilOf(r));
    return list;
}

// The key is read from the row at the moment of the call, so pupils and ticks still belong
// together after the user has sorted the list by a heading.
PupilKey Frm90DevamsizlikGirisi2::pupilOf(int row) const {
    return CourseGroupList::pupilInRow(*GridOgrenci, row, cSinif);
}

// Lists the selected group. The three steps inside readSaved build on each other: the pupils give
// the rows, OgretmenTarihAl gives them date columns with empty boxes, and DevamsizlikKontrol ticks
// the stored absences.
void Frm90DevamsizlikGirisi2::DersOgrenciGoster() {
    const Grid& g = *GridDersOgretmen;
    if (g.rows() < 2) return;
    BusyCursor busy;
    // OgretmenTarihAl, DevamsizlikKontrol and saving all take the group from grup_, so it is set
    // before them.
    grup_ = CourseGroupList::select(g, TXT);

    Grid& p = *GridOgrenci;
    p.setRedraw(false);
    p.clearRows();
    readSaved([&] {
        for (const PupilKey& o : DersOgrenciAl(Baglanti(), grup_)) p.addRow({QString(), o.sinif, o.sube, o.no, o.ad});
        CourseGroupList::sortPupils(p, cSira, cSube, cNo);
        OgretmenTarihAl();
        DevamsizlikKontrol();
    });
    p.setRedraw(true);
    // No pupil row or date column has index 0, so the next pointer movement differs from both
    // values and clears the old highlight.
    hoverRow_ = hoverCol_ = 0;
}

// Turns the course dates that fall on the group's lesson day into columns, in the order of the
// hidden list.
void Frm90DevamsizlikGirisi2::OgretmenTarihAl() {
    Grid& p = *GridOgrenci;
    const QString gun = DersGunuAl(Baglanti(), grup_);
    // A group without a lesson day gets no date columns (never those of the group listed before).
    p.setCols(kFirstDateCol);
    if (!gun.isEmpty()) {
        const Grid& t = *GridTarih;
        for (int r = 1; r < t.rows(); ++r) {
            // The weekday names are compared as texts, so both sources have to spell a day in the
            // same way.
            if (t.text(r, tGun) != gun) continue;
            // The old column count is the index of the new column: with five pupil columns the
            // first date gets index 5.
            const int c = p.cols();
            p.setCols(c + 1);
            p.setText(0, c, t.text(r, tTarih));
            p.setCellAlignment(0, c, Qt::AlignHCenter | Qt::AlignBottom);
            // The box in the heading ticks or clears the whole column through GridOgrenci_Click.
            p.setChecked(0, c, false);
            p.setColAlignment(c, Qt::AlignCenter);
        }
    }
    // Gives each pupil an empty box for each date; the rows must already be there for this.
    for (int r = 1; r < p.rows(); ++r)
        for (int c = kFirstDateCol; c < p.cols(); ++c) p.setChecked(r, c, false);
    // Called again because the new date columns have no width yet.
    GridAyarlaOgrenci();
}

// Clears all date boxes and ticks those with a stored absence. It runs after listing a group and
// again after a save, without rebuilding rows or columns.
void Frm90DevamsizlikGirisi2::DevamsizlikKontrol() {
    Grid& p = *GridOgrenci;
    BusyCursor busy;
    const int current = p.row();
    const Absences absences(Baglanti(), listedPupils());
    QHash<QString, int> columnOf;
    // Runs from right to left because a later insert replaces an earlier one: if columns 6 and 8
    // bore the same date, column 6 would remain in the table.
    for (int c = p.cols() - 1; c >= kFirstDateCol; --c) columnOf.insert(p.text(0, c), c);
    p.setRedraw(false);
    for (int r = 1; r < p.rows(); ++r) {
        // The boxes are emptied first, so a tick that was not stored disappears as well.
        for (int c = kFirstDateCol; c < p.cols(); ++c) p.setChecked(r, c, false);
        // A record on a date without a column is passed over.
        for (const QString& tarih : absences.tarihler(pupilOf(r), grup_))
            if (const int c = columnOf.value(tarih, -1); c >= 0) p.setChecked(r, c, true);
    }
    if (current >= 1 && current < p.rows()) p.setRow(current);
    p.setRedraw(true);
}

void Frm90DevamsizlikGirisi2::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    if (CourseGroupList::click(*GridDersOgretmen, mouseRow, mouseCol)) DersOgrenciGoster();
}

// A click on a pupil heading sorts by that column, one on a date heading ticks its column, and one
// on a date cell switches that box. A click on a pupil's own data does nothing.
void Frm90DevamsizlikGirisi2::GridOgrenci_Click(int mouseRow, int mouseCol) {
    Grid& p = *GridOgrenci;
    if (mouseRow < 0 || mouseCol < 0) return;
    if (mouseRow == 0 && mouseCol < kFirstDateCol)
        p.sort(mouseCol, Grid::Sort::GenericAscending);
    else if (mouseRow == 0)
        p.tickAll(mouseCol);
    else if (mouseCol >= kFirstDateCol)
        p.toggleChecked(mouseRow, mouseCol);
}

// Clears the row highlight in the pupil columns of all rows; the heading row is left to
// RenkSifirlaSutun.
void Frm90DevamsizlikGirisi2::RenkSifirlaSatir() {
    Grid& p = *GridOgrenci;
    for (int r = 1; r < p.rows(); ++r)
        for (int c = 0; c < kFirstDateCol; ++c) p.setCellBackColor(r, c, RenkGri);
}

void Frm90DevamsizlikGirisi2::RenkSifirlaSutun() {
    Grid& p = *GridOgrenci;
    for (int c = 0; c < p.cols(); ++c) p.setCellBackColor(0, c, RenkGri);
}

// Marks the pupil and the date that meet under the pointer, so that a box far from both headings
// can be matched to them.
void Frm90DevamsizlikGirisi2::GridOgrenci_MouseMove(int mouseRow, int mouseCol) {
    Grid& p = *GridOgrenci;
    // Outside the date boxes nothing changes, so the last highlight stays.
    if (mouseRow < 1 || mouseRow >= p.rows() || mouseCol < kFirstDateCol || mouseCol >= p.cols()) return;
    // The old colours are cleared before the new ones are painted, and only for the direction in
    // which the pointer moved.
    if (mouseRow != hoverRow_) RenkSifirlaSatir();
    if (mouseCol != hoverCol_) RenkSifirlaSutun();
    p.setCellBackColor(0, mouseCol, RenkYesil);
    for (int c = 0; c < kFirstDateCol; ++c) p.setCellBackColor(mouseRow, c, RenkYesil);
    p.setCurrentCell(mouseRow, mouseCol);
    hoverRow_ = mouseRow;
    hoverCol_ = mouseCol;
}

void Frm90DevamsizlikGirisi2::BtnKaydet_Click() {
    // Each empty box is a deletion, so a grid whose stored absences could not be read must not be
    // saved.
    if (!savedRead()) return;
    const Grid& p = *GridOgrenci;
    QList<Mark> marks;
    for (int r = 1; r < p.rows(); ++r) {
        const PupilKey o = pupilOf(r);
        // Makes one mark for each pupil and date, with the heading text as the date: 20 pupils and
        // 12 dates give 240 marks. An absence on a date without a column gets no mark.
        for (int c = kFirstDateCol; c < p.cols(); ++c) marks.append({o, p.text(0, c), p.isChecked(r, c)});
    }
    bool saved = false;
    {
        BusyCursor busy;
        // All marks are passed on in one action; its result decides only about the message, since
        // the boxes are read again either way.
        saved = runAction([&](Store& db) { DevamsizlikKaydet(db, grup_, marks); });
        // The ticks show what is stored now: the new state, or the old one after a failure.
        readSaved([&] { DevamsizlikKontrol(); });
    }
    // Stands outside the block above so that the busy cursor is gone before the message box waits
    // for an answer.
    if (saved)
        Dialogs::message(QStringLiteral("Kaydetme / değiştirme işlemi tamamlandı."), Dialogs::Information,
                         Dialogs::OkOnly, QStringLiteral("BİLGİ"));
}
