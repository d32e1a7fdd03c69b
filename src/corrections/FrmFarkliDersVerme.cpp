/*
 * Lets the user add, replace and delete a pupil's courses through three linked lists. Choosing a
 * class level fills the pupil list, whose current row sets SinifAdi, AktifSube, AktifOgrNo and
 * AktifOgrAd and fills that pupil's course list. The course groups on offer are loaded separately,
 * filtered by SinifAdi unless the check box is ticked. A double-click reads its keys from the grid
 * cells, asks its questions and runs one store action, after which refreshAfterAction reads the
 * lists and counts again. The grids must be set up by load before rows are added, because column
 * numbers carry the meaning of each cell.
 */
#include "FrmFarkliDersVerme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

#include "AnaFrm.h"
#include "ConflictStore.h"
#include "Genel.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "text/Fonts.h"
#include "widgets/Controls.h"

using namespace StudentCoursesStore;

namespace {

// Windows colour values hold red in the lowest byte and blue in the highest, so 0x0000C0 is red
// 192 and 0xC00000 is blue 192.
const QColor kDarkRed = Text::colorFromWindows(0x0000C0);
const QColor kDarkBlue = Text::colorFromWindows(0xC00000);

// Gives "5. SINIF" to "12. SINIF", eight items. Renklendir compares these texts exactly with the
// class cells and uses an item's position as its colour number, so text and order both matter.
QStringList classLevels() {
    QStringList items;
    for (int n = 5; n <= 12; ++n) items << QStringLiteral("%1. SINIF").arg(n);
    return items;
}

// The width unit of a list: its width less a margin (room for the scroll bar while the rows do not fit)
// over the sum of the factors; every column then aligned left.
void spreadList(Grid& g, const QList<int>& factors) {
    GridColumns::spread(g, factors, GridColumns::scrollBarMargin(g, 400, 400, 30, 300),
                        GridColumns::Rounding::HalfEven);
    for (int c = 0; c < g.cols(); ++c) g.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}

// Leaves the grid with its head row alone. The column count comes from the headings, so their
// order defines the column numbers that the rest of the code reads and writes. Heads not named in
// centred keep their alignment.
void setUpList(Grid& g, const QStringList& heads, const QList<int>& centred) {
    g.setRows(1);
    g.setCols(int(heads.size()));
    g.setRowHeight(0, 480);
    // Only the widths given: the rule leaves room for the vertical bar while the rows do not fit.
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setSelectionMode(Grid::Selection::ByRow);
    g.setRowTexts(0, heads);
    for (int c : centred) g.setCellAlignment(0, c, Qt::AlignCenter);
}

}  // namespace

