/*
 * Runs the automatic placement window: it lists the course offerings with their counts, shows the
 * groups and applicants of the current one, and places or removes pupils for the ticked rows.
 * load() prepares the grids and fills the offering list; from then on a click or key move goes
 * through DersOgrenciAl, which copies the row into the Aktif members and GrupSayisi and reads the
 * rest from the store. The grids serve as data too: recounts, totals and both actions take their
 * offerings and numbers back from the cell texts, so column order and row numbering matter. Both
 * actions run their store work inside runAction and finish in showOffering, which brings the lists
 * and totals back in step with the store.
 */
#include "Frm80OgrenciProgramYerlestirme.h"

#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "GroupCount.h"
#include "MemoryRoster.h"
#include "PlacementStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"
#include "text/Fonts.h"
#include "widgets/Controls.h"

using namespace PlacementStore;

namespace {

// Windows colour numbers keep red in the lowest byte and blue in the third, so 0xFF is full red
// and 0xC00000 is blue at 192, not a dark red.
const QColor kRed = Text::colorFromWindows(0xFF);
const QColor kBlack = Text::colorFromWindows(0x0);
const QColor kDarkBlue = Text::colorFromWindows(0xC00000);

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

// A label of a total: a plain number in a box of the window's colours.
QLabel* makeTotal(QWidget* parent, const char* name) {
    QLabel* l = makeLabel(parent, name, QStringLiteral("0"));
    l->setFrameStyle(QFrame::Panel | QFrame::Plain);
    l->setLineWidth(1);
    // A label does not paint its own background by default; without this the Base role set next
    // would not show.
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    return l;
}

}  // namespace

