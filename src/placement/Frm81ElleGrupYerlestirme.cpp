/*
 * Builds and drives a window of four lists in which pupils enter or leave course groups by
 * double-click. The constructor makes and connects the widgets, and load gives the lists their
 * columns and fills the upper two. pick copies the current group row into Secilen, and both lower
 * lists, the clash test and the two store actions work from that copy, not from the grid. Nothing
 * is shown below or stored until secildi is true. A stored change goes through runAction and then
 * refill, so the lists show what the store holds.
 */
#include "Frm81ElleGrupYerlestirme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "PlacementStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "widgets/Controls.h"

using namespace ElleGrupStore;

namespace {

// Windows colour numbers keep blue in the high byte and red in the low one: 0x800000 is blue 128,
// 0x4000 is green 64.
const QColor kNavy = Text::colorFromWindows(0x800000);
const QColor kDarkBlue = Text::colorFromWindows(0xC00000);
const QColor kDarkGreen = Text::colorFromWindows(0x4000);

const QString kCrLf = QStringLiteral("\r\n");

// Both options get the same parent, and Qt makes radio buttons of one parent exclusive: checking
// one unchecks the other.
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

// A list of the window: its heading row, its least row height, its headings centred.
void setUpList(Grid& g, const QStringList& heads, int headHeight, bool wholeRows) {
    // Row 0 is the heading, so one row means an empty list. Data rows start at 1, which is why
    // loops start there and rows() is one more than the number of entries.
    g.setRows(1);
    g.setCols(int(heads.size()));
    // The lists the user picks rows in show the whole current row.
    if (wholeRows) g.setSelectionMode(Grid::Selection::ByRow);
    g.setRowHeight(0, headHeight);
    g.setRowHeightMin(300);
    g.setWordWrap(true);
    // The widths fill the list: a part of a pixel over its width is no reason to scroll sideways.
    g.setScrollBars(Grid::ScrollBars::Vertical);
    GridColumns::setHeadings(g, heads, Qt::AlignCenter, false);
}

void leftAlignColumns(Grid& g) {
    for (int c = 0; c < g.cols(); ++c) g.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    // The heading cells get an alignment of their own, so they stay centred over left-aligned
    // columns.
    for (int c = 0; c < g.cols(); ++c) g.setCellAlignment(0, c, Qt::AlignCenter);
}

// The shares go column by column, so a list must have as many of them as the grid has columns. The
// margin is worked out from the grid as it stands, hence the lists are spread again after a fill
// as well as after a resize.
void spread(Grid& g, const QList<int>& shares) {
    GridColumns::spread(g, shares, GridColumns::scrollBarMargin(g, 300, 300, 30, 300), GridColumns::Rounding::HalfEven);
}

// By class level, then branch, then school number; numbered in that order.
void sortPupils(Grid& g) {
    // The least important key is sorted first and the leading one last; this rests on the sort
    // being stable. For 9-B-12, 9-A-40 and 9-A-7 the number gives 7, 12, 40, the branch then gives
    // A-7, A-40, B-12, and the equal level changes nothing. In the opposite order the school
    // number would lead.
    g.sort(3, Grid::Sort::NumericAscending);
    g.sort(2, Grid::Sort::GenericAscending);
    g.sort(1, Grid::Sort::NumericAscending);
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 0, QString::number(r));
}

// The exact texts of an offering (letter case counting), as the registered totals compare them.
QString exactKey(const QString& sinif, const QString& ders, const QString& ogretmen) {
    // The control character keeps the parts apart: without it "1" with "0A" and "10" with "A"
    // would make the same key.
    return sinif + QChar(1) + ders + QChar(1) + ogretmen;
}

}  // namespace

