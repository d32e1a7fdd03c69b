/*
 * Prints the teacher month sheet from the window's grid on a landscape page. The constructor sets
 * up the fixed labels; reportStart() then reads month and year, fills in the school's details and
 * creates the heads and one row of detail cells to fit the grid's columns; fetchData() fills those
 * same cells again for each row fetched. It finds the heads by names made from their prefix and
 * column. toplamSaat_ gathers the hours of the rows and goes into the closing sentence once the
 * grid has run out.
 */
#include "RPR9DevamTakip.h"

#include <QComboBox>

#include "Frm90DevamTakip.h"
#include "Genel.h"
#include "Kurum.h"
#include "MonthSheet.h"
#include "grid/Grid.h"
#include "text/Text.h"

namespace {

constexpr int kTableWidth = 16200;
constexpr int kRowHeight = 260;
constexpr int kHeadTop = 500;
const QString kDayHead = QStringLiteral("trhLBL");
const QString kWeekdayHead = QStringLiteral("günLBL");

}  // namespace

RPR9DevamTakip::RPR9DevamTakip(Frm90DevamTakip* frm)
    : ReportDesigner(frm), frm_(frm), labels_(*this, {.headSize = 8, .weekendHeadsYellow = true}) {
    setObjectName(QStringLiteral("RPR9DevamTakip"));
    setCaption(QStringLiteral("ÖĞRETMEN DEVAM-TAKİP ÇİZELGESİ - BASKI ÖNİZLEME"));
    setDocumentName(QStringLiteral("ÖĞRETMEN DEVAM-TAKİP ÇİZELGESİ"));
    setOrientation(Landscape);
    // The table is 16200 twips wide: A4 landscape (16838) holds it whole with 300-twip side margins.
    setMargins(300, 360, 300, 360);
    // Run-time labels keep the engine's face; the narrow heads (405 twips) hold "SIRA" in it.
    setDefaultFont(QStringLiteral("Arial"), 8);

    auto& ph = pageHeader();
    ph.setHeight(1185);
    ph.addLabel("Label1", 7370, 0, 8575, 425, QStringLiteral("DYK - ÖĞRETMEN DEVAM / TAKİP ÇİZELGESİ"))
        .size(14)
        .bold()
        .center()
        .middle();
    ph.addLabel("Label2", 0, 0, 1417, 213, QStringLiteral("Okul adı:"));
    ph.addLabel("Lblokuladi", 1417, 0, 5953, 213).bold();
    ph.addLabel("Label3", 0, 213, 1417, 212, QStringLiteral("Ait olduğu Ay/Yıl:"));
    ph.addLabel("LBLayyil", 1417, 213, 5953, 212).bold();

    detail().setHeight(240);

    auto& pf = pageFooter();
    pf.setHeight(525);
    pf.addLabel("LBLduzenleyen", 142, 71, 3827, 425).center().middle();
    pf.addLabel("LBLaciklama", 4110, 71, 7441, 425).bold().center().middle();
    pf.addLabel("LBLokulMuduru", 11693, 71, 4181, 425).center().middle();
}

// In units, the columns take 1, then 5, then 1 for each of the cols - 3 days, then 3: together
// cols + 6, the divisor by which reportStart() gets the unit.
int RPR9DevamTakip::widthOf(int col, int cols) const {
    if (col == 0) return unit_;
    if (col == 1) return 5 * unit_;
    if (col == cols - 1) return 3 * unit_;
    return unit_;
}

