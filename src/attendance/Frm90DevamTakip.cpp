/*
 * Fills and stores a grid of teachers against the days of one month. A change of year or month
 * blanks the grid, reads the stored sheets, then colours and totals it; the timetable button
 * blanks it the same way but writes computed hours instead. Both rely on yil_, ay_, ayNo_ and
 * ayUzunlugu_, which TakvimHazirla sets from the two boxes, so it has to run before a day is read
 * or written. The grid is the working copy: saving collects its cells again, and the grey back
 * colour doubles as the mark for days the month does not have.
 */
#include "Frm90DevamTakip.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <exception>
#include <functional>

#include "AnaFrm.h"
#include "AttendanceLayout.h"
#include "CourseDates.h"
#include "Genel.h"
#include "Kurum.h"
#include "MonthSheet.h"
#include "MonthSheetStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Clock.h"
#include "text/Text.h"
#include "widgets/Controls.h"
#include "widgets/WrapButton.h"

namespace {

constexpr int kDesignWidth = 13785;
// load() turns a year into a list index by subtracting this, so the list must stay ascending and
// without gaps: 2025 gives index 7, and 2051 is held to 2050, the last index, 32.
constexpr int kFirstYear = 2018;
constexpr int kLastYear = 2050;

}  // namespace

// Builds and wires the controls only; rows and box entries come in load(). The signals are
// therefore live before the boxes are filled, which is why load() blocks them while it adds
// entries.
Frm90DevamTakip::Frm90DevamTakip(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm90DevamTakip"));
    setWindowTitle(QStringLiteral("ÖĞRETMEN DEVAM - TAKİP"));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Öğretmenler"));
    LabelYil = makeLabel(FrameXP1, "LabelYil", QStringLiteral("Yıl:"));
    LabelAy = makeLabel(FrameXP1, "LabelAy", QStringLiteral("Ay:"));
    ComboYil = new QComboBox(FrameXP1);
    ComboYil->setObjectName(QStringLiteral("ComboYil"));
    ComboAy = new QComboBox(FrameXP1);
    ComboAy->setObjectName(QStringLiteral("ComboAy"));
    const QColor legend(0, 0, 192);
    LabelR = makeLabel(FrameXP1, "LabelR", QStringLiteral("R: Raporlu"), legend, true);
    LabelI = makeLabel(FrameXP1, "LabelI", QStringLiteral("İ: İzinli"), legend, true);
    LabelG = makeLabel(FrameXP1, "LabelG", QStringLiteral("G: Gelmedi"), legend, true);
    // The caption takes two lines at the design's width.
    BtnDersSaatiAl = new WrapButton(QStringLiteral("Ders Saatlerini Göster"), FrameXP1);
    BtnDersSaatiAl->setObjectName(QStringLiteral("BtnDersSaatiAl"));
    BtnKaydet = makeButton(FrameXP1, "BtnKaydet", QStringLiteral("KAYDET"));
    BtnYazdir = makeButton(FrameXP1, "BtnYazdir", QStringLiteral("YAZDIR"), true);
    BtnKapat = makeButton(FrameXP1, "BtnKapat", QStringLiteral("Kapat"));
    LblKursDonemi = makeLabel(FrameXP1, "LblKursDonemi", QString(), QColor(192, 0, 0), true);
    LblKursDonemi->setWordWrap(true);
    LblKursDonemi->hide();
    GridOgretmenler = makeGrid(FrameXP1, "GridOgretmenler");

    placeTwips(FrameXP1, 60, 0, 13635, 5595);
    placeTwips(LabelYil, 120, 390, 450, 255);
    placeTwips(ComboYil, 600, 360, 1455, 315);
    placeTwips(LabelAy, 120, 750, 450, 255);
    placeTwips(ComboAy, 600, 720, 1455, 315);
    placeTwips(LabelR, 2460, 360, 1400, 240);
    placeTwips(LabelI, 2460, 600, 1400, 240);
    placeTwips(LabelG, 2460, 840, 1400, 240);
    placeTwips(BtnDersSaatiAl, 3960, 360, 1455, 615);
    placeTwips(BtnKaydet, 5520, 360, 1155, 615);
    placeTwips(BtnYazdir, 6780, 360, 1155, 615);
    placeTwips(BtnKapat, 8040, 360, 1095, 615);
    placeTwips(LblKursDonemi, 9240, 360, 4260, 615);
    placeTwips(GridOgretmenler, 120, 1140, 13395, 4155);

    connect(BtnDersSaatiAl, &QPushButton::clicked, this, &Frm90DevamTakip::BtnDersSaatiAl_Click);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm90DevamTakip::BtnKaydet_Click);
    connect(BtnYazdir, &QPushButton::clicked, this, &Frm90DevamTakip::BtnYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm90DevamTakip::closeWindow);
    connect(ComboYil, &QComboBox::currentIndexChanged, this, &Frm90DevamTakip::ComboTarih_Change);
    connect(ComboAy, &QComboBox::currentIndexChanged, this, &Frm90DevamTakip::ComboTarih_Change);
    connect(GridOgretmenler, &Grid::editFinished, this, &Frm90DevamTakip::GridOgretmenler_AfterEdit);
    // KAYDET writes every teacher's sheet of the month as the grid shows it.
    setSaveButtons({BtnKaydet});
}

