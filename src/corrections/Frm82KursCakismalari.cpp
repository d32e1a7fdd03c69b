/*
 * Shows the pupils whose courses clash and lets the user move one to a free course group, delete
 * the clashing lesson or open the group change window. Selecting a row of the conflict list fills
 * `secili` and then the other three lists: the pupil's courses, the groups the pupil could move to
 * and the groups of the clashing lesson. The free groups are worked out from the slots shown in
 * the course list, so that list must be filled first. A pick among the free groups is kept in
 * `secilenKurs` and mirrored in hidden boxes, whose text switches the change button on and off. A
 * change or a deletion runs through `runAction`, after which the conflicts are read again and the
 * first one is selected.
 */
#include "Frm82KursCakismalari.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "AnaFrm.h"
#include "FrmGrupDegistirme.h"
#include "RPR6CakisanOgrenciler.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/Controls.h"

using namespace ConflictStore;

namespace {

// Windows colours hold blue in the high byte and red in the low one, so 0x000080 is red at 128 and
// 0x800000 is blue at 128. Read as RRGGBB the two would be swapped.
const QColor kDarkRed = Text::colorFromWindows(0x000080);
const QColor kDarkBlue = Text::colorFromWindows(0x800000);
const QColor kRed = Text::colorFromWindows(0xFF);

// The frames' fixed heights: the pupil's courses below the conflicts, the lesson's groups above the
// available courses.
constexpr int kCoursesFrameHeight = 3000;
// Also the top of the frame of available courses, which the constructor places at this height and
// Form_Resize leaves there. A larger value makes that frame shorter.
constexpr int kProgramFrameHeight = 3000;
// The window's size when it stands on its own, and the least it takes inside a small main window.
constexpr int kDesignWidth = 16000;
constexpr int kDesignHeight = 9000;
constexpr int kLeastWidth = 13000;
constexpr int kLeastHeight = 8000;

QLineEdit* makeBox(QWidget* parent, const char* name) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromUtf8(name));
    return t;
}

// A list of this window: a heading row of the given height with centred heads, every column left
// aligned and vertically centred, rows selected whole.
void setUpGrid(Grid& g, int headingTwips, const QStringList& heads) {
    // A narrow face: the class columns are narrow and "9. SINIF" must not break.
    g.setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    // Row 0 is the heading, so an empty list has rows() == 1 and data starts at row 1. The `rows()
    // <= 1` tests in the handlers rest on this.
    g.setRows(1);
    g.setCols(int(heads.size()));
    g.setEditable(Grid::Editing::None);
    g.setSelectionMode(Grid::Selection::ByRow);
    g.setWordWrap(true);
    g.setScrollBars(Grid::ScrollBars::Vertical);  // the widths fill the list exactly
    g.setRowHeight(0, headingTwips);
    GridColumns::setHeadings(g, heads, Qt::AlignCenter, false);
    for (int c = 0; c < g.cols(); ++c) {
        g.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        g.setCellAlignment(0, c, Qt::AlignCenter);
    }
}

// Writes 1, 2, 3... into column 0 in the present order. It is called after sorting, as the numbers
// given when the rows were added no longer run in sequence then.
void numberRows(Grid& g) {
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 0, QString::number(r));
}

// The columns' shares of a list's width, halves to the even twip, with room for the scroll bar while
// the rows do not fit.
void spread(Grid& g, const QList<int>& shares, bool scrolls) {
    // The reserve is 300 twips when a scroll bar is needed and 30 otherwise, so the columns take
    // up the rest of the width in proportion to their shares.
    GridColumns::spread(g, shares, scrolls ? 300 : 30, GridColumns::Rounding::HalfEven);
    for (int c = 0; c < g.cols(); ++c) g.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}

// The sum of the shown rows' heights of a list: what its scroll-bar test compares with its height.
int rowsHeight(const Grid& g) {
    // Starts at row 0, so the heading's height counts towards the total.
    int h = 0;
    for (int r = 0; r < g.rows(); ++r) h += g.rowHeight(r);
    return h;
}

}  // namespace

