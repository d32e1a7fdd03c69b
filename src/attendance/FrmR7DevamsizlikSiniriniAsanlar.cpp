/*
 * Scans for the pupils over an absence limit, lists them, and withdraws the ticked ones from their
 * lessons or takes them back. The grid itself holds the scan result: the scan writes texts into
 * cells, and both change buttons go through runOverTicked(), which rebuilds the store values from
 * those cells. Columns, order and texts of the list therefore matter to the writes, not just to
 * the display. During long work the window is disabled while letTheLoopRun() repaints it at
 * intervals, timed by lastLoopRun_ against one shared clock.
 */
#include "FrmR7DevamsizlikSiniriniAsanlar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "AttendanceLayout.h"
#include "BusyCursor.h"
#include "Genel.h"
#include "Kurum.h"
#include "RPRDevamsizlikSiniriAsanlar.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "WindowDisabled.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

using namespace AbsenceLimitStore;

namespace {

constexpr int kDesignWidth = 12060;
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kDarkRed(0xC0, 0x00, 0x00);
const QString kAktif = QStringLiteral("AKTİF");
const QString kSilindi = QStringLiteral("SİLİNDİ");

// How long the message loop waits at most while a long loop runs (the progress and the list repaint).
constexpr qint64 kLoopEveryMs = 50;

// Started on first use and never restarted, because lastLoopRun_ holds readings of this clock, and
// their differences mean something only on one running clock.
QElapsedTimer& loopClock() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock;
}

}  // namespace

FrmR7DevamsizlikSiniriniAsanlar::FrmR7DevamsizlikSiniriniAsanlar(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR7DevamsizlikSiniriniAsanlar"));
    setWindowTitle(QStringLiteral("DEVAMSIZLIK SINIRINI AŞAN ÖĞRENCİLER "));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("DEVAMSIZLIK SINIRI BELİRLEME"));
    Label1 = makeLabel(FrameXP1, "Label1", QStringLiteral("Devamsızlık sınırını belirleyiniz:"));
    TxtSinir = new QLineEdit(QStringLiteral("1"), FrameXP1);
    TxtSinir->setObjectName(QStringLiteral("TxtSinir"));
    TxtSinir->setAlignment(Qt::AlignCenter);
    {
        QFont f = TxtSinir->font();
        f.setBold(true);
        TxtSinir->setFont(f);
    }
    Label2 = makeLabel(FrameXP1, "Label2", QStringLiteral("hafta"));
    BtnGoster = makeButton(FrameXP1, "BtnGoster", QStringLiteral("GÖSTER"), true);
    LBLtarama = makeLabel(FrameXP1, "LBLtarama", QString(), kDarkRed, true);
    BtnYazdir = makeButton(this, "BtnYazdir", QStringLiteral("YAZDIR"));
    BtnSil = makeButton(this, "BtnSil", QStringLiteral("Seçili Öğrencileri SİL"), true);
    BtnGeriAl = makeButton(this, "BtnGeriAl", QStringLiteral("GERİ AL"));
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("KAPAT"));
    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("DEVAMSIZ ÖĞRENCİLER LİSTESİ"));
    GridDevamsizlar = makeGrid(FrameXP2, "GridDevamsizlar");
    // Nothing else in this class changes the enabled state of these two; they are handed to the
    // tick list below.
    BtnSil->setEnabled(false);
    BtnGeriAl->setEnabled(false);
    // The tick list has no counter; a new scan leaves the buttons as they were.
    TickList::Options tickOptions;
    tickOptions.emptyListIgnoresClicks = false;
    ticks_ = new TickList(GridDevamsizlar, nullptr, {BtnSil, BtnGeriAl}, tickOptions);

    placeTwips(FrameXP1, 60, 0, 5595, 1005);
    placeTwips(Label1, 240, 480, 2295, 195);
    placeTwips(TxtSinir, 2460, 435, 615, 285);
    placeTwips(Label2, 3120, 480, 435, 195);
    placeTwips(BtnGoster, 3840, 270, 1455, 615);
    placeTwips(LBLtarama, 240, 780, 3315, 195);
    placeTwips(BtnYazdir, 5880, 300, 1395, 495);
    placeTwips(BtnSil, 7320, 300, 2115, 495);
    placeTwips(BtnGeriAl, 9480, 300, 1215, 495);
    placeTwips(BtnKapat, 10800, 300, 1095, 495);
    placeTwips(FrameXP2, 60, 1020, 11895, 3975);
    placeTwips(GridDevamsizlar, 120, 360, 11655, 3495);
    // The box follows the label closely: narrow type keeps the label's text clear of it.
    Label1->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    // Has to follow the font change, since the width a text needs depends on its font.
    for (QLabel* l : {Label1, Label2}) widenToText(l);

    connect(TxtSinir, &QLineEdit::textChanged, this, &FrmR7DevamsizlikSiniriniAsanlar::TxtSinir_Change);
    connect(BtnGoster, &QPushButton::clicked, this, &FrmR7DevamsizlikSiniriniAsanlar::BtnGoster_Click);
    connect(GridDevamsizlar, &Grid::clicked, this, &FrmR7DevamsizlikSiniriniAsanlar::GridDevamsizlar_Click);
    connect(BtnSil, &QPushButton::clicked, this, &FrmR7DevamsizlikSiniriniAsanlar::BtnSil_Click);
    connect(BtnGeriAl, &QPushButton::clicked, this, &FrmR7DevamsizlikSiniriniAsanlar::BtnGeriAl_Click);
    connect(BtnYazdir, &QPushButton::clicked, this, &FrmR7DevamsizlikSiniriniAsanlar::BtnYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmR7DevamsizlikSiniriniAsanlar::closeWindow);
}

