/*
 * Prints the window's course table through labels created at run time. The constructor lays out
 * the fixed labels; reportStart() takes the note and sizes from the window, then builds the day
 * heads, the slot heads and a single row of cells. fetchData() refills that row teacher by
 * teacher, and after the last one may go on with pages that carry the rest of a long note. Both
 * work on the same column width and note position, so reportStart() has to run before the first
 * fetchData().
 */
#include "CourseTableReport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "FrmR1ProgramYazdirma2.h"
#include "Kurum.h"
#include "TimetableNotes.h"
#include "grid/Grid.h"
#include "report/ReportText.h"
#include "text/Text.h"

namespace {

const QString kDayHead = QStringLiteral("günLBL");
const QString kSlotHead = QStringLiteral("saatLBL");

ReportLabel& place(ReportSection& s, const char* name, const QRect& r, const QString& text = {}) {
    return s.addLabel(QString::fromUtf8(name), r.left(), r.top(), r.width(), r.height(), text);
}

// The value goes to the nearest whole number, halves to even: 8.5 gives 8 and 9.5 gives 10.
int wholeNumber(const QString& text) {
    return int(Text::roundHalfEven(Text::leadingNumber(text)));
}

}  // namespace

// The rounded columns need not add up to the share: 10000 over 6 columns gives 1667 each, 10002
// together. The test keeps a table without slot columns from dividing by zero.
int CourseTableReport::slotWidthFor(int share, int slotColumns) {
    return slotColumns > 0 ? int(Text::roundHalfEven(double(share) / slotColumns)) : 0;
}

CourseTableReport::CourseTableReport(FrmR1ProgramYazdirma2* frm, const Layout& layout)
    : ReportDesigner(frm), frm_(frm), layout_(layout), labels_(*this, {.headSize = 8}) {
    setCaption(QStringLiteral("KURS DERS PROGRAMI - BASKI ÖNİZLEME"));
    setDocumentName(layout.documentName);
    setOrientation(layout.orientation);
    // The sections' width in the middle of the paper.
    const double side = (pageSize().width() - layout.printWidth) / 2;
    // Each side gets half of what the sections leave of the paper: paper 11900 wide and sections
    // 11200 wide give 350.
    setMargins(side, 360, side, 360);
    // The table's labels keep the engine's face.
    setDefaultFont(QStringLiteral("Arial"), 8);

    auto& ph = pageHeader();
    ph.setHeight(layout.headerHeight);
    place(ph, "Label1", layout.label1, QStringLiteral("KURS DERS PROGRAMI")).size(14).bold().center().middle();
    place(ph, "Label2", layout.label2, QStringLiteral("Okul Adı:")).bold().middle();
    place(ph, "Label3", layout.label3, QStringLiteral("Öğretim Yılı :")).bold().middle();
    place(ph, "LBLokul", layout.okul).middle();
    place(ph, "LBLogretimyili", layout.ogretimYili).middle();

    detail().setHeight(300);

    auto& pf = pageFooter();
    pf.setHeight(layout.footerHeight);
    place(pf, "Label4", layout.label4, QStringLiteral("AÇIKLAMALAR:")).size(7).bold();
    // A long note makes the foot taller (up to footerRoom(); whole lines only past that).
    place(pf, "LBLaciklama", layout.aciklama).size(7).wordWrap(true).canGrow();
    place(pf, "LBLtarih", layout.tarih, QStringLiteral("....../....../20......")).center();
    place(pf, "LBLokulmuduru", layout.okulMuduru, QStringLiteral("OkulMüdürü")).center();
}

void CourseTableReport::reportStart() {
    writeSchoolLabels(QStringLiteral("LBLokul"), QStringLiteral("LBLogretimyili"));
    label(QStringLiteral("LBLokulmuduru")).setText(KrmMudurAdi + QStringLiteral("\r\nOkul Müdürü"));
    ReportLabel& note = label(QStringLiteral("LBLaciklama"));
    note.setText(frm_->TxtAciklama->toPlainText());
    // Cleared on each run, because fetchData() takes an empty noteLines_ to mean that the note
    // fits the foot whole.
    noteLines_.clear();
    noteNext_ = 0;
    notePages_ = false;
    const QStringList lines = ReportText::lines(note.text(), note.format(), note.width());
    // Lines are kept when the foot cannot take them all. nextNoteLines() then replaces the full
    // text with the first portion, which stays in the foot while the table prints.
    if (TimetableNotes::linesIn(lines, 0, note, noteRoom()) < lines.size()) {
        noteLines_ = lines;
        nextNoteLines();
    }
    writeDateLabel(QStringLiteral("LBLtarih"));

    headingSize_ = wholeNumber(frm_->ComboYaziBuyukluguBaslik->currentText());
    rowSize_ = wholeNumber(frm_->ComboYaziBuyukluguSatir->currentText());
    rowHeight_ = wholeNumber(frm_->TxtSatirGen->text());
    slotWidth_ = slotWidthFor(layout_.slotShare, frm_->GridProgram->cols() - 1);
    // AclblStil1() is given no font size, so the heading size must be set before dayRow() and
    // slotRow() run.
    labels_.headSize = headingSize_;

    dayRow();
    slotRow();
    detailRow();
    setRowCounter(FrmR1ProgramYazdirma2::kFirstRow);
}