// Builds the widgets, gives them their design places and connects the signals. The grids get their
// columns, and the store is first read, in load().
Frm82KursCakismalari::Frm82KursCakismalari(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm82KursCakismalari"));
    setWindowTitle(QStringLiteral("KURS ÇAKIŞMALARI"));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Öğrenci Listesi"));
    Label1 = makeLabel(FrameXP1, "Label1",
                       QStringLiteral("Aşağıdaki öğrencilerin kursları çakıştığından programa kayıt edilmemiştir. "),
                       kDarkRed);
    Label2 = makeLabel(FrameXP1, "Label2",
                       QStringLiteral("Öğrenciyi seçin, müsait kurslardan birini seçin ve \"KURS DEĞİŞTİR\" butonuna "
                                      "tıklatarak öğrencinin kursunu değiştirin."),
                       kDarkBlue);
    Label2->setWordWrap(true);
    BtnDersSil = makeButton(FrameXP1, "BtnDersSil", QStringLiteral("DERS SİL"));
    BtnYazdir = makeButton(FrameXP1, "BtnYazdir", QStringLiteral("YAZDIR"));
    BtnKapat = makeButton(FrameXP1, "BtnKapat", QStringLiteral("KAPAT"));
    Label3 = makeLabel(FrameXP1, "Label3", QStringLiteral("Kursu çakışan öğrenci sayısı:"), kDarkRed, true);
    LBLogrencisayisi = makeLabel(FrameXP1, "LBLogrencisayisi", QStringLiteral("0"), kDarkRed, true);
    GridOgrenci = makeGrid(FrameXP1, "GridOgrenci");

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Öğrencinin Diğer Kursları"));
    Label4 = makeLabel(FrameXP2, "Label4", QStringLiteral("ÖĞRENCİ:"));
    TXTogrenci = makeBox(FrameXP2, "TXTogrenci");
    TXTogrenci->setEnabled(false);
    BtnGrupDegistir = makeButton(FrameXP2, "BtnGrupDegistir", QStringLiteral("GRUP DEĞİŞTİR"));
    GridOgrKurslari = makeGrid(FrameXP2, "GridOgrKurslari");

    FrameXP3 =
        makeFrame(this, "FrameXP3", QStringLiteral("Seçili dersin ve gruplarının programdaki yeri  (Bilgi amaçlıdır)"));
    GridDersPrg = makeGrid(FrameXP3, "GridDersPrg");

    FrameXP4 = makeFrame(this, "FrameXP4", QStringLiteral("Müsait Kurslar"));
    Label5 = makeLabel(FrameXP4, "Label5", QStringLiteral("Öğrencinin aktarılabileceği müsait - çakışmayan kurslar"),
                       {}, true);
    Label5->setAlignment(Qt::AlignCenter);
    Label6 = makeLabel(FrameXP4, "Label6",
                       QStringLiteral("Öğrenciyi müsait kurslardan birini göndermek için çift tıklatın yada kursu "
                                      "seçip \"KURS DEĞİŞTİR\" butonuna tıklatın."),
                       kDarkBlue);
    Label6->setWordWrap(true);
    BtnKursDegistir = makeButton(FrameXP4, "BtnKursDegistir", QStringLiteral("KURS DEĞİŞTİR "), true);
    TxtSinif = makeBox(FrameXP4, "TxtSinif");
    TxtDers = makeBox(FrameXP4, "TxtDers");
    TxtOgretmen = makeBox(FrameXP4, "TxtOgretmen");
    TxtGrup = makeBox(FrameXP4, "TxtGrup");
    // These boxes are not for typing: they hold the picked course group, and a change of their
    // text is what makes BtnEnb run.
    for (QLineEdit* t : {TxtSinif, TxtDers, TxtOgretmen, TxtGrup}) t->hide();
    GridMusaitKurslar = makeGrid(FrameXP4, "GridMusaitKurslar");

    // Design places for a window of 16000 by 9000 twips. Form_Resize later sets most widths, the
    // heights that follow the window and the places that depend on them; what it does not touch,
    // such as the left edge of the left frames, stays as given here.
    placeTwips(FrameXP1, 60, 0, 7700, 5000);
    placeTwips(Label1, 120, 270, 7400, 240);
    placeTwips(Label2, 120, 510, 7400, 420);
    placeTwips(BtnDersSil, 120, 975, 1400, 375);
    placeTwips(BtnYazdir, 1560, 975, 1400, 375);
    placeTwips(BtnKapat, 3000, 975, 1400, 375);
    placeTwips(Label3, 4560, 1040, 2400, 255);
    // The count stands right after its caption, however wide the caption's face makes it.
    Label3->resize(std::max(Label3->width(), Label3->sizeHint().width()), Label3->height());
    placeTwips(LBLogrencisayisi, 4560 + ::widthTwips(Label3) + 60, 1040, 900, 255);
    placeTwips(GridOgrenci, 120, 1440, 7460, 3400);
    placeTwips(FrameXP2, 60, 5000, 7700, kCoursesFrameHeight);
    placeTwips(Label4, 120, 330, 800, 255);
    placeTwips(TXTogrenci, 940, 300, 4200, 300);
    placeTwips(BtnGrupDegistir, 5280, 270, 1800, 375);
    placeTwips(GridOgrKurslari, 120, 720, 7460, kCoursesFrameHeight - 820);
    placeTwips(FrameXP3, 7860, 0, 7900, kProgramFrameHeight);
    placeTwips(GridDersPrg, 120, 300, 7660, kProgramFrameHeight - 400);
    placeTwips(FrameXP4, 7860, kProgramFrameHeight, 7900, 5000);
    placeTwips(Label5, 120, 270, 7660, 240);
    placeTwips(Label6, 120, 540, 5600, 420);
    placeTwips(BtnKursDegistir, 5900, 530, 1880, 420);
    placeTwips(GridMusaitKurslar, 120, 1040, 7660, 3800);

    connect(BtnKapat, &QPushButton::clicked, this, &Frm82KursCakismalari::closeWindow);
    connect(BtnDersSil, &QPushButton::clicked, this, &Frm82KursCakismalari::BtnDersSil_Click);
    connect(BtnYazdir, &QPushButton::clicked, this, &Frm82KursCakismalari::BtnYazdir_Click);
    connect(BtnKursDegistir, &QPushButton::clicked, this, &Frm82KursCakismalari::BtnKursDegistir_Click);
    connect(BtnGrupDegistir, &QPushButton::clicked, this, &Frm82KursCakismalari::BtnGrupDegistir_Click);
    connect(GridOgrenci, &Grid::clicked, this, &Frm82KursCakismalari::GridOgrenci_Click);
    connect(GridMusaitKurslar, &Grid::clicked, this, &Frm82KursCakismalari::GridMusaitKurslar_Click);
    // A row reached with the keys is chosen as a clicked one is.
    connect(GridOgrenci, &Grid::currentRowMoved, this, &Frm82KursCakismalari::selectConflict);
    // The signal carries just a row, so the column is filled with 0. The handler ignores both
    // arguments and reads the grid's current row.
    connect(GridMusaitKurslar, &Grid::currentRowMoved, this, [this](int row) { GridMusaitKurslar_Click(row, 0); });
    connect(GridMusaitKurslar, &Grid::doubleClicked, this, &Frm82KursCakismalari::GridMusaitKurslar_DblClick);
    connect(GridOgrKurslari, &Grid::doubleClicked, this, &Frm82KursCakismalari::GridOgrKurslari_DblClick);
    // TxtGrup is left out because BtnEnb does not test it: a course with a blank group name can
    // still be picked.
    for (QLineEdit* t : {TxtSinif, TxtDers, TxtOgretmen})
        connect(t, &QLineEdit::textChanged, this, &Frm82KursCakismalari::BtnEnb);
}