// Creates, places and connects the controls but reads nothing from the store; that waits for
// load(). Controls are made after the frame that holds them, since the frame is passed as their
// parent.
Frm80OgrenciProgramYerlestirme::Frm80OgrenciProgramYerlestirme(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm80OgrenciProgramYerlestirme"));
    setWindowTitle(QStringLiteral("ÖĞRENCİLERİ PROGRAMA YERLEŞTİRME"));

    FrameXP8 = makeFrame(this, "FrameXP8", QString());
    BtnYerlestir = makeButton(FrameXP8, "BtnYerlestir", QStringLiteral("ÖĞRENCİLERİ GRUPLARA YERLEŞTİR"), true);
    BtnSil = makeButton(FrameXP8, "BtnSil", QStringLiteral("ÖĞRENCİLERİ GRUPTAN ÇIKAR - SİL"));
    BtnKapat = makeButton(FrameXP8, "BtnKapat", QStringLiteral("KAPAT"));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Toplamlar"));
    Label2 = makeLabel(FrameXP1, "Label2", QStringLiteral(" Toplam öğrenci sayısı:"));
    LBL1 = makeTotal(FrameXP1, "LBL1");
    Label3 = makeLabel(FrameXP1, "Label3", QStringLiteral(" Yerleşmeyen öğrenci sayısı:"));
    LBL2 = makeTotal(FrameXP1, "LBL2");

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Gruplara yerleştirme nasıl yapılsın"));
    OPT[0] = makeOption(FrameXP2, QStringLiteral("OPT_0"), QStringLiteral("Karışık yerleştir  - (ÖNERİLEN)"));
    OPT[1] = makeOption(FrameXP2, QStringLiteral("OPT_1"), QStringLiteral("Aynı sınıftaki öğrencileri aynı gruba ver"));
    FrameXP7 = makeFrame(FrameXP2, "FrameXP7", QStringLiteral("Grup sınırı (Bir gruptaki en fazla öğrenci )"));
    FrameXP7->setCaptionFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25, true));
    FrameXP7->setCaptionColor(kDarkBlue);
    OptBoxGrupSiniri[0] =
        makeOption(FrameXP7, QStringLiteral("OptBoxGrupSiniri_0"), QStringLiteral("Sınır Yok - Tüm öğrencileri dağıt"));
    OptBoxGrupSiniri[1] = makeOption(FrameXP7, QStringLiteral("OptBoxGrupSiniri_1"), QStringLiteral("Sınır belirle"));
    Label5 = makeLabel(FrameXP7, "Label5", QStringLiteral("Grup sınırı:"), {}, true);
    // Two groups of their own: the limit's options sit inside the mode's frame, and options that share a
    // frame (nested or not) would otherwise take each other's choice, a second click on the chosen mode
    // clearing it.
    for (QRadioButton* const* pair : {OPT, OptBoxGrupSiniri}) {
        // QButtonGroup is exclusive by default, so exactly one button of a pair stays chosen once
        // load() has checked the first. The window is the parent and deletes the group.
        auto* group = new QButtonGroup(this);
        group->addButton(pair[0]);
        group->addButton(pair[1]);
    }
    // The 24 counts only while "Sınır belirle" is chosen; GrupSiniri() ignores the text otherwise.
    TXTsinir = new QLineEdit(QStringLiteral("24"), FrameXP7);
    TXTsinir->setObjectName(QStringLiteral("TXTsinir"));
    QFont bold = TXTsinir->font();
    bold.setBold(true);
    TXTsinir->setFont(bold);

    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("Öğretmenin grupları"));
    ListGrup = makeGrid(FrameXP3, "ListGrup");

    FrameXP6 = makeFrame(this, "FrameXP6", QStringLiteral("Ders ve Öğretmen Listesi"));
    Label4 = makeLabel(FrameXP6, "Label4",
                       QStringLiteral("Öğrenciler gruplara otomatik olarak, ders çakışmaları da dikkate alınarak "
                                      "yerleştirilir. Dersleri seçmeniz yeterlidir."),
                       kDarkBlue);
    Label4->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25, true));
    GridDersOgretmen = makeGrid(FrameXP6, "GridDersOgretmen");

    // The working lists: never shown.
    FrameXP4 = makeFrame(this, "FrameXP4", QStringLiteral("Öğrenci dersleri"));
    GridOgrenciDersleri = makeGrid(FrameXP4, "GridOgrenciDersleri");
    FrameXP5 = makeFrame(this, "FrameXP5", QStringLiteral("Dersi ve öğretmeni seçen öğrenciler"));
    GridOgrenci = makeGrid(FrameXP5, "GridOgrenci");
    Label1 = makeLabel(FrameXP5, "Label1", QStringLiteral("Öğrenci Sayısı:"));
    LBLogrSayisi = makeLabel(FrameXP5, "LBLogrSayisi");
    FrameXP4->hide();
    FrameXP5->hide();

    // TickList takes the pointers of the offering grid and of the two buttons that work on ticked
    // rows, so all three must have been created by now.
    ticks_ = new TickList(GridDersOgretmen, nullptr, {BtnYerlestir, BtnSil});

    // Positions and sizes are left, top, width and height in twips, relative to the parent frame.
    // The left column is stacked by hand: FrameXP1 ends at 1950 + 1065 = 3015 and FrameXP2 starts
    // at 3060, so a taller frame means moving those below it.
    placeTwips(FrameXP8, 75, 0, 4290, 1890);
    // The buttons and options take the frames' width: the captions are wider in our fonts.
    placeTwips(BtnYerlestir, 225, 300, 3840, 435);
    placeTwips(BtnSil, 225, 780, 3840, 435);
    placeTwips(BtnKapat, 225, 1260, 3840, 435);
    placeTwips(FrameXP1, 75, 1950, 4290, 1065);
    placeTwips(Label2, 210, 420, 2805, 255);
    placeTwips(LBL1, 3000, 420, 1110, 255);
    placeTwips(Label3, 210, 660, 2805, 255);
    placeTwips(LBL2, 3000, 660, 1110, 255);
    placeTwips(FrameXP2, 75, 3060, 4290, 2355);
    placeTwips(OPT[0], 390, 450, 3700, 225);
    placeTwips(OPT[1], 390, 780, 3700, 225);
    placeTwips(FrameXP7, 150, 1080, 3990, 1125);
    placeTwips(OptBoxGrupSiniri[0], 375, 375, 3500, 270);
    placeTwips(OptBoxGrupSiniri[1], 375, 740, 1800, 270);
    placeTwips(Label5, 2250, 750, 990, 240);
    placeTwips(TXTsinir, 3300, 728, 540, 285);
    placeTwips(FrameXP3, 75, 5460, 4290, 1590);
    placeTwips(ListGrup, 105, 420, 4065, 1065);
    placeTwips(FrameXP6, 4425, 0, 8220, 4455);
    placeTwips(Label4, 105, 420, 7980, 225);
    placeTwips(GridDersOgretmen, 75, 735, 7980, 3585);
    placeTwips(FrameXP4, 4425, 4500, 8220, 2475);
    placeTwips(GridOgrenciDersleri, 105, 420, 7965, 1950);
    placeTwips(FrameXP5, 4425, 7050, 8220, 1905);
    placeTwips(GridOgrenci, 75, 315, 7965, 1365);
    placeTwips(Label1, 75, 1710, 1500, 195);
    placeTwips(LBLogrSayisi, 1600, 1710, 1000, 195);

    connect(BtnYerlestir, &QPushButton::clicked, this, &Frm80OgrenciProgramYerlestirme::BtnYerlestir_Click);
    connect(BtnSil, &QPushButton::clicked, this, &Frm80OgrenciProgramYerlestirme::BtnSil_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm80OgrenciProgramYerlestirme::closeWindow);
    connect(GridDersOgretmen, &Grid::clicked, this, &Frm80OgrenciProgramYerlestirme::GridDersOgretmen_Click);
    // An offering reached with the keys is shown as a clicked one is.
    connect(GridDersOgretmen, &Grid::currentRowMoved, this, &Frm80OgrenciProgramYerlestirme::DersOgrenciAl);
    connect(ListGrup, &Grid::clicked, this, &Frm80OgrenciProgramYerlestirme::ListGrup_Click);
    // clicked is emitted for the user's choice and not by setChecked, so load() has to set the
    // state of TXTsinir itself.
    for (QRadioButton* o : OptBoxGrupSiniri)
        connect(o, &QRadioButton::clicked, this, &Frm80OgrenciProgramYerlestirme::OptBoxGrupSiniri_Click);
}