// Creates the widgets at their designed places and connects them; the store is not touched until
// load. A frame is made before its contents because it is their parent. The widget pointers have
// no default value, so nothing may use them before this has run.
Frm81ElleGrupYerlestirme::Frm81ElleGrupYerlestirme(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm81ElleGrupYerlestirme"));
    setWindowTitle(QStringLiteral("ELLE GRUPLARA ÖĞRENCİ ATAMA"));

    FrameXP6 = makeFrame(this, "FrameXP6", QString());
    Command1 = makeButton(FrameXP6, "Command1", QStringLiteral("KAPAT"));
    LBLaciklama = makeLabel(
        FrameXP6, "LBLaciklama",
        QStringLiteral("AÇIKLAMA : Öğretmen grupları listesinden ders ve öğretmen seçin. dersi seçen öğrenciler "
                       "listesinden gruba kaydetmek istediğiniz öğrenciyi çift tıklatarak kaydedin. Ders grubundan "
                       "öğrenciyi çıkarmak silmek için, Ders grubundaki öğrenciler listesinden öğrenciye çift "
                       "tıklatarak silin."),
        kNavy, true);
    LBLaciklama->setWordWrap(true);
    LBLaciklama->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    FrameXP2 = makeFrame(FrameXP6, "FrameXP2", QStringLiteral("Öğretmen Grupları Listesi"));
    Label3 = makeLabel(FrameXP2, "Label3", QStringLiteral("(Ders ve Öğretmen seçiniz.)"), kDarkBlue, true);
    Label3->setAlignment(Qt::AlignCenter);
    GridGrupOgretmen = makeGrid(FrameXP2, "GridGrupOgretmen");

    FrameXP4 = makeFrame(FrameXP6, "FrameXP4", QStringLiteral("Öğretmenler ve dersleri"));
    Label4 = makeLabel(FrameXP4, "Label4", QStringLiteral("Kırmızı satırlarda kayıt edilmeyen öğrenci var demektir."),
                       kDarkBlue, true);
    GridDersOgretmen = makeGrid(FrameXP4, "GridDersOgretmen");

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Dersi seçen öğrenciler"));
    Label1 = makeLabel(FrameXP1, "Label1", QStringLiteral("Öğrencileri gruba kaydetmek için çift tıklatın."), kDarkBlue,
                       true);
    LBLtoplamogrenci = makeLabel(FrameXP1, "LBLtoplamogrenci", QStringLiteral("Toplam öğrenci:"), kDarkGreen, true);
    LBLtoplamogrenci->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBLgrubuOlmayanOgrenci =
        makeLabel(FrameXP1, "LBLgrubuOlmayanOgrenci", QStringLiteral("Grubu olmayan öğrenci:"), kDarkGreen, true);
    LBLgrubuOlmayanOgrenci->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OPTgoster[0] = makeOption(FrameXP1, QStringLiteral("OPTgoster_0"), QStringLiteral("Tümünü göster"));
    OPTgoster[1] = makeOption(FrameXP1, QStringLiteral("OPTgoster_1"), QStringLiteral("Grubu olmayanları göster"));
    OPTgoster[0]->setChecked(true);
    GridDersiSecenler = makeGrid(FrameXP1, "GridDersiSecenler");

    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("Ders grubundaki öğrenciler "));
    Label2 = makeLabel(FrameXP3, "Label2", QStringLiteral("Öğrencileri gruptan çıkarmak  (SİLMEK) için çift tıklatın."),
                       kDarkBlue, true);
    GridGruptakiOgrenciler = makeGrid(FrameXP3, "GridGruptakiOgrenciler");

    // The numbers are left, top, width and height in twips, 1440 to the inch; at 96 dpi a pixel is
    // 15 twips, so the button of 1215 by 390 is 81 by 26 pixels. Form_Resize later replaces many
    // widths, heights and left edges, but it reads the tops from here, so moving a frame down also
    // shortens it.
    placeTwips(FrameXP6, 75, 0, 13815, 4545);
    placeTwips(Command1, 225, 375, 1215, 390);
    placeTwips(LBLaciklama, 1650, 375, 11865, 540);
    placeTwips(FrameXP2, 75, 840, 7365, 3600);
    placeTwips(Label3, 2475, 100, 2415, 240);
    placeTwips(GridGrupOgretmen, 75, 345, 7140, 3180);
    placeTwips(FrameXP4, 7500, 825, 6195, 3630);
    placeTwips(Label4, 180, 360, 5505, 240);
    placeTwips(GridDersOgretmen, 75, 645, 6030, 2910);
    placeTwips(FrameXP1, 75, 4620, 6840, 3225);
    placeTwips(Label1, 150, 375, 4065, 240);
    placeTwips(LBLtoplamogrenci, 4000, 255, 2600, 225);
    placeTwips(LBLgrubuOlmayanOgrenci, 4000, 495, 2600, 225);
    placeTwips(OPTgoster[0], 150, 700, 1515, 195);
    placeTwips(OPTgoster[1], 1800, 700, 2340, 195);
    placeTwips(GridDersiSecenler, 75, 975, 6615, 1965);
    placeTwips(FrameXP3, 6975, 4560, 6840, 3240);
    placeTwips(Label2, 225, 375, 5565, 240);
    placeTwips(GridGruptakiOgrenciler, 75, 975, 6615, 2115);
    // Labels and option buttons take the width their texts need in our fonts; the centred hint stays
    // centred where it was designed, clear of its frame's caption.
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());
    // The hint is widened about its old centre, then pushed right if it would run into the
    // caption. With its centre at 200 and a width of 180 it would start at 110; if the caption
    // ends at 150, it starts at 150 instead.
    const int hintWidth = std::max(Label3->width(), Label3->sizeHint().width());
    const int captionEnd = 8 + QFontMetrics(FrameXP2->captionFont()).horizontalAdvance(FrameXP2->caption()) + 6 + 8;
    Label3->setGeometry(std::max(captionEnd, Label3->geometry().center().x() - hintWidth / 2), Label3->y(), hintWidth,
                        Label3->height());
    for (QRadioButton* o : OPTgoster) o->resize(std::max(o->width(), o->sizeHint().width()), o->height());
    // Uses the first option's right edge, so it must come after the loop that widens both.
    OPTgoster[1]->move(std::max(OPTgoster[1]->x(), OPTgoster[0]->geometry().right() + 8), OPTgoster[1]->y());

    connect(Command1, &QPushButton::clicked, this, &Frm81ElleGrupYerlestirme::closeWindow);
    connect(GridGrupOgretmen, &Grid::clicked, this, &Frm81ElleGrupYerlestirme::GridGrupOgretmen_Click);
    // A group reached with the keys is picked as a clicked one is.
    connect(GridGrupOgretmen, &Grid::currentRowMoved, this, &Frm81ElleGrupYerlestirme::pick);
    // On the two lower lists a click acts on the heading row and a double-click on the rows below
    // it, so the two handlers do not compete for a row.
    connect(GridDersiSecenler, &Grid::clicked, this, &Frm81ElleGrupYerlestirme::GridDersiSecenler_Click);
    connect(GridGruptakiOgrenciler, &Grid::clicked, this, &Frm81ElleGrupYerlestirme::GridGruptakiOgrenciler_Click);
    connect(GridDersiSecenler, &Grid::doubleClicked, this, &Frm81ElleGrupYerlestirme::GridDersiSecenler_DblClick);
    connect(GridGruptakiOgrenciler, &Grid::doubleClicked, this,
            &Frm81ElleGrupYerlestirme::GridGruptakiOgrenciler_DblClick);
    // clicked comes from the user's choice and not from setChecked, so checking the first option
    // above starts no fill.
    for (QRadioButton* o : OPTgoster)
        connect(o, &QRadioButton::clicked, this, &Frm81ElleGrupYerlestirme::DersOgrenciGoster);
}