Frm82KursCakismalari::~Frm82KursCakismalari() = default;

// The order matters. The size is set while `loaded_` is still false, then the lists get their
// columns, and only then may Form_Resize share out widths among them. The widths are set once more
// after the conflicts are read, because the number of rows decides whether room is kept for a
// scroll bar.
void Frm82KursCakismalari::load() {
    int width = kDesignWidth;
    int height = kDesignHeight;
    if (AnaFrm* main = AnaFrm::instance()) {
        // Leaves room for the help pane beside this window and a margin of 400 twips, but does not
        // go below the least width even if the main window is narrower.
        width = std::max(main->widthTwips() - AnaFrm::kHelpPaneWidthTwips - 400, kLeastWidth);
        height = std::max(standardHeightTwips(), kLeastHeight);
    }
    setSizeTwips(width, height);

    setUpGrid(
        *GridOgrenci, 600,
        {QStringLiteral("SIRA"), QStringLiteral("ÖGR SINIF"), QStringLiteral("NO"), QStringLiteral("AD SOYAD"),
         QStringLiteral("DERS SINIF"), QStringLiteral("DERS"), QStringLiteral("GRUP"), QStringLiteral("ÖĞRETMEN")});
    setUpGrid(*GridOgrKurslari, 480,
              {QStringLiteral("SIRA"), QStringLiteral("NO"), QStringLiteral("AD SOYAD"), QStringLiteral("DERS SINIF"),
               QStringLiteral("DERS ADI"), QStringLiteral("GRUP"), QStringLiteral("ÖĞRETMEN"),
               QStringLiteral("DERSLİK"), QStringLiteral("GÜN"), QStringLiteral("SAAT")});
    // One set of headings serves both lists, since showGroups fills them with the same columns.
    const QStringList groupHeads{QStringLiteral("SIRA"), QStringLiteral("DERS SINIF"), QStringLiteral("DERS ADI"),
                                 QStringLiteral("GRUP"), QStringLiteral("ÖĞRETMEN"),   QStringLiteral("DERSLİK"),
                                 QStringLiteral("GÜN"),  QStringLiteral("SAAT"),       QStringLiteral("ÖĞR. SAY.")};
    setUpGrid(*GridMusaitKurslar, 480, groupHeads);
    setUpGrid(*GridDersPrg, 480, groupHeads);
    // The boxes start out empty, so no text change would come to disable the button.
    BtnKursDegistir->setEnabled(false);

    loaded_ = true;
    Form_Resize();
    CakisanOgrenciAl();
    GridOgrenciAyari();
    GridAyariOgrKurslari();
    GridAyariMusait();
    GridAyariDersPrg();
}