// Order matters here: the grids get their columns and headings before rows are added, and the
// totals come last because they are summed from the filled cells. Filling the list also takes up
// its first offering and so sets GrupSayisi, which Form_Activate tests; before that it is 0.
void Frm80OgrenciProgramYerlestirme::load() {
    // The window takes two thirds of the screen's width and the usual height.
    const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    // With no screen at hand 19200 twips are assumed, which is 1280 pixels of 15 twips; the window
    // then becomes 19200 * 2 / 3 = 12800 twips wide. Multiplying before dividing loses less to
    // integer rounding.
    const int screenWidth = screen ? Text::pixelsToTwips(screen->geometry().width()) : 19200;
    setSizeTwips(screenWidth * 2 / 3, standardHeightTwips());

    OPT[0]->setChecked(true);
    OptBoxGrupSiniri[0]->setChecked(true);
    TXTsinir->setEnabled(false);

    Grid& l = *ListGrup;
    // This list has no heading row, so a row's number equals the group's index in the list of
    // groups. The three other grids keep one row for headings and start their data at row 1.
    l.setFixedRows(0);
    l.setRows(0);
    l.setCols(5);
    l.setScrollBars(Grid::ScrollBars::Vertical);  // the widths fill the list exactly
    for (int c = 0; c < 5; ++c) l.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    ListgrupAyarla();

    Grid& g = *GridDersOgretmen;
    g.setRows(1);
    g.setCols(8);
    g.setRowHeight(0, 720);
    g.setFont(Fonts::font(QStringLiteral("Tahoma"), 8));
    g.setWordWrap(true);
    GridColumns::setHeadings(g,
                             {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("DERS ADI"),
                              QStringLiteral("ÖĞRETMENİ"), QStringLiteral("GRUP SAYISI"),
                              QStringLiteral("BAŞVURAN ÖĞRENCİ SAYISI"), QStringLiteral("YERLEŞMEYEN ÖĞRENCİ SAYISI")},
                             Qt::AlignCenter, false);
    g.setCellChecked(0, ColTick, Grid::Check::Unchecked);

    Grid& d = *GridOgrenciDersleri;
    d.setRows(1);
    d.setCols(7);
    GridColumns::setHeadings(
        d,
        {QStringLiteral("SIRA"), QStringLiteral("DERS ADI"), QStringLiteral("GRUP"), QStringLiteral("ÖĞRETMEN"),
         QStringLiteral("GÜN"), QStringLiteral("SAAT"), QStringLiteral("DERSLİK")},
        Qt::AlignCenter, false);
    d.setCellAlignment(0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    GridAyarlaOgrencidersleri();

    Grid& a = *GridOgrenci;
    a.setRows(1);
    a.setCols(11);
    a.setRowHeight(0, 480);
    GridColumns::setHeadings(a,
                             {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                              QStringLiteral("NO"), QStringLiteral("AD SOYAD"), QStringLiteral("ÇAKIŞMA"),
                              QStringLiteral("GRUP"), QStringLiteral("GÜN"), QStringLiteral("SAAT"), QString()},
                             Qt::AlignCenter, false);
    a.setCellChecked(0, 0, Grid::Check::Unchecked);
    GridAyarlaOgrenci();

    Form_Resize();
    DersOgretmenAl();
    // Comes after the rows are in, as the tick count is taken from them.
    DersSecimi();
    TopluOgrenciSay();

    // The check runs again whenever the window becomes the active one after another window was.
    if (QMdiSubWindow* sub = subWindow())
        if (QMdiArea* area = sub->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this,
                    [this, last = QPointer<QMdiSubWindow>()](QMdiSubWindow* w) mutable {
                        if (!w) return;  // the program lost the focus: no window was chosen
                        // The null case above returns before last is changed, so a mere loss of
                        // focus does not count as a switch: this window, null, this window gives
                        // no new check, while this window, another, this window does. activated_
                        // keeps the check back until activate() has run for the first time.
                        const bool returned = activated_ && w == subWindow() && last != w;
                        last = w;
                        if (returned) Form_Activate();
                    });
}

void Frm80OgrenciProgramYerlestirme::activate() {
    // Set before the check, so that later returns to the window are recognised even if this first
    // check passes without a message.
    activated_ = true;
    Form_Activate();
}

// Without the groups of the offering in hand the earlier step (group planning) has not been done.
void Frm80OgrenciProgramYerlestirme::Form_Activate() {
    // GrupSayisi belongs to the offering last taken up, and an empty offering list leaves it at 0,
    // which leads to the message as well. checking_ is set before the box opens and not cleared
    // again, so an activation that arrives while the box is open or the window is closing cannot
    // raise a second one.
    if (checking_ || isClosing() || GrupSayisi != 0) return;
    checking_ = true;
    Dialogs::message(QStringLiteral("Öğretmen ders grupları oluşturulmamış. Önce dersleri gruplama işlemi yapın."),
                     Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
    closeWindow();
}

void Frm80OgrenciProgramYerlestirme::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The offering list grows with the window; the left column keeps its sizes, the group list its width.
void Frm80OgrenciProgramYerlestirme::Form_Resize() {
    // The frame is sized before the grid inside it, because the grid's size is worked out from the
    // frame's. In a window 12800 twips wide the frame gets 12800 - 4425 - 400 = 7975 and the grid
    // 7975 - 75 - 100 = 7800.
    setWidthTwips(FrameXP6, widthTwips() - leftTwips(FrameXP6) - 400);
    ::setHeightTwips(FrameXP6, heightTwips() - topTwips(FrameXP6) - 500);
    setWidthTwips(GridDersOgretmen, ::widthTwips(FrameXP6) - leftTwips(GridDersOgretmen) - 100);
    ::setHeightTwips(GridDersOgretmen, ::heightTwips(FrameXP6) - topTwips(GridDersOgretmen) - 100);
    // Column widths follow from the grid's width, so they are worked out again after it has
    // changed.
    GridAyarlaDersOgretmen();
    ::setHeightTwips(FrameXP3, heightTwips() - topTwips(FrameXP3) - 500);
    ::setHeightTwips(ListGrup, ::heightTwips(FrameXP3) - topTwips(ListGrup) - 100);
    ListgrupAyarla();
}

void Frm80OgrenciProgramYerlestirme::GridAyarlaDersOgretmen() {
    Grid& g = *GridDersOgretmen;
    // One number per column, in the order of the Col enum; a column added to the grid needs a
    // number here too. Lesson and teacher have the largest because they hold the longest texts.
    GridColumns::spread(g, {2, 4, 6, 20, 20, 6, 8, 8}, GridColumns::scrollBarMargin(g, 340, 0, 40, 300),
                        GridColumns::Rounding::HalfEven);
    for (int c = 0; c < g.cols(); ++c) g.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}

void Frm80OgrenciProgramYerlestirme::ListgrupAyarla() {
    Grid& l = *ListGrup;
    const int widths[] = {700, 1000, 900, 400};
    for (int c = 0; c < 4; ++c) l.setColWidth(c, widths[c]);
    // The first four columns take 700 + 1000 + 900 + 400 = 3000 twips and the room column the
    // rest, 1065 in a list 4065 wide. The lower bound of 0 keeps a very narrow list from giving a
    // negative width. Changing a width above means changing the 3000 as well.
    l.setColWidth(4, std::max(0, l.widthTwips() - 3000));
}

void Frm80OgrenciProgramYerlestirme::GridAyarlaOgrencidersleri() {
    Grid& d = *GridOgrenciDersleri;
    GridColumns::spread(d, {1, 4, 2, 4, 3, 3, 3}, GridColumns::scrollBarMargin(d, 300, 300, 30, 300),
                        GridColumns::Rounding::HalfEven);
    for (int c = 0; c < d.cols(); ++c) d.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}

void Frm80OgrenciProgramYerlestirme::GridAyarlaOgrenci() {
    Grid& a = *GridOgrenci;
    // Columns 0 and 6 get 0: showApplicants leaves both empty, and they stay in the grid so that
    // the columns after them keep their numbers.
    GridColumns::spread(a, {0, 2, 4, 4, 3, 9, 0, 4, 4, 4, 4}, GridColumns::scrollBarMargin(a, 300, 0, 40, 300),
                        GridColumns::Rounding::HalfEven);
    for (int c = 0; c < a.cols(); ++c) a.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}

// Refills the list from nothing, sorts and numbers it, and takes up the first row. Store errors
// are dealt with inside showStoreErrors, so the sorting and the setRedraw(true) below are still
// reached when reading fails.
void Frm80OgrenciProgramYerlestirme::DersOgretmenAl() {
    Grid& g = *GridDersOgretmen;
    YerlesenSayisi = 0;
    g.setRedraw(false);
    g.clearRows();
    showStoreErrors([&] { DersOgretmenListele(); });
    // By lesson first; the stable sort by the class level's number then keeps that order within a level.
    g.sort(ColDers, Grid::Sort::GenericAscending);
    // Sorting as a number puts "9. SINIF" before "10. SINIF"; sorting as text would turn them
    // round.
    g.sort(ColSinif, Grid::Sort::NumericAscending);
    // The numbers given while reading followed the store's order and no longer fit after the two
    // sorts.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, ColSira, QString::number(r));
    g.setRedraw(true);
    if (g.rows() > 1) {
        g.setRow(1);
        DersOgrenciAl();
    }
    GridAyarlaDersOgretmen();
}

void Frm80OgrenciProgramYerlestirme::DersOgretmenListele() {
    Grid& g = *GridDersOgretmen;
    Store& db = Baglanti();
    // Both counts of every offering from one read of the enrolments (DersOgrenciSay, YerlesenOgrenciSay).
    const OfferingCounts counts(db);
    // The rowid order is what remains for rows with the same class level and lesson, since stable
    // sorting does not swap them.
    Query q = db.query(
        QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grupsayısı" FROM "dersler" ORDER BY rowid)"));
    while (q.next()) {
        const int r = g.addRow();
        g.setCellChecked(r, ColTick, Grid::Check::Unchecked);
        const OfferingKey o = OfferingKey::from(q);
        // The working members are overwritten for each row read and hold the last one when the
        // loop ends; DersOgretmenAl then takes up row 1, which sets the offering again.
        AktifDrsSinif = o.sinif;
        AktifDersAdi = o.ders;
        AktifOgretmen = o.ogretmen;
        BasvuranSayisi = counts.applicants(o);
        YerlesenSayisi = counts.placed(o);
        // The six texts start at ColSira and so fill columns 1 to 6. The tick column is set above,
        // and the unplaced count goes through setUnplaced because it also decides the colour.
        g.setRowTexts(
            r,
            {QString::number(r), o.sinif, o.ders, o.ogretmen, q.text(u"grupsayısı"), QString::number(BasvuranSayisi)},
            ColSira);
        // With 30 applicants of whom 24 are placed the cell shows 6 and the row turns red; with
        // all 30 placed it shows 0 and keeps its colour.
        setUnplaced(r, BasvuranSayisi - YerlesenSayisi);
    }
}

void Frm80OgrenciProgramYerlestirme::setUnplaced(int row, int unplaced) {
    Grid& g = *GridDersOgretmen;
    g.setText(row, ColYerlesmeyen, QString::number(unplaced));
    // Sets red but does not take it away. A caller whose row may have been red before has to reset
    // the colour first, as recountAll does.
    if (unplaced > 0) g.setRowForeColor(row, kRed);
}

// Adds up the cells and does not ask the store, so the rows must be current when it is called. The
// sums count applications and not persons: a pupil who applied for three offerings is counted in
// three rows.
void Frm80OgrenciProgramYerlestirme::TopluOgrenciSay() {
    const Grid& g = *GridDersOgretmen;
    qint64 basvuran = 0;
    qint64 yerlesmeyen = 0;
    for (int r = 1; r < g.rows(); ++r) {
        basvuran += qint64(Text::leadingNumber(g.text(r, ColBasvuran)));
        yerlesmeyen += qint64(Text::leadingNumber(g.text(r, ColYerlesmeyen)));
    }
    LBL1->setText(QString::number(basvuran));
    LBL2->setText(QString::number(yerlesmeyen));
}

void Frm80OgrenciProgramYerlestirme::DersSecimi() {
    // The count of ticks is taken anew from the rows, so this has to follow a refill or a click
    // that may have changed them.
    ticks_->recount();
    GridDersOgretmen->setCol(ColTick);
}

// Copies the offering out of the row's cells, which works after a sort as well because row and key
// move together. The row must be 1 or more: row 0 would make the headings the working offering.
// The caption then reads like "Gruplar [9. SINIF/Fizik/Ali Veli]".
void Frm80OgrenciProgramYerlestirme::setWorkingOffering(int row) {
    const Grid& g = *GridDersOgretmen;
    AktifDrsSinif = g.text(row, ColSinif);
    AktifDersAdi = g.text(row, ColDers);
    AktifOgretmen = g.text(row, ColOgretmen);
    GrupSayisi = GroupCount::read(g.text(row, ColGrupSayisi));
    FrameXP3->setCaption(QStringLiteral("Gruplar [") + AktifDrsSinif + u'/' + AktifDersAdi + u'/' + AktifOgretmen +
                         u']');
}

void Frm80OgrenciProgramYerlestirme::DersOgrenciAl() {
    BusyCursor busy;
    const int row = GridDersOgretmen->row();
    // Without a current data row the working offering and the lists stay as they are.
    if (row < 1) return;
    setWorkingOffering(row);
    const OfferingKey key{AktifDrsSinif, AktifDersAdi, AktifOgretmen};
    // The lists are emptied before the store is read, so after a failure they are blank and do not
    // show the previous offering's groups and pupils under the new caption.
    ListGrup->clearRows();
    GridOgrenci->clearRows();
    GridOgrenciDersleri->clearRows();
    BasvuranSayisi = 0;
    showStoreErrors([&] {
        Store& db = Baglanti();
        const OfferingLists lists = loadOffering(db, key, GrupSayisi);
        GrupListele(lists.groups);
        showApplicants(lists.applicants);
        // first() must not be called on an empty list, so an offering without applicants leaves
        // the lesson list empty.
        if (!lists.applicants.isEmpty()) {
            GridOgrenci->setRow(1);
            // The qualified name calls the store's reader; without it the member function of the
            // same name, which only fills the grid, would be found.
            OgrenciDersAl(PlacementStore::OgrenciDersAl(db, lists.applicants.first().pupil));
        }
    });
    GridAyarlaOgrenci();
}

void Frm80OgrenciProgramYerlestirme::GrupListele(const QList<CourseGroup>& groups) {
    Grid& l = *ListGrup;
    l.clearRows();
    // Rows are added in the order of the groups and not sorted afterwards, because placeRows
    // addresses them by group index.
    for (const CourseGroup& c : groups) l.addRow({c.grup, c.gun, c.saat, QString::number(c.count), c.derslik});
}

void Frm80OgrenciProgramYerlestirme::showApplicants(const QList<Applicant>& applicants) {
    Grid& a = *GridOgrenci;
    // With just the heading left, rows() is 1 when the first applicant is added, so the numbering
    // starts at 1. The applicant at index i stands on row i + 1; placeRows relies on this when it
    // writes a placement into the row.
    a.clearRows();
    for (const Applicant& p : applicants)
        a.addRow({QString(), QString::number(a.rows()), p.pupil.sinif, p.pupil.sube, p.pupil.no, p.pupil.ad, QString(),
                  p.grup, p.gun, p.saat, QString()});
    BasvuranSayisi = int(applicants.size());
    LBLogrSayisi->setText(QString::number(BasvuranSayisi));
}

void Frm80OgrenciProgramYerlestirme::OgrenciDersAl(const QList<Lesson>& lessons) {
    Grid& d = *GridOgrenciDersleri;
    d.clearRows();
    for (const Lesson& l : lessons)
        d.addRow({QString(), l.offering.ders, l.grup, l.offering.ogretmen, l.gun, l.saat, l.derslik});
    // The later sort is the stronger one: rows end up by block number (column 5), and by day text
    // (column 4) within the same block. The row numbers are written afterwards to match.
    d.sort(4, Grid::Sort::GenericAscending);
    d.sort(5, Grid::Sort::NumericAscending);
    for (int r = 1; r < d.rows(); ++r) d.setText(r, 0, QString::number(r));
}

// An empty result means no limit, which differs from a limit of 0. The controls are read at the
// moment of the call and nothing is stored.
std::optional<int> Frm80OgrenciProgramYerlestirme::GrupSiniri() const {
    if (!OptBoxGrupSiniri[1]->isChecked()) return std::nullopt;
    return wholeNumber(TXTsinir->text());
}

PlacementRun::Method Frm80OgrenciProgramYerlestirme::method() const {
    // Testing one button is enough: the pair is exclusive and load() has checked OPT[0], so if it
    // is off, OPT[1] is on.
    return OPT[0]->isChecked() ? PlacementRun::Method::Karisik : PlacementRun::Method::AyniSinif;
}

void Frm80OgrenciProgramYerlestirme::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    // Negative values stand for a click outside the cells, and a list of headings alone has
    // nothing to tick or sort.
    if (mouseRow < 0 || mouseCol < 0 || GridDersOgretmen->rows() <= 1) return;
    // The ticks and the heading sort; a click on another cell has made its row the current one.
    ticks_->click(mouseRow, mouseCol);
    // Follows the tick handling because a click on a heading can sort the rows, and the current
    // row is read only now.
    DersOgrenciAl();
    DersSecimi();
}