// The order matters: GridHazirla makes the columns, DersOgretmenAl the rows, and only then can the
// calendar steps paint cells. The first TakvimHazirla runs with both boxes empty, so it leaves the
// sheet without a month until the boxes are set below.
void Frm90DevamTakip::load() {
    setSizeTwips(attendanceWindowWidthTwips(kDesignWidth), standardHeightTwips());
    GridHazirla();
    DersOgretmenAl();
    Form_Resize();
    TakvimHazirla();
    TakvimRenklendir();

    // The year first: a month change waits until both boxes hold a value, so the sheets are loaded
    // once, for the current month.
    const QDate today = Clock::today();
    {
        // A QComboBox selects its first entry by itself when it is filled. The blocker hides that
        // change, and the reset to -1 makes sure that the later choice counts as a change even
        // when it is the first entry.
        const QSignalBlocker block(ComboYil);
        for (int y = kFirstYear; y <= kLastYear; ++y) ComboYil->addItem(QString::number(y));
        ComboYil->setCurrentIndex(-1);
    }
    // A year outside the list selects the nearest one.
    ComboYil->setCurrentIndex(qBound(kFirstYear, today.year(), kLastYear) - kFirstYear);
    {
        const QSignalBlocker block(ComboAy);
        ComboAy->addItems(MonthSheet::monthNames());
        ComboAy->setCurrentIndex(-1);
    }
    // Both boxes now hold a value, so this change passes the guard in ComboTarih_Change and loads
    // the sheets.
    ComboAy->setCurrentIndex(today.month() - 1);
}

void Frm90DevamTakip::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// Reads the left and top edges back from the controls, so the constructor's placement fixes them
// and only width and height follow the window. With a window 13785 wide and the frame at 60, the
// frame becomes 13525 wide and the grid, at 120 inside it, 13305.
void Frm90DevamTakip::Form_Resize() {
    const int frameHeight = heightTwips() - topTwips(FrameXP1) - 500;
    const int frameWidth = widthTwips() - leftTwips(FrameXP1) - 200;
    placeTwips(FrameXP1, leftTwips(FrameXP1), topTwips(FrameXP1), frameWidth, frameHeight);
    placeTwips(GridOgretmenler, leftTwips(GridOgretmenler), topTwips(GridOgretmenler),
               frameWidth - leftTwips(GridOgretmenler) - 100, frameHeight - topTwips(GridOgretmenler) - 100);
    // The column widths are shares of the grid's width, so they have to be worked out again after
    // each resize.
    GridAyarlaOgretmen();
}