void FrmR7DevamsizlikSiniriniAsanlar::load() {
    setSizeTwips(attendanceWindowWidthTwips(kDesignWidth), standardHeightTwips());
    KurumBilgiAl();
    // The handler is already connected, so a stored limit that counts as too small is replaced by
    // 1 here as well.
    TxtSinir->setText(KrmDevamsizlikSiniri);

    Grid& g = *GridDevamsizlar;
    // Leaves just the head row; pupils start at row 1, which the numbering loop after a scan
    // relies on.
    g.setRows(1);
    g.setCols(cCols);
    g.setSelectionMode(Grid::Selection::ByRow);
    g.setRowHeight(0, 600);
    g.setRowTexts(0, {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("ŞUBE"),
                      QStringLiteral("ÖĞR.\n NO"), QStringLiteral("ÖĞRENCİ\n AD SOYAD"), QStringLiteral("DERS\n SINIF"),
                      QStringLiteral("DERS\n ADI"), QStringLiteral("DERS\n GRUBU"), QStringLiteral("DERS\n ÖĞRETMENİ"),
                      QStringLiteral("DEVAMSIZLIK\nSAYISI"), QStringLiteral("ÖĞRENCİNİN\nDURUMU")});
    for (int c = cSira; c < cCols; ++c) g.setCellAlignment(0, c, Qt::AlignCenter);
    g.setColAlignment(cSayi, Qt::AlignCenter);
    g.setChecked(0, cTik, false);
    // Needed once more although resize events call it too: the columns exist only from here on,
    // and earlier calls left their widths alone.
    Form_Resize();
}

void FrmR7DevamsizlikSiniriniAsanlar::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// Sizes the frame before the grid, because the grid's size is taken from the frame. With a window
// height of 6000 twips and the frame's top at 1020, the frame gets 6000 - 1020 - 500 = 4480; the
// grid, at 360 inside it, gets 4480 - 360 - 100 = 4020. The leading :: picks the free helpers,
// which the window's own members of the same name would otherwise hide.
void FrmR7DevamsizlikSiniriniAsanlar::Form_Resize() {
    ::setHeightTwips(FrameXP2, heightTwips() - topTwips(FrameXP2) - 500);
    ::setWidthTwips(FrameXP2, widthTwips() - leftTwips(FrameXP2) - 200);
    ::setHeightTwips(GridDevamsizlar, ::heightTwips(FrameXP2) - topTwips(GridDevamsizlar) - 100);
    ::setWidthTwips(GridDevamsizlar, ::widthTwips(FrameXP2) - leftTwips(GridDevamsizlar) - 100);
    GridAyarlaDevamsizlar();
}