FrmFarkliDersVerme::FrmFarkliDersVerme(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmFarkliDersVerme"));
    setWindowTitle(QStringLiteral("ÖĞRENCİ DERS DEĞİŞTİRME - EKLEME - SİLME İŞLEMLERİ"));
    setFont(Fonts::font(QStringLiteral("Tahoma"), 8.25));
    const QFont big = Fonts::font(QStringLiteral("Tahoma"), 9.75, true);

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("SINIF SEÇİNİZ"));
    Label1 = makeLabel(FrameXP1, "Label1", QStringLiteral("Sınıf :"));
    // The frame is the parent of the widgets created here with new, so Qt deletes them along with
    // it.
    ComboSinif = new QComboBox(FrameXP1);
    ComboSinif->setObjectName(QStringLiteral("ComboSinif"));
    ComboSinif->setEditable(false);
    ComboSinif->setFont(big);

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("ÖĞRENCİLER"));
    GridOgrenci = makeGrid(FrameXP2, "GridOgrenci");

    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("ÖĞRENCİYE AİT DERSLER VE GRUPLARI"));
    Label2 = makeLabel(FrameXP3, "Label2", QStringLiteral("ÖĞRENCİ:"));
    TxtOgrenci = new QLineEdit(FrameXP3);
    TxtOgrenci->setObjectName(QStringLiteral("TxtOgrenci"));
    // Only the code fills this box. Its text also serves as a flag: empty means that no pupil is
    // chosen, and GridDigerKurslar_DblClick then refuses to add a course.
    TxtOgrenci->setEnabled(false);
    TxtOgrenci->setFont(big);
    BtnKapat = makeButton(FrameXP3, "BtnKapat", QStringLiteral("KAPAT"));
    Label4 = makeLabel(FrameXP3, "Label4",
                       QStringLiteral("Öğrenciden ders SİLMEK için, aşağıdaki tablodan dersi çift tıklatın."), kDarkRed,
                       true);
    GridOgrenciDersleri = makeGrid(FrameXP3, "GridOgrenciDersleri");

    FrameXP4 = makeFrame(this, "FrameXP4", QStringLiteral("AÇILAN KURSLAR"));
    Label3 = makeLabel(FrameXP4, "Label3",
                       QStringLiteral("Öğrenciye ders EKLEMEK için, aşağıdaki tablodan dersi çift tıklatın."),
                       kDarkBlue, true);
    CboxTumKurslar = new QCheckBox(QStringLiteral("Açılan bütün kursları göster"), FrameXP4);
    CboxTumKurslar->setObjectName(QStringLiteral("CboxTumKurslar"));
    GridDigerKurslar = makeGrid(FrameXP4, "GridDigerKurslar");

    // Starting geometry in twips. Form_Resize later replaces most widths and heights but keeps the
    // tops set here and reads them back, so moving a control down also shortens what is stretched
    // from it.
    placeTwips(FrameXP1, 60, 0, 5625, 975);
    placeTwips(Label1, 240, 510, 735, 255);
    placeTwips(ComboSinif, 1050, 450, 4215, 360);
    placeTwips(FrameXP2, 60, 1020, 5625, 6735);
    placeTwips(GridOgrenci, 120, 360, 5385, 6255);
    placeTwips(FrameXP3, 5775, 0, 8595, 4095);
    placeTwips(Label2, 240, 480, 855, 255);
    placeTwips(TxtOgrenci, 1080, 390, 5565, 360);
    placeTwips(BtnKapat, 6780, 360, 1575, 495);
    placeTwips(Label4, 120, 840, 8300, 255);  // wider than designed: the text is wider in our fonts
    placeTwips(GridOgrenciDersleri, 120, 1080, 8325, 2880);
    placeTwips(FrameXP4, 5775, 4125, 8595, 3135);
    placeTwips(Label3, 240, 360, 6255, 255);
    placeTwips(CboxTumKurslar, 300, 680, 3600, 240);  // the caption is wider in our fonts
    placeTwips(GridDigerKurslar, 120, 1020, 8355, 1875);

    connect(BtnKapat, &QPushButton::clicked, this, &FrmFarkliDersVerme::closeWindow);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex in code.
    // That is why load calls ComboSinif_Click itself.
    connect(ComboSinif, &QComboBox::activated, this, &FrmFarkliDersVerme::ComboSinif_Click);
    connect(CboxTumKurslar, &QCheckBox::clicked, this, &FrmFarkliDersVerme::CboxTumKurslar_Click);
    connect(GridOgrenci, &Grid::clicked, this, &FrmFarkliDersVerme::GridOgrenci_Click);
    // A pupil reached with the keys is chosen as a clicked one is.
    connect(GridOgrenci, &Grid::currentRowMoved, this, &FrmFarkliDersVerme::OgrenciDersGoster);
    connect(GridDigerKurslar, &Grid::doubleClicked, this, &FrmFarkliDersVerme::GridDigerKurslar_DblClick);
    connect(GridOgrenciDersleri, &Grid::doubleClicked, this, &FrmFarkliDersVerme::GridOgrenciDersleri_DblClick);
}