void RPR9DevamTakip::reportStart() {
    const Grid& g = *frm_->GridOgretmenler;
    ay_ = frm_->ComboAy->currentText();
    yil_ = frm_->ComboYil->currentText();
    // Starts again from 0 at each run, or a second run would add to the total of the first.
    toplamSaat_ = 0;
    KurumBilgiAl();
    label(QStringLiteral("Lblokuladi")).setText(KrmIlce + QStringLiteral("/") + KrmOkulAdi);
    label(QStringLiteral("LBLayyil")).setText(ay_ + QStringLiteral("/") + yil_);
    label(QStringLiteral("LBLduzenleyen")).setText(KrmDuzenleyenAdi + QStringLiteral("\r\n") + KrmDuzenleyenUnvan);
    label(QStringLiteral("LBLokulMuduru")).setText(KrmMudurAdi + QStringLiteral("\r\nOkul Müdürü"));
    // The sentence belongs to the last page of this run only.
    label(QStringLiteral("LBLaciklama")).setText(QString());

    setRowCounter(Frm90DevamTakip::kFirstRow);
    const int cols = g.cols();
    // With 34 columns the unit is 16200 / 40 = 405. The cap of 500 takes effect below 27 columns
    // and leaves the table narrower than kTableWidth.
    unit_ = qMin(500, int(Text::roundHalfEven(double(kTableWidth) / (cols + 6))));
    const auto isDay = [cols](int c) { return c >= 2 && c < cols - 1; };

    // Day numbers (and the heads that span both rows), then the weekday heads below the days.
    int left = 0;
    labels_.headPrefix = kDayHead;
    for (int c = 0; c < cols; ++c) {
        labels_.column = c;
        // A day number ends at 500 + 2 * 260 = 1020, where the weekday head begins; the other
        // heads run on to 1540.
        labels_.AclblStil1(g.text(0, c), left, kHeadTop, widthOf(c, cols), isDay(c) ? 2 * kRowHeight : 4 * kRowHeight,
                           0, RenkBeyaz);
        left += widthOf(c, cols);
    }
    left = 0;
    labels_.headPrefix = kWeekdayHead;
    for (int c = 0; c < cols; ++c) {
        labels_.column = c;
        if (isDay(c))
            labels_.AclblStil1(g.text(1, c), left, kHeadTop + 2 * kRowHeight, unit_, 2 * kRowHeight, 0, RenkBeyaz);
        left += widthOf(c, cols);
    }
    left = 0;
    for (int c = 0; c < cols; ++c) {
        labels_.column = c;
        labels_.AclblStil2(QString(), left, 0, widthOf(c, cols), kRowHeight, 0, c == cols - 1 ? 9 : 7, false,
                           c == 1 ? 0 : 2, 1, RenkBeyaz);
        left += widthOf(c, cols);
    }
}

void RPR9DevamTakip::fetchData(bool& eof) {
    const Grid& g = *frm_->GridOgretmenler;
    const int r = fetchGridRow(g, eof);
    // A negative row means the grid has run out; only now is toplamSaat_ complete, so the sentence
    // is written here.
    if (r < 0) {
        label(QStringLiteral("LBLaciklama"))
            .setText(QStringLiteral("Yukarıdaki görevlilerce ") + ay_ + QStringLiteral("-") + yil_ +
                     QStringLiteral(" ayında toplam ") + QString::number(toplamSaat_) +
                     QStringLiteral(" saat ekders okutulmuştur."));
        return;
    }
    const int cols = g.cols();
    for (int c = 0; c < cols; ++c) {
        ReportLabel& cell = label(RunTimeLabels::cellName(c));
        // The same labels serve each row in turn, so the white clears a yellow or red left by the
        // row before.
        cell.setText(g.text(r, c)).setBackColor(RenkBeyaz);
        if (c >= 2 && c < cols - 1) {
            // The weekend is read off the weekday head, so reportStart() has to have created that
            // head under the same prefix and column.
            const ReportLabel* weekday = findLabel(RunTimeLabels::headName(kWeekdayHead, c));
            if (weekday && MonthSheet::isWeekendHead(weekday->text())) {
                label(RunTimeLabels::headName(kDayHead, c)).setBackColor(RunTimeLabels::yellow());
                cell.setBackColor(RunTimeLabels::yellow());
            }
        }
        // Every mark prints light red, "G" too, over a weekend's yellow.
        if (c >= 2 && MonthSheet::mark(cell.text()) != MonthSheet::Mark::None) cell.setBackColor(RenkAcikKirmizi);
    }
    // Adds the last column, the row's own month total, rounded and bounded at each step.
    toplamSaat_ = MonthSheet::addHours(toplamSaat_, g.text(r, cols - 1));
}