void Frm80OgrenciProgramYerlestirme::ListGrup_Click(int mouseRow, int mouseCol) {
    Grid& l = *ListGrup;
    if (l.rows() < 2 || mouseRow < 0 || mouseCol < 0) return;
    // A check is kept in column 0 only, beside the group's name; clicks on day, block, count or
    // room change nothing.
    if (mouseCol != 0) return;
    l.setRow(mouseRow);
    l.toggleChecked(mouseRow, 0);
}

void Frm80OgrenciProgramYerlestirme::OptBoxGrupSiniri_Click() {
    TXTsinir->setEnabled(OptBoxGrupSiniri[1]->isChecked());
}

void Frm80OgrenciProgramYerlestirme::recountAll() {
    Grid& g = *GridDersOgretmen;
    showStoreErrors([&] {
        // The counts are read before the first cell is touched, so a failed read leaves the rows
        // as they were. The offerings are found by their cell texts, which makes the current sort
        // order irrelevant.
        const OfferingCounts counts(Baglanti());
        for (int r = 1; r < g.rows(); ++r) {
            const OfferingKey o{g.text(r, ColSinif), g.text(r, ColDers), g.text(r, ColOgretmen)};
            const int applicants = counts.applicants(o);
            g.setText(r, ColBasvuran, QString::number(applicants));
            // Clears the colour of the earlier state, since setUnplaced would leave a row red
            // whose unplaced count has dropped to 0.
            g.setRowForeColor(r, QColor());
            setUnplaced(r, applicants - counts.placed(o));
        }
    });
}