void Frm82KursCakismalari::unload() {
    if (grupDegistirme_) grupDegistirme_->closeWindow();
}

void Frm82KursCakismalari::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    // Before load() the lists have no columns to spread, so earlier resize events are passed to
    // the base class alone.
    if (loaded_) Form_Resize();
}

// The conflicts take the left half above the pupil's courses; the right half holds the lesson's
// groups above the available courses, which take the rest of the height.
void Frm82KursCakismalari::Form_Resize() {
    // Each step reads sizes set by the steps before it, so keep their order. With w = 16000 and h
    // = 9000 the conflict frame becomes 7700 wide and 9000 - 0 - 3000 - 500 = 5500 high, the
    // pupil's courses start at 5500, and the right half starts at 60 + 7700 + 100 = 7860 with a
    // width of 7900. The lower limit of 2000 keeps the frames usable when the window is very low.
    const int w = widthTwips();
    const int h = heightTwips();
    setWidthTwips(FrameXP1, w / 2 - 300);
    ::setHeightTwips(FrameXP1, std::max(h - topTwips(FrameXP1) - ::heightTwips(FrameXP2) - 500, 2000));
    ::setHeightTwips(GridOgrenci, ::heightTwips(FrameXP1) - topTwips(GridOgrenci) - 100);
    setWidthTwips(GridOgrenci, ::widthTwips(FrameXP1) - leftTwips(GridOgrenci) - 100);
    setWidthTwips(Label1, ::widthTwips(FrameXP1) - 240);
    setWidthTwips(Label2, ::widthTwips(FrameXP1) - 240);

    setWidthTwips(FrameXP2, ::widthTwips(FrameXP1));
    // This frame keeps its height and is moved to the lower edge of the conflict frame, so it must
    // come after that frame's height is set.
    setTopTwips(FrameXP2, topTwips(FrameXP1) + ::heightTwips(FrameXP1));
    setWidthTwips(GridOgrKurslari, ::widthTwips(FrameXP2) - leftTwips(GridOgrKurslari) - 100);

    setWidthTwips(FrameXP3, w / 2 - 100);
    setLeftTwips(FrameXP3, leftTwips(FrameXP1) + ::widthTwips(FrameXP1) + 100);
    setWidthTwips(GridDersPrg, ::widthTwips(FrameXP3) - leftTwips(GridDersPrg) - 100);

    setLeftTwips(FrameXP4, leftTwips(FrameXP3));
    setWidthTwips(FrameXP4, ::widthTwips(FrameXP3));
    ::setHeightTwips(FrameXP4, std::max(h - topTwips(FrameXP4) - 500, 2000));
    setWidthTwips(GridMusaitKurslar, ::widthTwips(FrameXP4) - leftTwips(GridMusaitKurslar) - 100);
    ::setHeightTwips(GridMusaitKurslar, ::heightTwips(FrameXP4) - topTwips(GridMusaitKurslar) - 100);
    setWidthTwips(Label5, ::widthTwips(FrameXP4) - 240);
    // The button is put at the right edge first and the label then takes what is left. In a frame
    // 7900 wide the button starts at 7900 - 1880 - 120 = 5900, and the label, 5660 wide from 120,
    // ends 120 twips before it.
    setLeftTwips(BtnKursDegistir, ::widthTwips(FrameXP4) - ::widthTwips(BtnKursDegistir) - 120);
    setWidthTwips(Label6, leftTwips(BtnKursDegistir) - 240);

    GridOgrenciAyari();
    GridAyariOgrKurslari();
    GridAyariMusait();
    GridAyariDersPrg();
}