// The order matters. The lists need their columns before they are measured or filled, and the
// offerings must be there before the groups: GrupOgretmenAl ends by writing totals and colours
// into the offering rows and by looking up the picked offering among them.
void Frm81ElleGrupYerlestirme::load() {
    KirmiziSatir = Text::colorFromWindows(0xC0C0FF);
    YesilSatir = Text::colorFromWindows(0xC0FFC0);
    YaziKirmizi = Text::colorFromWindows(0xC0);
    YaziYesil = Text::colorFromWindows(0x4000);
    ArtanSirala = true;

    // The width follows the screen, the height the main window.
    const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    // Without a screen 19200 twips are assumed. The product is taken before the integer division:
    // 19200 gives a window 15360 wide.
    const int screenWidth = screen ? Text::pixelsToTwips(screen->geometry().width()) : 19200;
    setSizeTwips(screenWidth * 4 / 5, standardHeightTwips());

    Grid& g = *GridGrupOgretmen;
    setUpList(g,
              {QStringLiteral("SIRA"), QStringLiteral("DERS SINIF"), QStringLiteral("DERS"),
               QStringLiteral("ÖĞRETMENİ"), QStringLiteral("GRUP"), QStringLiteral("ÖĞRENCİ SAYISI"),
               QStringLiteral("GÜN"), QStringLiteral("SAAT"), QStringLiteral("DERSLİK")},
              480, true);
    leftAlignColumns(g);

    Grid& d = *GridDersOgretmen;
    setUpList(d,
              {QStringLiteral("SR"), QStringLiteral("SINIF"), QStringLiteral("DERS"), QStringLiteral("ÖĞRETMENİ"),
               QStringLiteral("ÖS"), QStringLiteral("KYT")},
              480, false);
    leftAlignColumns(d);

    setUpList(*GridDersiSecenler,
              {QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"), QStringLiteral("ÖĞRENCİ NO"),
               QStringLiteral("ÖĞRENCİ AD SOYAD"), QStringLiteral("GRUBU"), QStringLiteral("ÇKŞMA")},
              600, true);
    GridAyarlaDersiSecenler();

    setUpList(*GridGruptakiOgrenciler,
              {QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"), QStringLiteral("ÖĞRENCİ NO"),
               QStringLiteral("ÖĞRENCİ AD SOYAD")},
              600, true);
    GridAyarlaGruptakiOgrenciler();

    Form_Resize();
    // Both lists count from one read of the enrolments.
    showStoreErrors([&] { loadCounts_.emplace(Baglanti()); });
    // If the shared read failed, loadCounts_ is still empty and each of the two fills counts for
    // itself.
    DersOgretmenAl();
    GridAyarlaGridDersOgretmen();
    GrupOgretmenAl();
    GridAyarlaGridGrupOgretmen();
    // Dropped as soon as both lists are filled. Kept any longer, it would make GrupOgrenciSay show
    // the counts from before a placement.
    loadCounts_.reset();
}