void FrmR7DevamsizlikSiniriniAsanlar::GridAyarlaDevamsizlar() {
    Grid& g = *GridDevamsizlar;
    // A resize can arrive before load() has set up the columns; there is nothing to spread then.
    if (g.cols() < cCols) return;
    // One figure per column, in the order of the head texts in load(); a new column needs its
    // figure at the same place.
    GridColumns::spread(g, {13, 22, 40, 25, 30, 110, 40, 120, 40, 120, 60, 60},
                        GridColumns::scrollBarMargin(g, 240, 240), GridColumns::Rounding::HalfEven);
}

void FrmR7DevamsizlikSiniriniAsanlar::TxtSinir_Change() {
    // setText() emits textChanged again and re-enters this handler, but the nesting ends there:
    // setting "1" over "1" is no change and emits nothing.
    if (limitTextTooSmall(TxtSinir->text())) TxtSinir->setText(QStringLiteral("1"));
}

// Repaints at most once per kLoopEveryMs unless now is set. Clicks and key presses are left in the
// queue, so no handler of this window is started by the user in the middle of a scan or a write.
void FrmR7DevamsizlikSiniriniAsanlar::letTheLoopRun(bool now) {
    if (!now && loopClock().elapsed() - lastLoopRun_ < kLoopEveryMs) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Read after the events have run, so that slow painting does not eat up the next interval.
    lastLoopRun_ = loopClock().elapsed();
}

void FrmR7DevamsizlikSiniriniAsanlar::setState(int row, const QString& state) {
    Grid& g = *GridDevamsizlar;
    g.setText(row, cDurum, state);
    // Any state other than AKTİF is shown in dark red, not just SİLİNDİ.
    g.setCellForeColor(row, cDurum, state == kAktif ? kGreen : kDarkRed);
}

