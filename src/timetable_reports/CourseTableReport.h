#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include "ReportDesigner.h"
#include "RunTimeLabels.h"

class FrmR1ProgramYazdirma2;

// The printed course timetable table, common to the portrait and the landscape designer: a page
// header with the school, the day row and the slot row, one detail row per teacher of the window's
// course table, and a page footer with the notes, the date and the principal. The two designers
// differ in the width the slot columns share and in the places of their fixed labels.
//
// The table is a run-time label grid built at report start from the window's course table (C
// columns): the teacher column 1200 twips wide, then C - 1 slot columns of share / (C - 1) twips
// each (to the nearest twip, halves to even: 10000 / 6 gives 1667, 10000 / 32 gives 312).
//   - day row at 710, 480 high, named "günLBL" + column: adjacent slot columns of one day (exact
//     text) share one label named after the first of them; a day that comes back gets a new one;
//   - slot row at 1190, 600 high, named "saatLBL" + column: the slot headings;
//   - heads in the window's heading size, bold, centred, yellow;
//   - cells "lbl" + column, as high as the window's row height, in its row size: the teacher
//     numbered from 1 ("1) Ali Veli"), bold, to the left; the slot cells centred.
// Narrow columns (many open slots): a head or cell that does not fit is set smaller (heads down to
// RunTimeLabels::kHeadingFloor, cells down to kCellFloor), and where it still does not fit its row
// grows to hold it. A long note makes the page foot taller, up to the most a foot may take; a note
// longer than that shows its first lines at the foot of every page of the table, and goes on, by whole
// lines, at the foot of pages of its own after the table (their heads without the table's head rows).
// A table without open slots prints its teacher column alone.
class CourseTableReport : public ReportDesigner {
    Q_OBJECT
public:
    // The places of the fixed labels, twips (left, top, width, height).
    struct Layout {
        Orientation orientation;
        QString documentName;
        int slotShare;     // the width the slot columns share
        int printWidth;    // the width of the sections
        int headerHeight;  // stored heights of the page header and footer
        int footerHeight;
        QRect label1, label2, label3, okul, ogretimYili;  // page header
        QRect label4, aciklama, tarih, okulMuduru;        // page footer
    };

    // The width of one slot column: the share divided among the slot columns, halves to even; 0
    // when there is no slot column.
    static int slotWidthFor(int share, int slotColumns);

    // The values of the last run.
    int slotWidth() const { return slotWidth_; }
    int headingSize() const { return headingSize_; }
    int rowSize() const { return rowSize_; }
    int rowHeight() const { return rowHeight_; }

    static constexpr int kTeacherWidth = 1200;
    static constexpr double kCellFloor = 5;
    static constexpr int kDayTop = 710;
    static constexpr int kDayHeight = 480;
    static constexpr int kSlotTop = kDayTop + kDayHeight;
    static constexpr int kSlotHeight = 600;

protected:
    CourseTableReport(FrmR1ProgramYazdirma2* frm, const Layout& layout);

    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    void dayRow();
    void slotRow();
    void detailRow();
    // The room the foot gives the note: what a foot may take less the rest of the foot.
    double noteRoom();
    // Shows the note's next lines that fit its room.
    void nextNoteLines();

    FrmR1ProgramYazdirma2* frm_;
    Layout layout_;
    RunTimeLabels labels_;
    int slotWidth_ = 0;
    int headingSize_ = 0;
    int rowSize_ = 0;
    int rowHeight_ = 0;
    // A note too long for one foot: its lines, the next one to print, and whether the table is done.
    QStringList noteLines_;
    int noteNext_ = 0;
    bool notePages_ = false;
};