void Frm81ElleGrupYerlestirme::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The lower lists take the window's height; the left upper list and both lower lists share its width.
// The offering list keeps its designed size.
void Frm81ElleGrupYerlestirme::Form_Resize() {
    // Without an argument these measure the window. The calls written with :: are the free
    // functions that measure or set a given widget; inside the class the members of the same name
    // would hide them.
    const int h = heightTwips();
    const int w = widthTwips();
    // The steps build on each other, as each reads back sizes set before it. For a window 23040
    // wide this frame becomes about 22565, the group frame 22565 - 75 - 6195 - 200 = 16095 and its
    // list 15920, before rounding to pixels.
    setWidthTwips(FrameXP6, w - leftTwips(FrameXP6) - 400);
    // Despite its name this is a width, that of the upper frame, from which the frames below are
    // measured too.
    const int top = ::widthTwips(FrameXP6);
    setWidthTwips(LBLaciklama, top - leftTwips(LBLaciklama) - 100);
    setWidthTwips(FrameXP2, top - leftTwips(FrameXP2) - ::widthTwips(FrameXP4) - 200);
    setWidthTwips(GridGrupOgretmen, ::widthTwips(FrameXP2) - leftTwips(GridGrupOgretmen) - 100);
    // The offering frame keeps its width and just moves to the right of the group frame, so it has
    // to wait for that frame's new width.
    setLeftTwips(FrameXP4, leftTwips(FrameXP2) + ::widthTwips(FrameXP2) + 100);
    ::setHeightTwips(FrameXP1, h - topTwips(FrameXP1) - 500);
    setWidthTwips(FrameXP1, top / 2);
    setWidthTwips(GridDersiSecenler, ::widthTwips(FrameXP1) - leftTwips(GridDersiSecenler) - 100);
    ::setHeightTwips(GridDersiSecenler, ::heightTwips(FrameXP1) - topTwips(GridDersiSecenler) - 100);
    setLeftTwips(LBLtoplamogrenci, ::widthTwips(GridDersiSecenler) - ::widthTwips(LBLtoplamogrenci));
    setLeftTwips(LBLgrubuOlmayanOgrenci, ::widthTwips(GridDersiSecenler) - ::widthTwips(LBLgrubuOlmayanOgrenci));
    ::setHeightTwips(FrameXP3, h - topTwips(FrameXP3) - 500);
    // The right frame starts 100 twips after the left one and takes what is left of the upper
    // frame's width, so the left one must be sized first.
    setLeftTwips(FrameXP3, leftTwips(FrameXP1) + ::widthTwips(FrameXP1) + 100);
    setWidthTwips(FrameXP3, top - ::widthTwips(FrameXP1) - leftTwips(FrameXP1));
    setWidthTwips(GridGruptakiOgrenciler, ::widthTwips(FrameXP3) - leftTwips(GridGruptakiOgrenciler) - 100);
    ::setHeightTwips(GridGruptakiOgrenciler, ::heightTwips(FrameXP3) - topTwips(GridGruptakiOgrenciler) - 100);
    GridAyarlaGridGrupOgretmen();
    GridAyarlaGridDersOgretmen();
    GridAyarlaDersiSecenler();
    GridAyarlaGruptakiOgrenciler();
}