// Does the placing for the ticked rows from top to bottom, so the order the caller has sorted them
// into is the order of placement. It runs inside the caller's runAction; the run works on the
// roster, and the store gets the result from the flush at the end.
void Frm80OgrenciProgramYerlestirme::placeRows(Store& store) {
    Grid& g = *GridDersOgretmen;
    MemoryRoster roster(store);
    // The window is painted again now and then; the user's input waits for the end of the run.
    QElapsedTimer sincePaint;
    sincePaint.start();
    const auto yield = [&] {
        // Events are handled at most about every 50 ms, so that painting does not slow the run.
        // Leaving out user input keeps a second click on a button, or a change of limit or mode,
        // from reaching the window in the middle of the run.
        if (sincePaint.elapsed() < 50) return;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sincePaint.restart();
    };
    for (int r = 1; r < g.rows(); ++r) {
        g.setCurrentCell(r, ColTick);
        g.showCell(r, ColTick);
        if (!g.isChecked(r, ColTick)) continue;
        YerlesenSayisi = 0;
        // Has to come before take(), which is given the Aktif members and GrupSayisi set here.
        setWorkingOffering(r);
        PlacementRun::Offering o = PlacementRun::take(roster, {AktifDrsSinif, AktifDersAdi, AktifOgretmen}, GrupSayisi);
        // Both lists are filled before the run starts, because the placed hook writes into their
        // existing rows by index.
        GrupListele(o.groups);
        showApplicants(o.applicants);
        GridOgrenciDersleri->clearRows();
        PlacementRun::Hooks hooks;
        // The hooks hold references to o and r of this pass of the loop, so they must not be kept
        // beyond it.
        hooks.limit = [this] { return GrupSiniri(); };
        hooks.yield = yield;
        hooks.placed = [&](int applicant, int group, int placed) {
            const PlacementStore::CourseGroup& c = o.groups[group];
            // The applicant's index is raised by 1 for the heading row, while the group index
            // below is used as it is because ListGrup has none. The three texts start at column 7:
            // group, day and block.
            GridOgrenci->setRowTexts(applicant + 1, {c.grup, c.gun, c.saat}, 7);
            // c refers into o.groups, so the figure shown is the group's count at the moment of
            // this call.
            ListGrup->setText(group, 3, QString::number(c.count));
            YerlesenSayisi = placed;
            // The total follows the row's count (TopluOgrenciSay, kept as it goes).
            const int before = wholeNumber(g.text(r, ColYerlesmeyen));
            const int now = wholeNumber(g.text(r, ColBasvuran)) - placed;
            g.setText(r, ColYerlesmeyen, QString::number(now));
            // Taking off the row's old value and adding the new one keeps the total right without
            // summing the list each time. With 30 applicants, 20 unplaced and a total of 100, an
            // 11th placement gives now = 30 - 11 = 19 and a total of 100 - 20 + 19 = 99.
            LBL2->setText(QString::number(qint64(Text::leadingNumber(LBL2->text())) - before + now));
        };
        if (method() == PlacementRun::Method::Karisik)
            PlacementRun::ProgramKaydetKarisik(roster, o, hooks);
        else
            PlacementRun::ProgramKaydetDiger(roster, o, hooks);
        // Black is set as well as red, since the row may have been red before the run and everyone
        // may have a place now.
        g.setRowForeColor(r, wholeNumber(g.text(r, ColYerlesmeyen)) > 0 ? kRed : kBlack);
    }
    // The roster answers the run from its copy: the placements go into the store once, in store order.
    roster.flush();
}