void FrmR7DevamsizlikSiniriniAsanlar::BtnGoster_Click() {
    const int limit = limitOf(TxtSinir->text());
    Grid& g = *GridDevamsizlar;
    ScanResult scan;
    {
        // Both guards end with this block, and also on the early return, so the closing message
        // comes up with the normal cursor and an enabled window.
        BusyCursor busy;
        // Cleared before the scan, so a failed read leaves an empty list rather than the rows of
        // an earlier limit.
        g.clearRows();
        // The window takes no input while the records are read, but it shows how far the scan has come.
        WindowDisabled off(this);
        lastLoopRun_ = loopClock().elapsed();
        const bool read = showStoreErrors([&] {
            scan = DevamsizlikGoster(Baglanti(), limit, [&](int n, int total) {
                // The first and the last count are always shown, the others as the screen keeps up.
                const bool edge = n == 0 || n == total;
                if (!edge && loopClock().elapsed() - lastLoopRun_ < kLoopEveryMs) return;
                LBLtarama->setText(QStringLiteral("Öğrenciler taranıyor... %1/%2").arg(n).arg(total));
                // For the first and last count the repaint is forced; for the others the wait was
                // checked just above, so the same check inside lets them through.
                letTheLoopRun(edge);
            });
        });
        if (!read) {
            LBLtarama->clear();
            return;
        }
        // Drawing stays off until the rows are filled, sorted and numbered, so the intermediate
        // orders are not shown.
        g.setRedraw(false);
        for (const LimitRow& r : scan.rows) {
            // The running number given here is provisional, as the sorts below move the rows. The
            // state is not among the texts; setState() adds it together with its colour.
            const int row = g.addRow({QString(), QString::number(g.rows()), r.pupil.sinif, r.pupil.sube, r.pupil.no,
                                      r.pupil.ad, r.group.offering.sinif, r.group.offering.ders, r.group.grup,
                                      r.group.offering.ogretmen, QString::number(r.sayi)});
            g.setChecked(row, cTik, false);
            setState(row, r.durum);
        }
        // By class level, then branch, school number and name: least significant key first, each sort stable.
        g.sort(cAd, Grid::Sort::GenericAscending);
        g.sort(cNo, Grid::Sort::GenericAscending);
        g.sort(cSube, Grid::Sort::GenericAscending);
        // Numeric, so that class level 9 comes before 10, which a plain text order would reverse.
        // Being last, this sort decides first, and the earlier ones settle ties.
        g.sort(cSinif, Grid::Sort::NumericAscending);
        // Numbers the rows only after the last sort, so that they read 1, 2, 3 from the top.
        for (int r = 1; r < g.rows(); ++r) g.setText(r, cSira, QString::number(r));
        g.setRedraw(true);
        LBLtarama->clear();
        // Repeated because the new rows may bring a scroll bar, whose margin goes into the column
        // widths.
        GridAyarlaDevamsizlar();
    }
    Dialogs::message(QStringLiteral("İşlem tamamlandı."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

void FrmR7DevamsizlikSiniriniAsanlar::GridDevamsizlar_Click(int mouseRow, int mouseCol) {
    ticks_->click(mouseRow, mouseCol);
}

// Turns a grid row back into the pupil and group that the store functions take. The teacher
// belongs to the inner offering and the group name follows it, unlike the column order on screen.
// The absence count and the state are not read back, so work passed to runOverTicked() must not
// depend on them.
LimitRow FrmR7DevamsizlikSiniriniAsanlar::rowValues(int row) const {
    const Grid& g = *GridDevamsizlar;
    LimitRow r;
    r.pupil = {g.text(row, cSinif), g.text(row, cSube), g.text(row, cNo), g.text(row, cAd)};
    r.group = {{g.text(row, cDrsSinif), g.text(row, cDers), g.text(row, cOgretmen)}, g.text(row, cGrup)};
    return r;
}

// Runs work over the ticked rows through runAction() and returns its result. On return, rows holds
// the ticked grid rows even when the run failed, so callers change the states only on true.
bool FrmR7DevamsizlikSiniriniAsanlar::runOverTicked(const RowsWork& work, QList<int>& rows) {
    rows = ticks_->tickedRows();
    QList<LimitRow> values;
    // Keeps values in step with rows, since the callback receives an index into values and uses it
    // for rows: with rows 3 and 7 ticked, index 1 scrolls to row 7.
    for (int r : rows) values.append(rowValues(r));
    BusyCursor busy;
    // The list shows how far the run has come; the window takes no input meanwhile.
    WindowDisabled off(this);
    lastLoopRun_ = loopClock().elapsed();
    return runAction([&](Store& db) {
        work(db, values, [&](int i) {
            // Checked before scrolling, so that a fast run does not move the list for each pupil.
            if (loopClock().elapsed() - lastLoopRun_ < kLoopEveryMs) return;
            GridDevamsizlar->showCell(rows[i], cSinif);
            letTheLoopRun();
        });
    });
}

void FrmR7DevamsizlikSiniriniAsanlar::BtnSil_Click() {
    if (Dialogs::message(QStringLiteral("Seçili öğrencilerin dersleri SİLİNECEK. Emin misiniz?"), Dialogs::Question,
                         Dialogs::YesNo, QStringLiteral("SİLME ONAYI")) != Dialogs::Yes)
        return;
    QList<int> rows;
    if (!runOverTicked([](Store& db, const QList<LimitRow>& v,
                          const std::function<void(int)>& before) { OgrenciCikar(db, v, before); },
                       rows))
        return;
    // The states change once the withdrawal is stored.
    for (int r : rows) setState(r, kSilindi);
    Dialogs::message(QStringLiteral("Seçili öğrencilerin dersleri silindi."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

// Withdrawn rows stay in the list with their texts, which is what lets them be ticked and taken
// back without a new scan.
void FrmR7DevamsizlikSiniriniAsanlar::BtnGeriAl_Click() {
    if (Dialogs::message(QStringLiteral("Seçili öğrenciler, dersleriyle birlikte kurs programına GERİ ALINACAK. "
                                        "Emin misiniz?"),
                         Dialogs::Question, Dialogs::YesNo, QStringLiteral("GERİ ALMA ONAYI")) != Dialogs::Yes)
        return;
    QList<int> rows;
    if (!runOverTicked([](Store& db, const QList<LimitRow>& v,
                          const std::function<void(int)>& before) { OgrenciGeriAl(db, v, before); },
                       rows))
        return;
    // Reached only after a successful run; on failure the rows keep the state they showed before.
    for (int r : rows) setState(r, kAktif);
    Dialogs::message(QStringLiteral("Seçili öğrenciler kurs programına geri alındı."), Dialogs::Information,
                     Dialogs::OkOnly, QStringLiteral("BİLGİ"));
}

void FrmR7DevamsizlikSiniriniAsanlar::BtnYazdir_Click() {
    ReportDesigner::reuse(rapor_, this)->show();
}