// One label per run of adjacent slot columns of one day, widened as the run grows.
void CourseTableReport::dayRow() {
    const Grid& g = *frm_->GridProgram;
    labels_.headPrefix = kDayHead;
    labels_.column = 0;
    labels_.AclblStil1(g.text(0, 0), 0, kDayTop, kTeacherWidth, kDayHeight, 0, RunTimeLabels::yellow());
    int left = kTeacherWidth;
    int run = 0;
    int runStart = 0;
    for (int c = 1; c < g.cols(); ++c) {
        // Column 1 is made to open a label, or a day equal to the text of column 0 would widen a
        // run that has not begun. With slots 1667 wide and the days Monday, Monday, Tuesday,
        // column 1 opens a label at 1200, column 2 widens it to 3334 and column 3 opens the next
        // one at 4534.
        if (c == 1 || g.text(0, c) != g.text(0, c - 1)) {
            labels_.column = c;
            labels_.AclblStil1(g.text(0, c), left, kDayTop, slotWidth_, kDayHeight, 0, RunTimeLabels::yellow());
            runStart = c;
            run = 1;
        } else {
            ++run;
            label(RunTimeLabels::headName(kDayHead, runStart)).setWidth(run * slotWidth_);
        }
        left += slotWidth_;
    }
}

void CourseTableReport::slotRow() {
    const Grid& g = *frm_->GridProgram;
    labels_.headPrefix = kSlotHead;
    labels_.column = 0;
    QStringList row;
    row << labels_.AclblStil1(g.text(1, 0), 0, kSlotTop, kTeacherWidth, kSlotHeight, 0, RunTimeLabels::yellow()).name();
    for (int c = 1; c < g.cols(); ++c) {
        labels_.column = c;
        row << labels_
                   .AclblStil1(g.text(1, c), kTeacherWidth + (c - 1) * slotWidth_, kSlotTop, slotWidth_, kSlotHeight, 0,
                               RunTimeLabels::yellow())
                   .name();
    }
    // Narrow slot columns: a head that does not fit at the smallest size makes the row taller.
    pageHeader().growTogether(row);
}

void CourseTableReport::detailRow() {
    const Grid& g = *frm_->GridProgram;
    const int first = FrmR1ProgramYazdirma2::kFirstRow;
    labels_.column = 0;
    QStringList row;
    row << labels_.AclblStil2(g.text(first, 0), 0, 0, kTeacherWidth, rowHeight_, 0, rowSize_, true, 0, 1)
               .shrinkToFit(kCellFloor)
               .name();
    for (int c = 1; c < g.cols(); ++c) {
        labels_.column = c;
        row << labels_
                   .AclblStil2(g.text(first, c), kTeacherWidth + (c - 1) * slotWidth_, 0, slotWidth_, rowHeight_, 0,
                               rowSize_, false, 2, 1)
                   .shrinkToFit(kCellFloor)
                   .name();
    }
    // A cell that does not fit at the smallest size makes its teacher's row taller.
    detail().growTogether(row);
}

// The rest of the foot keeps its space. With a foot 2000 high, a note label of 600 and a limit of
// 5000, the note may take 5000 - 1400 = 3600.
double CourseTableReport::noteRoom() {
    const ReportSection& pf = pageFooter();
    double designed = pf.height();
    for (int i = 0; i < pf.count(); ++i)
        if (pf.at(i)->isVisible()) designed = qMax(designed, pf.at(i)->bottomEdge());
    const ReportLabel& note = label(QStringLiteral("LBLaciklama"));
    return footerRoom() - (designed - note.height());
}

void CourseTableReport::nextNoteLines() {
    ReportLabel& note = label(QStringLiteral("LBLaciklama"));
    const int n = TimetableNotes::linesIn(noteLines_, noteNext_, note, noteRoom());
    note.setText(noteLines_.mid(noteNext_, n).join(QStringLiteral("\r\n")));
    noteNext_ += n;
}

void CourseTableReport::fetchData(bool& eof) {
    // The branches for note pages hide this section and give it a page break, so both settings are
    // put back before the record is chosen.
    detail().setVisible(true);
    detail().setNewPage(ReportSection::None);
    if (notePages_) {
        // A page of the rest of the note: no row and no head rows, the next lines at its foot.
        if (noteNext_ >= noteLines_.size()) return;
        nextNoteLines();
        for (int i = 0; i < pageHeader().count(); ++i) {
            ReportControl* c = pageHeader().at(i);
            // The name prefix tells the run-time heads from the fixed labels, so the school's
            // labels stay on these pages.
            if (c->name().startsWith(kDayHead) || c->name().startsWith(kSlotHead)) c->setVisible(false);
        }
        detail().setVisible(false);
        detail().setNewPage(ReportSection::After);
        eof = false;
        return;
    }
    const Grid& g = *frm_->GridProgram;
    const int r = fetchGridRow(g, eof);
    if (r < 0) {
        // For a note that fitted, this compares 0 with 0 and the run ends with the table.
        if (noteNext_ >= noteLines_.size()) return;
        // The table is printed: this record only ends its last page; the rest of the note follows.
        notePages_ = true;
        detail().setVisible(false);
        detail().setNewPage(ReportSection::After);
        eof = false;
        return;
    }
    // Grid rows 0 and 1 hold the days and the slots, so the teacher in row 2 gets number 1.
    label(RunTimeLabels::cellName(0)).setText(QString::number(r - 1) + QStringLiteral(") ") + g.text(r, 0));
    for (int c = 1; c < g.cols(); ++c) label(RunTimeLabels::cellName(c)).setText(g.text(r, c));
}