void Frm80OgrenciProgramYerlestirme::BtnYerlestir_Click() {
    if (Dialogs::message(QStringLiteral("Öğrenciler ders gruplarına yerleştirilecek. Dersleri çakışan öğrenciler kayıt "
                                        "edilmeyecek. Bu öğrencileri KURS ÇAKIŞMALARI bölümünden elle ders değiştirip "
                                        "kayıt edebilirsiniz.\r\n\r\nDEVAM EDELİM Mİ?"),
                         Dialogs::Question, Dialogs::YesNo, QStringLiteral("ONAYLA")) != Dialogs::Yes)
        return;
    Grid& g = *GridDersOgretmen;
    // Fewer groups first, and among equal group counts fewer applicants first.
    g.sort(ColBasvuran, Grid::Sort::NumericAscending);
    // The second sort decides and the first breaks ties. Rows with groups/applicants 2/40, 1/30
    // and 1/10 come out as 1/10, 1/30, 2/40.
    g.sort(ColGrupSayisi, Grid::Sort::NumericAscending);
    // Taken after the sorts, because they move the rows; from here to showOffering the order does
    // not change.
    const int remembered = g.row();
    bool done = false;
    {
        // The inner block ends the busy cursor before the closing message appears.
        BusyCursor busy;
        // What the run showed before it failed is gone from the store: the lists show the store again
        // before the error box, never what was not stored behind it.
        done = runAction([&](Store& s) { placeRows(s); },
                         [&] {
                             // The cells are corrected first, as showOffering sums the totals from
                             // them.
                             recountAll();
                             showOffering(remembered);
                         });
    }
    if (!done) return;
    // Must stay before the message, which quotes LBL2: the figure is then the sum of the rows and
    // not the running value of the run.
    showOffering(remembered);
    Dialogs::message(
        QStringLiteral("Öğrenciler programa yerleştirildi.\r\n\r\n") + LBL2->text() +
            QStringLiteral(" öğrenci programa yerleştirilemedi. Kurs çakışmaları bölümünden bu "
                           "öğrencileri başka bir kursa yerleştirebilir yada grubunu değiştirebilirsiniz."),
        Dialogs::Information, Dialogs::OkOnly, QStringLiteral("BİLGİ"));
}