void Frm81ElleGrupYerlestirme::GridAyarlaGridGrupOgretmen() {
    // Nine shares for the nine columns GSira to GDerslik; a new column needs its share here and
    // its heading in load.
    spread(*GridGrupOgretmen, {2, 3, 6, 6, 3, 2, 3, 3, 3});
}

void Frm81ElleGrupYerlestirme::GridAyarlaGridDersOgretmen() {
    spread(*GridDersOgretmen, {2, 4, 8, 8, 3, 3});
}

void Frm81ElleGrupYerlestirme::GridAyarlaDersiSecenler() {
    spread(*GridDersiSecenler, {2, 4, 4, 4, 9, 4, 3});
}

void Frm81ElleGrupYerlestirme::GridAyarlaGruptakiOgrenciler() {
    spread(*GridGruptakiOgrenciler, {2, 4, 4, 4, 10});
}

// Fills the offering list in three steps: the rows, their order, then the applicant counts. The
// counts are looked up by the texts of each row, so they land rightly whatever order the sort
// gave. The store work sits inside showStoreErrors, so redrawing is switched on again after a
// failed read too.
void Frm81ElleGrupYerlestirme::DersOgretmenAl() {
    Grid& d = *GridDersOgretmen;
    d.setRedraw(false);
    d.clearRows();
    showStoreErrors([&] {
        Store& db = Baglanti();
        const QList<OfferingKey> offerings = offeringRows(db);
        // rows() includes the heading, so it is the number of the row about to be added, 1 for the
        // first. The sorts mix these numbers up, and they are written again below.
        for (const OfferingKey& o : offerings) d.addRow({QString::number(d.rows()), o.sinif, o.ders, o.ogretmen});
        // By lesson first; the stable sort by the class level's number keeps that order within a level.
        d.sort(DDers, Grid::Sort::GenericAscending);
        d.sort(DSinif, Grid::Sort::NumericAscending);
        for (int r = 1; r < d.rows(); ++r) d.setText(r, DSr, QString::number(r));
        // DersOgrenciSay
        const Counts counts = loadCounts_ ? *loadCounts_ : Counts(db);
        for (int r = 1; r < d.rows(); ++r)
            d.setText(r, DOs,
                      QString::number(counts.applicants({d.text(r, DSinif), d.text(r, DDers), d.text(r, DOgretmen)})));
    });
    d.setRedraw(true);
}

void Frm81ElleGrupYerlestirme::GrupOgretmenAl() {
    Grid& g = *GridGrupOgretmen;
    g.setRedraw(false);
    g.clearRows();
    const bool read = showStoreErrors([&] {
        // The member count starts as "0" and is filled in by GrupOgrenciSay once the rows are in
        // order.
        for (const ProgramRow& p : programRows(Baglanti()))
            g.addRow({QString::number(g.rows()), p.group.offering.sinif, p.group.offering.ders,
                      p.group.offering.ogretmen, p.group.grup, QStringLiteral("0"), p.gun, p.saat, p.derslik});
    });
    // By class level; within it by the lesson's leading number, then teacher, then group name.
    g.sort(GGrup, Grid::Sort::GenericAscending);
    g.sort(GOgretmen, Grid::Sort::GenericAscending);
    g.sort(GDers, Grid::Sort::NumericAscending);
    g.sort(GSinif, Grid::Sort::NumericAscending);
    for (int r = 1; r < g.rows(); ++r) g.setText(r, GSira, QString::number(r));
    g.setRedraw(true);
    // Runs after a failed read as well: with no group rows the offerings then get a registered
    // total of 0.
    GrupOgrenciSay();
    // A list that could not be read is empty for that reason, and the error box has said so.
    if (!read) return;
    // Just the heading is left, so the timetable has no rows.
    if (g.rows() < 2) {
        Dialogs::message(QStringLiteral("Öğretmen ders programları hazırlanmamış. Önce o işlemi yapın..."),
                         Dialogs::Information, Dialogs::OkOnly, QStringLiteral("BİLGİ"));
        return;
    }
    // pick works on the current row, so row 1 has to be made current first.
    g.setRow(1);
    pick();
}