void FrmFarkliDersVerme::load() {
    int width = 14415;
    if (const AnaFrm* main = AnaFrm::instance()) width = main->widthTwips() - AnaFrm::kHelpPaneWidthTwips - 200;
    setSizeTwips(width, standardHeightTwips());

    {
        // Adding items to an empty combo box makes the first one current, so the index is set back
        // to -1. The blocker keeps these interim changes from being signalled.
        const QSignalBlocker quiet(ComboSinif);
        ComboSinif->clear();
        ComboSinif->addItems(classLevels());
        ComboSinif->setCurrentIndex(-1);
    }
    setUpList(*GridDigerKurslar,
              {QStringLiteral("SIRA"), QStringLiteral("DERS\r\nSINIF"), QStringLiteral("DERS ADI"),
               QStringLiteral("GRUP"), QStringLiteral("ÖĞRETMEN"), QStringLiteral("GÜN"), QStringLiteral("SAAT"),
               QStringLiteral("DERSLİK"), QStringLiteral("ÖGR")},
              {2, 3, 4, 5, 6, 7, 8});
    GridAyarlaDigerKurslar();
    setUpList(
        *GridOgrenciDersleri,
        {QStringLiteral("SIRA"), QStringLiteral("DERS\r\nSINIF"), QStringLiteral("DERS ADI"), QStringLiteral("GRUP"),
         QStringLiteral("ÖĞRETMEN"), QStringLiteral("GÜN"), QStringLiteral("SAAT"), QStringLiteral("DERSLİK")},
        {2, 3, 4, 5, 6, 7});
    GridAyarlaOgrencidersleri();
    setUpList(*GridOgrenci,
              {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("ŞUBE"), QStringLiteral("NO"),
               QStringLiteral("AD SOYAD"), QStringLiteral("DS")},
              {1, 2, 3, 4, 5, 6});
    GridAyarlaOgrenciler();
    Form_Resize();
    {
        const QSignalBlocker quiet(ComboSinif);
        ComboSinif->setCurrentIndex(0);
    }
    // Runs last because it fills the three lists, which need their columns and headings by then.
    ComboSinif_Click();
}

void FrmFarkliDersVerme::ComboSinif_Click() {
    BusyCursor busy;
    // Set before the two loaders, which both read it. OgrenciAl goes on to show the first pupil
    // and thereby writes SinifAdi again from that pupil's row, so DigerKursAl filters by that
    // value. With no pupils the combo box text stays in force.
    SinifAdi = ComboSinif->currentText();
    OgrenciAl();
    DigerKursAl();
}

void FrmFarkliDersVerme::CboxTumKurslar_Click() {
    BusyCursor busy;
    // Only the course groups depend on the check box, so the chosen pupil and that pupil's courses
    // stay as they are.
    DigerKursAl();
}

void FrmFarkliDersVerme::OgrenciAl() {
    // The previous pupil is cleared first. If the new class level has no pupils, the box stays
    // empty and no course can be added to someone no longer listed.
    TxtOgrenci->clear();
    GridOgrenciDersleri->clearRows();
    Grid& g = *GridOgrenci;
    g.setRedraw(false);
    g.clearRows();
    showStoreErrors([&] {
        // The qualified name is needed because the member function of the same name would
        // otherwise be found. In the row, g.rows() is read before the row is added: with the head
        // row alone it is 1, so the first pupil gets number 1.
        for (const PupilRow& p : StudentCoursesStore::OgrenciAl(Baglanti(), SinifAdi))
            g.addRow({QString(), QString::number(g.rows()), p.pupil.sinif, p.pupil.sube, p.pupil.no, p.pupil.ad,
                      QString::number(p.ds)});
    });
    g.setRedraw(true);
    GridAyarlaOgrenciler();
    if (g.rows() > 1) {
        // OgrenciDersGoster works from the current row, so that row has to be set before the call.
        g.setRow(1);
        OgrenciDersGoster();
    }
}