void Frm80OgrenciProgramYerlestirme::BtnSil_Click() {
    if (Dialogs::message(QStringLiteral("Seçili derslere yerleştirilen öğrenciler silinecek.\r\n\r\nDEVAM EDELİM Mİ?"),
                         Dialogs::Question, Dialogs::YesNo, QStringLiteral("ONAYLA")) != Dialogs::Yes)
        return;
    Grid& g = *GridDersOgretmen;
    const int remembered = g.row();
    QList<int> rows;
    QList<OfferingKey> offerings;
    // Row numbers and keys are collected before anything is changed; entry i of both lists belongs
    // to the same offering, which the loop below depends on.
    for (int r : ticks_->tickedRows()) {
        rows << r;
        offerings << OfferingKey{g.text(r, ColSinif), g.text(r, ColDers), g.text(r, ColOgretmen)};
    }
    bool done = false;
    const auto takenBack = [&] {
        recountAll();
        showOffering(remembered);
    };
    {
        BusyCursor busy;
        done = runAction(
            [&](Store& s) {
                // The removal comes before the counting, and both use the same store s, so the
                // counts already reflect the emptied placements.
                removePlacements(s, offerings);
                const OfferingCounts counts(s);
                for (int i = 0; i < rows.size(); ++i) {
                    const int r = rows[i];
                    g.setCurrentCell(r, ColTick);
                    g.showCell(r, ColTick);
                    AktifDrsSinif = offerings[i].sinif;
                    AktifDersAdi = offerings[i].ders;
                    AktifOgretmen = offerings[i].ogretmen;
                    BasvuranSayisi = counts.applicants(offerings[i]);
                    YerlesenSayisi = counts.placed(offerings[i]);
                    // Only the ticked rows are rewritten here; the two totals are brought up to
                    // date by showOffering after the action.
                    g.setText(r, ColBasvuran, QString::number(BasvuranSayisi));
                    setUnplaced(r, BasvuranSayisi - YerlesenSayisi);
                }
            },
            takenBack);
    }
    if (!done) return;
    showOffering(remembered);
    Dialogs::message(QStringLiteral("Öğrenciler silindi."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

// After a run or a removal: the offering that was current is current again, with its groups, its
// pupils and the totals.
void Frm80OgrenciProgramYerlestirme::showOffering(int row) {
    Grid& g = *GridDersOgretmen;
    // A value below 1 means that no data row was current before the action. The selection is then
    // left alone, and the totals are still worked out.
    if (row >= 1) {
        g.setCurrentCell(row, ColTick);
        g.showCell(row, ColTick);
    }
    // Called directly so that groups and pupils are read again even when the current row has not
    // moved.
    DersOgrenciAl();
    TopluOgrenciSay();
}