void Frm82KursCakismalari::GridOgrenciAyari() {
    Grid& g = *GridOgrenci;
    // Rows are reckoned at 300 twips, with one more added because the heading is 600 high. In a
    // list 3400 high, 10 rows with the heading give 3300 and fit, while 11 give 3600 and leave
    // room for the scroll bar.
    spread(g, {25, 40, 25, 120, 40, 100, 40, 100}, g.heightTwips() < (g.rows() + 1) * 300);
}

void Frm82KursCakismalari::GridAyariOgrKurslari() {
    Grid& g = *GridOgrKurslari;
    // The widths come before the row heights are fitted, because the column's width decides
    // whether a text wraps.
    spread(g, {2, 2, 6, 3, 6, 3, 6, 3, 3, 3}, g.heightTwips() < rowsHeight(g));
    // A room or block wider than its column takes two lines.
    GridColumns::fitRowHeights(g);
}

void Frm82KursCakismalari::GridAyariMusait() {
    Grid& g = *GridMusaitKurslar;
    spread(g, {2, 3, 6, 3, 6, 3, 3, 3, 2}, g.heightTwips() < g.rows() * 300);
    GridColumns::fitRowHeights(g);
}

void Frm82KursCakismalari::GridAyariDersPrg() {
    Grid& g = *GridDersPrg;
    spread(g, {2, 3, 6, 3, 5, 3, 4, 3, 2}, g.heightTwips() < rowsHeight(g));
}