// Writes the member count into each group row and then has GrupOgrTopla add them up. If the counts
// can't be read, the texts already in the column stay, and the totals are formed from those.
void Frm81ElleGrupYerlestirme::GrupOgrenciSay() {
    Grid& g = *GridGrupOgretmen;
    showStoreErrors([&] {
        const Counts counts = loadCounts_ ? *loadCounts_ : Counts(Baglanti());
        for (int r = 1; r < g.rows(); ++r) {
            const GroupKey key{{g.text(r, GSinif), g.text(r, GDers), g.text(r, GOgretmen)}, g.text(r, GGrup)};
            g.setText(r, GSayi, QString::number(counts.members(key)));
        }
    });
    GrupOgrTopla();
}

void Frm81ElleGrupYerlestirme::GrupOgrTopla() {
    const Grid& g = *GridGrupOgretmen;
    Grid& d = *GridDersOgretmen;
    // The group counts of each offering, by its exact texts.
    QHash<QString, qint64> totals;
    // Each group row adds its shown count to its offering. Groups of 12 and 9 under one offering
    // give 21; with 23 applicants its row turns light red, with 21 it is light green.
    for (int r = 1; r < g.rows(); ++r)
        totals[exactKey(g.text(r, GSinif), g.text(r, GDers), g.text(r, GOgretmen))] +=
            PlacementStore::wholeNumber(g.text(r, GSayi));
    for (int r = 1; r < d.rows(); ++r) {
        // An offering with no group row has no entry and gets 0. It is then red if it has
        // applicants and green if it has none.
        const qint64 total = totals.value(exactKey(d.text(r, DSinif), d.text(r, DDers), d.text(r, DOgretmen)));
        d.setText(r, DKyt, QString::number(total));
        const bool missing = Text::leadingNumber(d.text(r, DOs)) > double(total);
        d.setRowBackColor(r, missing ? KirmiziSatir : YesilSatir);
    }
}

// Sorts by text in the current direction and then turns the direction for the next click. The row
// numbers are not written again, so they go on showing the order of the last fill.
void Frm81ElleGrupYerlestirme::headingSort(Grid& grid, int col) {
    grid.setCol(col);
    grid.sort(col, ArtanSirala ? Grid::Sort::GenericAscending : Grid::Sort::GenericDescending);
    ArtanSirala = !ArtanSirala;
}

void Frm81ElleGrupYerlestirme::GridGrupOgretmen_Click(int mouseRow, int mouseCol) {
    BusyCursor busy;
    // Lets waiting paint events through before the work starts. User input is held back, so a
    // second click can't enter this handler while it runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (mouseRow == 0 && mouseCol >= 0) headingSort(*GridGrupOgretmen, mouseCol);
    // Also called after a heading sort, so that the picked group is the one on the row current at
    // that moment.
    pick();
}

// The course group of the current row becomes the picked one: its offering is shown in the offering
// list and both lower lists are filled for it.
void Frm81ElleGrupYerlestirme::pick() {
    const Grid& g = *GridGrupOgretmen;
    const int r = g.row();
    // An empty list has no group to pick (its heading is no course group).
    if (r < 1 || r >= g.rows()) return;
    BusyCursor busy;
    // The texts are copied, so sorting or refilling the group list later doesn't change which
    // group is picked. The slot and the room go along because place writes them into the
    // enrolment.
    Secilen = {{{g.text(r, GSinif), g.text(r, GDers), g.text(r, GOgretmen)}, g.text(r, GGrup)},
               g.text(r, GGun),
               g.text(r, GSaat),
               g.text(r, GDerslik)};
    secildi = true;
    Grid& d = *GridDersOgretmen;
    for (int i = 1; i < d.rows(); ++i) {
        // Compared letter for letter, as in the totals. With no equal row the offering list keeps
        // its current cell; the first equal row ends the search.
        if (d.text(i, DSinif) == Secilen.group.offering.sinif && d.text(i, DDers) == Secilen.group.offering.ders &&
            d.text(i, DOgretmen) == Secilen.group.offering.ogretmen) {
            d.setCurrentCell(i, DSr);
            d.showCell(i, DSr);
            break;
        }
    }
    // Shows the marked offering before the store is read. User input stays out, so Secilen can't
    // change between here and the two fills.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    DersOgrenciGoster();
    GrupOgrenciAl();
}

void Frm81ElleGrupYerlestirme::DersOgrenciGoster() {
    // Nothing is listed before a course group was picked.
    if (!secildi) return;
    BusyCursor busy;
    // Asked afresh on each call, so a refill after a placement keeps the user's choice of view.
    if (OPTgoster[0]->isChecked())
        fillApplicants(false);
    else if (OPTgoster[1]->isChecked())
        fillApplicants(true);
}