void FrmFarkliDersVerme::OgrenciDersGoster() {
    const Grid& s = *GridOgrenci;
    const int r = s.row();
    // On the head row or with no valid row nothing changes, and the pupil shown before stays the
    // active one.
    if (r < 1 || r >= s.rows()) return;
    // These four fields identify the pupil for later actions, so they change together with the box
    // and the course list.
    SinifAdi = s.text(r, 2);
    AktifSube = s.text(r, 3);
    AktifOgrNo = s.text(r, 4);
    AktifOgrAd = s.text(r, 5);
    // The separators make this text non-empty even if the cells are blank, which keeps the
    // empty-box test for "no pupil" reliable.
    TxtOgrenci->setText(QStringList{SinifAdi, AktifSube, AktifOgrNo, AktifOgrAd}.join(QStringLiteral(" - ")));
    Grid& d = *GridOgrenciDersleri;
    d.setRedraw(false);
    d.clearRows();
    showStoreErrors([&] {
        // Courses are looked up by number and name. Class level and section take no part in the
        // search.
        for (const ConflictStore::Course& c : ConflictStore::OgrKursAl(Baglanti(), AktifOgrNo, AktifOgrAd))
            d.addRow({QString(), c.drsSinif, c.dersAdi, c.grup, c.ogretmen, c.gun, c.saat, c.derslik});
    });
    // Main key last: by day name as text, then by block number, lesson, class level number.
    d.sort(1, Grid::Sort::NumericAscending);
    // Each sort must keep the order of rows that compare equal, otherwise the earlier keys are
    // lost. Two courses on the same day and block thus remain ordered by lesson, and within a
    // lesson by class level.
    d.sort(2, Grid::Sort::GenericAscending);
    d.sort(6, Grid::Sort::NumericAscending);
    d.sort(5, Grid::Sort::GenericAscending);
    // Numbered after sorting, since column 0 was added empty and the numbers must follow the final
    // order.
    for (int i = 1; i < d.rows(); ++i) d.setText(i, 0, QString::number(i));
    d.setRedraw(true);
}

void FrmFarkliDersVerme::DigerKursAl() {
    Grid& g = *GridDigerKurslar;
    g.setRedraw(false);
    g.clearRows();
    showStoreErrors([&] {
        // An empty optional asks for the groups of every class level, a filled one for those of
        // SinifAdi.
        const std::optional<QString> sinif =
            CboxTumKurslar->isChecked() ? std::nullopt : std::optional<QString>(SinifAdi);
        // Column 0 holds the day number for the moment. It serves as a sort key, so that days do
        // not fall into the alphabetical order of their names.
        for (const CourseGroups::CourseGroupRow& c : CourseGroups::programRows(Baglanti(), sinif))
            g.addRow({QString::number(dayNumber(c.gun)), c.key.offering.sinif, c.key.offering.ders, c.key.grup,
                      c.key.offering.ogretmen, c.gun, c.saat, c.derslik});
    });
    // Main key last: day number, block number, class level as text, lesson, group number.
    g.sort(3, Grid::Sort::NumericAscending);
    g.sort(2, Grid::Sort::GenericAscending);
    // Compared as text, "10. SINIF" comes before "5. SINIF".
    g.sort(1, Grid::Sort::GenericAscending);
    g.sort(6, Grid::Sort::NumericAscending);
    g.sort(0, Grid::Sort::NumericAscending);
    // Replaces the day numbers with the running number, so it must come after the sort on column
    // 0.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 0, QString::number(r));
    // Rows are added with eight cells, and this call supplies the ninth, the enrolment count.
    // Renklendir must also wait for the sort, because it gives one colour to neighbouring rows of
    // the same slot.
    KursOgrenciSay();
    GridAyarlaDigerKurslar();
    Renklendir();
    g.setRedraw(true);
}

// Writes column 8 alone, so counts can be renewed after an action without disturbing order,
// colours or scrolling of the rows.
void FrmFarkliDersVerme::KursOgrenciSay() {
    Grid& g = *GridDigerKurslar;
    showStoreErrors([&] {
        // Built once for the whole pass and then asked for each row. The key takes class level,
        // lesson, teacher and group, hence the column order 1, 2, 4, 3.
        const CourseGroups::GroupCounts counts(Baglanti());
        for (int r = 1; r < g.rows(); ++r)
            g.setText(
                r, 8,
                QString::number(counts.count(GroupKey{{g.text(r, 1), g.text(r, 2), g.text(r, 4)}, g.text(r, 3)})));
    });
}