// Two heading rows over 34 columns; SIRA, AD SOYAD and Toplam show once across both.
void Frm90DevamTakip::GridHazirla() {
    Grid& g = *GridOgretmenler;
    g.setRows(2);
    g.setCols(kCols);
    g.setFixedRows(2);
    g.setFixedCols(2);
    g.setRowHeight(0, 500);
    g.setRowHeight(1, 300);
    for (int r = 0; r < 2; ++r) {
        for (const auto& [c, text] : {std::pair{kColSira, "SIRA"}, {kColAd, "AD SOYAD"}, {kColToplam, "Toplam"}}) {
            g.setText(r, c, QString::fromUtf8(text));
            g.setCellFontBold(r, c, true);
        }
    }
    // Merging joins neighbouring heading cells with equal text, which is why the loop above writes
    // the same caption into both rows.
    g.setMergeCells(Grid::Merge::FixedOnly);
    for (int c : {kColSira, kColAd, kColToplam}) g.setMergeCol(c, true);
    g.setEditable(Grid::Editing::KeyboardMouse);
}

void Frm90DevamTakip::DersOgretmenAl() {
    Grid& g = *GridOgretmenler;
    g.clearRows();
    showStoreErrors([&] {
        for (const QString& t : MonthSheetStore::DersOgretmenleri(Baglanti())) g.setText(g.addRow(), kColAd, t);
    });
    // Sorting comes before numbering, so that SIRA counts the teachers in the order of their
    // names.
    g.sort(kColAd, Grid::Sort::GenericAscending);
    for (int r = kFirstRow; r < g.rows(); ++r) g.setText(r, kColSira, QString::number(r - kFirstRow + 1));
}

// Widths in units of the grid's width less room for the scroll bar when the rows do not fit.
void Frm90DevamTakip::GridAyarlaOgretmen() {
    Grid& g = *GridOgretmenler;
    const int minHeight = qMax(g.rowHeightMin(), g.defaultRowHeight());
    // Compares the grid's height with its rows plus one spare row. At a row height of 300 and a
    // grid height of 4155, 12 rows need 3900 and keep the margin of 30, while 13 rows need 4200
    // and take 330.
    const int margin = g.heightTwips() > (g.rows() + 1) * minHeight ? 30 : 330;
    const double unit = (g.widthTwips() - margin) / 84.0;
    // With a grid 13395 wide and a margin of 330, one unit is about 155.5 twips, so a day column
    // of two units becomes 311.
    const auto width = [unit](int units) { return int(Text::roundHalfEven(units * unit)); };
    g.setColWidth(kColSira, width(3));
    g.setColWidth(kColAd, width(14));
    for (int d = 1; d <= MonthSheet::kDays; ++d) {
        const int c = d + kColFirstDay - 1;
        g.setColWidth(c, width(2));
        // The day numbers of the upper heading row are written here, not in GridHazirla, so this
        // has to run at least once before the heading is complete.
        g.setText(0, c, QString::number(d));
        g.setColAlignment(c, Qt::AlignCenter);
    }
    g.setColWidth(kColToplam, width(6));
    g.setColAlignment(kColToplam, Qt::AlignCenter);
}

// Empties the days and totals and paints all 31 day columns as past the month's end. TakvimHazirla
// then repaints the days that exist, so what stays grey is what the month lacks.
void Frm90DevamTakip::TakvimSifirla() {
    Grid& g = *GridOgretmenler;
    for (int r = kFirstRow; r < g.rows(); ++r) {
        for (int c = kColFirstDay; c <= kColToplam; ++c) {
            g.setText(r, c, QString());
            if (c != kColToplam) g.setCellBackColor(r, c, MonthSheet::pastMonthEnd());
        }
    }
}