// DersOgrenciAl (every applicant) and DersGrubuOlmayanlar (those without a group).
void Frm81ElleGrupYerlestirme::fillApplicants(bool onlyWithoutGroup) {
    const OfferingKey& o = Secilen.group.offering;
    FrameXP1->setCaption(QStringLiteral("Dersi seçen öğrenciler [") + o.sinif + u'/' + o.ders + u'/' + o.ogretmen +
                         u']');
    Grid& a = *GridDersiSecenler;
    a.setRedraw(false);
    a.clearRows();
    // Declared outside the read, so a failed read leaves it empty and both totals show 0.
    QList<Applicant> applicants;
    showStoreErrors(
        [&] { applicants = ElleGrupStore::DersOgrenciAl(Baglanti(), Secilen.group, Secilen.gun, Secilen.saat); });
    int withoutGroup = 0;
    for (const Applicant& p : applicants) {
        // Skipped pupils have a group, so the count of those without one is the same in both
        // views. With 25 applicants, 4 of them without a group, the second option lists 4 rows
        // while the labels still say 25 and 4.
        if (onlyWithoutGroup && !p.grup.isEmpty()) continue;
        // After the loop this holds the last pupil listed. The double-click handlers set it again
        // before they use it.
        SeciliOgrenci = p.pupil;
        // A pupil already in the picked group fills its slot with that very lesson; marksClash
        // keeps this from being shown as a clash.
        const bool mark = p.clash && marksClash(*p.clash, Secilen.group);
        const int r = a.addRow({QString::number(a.rows()), p.pupil.sinif, p.pupil.sube, p.pupil.no, p.pupil.ad, p.grup,
                                mark ? QStringLiteral("VAR") : QString()});
        // A clash takes precedence: red with a clash, green for no group and no clash, no colour
        // otherwise. The colours are set before sortPupils, so the sort has to carry them along
        // with the rows.
        if (mark) a.setRowBackColor(r, KirmiziSatir);
        if (p.grup.isEmpty() && !mark) a.setRowBackColor(r, YesilSatir);
        if (p.grup.isEmpty()) ++withoutGroup;
    }
    LBLtoplamogrenci->setText(QStringLiteral("Toplam öğrenci: ") + QString::number(applicants.size()));
    LBLgrubuOlmayanOgrenci->setText(QStringLiteral("Grubu olmayan öğrenci: ") + QString::number(withoutGroup));
    QPalette p = LBLgrubuOlmayanOgrenci->palette();
    // Dark green once every applicant has a group, red while at least one is without.
    p.setColor(QPalette::WindowText, withoutGroup < 1 ? YaziYesil : YaziKirmizi);
    LBLgrubuOlmayanOgrenci->setPalette(p);
    sortPupils(a);
    a.setRedraw(true);
    GridAyarlaDersiSecenler();
}

void Frm81ElleGrupYerlestirme::GrupOgrenciAl() {
    if (!secildi) return;
    const GroupKey& k = Secilen.group;
    FrameXP3->setCaption(QStringLiteral("Ders grubundaki öğrenciler [") + k.offering.sinif + u'/' + k.offering.ders +
                         u'/' + k.grup + u'/' + k.offering.ogretmen + u']');
    Grid& m = *GridGruptakiOgrenciler;
    m.setRedraw(false);
    m.clearRows();
    // The store function is named in full because the member of the same name would hide it. The
    // first column is left empty here and numbered by sortPupils.
    showStoreErrors([&] {
        for (const PupilKey& p : ElleGrupStore::GrupOgrenciAl(Baglanti(), k))
            m.addRow({QString(), p.sinif, p.sube, p.no, p.ad});
    });
    sortPupils(m);
    m.setRedraw(true);
    GridAyarlaGruptakiOgrenciler();
}

// Serves both lower lists because their columns 1 to 4 are the same. The row must be a data row;
// row 0 would give the heading texts as a pupil.
PupilKey Frm81ElleGrupYerlestirme::pupilInRow(const Grid& grid, int row) const {
    return {grid.text(row, PSinif), grid.text(row, PSube), grid.text(row, PNo), grid.text(row, PAd)};
}

void Frm81ElleGrupYerlestirme::refill() {
    // Comes first so the upper lists are right before the lower ones are read. After load there
    // are no shared counts, so this reads the store.
    GrupOgrenciSay();
    DersOgrenciGoster();
    GrupOgrenciAl();
}