// Steps red by 80 and carries into green and blue on passing 250. Run 0 is (100, 200, 100), run 1
// has red 180, and run 2 gives red 260, which becomes 150, while green 270 falls back to 200 and
// blue rises to 180. From run 2 on the colours repeat every four runs, and adjacent runs always
// differ.
QColor FrmFarkliDersVerme::slotColour(int run) {
    int red = 100, green = 200, blue = 100;
    for (int i = 0; i < run; ++i) {
        red += 80;
        if (red > 250) {
            red = 150;
            green += 70;
        }
        if (green > 250) {
            green = 200;
            blue += 80;
        }
        if (blue > 250) blue = 100;
    }
    return QColor(red, green, blue);
}

// Counts in steps of 75 from 150, red first, then green, then blue. Item 1 is (225, 150, 150),
// item 2 (150, 225, 150) and item 7 (225, 225, 225), so the eight class levels get eight different
// colours. The reset of blue to 100 first happens at item 8.
QColor FrmFarkliDersVerme::classColour(int item) {
    int red = 150, green = 150, blue = 150;
    for (int i = 0; i < item; ++i) {
        red += 75;
        if (red > 250) {
            red = 150;
            green += 75;
        }
        if (green > 250) {
            green = 150;
            blue += 75;
        }
        if (blue > 250) blue = 100;
    }
    return QColor(red, green, blue);
}

void FrmFarkliDersVerme::Renklendir() {
    Grid& g = *GridDigerKurslar;
    g.setBackColor(Qt::white);
    int run = 0;
    // The loop head has no increment because the inner loop moves r on. That loop runs at least
    // once, as the row matches its own day and block, so the outer loop always ends.
    for (int r = 1; r < g.rows();) {
        const QString gun = g.text(r, 5);
        const QString saat = g.text(r, 6);
        const QColor colour = slotColour(run++);
        for (; r < g.rows() && g.text(r, 5) == gun && g.text(r, 6) == saat; ++r)
            for (int c = 0; c < g.cols(); ++c) g.setCellBackColor(r, c, colour);
    }
    // Done after the slot colours, so that column 1 shows the class level over them. A class text
    // outside the list keeps its slot colour.
    const QStringList items = classLevels();
    for (int i = 0; i < items.size(); ++i) {
        const QColor colour = classColour(i);
        for (int r = 1; r < g.rows(); ++r)
            if (g.text(r, 1) == items[i]) g.setCellBackColor(r, 1, colour);
    }
}

void FrmFarkliDersVerme::GridOgrenci_Click(int mouseRow, int mouseCol) {
    Grid& g = *GridOgrenci;
    if (g.rows() < 2 || mouseRow < 0) return;
    // A click on the head row sorts by that column, and the SIRA numbers travel with their rows.
    // Any other row simply becomes the current one.
    if (mouseRow == 0) {
        if (mouseCol < 0) return;
        g.setRow(1);
        g.sort(mouseCol, Grid::Sort::GenericAscending);
    } else {
        g.setRow(mouseRow);
    }
    OgrenciDersGoster();
}

StudentCoursesStore::DeletionKey FrmFarkliDersVerme::deletionKey(int row) const {
    // Class level, lesson, group and teacher of one row in the pupil's course list. Take the key
    // before the list is refilled, since a row number then means another course.
    const Grid& d = *GridOgrenciDersleri;
    return {d.text(row, 1), d.text(row, 2), d.text(row, 3), d.text(row, 4)};
}