// Blanks the sheet and lays out the calendar of the chosen month without reading stored sheets.
// Callers fill the cells afterwards and finish with TakvimRenklendir.
void Frm90DevamTakip::TakvimHazirla() {
    BusyCursor busy;
    Grid& g = *GridOgretmenler;
    g.setRedraw(false);
    TakvimSifirla();
    // The word on how the last fill chose its days goes with its hours.
    LblKursDonemi->hide();
    // These fields, not the boxes, tell the loading, filling and saving code which month the grid
    // shows.
    yil_ = ComboYil->currentText().toInt();
    ay_ = ComboAy->currentText();
    ayNo_ = MonthSheet::AyNoAl(ay_);
    // Without a valid month the length is 0, so each day takes the branch below that empties its
    // head, and no QDate is built.
    ayUzunlugu_ = ayNo_ > 0 ? MonthSheet::AyUzunlugu(yil_, ayNo_) : 0;
    for (int d = 1; d <= MonthSheet::kDays; ++d) {
        const int c = d + kColFirstDay - 1;
        // In February 2024, with 29 days, the heads of days 30 and 31 are emptied here and their
        // cells keep the grey of TakvimSifirla.
        if (d > ayUzunlugu_) {
            g.setText(1, c, QString());
            continue;
        }
        const int weekday = QDate(yil_, ayNo_, d).dayOfWeek();
        g.setText(1, c, MonthSheet::weekdayHead(weekday));
        g.setCellFontSize(1, c, 7);
        // QDate counts Monday as 1 and Sunday as 7, so 6 and 7 are the weekend.
        const bool weekend = weekday >= 6;
        for (int r = kFirstRow; r < g.rows(); ++r)
            g.setCellBackColor(r, c, weekend ? RenkAcikSari : MonthSheet::cellColour(QString(), false, r));
    }
    g.setRedraw(true);
}

void Frm90DevamTakip::ComboTarih_Change() {
    if (ComboYil->currentIndex() < 0 || ComboAy->currentIndex() < 0) return;
    // An open editor belongs to the month being left; its text must not end up in the sheet of the
    // new one.
    GridOgretmenler->cancelEdit();
    BusyCursor busy;
    // TakvimHazirla sets the year and month that DevamTakipAl asks for, and TakvimRenklendir needs
    // the loaded texts for its colours and totals, so these three cannot change places.
    TakvimHazirla();
    DevamTakipAl();
    TakvimRenklendir();
}

void Frm90DevamTakip::DevamTakipAl() {
    BusyCursor busy;
    Grid& g = *GridOgretmenler;
    QStringList teachers;
    // The names are collected in row order because the sheets come back by position: sheet 0 goes
    // to row 2, sheet 1 to row 3.
    for (int r = kFirstRow; r < g.rows(); ++r) teachers << g.text(r, kColAd);
    readSaved([&] {
        const QList<QStringList> sheets =
            MonthSheetStore::DevamTakipAl(Baglanti(), teachers, QString::number(yil_), ay_);
        for (int i = 0; i < sheets.size(); ++i) {
            if (sheets[i].isEmpty()) continue;  // no stored sheet: the cells stay empty
            g.setRowTexts(kFirstRow + i, sheets[i], kColFirstDay);
        }
    });
}

// Recolours the sheet from its present texts and renews the totals, so it is the closing step
// after loading, filling or editing cells.
void Frm90DevamTakip::TakvimRenklendir() {
    Grid& g = *GridOgretmenler;
    const int row = g.row(), col = g.col();
    g.setRedraw(false);
    const QColor grey = MonthSheet::pastMonthEnd();
    for (int r = kFirstRow; r < g.rows(); ++r) {
        for (int c = 0; c < g.cols(); ++c) {
            // The colour itself is the test for a day past the month's end. A cell painted this
            // grey for another reason would be skipped here as well.
            if (g.cellBackColor(r, c) == grey) continue;
            g.setCellBackColor(r, c, MonthSheet::cellColour(g.text(r, c), MonthSheet::isWeekendHead(g.text(1, c)), r));
        }
    }
    g.setCurrentCell(row, col);
    g.setRedraw(true);
    DersToplama();
}

void Frm90DevamTakip::DersToplama() {
    Grid& g = *GridOgretmenler;
    for (int r = kFirstRow; r < g.rows(); ++r)
        g.setText(r, kColToplam, QString::number(MonthSheet::DersToplama(dayCells(r))));
}

// Gives 31 texts whatever the month's length, so a text typed into a grey cell past the month's
// end is totalled and saved too.
QStringList Frm90DevamTakip::dayCells(int row) const {
    QStringList days;
    for (int d = 1; d <= MonthSheet::kDays; ++d) days << GridOgretmenler->text(row, d + kColFirstDay - 1);
    return days;
}