// Tests the slot, asks if it is taken, places the pupil and reads the lists again. mouseRow and
// mouseCol just rule out the heading and the number column; the pupil comes from the current row.
void Frm81ElleGrupYerlestirme::GridDersiSecenler_DblClick(int mouseRow, int mouseCol) {
    Grid& a = *GridDersiSecenler;
    if (mouseRow < 1 || mouseCol < 1 || !secildi) return;
    // Kept because the refill below clears the list and its current row with it.
    const int remembered = a.row();
    SeciliOgrenci = pupilInRow(a, remembered);
    // Read from the store at this moment and not taken from the mark in the list. Unlike the mark,
    // it also finds the pupil's own place in the picked group, so the question appears in that
    // case too.
    std::optional<Clash> clash;
    bool read = false;
    {
        // The inner block ends the busy cursor before the question is shown.
        BusyCursor busy;
        read = showStoreErrors(
            [&] { clash = ElleGrupStore::CakismaKontrol(Baglanti(), SeciliOgrenci, Secilen.gun, Secilen.saat); });
    }
    // Without the clash test nothing is placed: the lists show what the store holds.
    if (!read) {
        refill();
        return;
    }
    if (clash) {
        const PupilKey& s = SeciliOgrenci;
        const QString question = s.sinif + u'-' + s.no + u'-' + s.ad + QStringLiteral(" adlı öğrenci için ") +
                                 Secilen.gun + u'-' + Secilen.saat + QStringLiteral(" te aşağıdaki ders kayıtlı.") +
                                 kCrLf + kCrLf + QStringLiteral("Kayıtlı ders:   ") + clash->offering.sinif + u'-' +
                                 clash->offering.ders + QStringLiteral(" (") + clash->grup + QStringLiteral(") ") +
                                 clash->offering.ogretmen + kCrLf + kCrLf + QStringLiteral("DEĞİŞTİRİLSİN Mİ?");
        // With any answer but Yes nothing was stored, so the lists need no new read.
        if (Dialogs::message(question, Dialogs::Question, Dialogs::YesNo, QStringLiteral("UYARI")) != Dialogs::Yes)
            return;
    }
    BusyCursor busy;
    // A clash at this point means that the user agreed, so has_value() tells place to empty the
    // old slot first.
    runAction([&](Store& s) { ElleGrupStore::place(s, SeciliOgrenci, Secilen, clash.has_value()); });
    refill();
    // The list may have become shorter. When placed pupils drop out of the view, placing row 3 of
    // 5 brings the next pupil to row 3, ready for the next double-click; after placing row 5 there
    // are 4 pupils, rows() is 5, and no row is selected.
    if (remembered < a.rows()) {
        a.setCurrentCell(remembered, PSinif);
        a.showCell(remembered, PSinif);
        a.setTopRow(remembered);
    }
}

void Frm81ElleGrupYerlestirme::GridGruptakiOgrenciler_DblClick(int mouseRow, int mouseCol) {
    Grid& m = *GridGruptakiOgrenciler;
    if (mouseRow < 1 || mouseCol < 1 || !secildi) return;
    // Taken before the question, so the pupil named in it is the one removed.
    SeciliOgrenci = pupilInRow(m, m.row());
    const PupilKey& s = SeciliOgrenci;
    if (Dialogs::message(
            s.sinif + u'-' + s.no + u'-' + s.ad + kCrLf + QStringLiteral("Bu gruptan çıkartılacak. Emin misiniz?"),
            Dialogs::Question, Dialogs::YesNo, QStringLiteral("UYARI")) == Dialogs::Yes) {
        BusyCursor busy;
        // Matched by the picked group, so the pupil's places in other groups stay as they are.
        runAction([&](Store& db) { ElleGrupStore::GruptanCikar(db, SeciliOgrenci, Secilen.group); });
    }
    BusyCursor busy;
    // Outside the condition: the lists are read again after a No as well.
    refill();
}

void Frm81ElleGrupYerlestirme::GridDersiSecenler_Click(int mouseRow, int mouseCol) {
    if (mouseRow == 0 && mouseCol >= 0) headingSort(*GridDersiSecenler, mouseCol);
}

void Frm81ElleGrupYerlestirme::GridGruptakiOgrenciler_Click(int mouseRow, int mouseCol) {
    if (mouseRow == 0 && mouseCol >= 0) headingSort(*GridGruptakiOgrenciler, mouseCol);
}