// Starts the window afresh: the lists and the selection are emptied, the conflicts read and
// sorted, and the first one selected, which fills the other lists. It is used on loading and after
// a course change or a deletion. With no conflicts the other lists stay empty.
void Frm82KursCakismalari::CakisanOgrenciAl() {
    BusyCursor busy;
    Grid& g = *GridOgrenci;
    LBLogrencisayisi->setText(QStringLiteral("0"));
    for (Grid* list : {GridOgrenci, GridOgrKurslari, GridMusaitKurslar, GridDersPrg}) list->clearRows();
    TXTogrenci->clear();
    seciliVar = false;
    secili = {};
    g.setRedraw(false);
    showStoreErrors([&] {
        // The heading counts in rows(), so the first row added gets number 1. numberRows renews
        // the numbers after the sorts.
        for (const Conflict& c : ConflictStore::CakisanOgrenciAl(Baglanti()))
            g.addRow(
                {QString::number(g.rows()), c.ogrSinif, c.ogrNo, c.adSoyad, c.drsSinif, c.dersAdi, c.grup, c.ogretmen});
    });
    // Counts the rows of the list less the heading.
    LBLogrencisayisi->setText(QString::number(g.rows() - 1));
    // The last sort gives the main order and the earlier ones settle its ties, which holds as long
    // as Grid::sort leaves equal rows in their order. Moving one of these calls changes the order
    // of the list.
    g.sort(5, Grid::Sort::NumericAscending);
    g.sort(4, Grid::Sort::NumericAscending);
    g.sort(2, Grid::Sort::GenericAscending);
    g.sort(1, Grid::Sort::NumericAscending);
    g.sort(3, Grid::Sort::NumericAscending);
    numberRows(g);
    g.setRedraw(true);
    BtnDersSil->setEnabled(g.rows() > 1);
    if (g.rows() > 1) {
        g.setCurrentCell(1, 1);
        g.showCell(1, 1);
        selectConflict(1);
    }
    GridOgrenciAyari();
}

// A click on the heading (row 0) sorts by that column; a click on a data row selects the current
// row; a negative row is ignored.
void Frm82KursCakismalari::GridOgrenci_Click(int mouseRow, int mouseCol) {
    Grid& g = *GridOgrenci;
    if (g.rows() <= 1 || g.row() <= 0) return;
    if (mouseRow == 0) {
        // The list in another order; the selected conflict and its lists stay.
        if (mouseCol >= 0) g.sort(mouseCol, Grid::Sort::GenericAscending);
        return;
    }
    if (mouseRow < 0) return;
    selectConflict(g.row());
}

// Makes the given data row the selected conflict and refills the lists that depend on it.
// OgrKursAl must run before KursDersSec, which marks rows in its list, and before MusaitKursAl,
// which takes the busy slots from it. Clearing the boxes first also disables the change button, so
// a group picked for the pupil selected before cannot be applied to this one by that button.
void Frm82KursCakismalari::selectConflict(int row) {
    BusyCursor busy;
    const Grid& g = *GridOgrenci;
    TxtTemmizle();
    // The fields follow the list's columns from 1 on; column 0 is just the running number.
    secili = {g.text(row, 1), g.text(row, 2), g.text(row, 3), g.text(row, 4),
              g.text(row, 5), g.text(row, 6), g.text(row, 7)};
    seciliVar = true;
    TXTogrenci->setText(secili.ogrSinif + u'-' + secili.ogrNo + QStringLiteral(" / ") + secili.adSoyad);
    // Lets the pupil's name be painted before the store is read. User input is held back, so no
    // other row can be clicked or keyed to in the middle of the selection.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    OgrKursAl();
    KursDersSec();
    GridAyariOgrKurslari();
    MusaitKursAl();
    DersPrgAl();
    GridAyariMusait();
}

// Fills the list with the courses found for the pupil's number and name; the class is not passed.
// With nothing selected the list is left empty.
void Frm82KursCakismalari::OgrKursAl() {
    Grid& g = *GridOgrKurslari;
    g.clearRows();
    if (!seciliVar) return;
    showStoreErrors([&] {
        for (const Course& c : ConflictStore::OgrKursAl(Baglanti(), secili.ogrNo, secili.adSoyad))
            g.addRow({QString::number(g.rows()), c.ogrNo, c.adSoyad, c.drsSinif, c.dersAdi, c.grup, c.ogretmen,
                      c.derslik, c.gun, c.saat});
    });
    GridColumns::fitRowHeights(g);
}

void Frm82KursCakismalari::KursDersSec() {
    Grid& g = *GridOgrKurslari;
    int last = -1;
    for (int r = 1; r < g.rows(); ++r) {
        // A row is marked when lesson, group and teacher all equal the conflict's. The class is
        // not compared, so the same three under another class would be marked too.
        if (g.text(r, 4) != secili.dersAdi || g.text(r, 5) != secili.grup || g.text(r, 6) != secili.ogretmen) continue;
        g.setRowForeColor(r, kRed);
        last = r;
    }
    // The last row marked is the one the group change opens on.
    if (last > 0) g.setCurrentCell(last, g.cols() - 1);
}