// The pupil list is not loaded again, so its order and current row survive. Only the DS cell of
// the current row is updated, after OgrenciDersGoster has set the pupil fields that the count
// uses.
void FrmFarkliDersVerme::refreshAfterAction() {
    OgrenciDersGoster();
    KursOgrenciSay();
    Grid& s = *GridOgrenci;
    const int r = s.row();
    if (r < 1 || r >= s.rows()) return;
    showStoreErrors([&] {
        s.setText(r, 6, QString::number(StudentCoursesStore::OgrenciDersSay(Baglanti(), AktifOgrNo, AktifOgrAd)));
    });
}

void FrmFarkliDersVerme::GridDigerKurslar_DblClick(int mouseRow, int mouseCol) {
    if (TxtOgrenci->text().isEmpty()) {
        Dialogs::message(QStringLiteral("Öğrenci seçiniz."), Dialogs::Critical, Dialogs::OkOnly,
                         QStringLiteral("UYARI"));
        return;
    }
    const Grid& g = *GridDigerKurslar;
    // The head row, the SIRA column and clicks outside the rows do nothing.
    if (mouseRow < 1 || mouseCol < 1 || mouseRow >= g.rows()) return;
    CourseGroups::CourseGroupRow picked;
    picked.key = GroupKey{{g.text(mouseRow, 1), g.text(mouseRow, 2), g.text(mouseRow, 4)}, g.text(mouseRow, 3)};
    picked.gun = g.text(mouseRow, 5);
    picked.saat = g.text(mouseRow, 6);
    picked.derslik = g.text(mouseRow, 7);
    // A group with neither day nor block occupies no slot. Without this test it would clash with
    // each of the pupil's courses that also lacks both.
    const bool hasSlot = !picked.gun.isEmpty() || !picked.saat.isEmpty();

    // Every question first; the deletions agreed to and the new course are then stored together.
    QList<DeletionKey> deletions;
    const Grid& d = *GridOgrenciDersleri;
    // The two questions treat a "no" differently. For the same class level and lesson it keeps the
    // old course and goes on, so the new one is added beside it. For the same day and block it
    // drops the whole operation, including deletions already agreed to, because nothing has been
    // stored yet.
    for (int r = 1; r < d.rows(); ++r) {
        if (picked.key.offering.sinif == d.text(r, 1) && picked.key.offering.ders == d.text(r, 2)) {
            if (Dialogs::message(picked.key.offering.sinif + u'-' + picked.key.offering.ders +
                                     QStringLiteral(" dersi kayıtlı.\r\nDEĞİŞTİRİLSİN Mİ?"),
                                 Dialogs::Question, Dialogs::YesNo, QStringLiteral("UYARI")) == Dialogs::Yes)
                deletions << deletionKey(r);
        }
        if (hasSlot && picked.gun == d.text(r, 5) && picked.saat == d.text(r, 6)) {
            if (Dialogs::message(picked.gun + QStringLiteral(" günü ") + picked.saat + QStringLiteral(", ") +
                                     d.text(r, 1) + u'-' + d.text(r, 2) +
                                     QStringLiteral(" dersi kayıtlı. \r\n\r\nDEĞİŞTİRİLSİN Mİ?"),
                                 Dialogs::Question, Dialogs::YesNo, QStringLiteral("UYARI")) != Dialogs::Yes)
                return;
            deletions << deletionKey(r);
        }
    }
    const PupilKey pupil{SinifAdi, AktifSube, AktifOgrNo, AktifOgrAd};
    // If the action does not succeed, the lists are left as they stand.
    if (!runAction([&](Store& s) { OgrenciKursDegistir(s, pupil, deletions, picked); })) return;
    refreshAfterAction();
}