// Saving and printing call this because they read the cells; a month change and the timetable fill
// cancel the edit instead, as they replace the cells anyway.
void Frm90DevamTakip::finishEdit() {
    if (GridOgretmenler->isEditing()) GridOgretmenler->commitEdit();
}

void Frm90DevamTakip::GridOgretmenler_AfterEdit() {
    TakvimRenklendir();
}

// Two hours on every day of the month for each course group the teacher has on that weekday. With a
// course period in the settings only its days: a day before the course starts or after it ends is no
// course day, and the pay statement printed from the sheet must not credit it. Without one (a date
// missing, no date, or the end before the start) every day of the month, and the window says why.
void Frm90DevamTakip::BtnDersSaatiAl_Click() {
    GridOgretmenler->cancelEdit();
    // The settings are read before the sheet is blanked, so a failed read leaves the hours on
    // screen as they were.
    if (!showStoreErrors([] { KurumBilgiAl(); })) return;
    const CoursePeriod period = coursePeriod(KrmKursBaslamaTarihi, KrmKursBitisTarihi);
    const bool withinTheCourse = period.problem == CourseDates::Problem::None;
    // This also hides the label of an earlier fill, so the label can only be set after it.
    TakvimHazirla();
    BusyCursor busy;
    Grid& g = *GridOgretmenler;
    // The sheets were emptied above: they hold the hours worked out here, or nothing to save.
    readSaved([&] {
        const MonthSheetStore::WeeklyGroups groups(Baglanti());
        for (int r = kFirstRow; r < g.rows(); ++r) {
            const QString teacher = g.text(r, kColAd);
            for (int d = 1; d <= ayUzunlugu_; ++d) {
                const int c = d + kColFirstDay - 1;
                const QDate day(yil_, ayNo_, d);
                if (withinTheCourse && !period.contains(day)) continue;
                const int n = groups.count(teacher, MonthSheet::GunAdiAl(day.dayOfWeek()));
                // A day without groups stays blank instead of showing 0.
                if (n == 0) continue;
                // Two groups on a Monday put 4 into each Monday of the month that passes the
                // period test above.
                g.setText(r, c, QString::number(int(Text::leadingNumber(g.text(r, c))) + 2 * n));
            }
        }
    });
    TakvimRenklendir();
    if (withinTheCourse) return;
    LblKursDonemi->setText(
        period.problem == CourseDates::Problem::MissingDate
            ? QStringLiteral("Kurs başlama veya bitiş tarihi girilmediği için ayın bütün günleri dolduruldu.")
            : QStringLiteral("Kurs başlama ve bitiş tarihleri hatalı olduğu için ayın bütün günleri dolduruldu."));
    LblKursDonemi->show();
}

void Frm90DevamTakip::BtnKaydet_Click() {
    // Stops when the stored sheets could not be read, since saving would then write cells that do
    // not reflect them.
    if (!savedRead()) return;
    // Text still in an open editor is not in the grid yet, so it is committed before the cells are
    // collected.
    finishEdit();
    const Grid& g = *GridOgretmenler;
    QList<MonthSheetStore::Sheet> sheets;
    for (int r = kFirstRow; r < g.rows(); ++r)
        sheets << MonthSheetStore::Sheet{g.text(r, kColAd), dayCells(r), g.text(r, kColToplam)};
    const QString yil = QString::number(yil_);
    // All sheets go to the store in one action, under the year and month the grid was laid out
    // for. A failure returns without the completion message.
    if (!runAction([&](Store& db) { MonthSheetStore::DevamTakipKaydet(db, yil, ay_, sheets); })) return;
    Dialogs::message(QStringLiteral("Kayıt işlemi tamamlandı."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

void Frm90DevamTakip::BtnYazdir_Click() {
    finishEdit();
    // rapor_ is a QPointer, so it turns null by itself when the report window is deleted and never
    // points at a destroyed one.
    ReportDesigner::reuse(rapor_, this)->show();
}