// Shared by the available courses and the lesson's groups. GridMusaitKurslar_Click reads columns 1
// to 7 back by position, so a change of order here must be made there as well.
void Frm82KursCakismalari::showGroups(Grid& g, const QList<ProgramGroup>& groups) {
    for (const ProgramGroup& p : groups)
        g.addRow({QString::number(g.rows()), p.drsSinif, p.dersAdi, p.grup, p.ogretmen, p.derslik, p.gun, p.saat,
                  QString::number(p.count)});
}

// Passes the lesson's class and the pupil's taken slots to the store and shows the groups it
// returns. GridOgrKurslari must already hold this pupil's courses, or the slots would be missing
// or another pupil's.
void Frm82KursCakismalari::MusaitKursAl() {
    Grid& g = *GridMusaitKurslar;
    g.clearRows();
    if (!seciliVar) return;
    // The slots of the pupil's courses as the list shows them now.
    QList<Slot> busy;
    const Grid& courses = *GridOgrKurslari;
    // Columns 8 and 9 are day and block. A course without them still adds a slot, with both texts
    // empty.
    for (int r = 1; r < courses.rows(); ++r) busy.append({courses.text(r, 8), courses.text(r, 9)});
    showStoreErrors([&] { showGroups(g, ConflictStore::MusaitKursAl(Baglanti(), secili.drsSinif, busy)); });
    g.sort(2, Grid::Sort::GenericAscending);
    numberRows(g);
    GridColumns::fitRowHeights(g);
}

void Frm82KursCakismalari::DersPrgAl() {
    Grid& g = *GridDersPrg;
    g.clearRows();
    if (!seciliVar) return;
    showStoreErrors([&] { showGroups(g, ConflictStore::DersPrgAl(Baglanti(), secili.drsSinif, secili.dersAdi)); });
    // Sorted from the least key to the main one: by block, then day, then teacher. The result
    // lists each teacher's groups together, by day and block within them.
    g.sort(7, Grid::Sort::NumericAscending);
    g.sort(6, Grid::Sort::GenericAscending);
    g.sort(4, Grid::Sort::GenericAscending);
    numberRows(g);
    GridAyariDersPrg();
}

// Emptying a filled box fires its text signal, so BtnEnb disables the change button. `secilenKurs`
// itself keeps the last pick.
void Frm82KursCakismalari::TxtTemmizle() {
    TxtDers->clear();
    TxtGrup->clear();
    TxtOgretmen->clear();
    TxtSinif->clear();
}

// Lesson, teacher and class must all be filled. With a blank teacher, for instance, the button
// stays disabled even though a row is picked.
void Frm82KursCakismalari::BtnEnb() {
    BtnKursDegistir->setEnabled(!TxtOgretmen->text().isEmpty() && !TxtDers->text().isEmpty() &&
                                !TxtSinif->text().isEmpty());
}

void Frm82KursCakismalari::GridMusaitKurslar_Click(int, int) {
    const Grid& g = *GridMusaitKurslar;
    const int r = g.row();
    if (g.rows() <= 1 || r <= 0) return;
    // Stored before the boxes are filled, so the pick is complete by the time the button becomes
    // enabled. Column 8, the number of pupils, is not part of it.
    secilenKurs = {g.text(r, 1), g.text(r, 2), g.text(r, 3), g.text(r, 4), g.text(r, 5), g.text(r, 6), g.text(r, 7)};
    TxtSinif->setText(secilenKurs.drsSinif);
    TxtDers->setText(secilenKurs.dersAdi);
    TxtGrup->setText(secilenKurs.grup);
    TxtOgretmen->setText(secilenKurs.ogretmen);
}

void Frm82KursCakismalari::GridMusaitKurslar_DblClick(int mouseRow, int mouseCol) {
    const Grid& g = *GridMusaitKurslar;
    if (g.rows() <= 1 || g.row() <= 0) return;
    // Takes the current row as the pick first, as DersDegistir works on `secilenKurs` and not on
    // the list.
    GridMusaitKurslar_Click(mouseRow, mouseCol);
    DersDegistir();
}