void FrmFarkliDersVerme::GridOgrenciDersleri_DblClick(int mouseRow, int mouseCol) {
    const Grid& d = *GridOgrenciDersleri;
    if (mouseRow < 1 || mouseCol < 1 || mouseRow >= d.rows()) return;
    // The key is copied out first, as it feeds both the question and the deletion.
    const DeletionKey key = deletionKey(mouseRow);
    if (Dialogs::message(key.sinif + QStringLiteral(" - ") + key.ders + QStringLiteral(" - ") + key.grup +
                             QStringLiteral(" dersi silinecek. \r\n\r\nEMİN MİSİNİZ?"),
                         Dialogs::Question, Dialogs::YesNo, QStringLiteral("UYARI")) == Dialogs::Yes)
        runAction([&](Store& s) { OgrenciKursSil(s, AktifOgrNo, AktifOgrAd, key); });
    refreshAfterAction();
}

void FrmFarkliDersVerme::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// Works from the outside in: a frame is sized before the grid inside it, and the left frames
// before the right ones, whose position follows from them. At a width of 14415, w / 2 is 7207, so
// the left frames are 6907 wide, the right ones start near 7067 and are 7107 wide.
void FrmFarkliDersVerme::Form_Resize() {
    const int h = heightTwips();
    const int w = widthTwips();
    ::setHeightTwips(FrameXP2, h - topTwips(FrameXP2) - 500);
    setWidthTwips(FrameXP2, w / 2 - 300);
    setWidthTwips(FrameXP1, w / 2 - 300);
    ::setHeightTwips(GridOgrenci, ::heightTwips(FrameXP2) - topTwips(GridOgrenci) - 100);
    setWidthTwips(GridOgrenci, ::widthTwips(FrameXP2) - leftTwips(GridOgrenci) - 100);
    setLeftTwips(FrameXP3, leftTwips(FrameXP1) + ::widthTwips(FrameXP1) + 100);
    setWidthTwips(FrameXP3, w / 2 - 100);
    // On a narrow main window the close button keeps inside the frame, the pupil box giving way.
    setLeftTwips(BtnKapat, std::min(6780, ::widthTwips(FrameXP3) - ::widthTwips(BtnKapat) - 120));
    // Must follow the button, whose left edge limits it. With a frame 7107 wide the button moves
    // to 5412 and the box shrinks to 4197; from 8475 on both keep their designed 6780 and 5565.
    setWidthTwips(TxtOgrenci, std::min(5565, leftTwips(BtnKapat) - leftTwips(TxtOgrenci) - 135));
    setWidthTwips(GridOgrenciDersleri, ::widthTwips(FrameXP3) - leftTwips(GridOgrenciDersleri) - 100);
    ::setHeightTwips(GridOgrenciDersleri, ::heightTwips(FrameXP3) - topTwips(GridOgrenciDersleri) - 100);
    setLeftTwips(FrameXP4, leftTwips(FrameXP2) + ::widthTwips(FrameXP2) + 100);
    setWidthTwips(FrameXP4, w / 2 - 100);
    ::setHeightTwips(FrameXP4, h - topTwips(FrameXP4) - 500);
    setWidthTwips(GridDigerKurslar, ::widthTwips(FrameXP4) - leftTwips(GridDigerKurslar) - 100);
    ::setHeightTwips(GridDigerKurslar, ::heightTwips(FrameXP4) - topTwips(GridDigerKurslar) - 100);
    // Column widths are shares of the grid width, so they are worked out again once the grids have
    // their new size.
    GridAyarlaOgrenciler();
    GridAyarlaOgrencidersleri();
    GridAyarlaDigerKurslar();
}

void FrmFarkliDersVerme::GridAyarlaOgrenciler() {
    // The factors add up to 32, so with 6400 twips to share a unit is 200 and the name column gets
    // 2600. The factor 0 hides column 0. There must be one factor per column, in column order.
    spreadList(*GridOgrenci, {0, 3, 5, 5, 3, 13, 3});
}

void FrmFarkliDersVerme::GridAyarlaOgrencidersleri() {
    spreadList(*GridOgrenciDersleri, {1, 2, 4, 2, 4, 3, 3, 3});
}

void FrmFarkliDersVerme::GridAyarlaDigerKurslar() {
    spreadList(*GridDigerKurslar, {2, 5, 11, 4, 10, 6, 5, 5, 3});
}