void Frm82KursCakismalari::BtnKursDegistir_Click() {
    DersDegistir();
}

// Moves the selected pupil from the clashing course to the picked group. The pick is checked
// against the course list, the change is made through runAction, and the conflicts are read again.
// After a refusal or a failed action the lists and the pick stay as they are.
void Frm82KursCakismalari::DersDegistir() {
    // A lesson the pupil already holds with a slot is refused; the conflict's own enrolment, without
    // one, is not in the way.
    const Grid& courses = *GridOgrKurslari;
    for (int r = 1; r < courses.rows(); ++r) {
        // Class and lesson are compared but not the group. A pupil who has group 1 of a lesson
        // with a day and block is therefore refused group 2 of the same lesson as well.
        if (courses.text(r, 3) != secilenKurs.drsSinif || courses.text(r, 4) != secilenKurs.dersAdi) continue;
        if (courses.text(r, 9).isEmpty() || courses.text(r, 8).isEmpty()) continue;
        Dialogs::message(
            secilenKurs.drsSinif + u'-' + secilenKurs.dersAdi + QStringLiteral(" dersi kayıtlı başka bir ders seçin."),
            Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    if (seciliVar) {
        // Copies are handed to the action because the members change with every new selection.
        const Conflict conflict = secili;
        const ProgramGroup picked = secilenKurs;
        BusyCursor busy;
        if (!runAction([&](Store& s) { ConflictStore::DersDegistir(s, conflict, picked); })) return;
    }
    TxtTemmizle();
    GridMusaitKurslar->clearRows();
    GridOgrKurslari->clearRows();
    CakisanOgrenciAl();
}

void Frm82KursCakismalari::BtnDersSil_Click() {
    const Grid& g = *GridOgrenci;
    // Nothing to delete while the list is empty (the button is disabled then).
    if (g.rows() <= 1 || g.row() <= 0) return;
    if (Dialogs::message(QStringLiteral("Seçili ders öğrenciden silinecek emin misiniz?"), Dialogs::Question,
                         Dialogs::YesNo, QStringLiteral("UYARI")) != Dialogs::Yes)
        return;
    // The row current now, not the one selected last.
    const int r = g.row();
    // Refreshes the fields from the current row, since after a sort by the heading `secili` still
    // holds the conflict selected last. The pupil's class is left alone, as the deletion does not
    // use it.
    secili.ogrNo = g.text(r, 2);
    secili.adSoyad = g.text(r, 3);
    secili.drsSinif = g.text(r, 4);
    secili.dersAdi = g.text(r, 5);
    secili.grup = g.text(r, 6);
    secili.ogretmen = g.text(r, 7);
    const Conflict c = secili;
    // Declared outside the block so that it outlives the busy cursor, which ends with the block,
    // before the closing message is shown.
    bool done = false;
    {
        BusyCursor busy;
        // The enrolment is identified by the pupil's number and name and the lesson's class, name
        // and teacher; the group is not passed.
        done = runAction(
            [&](Store& s) { ConflictStore::DersSil(s, c.ogrNo, c.adSoyad, c.drsSinif, c.dersAdi, c.ogretmen); });
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Runs after a failed deletion too, so the list shows what the store holds now. The
        // message below appears only after a success.
        CakisanOgrenciAl();
    }
    if (!done) return;
    Dialogs::message(QStringLiteral("Seçili ders öğrenciden silindi"), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

// A group change window that is still visible is brought to the front instead of a second one
// being opened. A closed one is replaced by a new one.
void Frm82KursCakismalari::BtnGrupDegistir_Click() {
    if (grupDegistirme_ && grupDegistirme_->isVisible()) {
        grupDegistirme_->raise();
        return;
    }
    grupDegistirme_ = new FrmGrupDegistirme(this);
    grupDegistirme_->open();
}

// The click's position is not used: a double click anywhere the grid reports one does the same as
// the button.
void Frm82KursCakismalari::GridOgrKurslari_DblClick(int, int) {
    BtnGrupDegistir_Click();
}

void Frm82KursCakismalari::BtnYazdir_Click() {
    ReportDesigner::reuse(rapor_, this)->show();
}
