/*
 * Lets the user pick a pupil on the left and tick offerings on the right, then saves or deletes
 * those enrolments. A click or key movement in the pupil list leads to OgrenciDersGoster, which
 * fills the panel, rebuilds the offering list, paints the pupil's offerings and resets the
 * buttons. Saving and deleting take the pupil and the ticks from the grids, run one store action
 * and then refresh both lists. The current row of the pupil list is the shared state: it decides
 * whom every action concerns.
 */
#include "Frm6OgrenciDersSecimi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "ChoiceLists.h"
#include "EnrolmentStore.h"
#include "Genel.h"
#include "GroupsLayout.h"
#include "RegisterLayout.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/TickList.h"
#include "text/Fonts.h"

namespace {
// In twips; the right frame ends at 5325 + 6690 = 12015, so it just fits.
constexpr int kWidth = 12135;
constexpr int kHeadingTwips = 500;
const QString kCourseChange = QStringLiteral("\"KURS DEĞİŞTİRME - EKLEME - SİLME\"");
const QColor kRed{0xFF, 0x00, 0x00};
}  // namespace

Frm6OgrenciDersSecimi::Frm6OgrenciDersSecimi(QWidget* parent) : ChoiceWindow(parent) {
    setObjectName(QStringLiteral("Frm6OgrenciDersSecimi"));
    setWindowTitle(QStringLiteral("ÖĞRENCİYE DERS SEÇİMİ"));

    Label6 = makeHint(
        this, "Label6",
        QStringLiteral("ÖĞRETMEN DERS GRUPLARINI OLUŞTURMADAN ÖNCE BU BÖLÜMDEN ÖĞRENCİYE  DERS SEÇİMİ YAPINIZ."));
    Label7 = makeHint(this, "Label7",
                      QStringLiteral("ÖĞRETMEN DERS GRUPLARINI OLUŞTURDUYSANIZ ") + kCourseChange +
                          QStringLiteral(" BÖLÜMÜNDEN ÖĞRENCİYE DERS EKLEME YADA SİLME YAPABİLİRSİNİZ."),
                      QColor(0x80, 0x00, 0x00));
    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Öğrenci Listesi"));
    GridOgrenci = makeGrid(FrameXP1, "GridOgrenci");
    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Ders ve Öğretmen Listesi"));
    // Must come after FrameXP2 exists and before the counter and buttons are used below, since
    // this call creates them.
    makeChoicePanel(FrameXP2, {QStringLiteral("Sınıf:"), QStringLiteral("Okul No:"), QStringLiteral("Ad Soyad:")},
                    Fonts::font(QStringLiteral("Arial Narrow"), 8.25),
                    QStringLiteral("Yeşil renkteki dersler öğrencinin seçtiği derslerdir."), 5010, 1530);
    LBLsecilen->setText(QStringLiteral("Seçilen Ders :"));
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");
    // The window counts the ticks itself: its counter reads "Seçilen Ders : n", and the buttons also
    // need a pupil.
    ticks_ = new TickList(GridDersOgretmen, nullptr, {}, {.emptyListIgnoresClicks = false});

    placeTwips(Label6, 75, 90, 11940, 255);
    placeTwips(Label7, 75, 390, 11940, 255);
    placeTwips(FrameXP1, 0, 735, 5265, 5715);
    placeTwips(GridOgrenci, 75, 450, 5040, 5115);
    placeTwips(FrameXP2, 5325, 735, 6690, 5715);
    // The counter above ends at 1875 + 240 = 2115, so the list starts just below it.
    placeTwips(GridDersOgretmen, 75, 2190, 6465, 3375);

    connect(GridOgrenci, &Grid::clicked, this, &Frm6OgrenciDersSecimi::GridOgrenci_Click);
    // A pupil reached with the keys is shown as a clicked one is.
    connect(GridOgrenci, &Grid::currentRowMoved, this, [this] {
        BusyCursor busy;
        OgrenciDersGoster();
    });
    connect(GridDersOgretmen, &Grid::clicked, this, &Frm6OgrenciDersSecimi::GridDersOgretmen_Click);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm6OgrenciDersSecimi::BtnKaydet_Click);
    connect(BtnSil, &QPushButton::clicked, this, &Frm6OgrenciDersSecimi::BtnSil_Click);
}

// Headings come first, then sizes, then rows, because OgrenciAl and the filling of the offerings
// each adjust the columns of a list that already has its headings.
void Frm6OgrenciDersSecimi::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    BtnKaydet->setEnabled(false);
    BtnSil->setEnabled(false);

    setUpPupilList(*GridOgrenci, kHeadingTwips);
    Grid& o = *GridDersOgretmen;
    setUpOfferingList(o, kHeadingTwips, QStringLiteral("SIRA"), 8.25);
    // Columns 0 to 4 go left; column 5, the pupil count, keeps the centring given by
    // setUpOfferingList.
    for (int c = 0; c < 5; ++c) o.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    o.setCellChecked(0, 0, Grid::Check::Unchecked);

    Form_Resize();
    OgrenciAl();
    // Showing the first pupil fills the offering list; without a pupil it is filled alone.
    if (GridOgrenci->rows() > 1)
        OgrenciDersGoster();
    else
        DersOgretmenAl();
}

void Frm6OgrenciDersSecimi::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The frames and lists take the window's height; the column widths follow.
void Frm6OgrenciDersSecimi::Form_Resize() {
    // Heights are set before the columns are spread, so the widths are worked out for the lists'
    // new size.
    fitToWindowHeight(heightTwips(), {{FrameXP1, GridOgrenci}, {FrameXP2, GridDersOgretmen}});
    GridAyarlaOgrenci();
    GridAyarlaDersOgretmen();
}

void Frm6OgrenciDersSecimi::GridAyarlaOgrenci() {
    // One entry per column; the 0 belongs to column 0, which holds no tick boxes in this list.
    spreadChoiceColumns(*GridOgrenci, {0, 2, 4, 4, 4, 8, 4}, kHeadingTwips, 30, 300);
}

void Frm6OgrenciDersSecimi::GridAyarlaDersOgretmen() {
    spreadChoiceColumns(*GridDersOgretmen, {1, 2, 3, 6, 6, 2}, kHeadingTwips, 30, 300);
}

// Every pupil once, in store order; the list keeps its rows while the window is open.
void Frm6OgrenciDersSecimi::OgrenciAl() {
    Grid& g = *GridOgrenci;
    g.setRedraw(false);
    g.clearRows();
    showStoreErrors([&] {
        const QList<int> counts = addPupilRows(g, EnrolmentStore::ogrenciler(Baglanti()), false);
        // The list was cleared to its heading, so count i belongs to row i + 1: counts of 3 and 0
        // turn row 2 red.
        for (int i = 0; i < counts.size(); ++i)
            if (counts[i] == 0) g.setRowForeColor(i + 1, kRed);
    });
    // Makes the first pupil current, which is the one load() then shows.
    if (g.rows() > 1) g.setRow(1);
    g.setRedraw(true);
    GridAyarlaOgrenci();
}

// The lesson count of the pupil in the current row; red while the pupil has no lesson.
void Frm6OgrenciDersSecimi::OgrenciDersSay() {
    Grid& g = *GridOgrenci;
    const int r = g.row();
    // Row 0 is the heading and a lower value is no row, so there is no pupil to count for.
    if (r < 1) return;
    showStoreErrors([&] {
        // Only this row is counted again and rewritten; refilling the list would lose the user's
        // sorting and the chosen pupil.
        const int n = EnrolmentStore::OgrenciDersSay(Baglanti(), currentPupil());
        g.setText(r, 6, QString::number(n));
        g.setRowForeColor(r, n == 0 ? kRed : QColor());
    });
}

void Frm6OgrenciDersSecimi::DersOgretmenAl() {
    Grid& g = *GridDersOgretmen;
    g.setRedraw(false);
    g.clearRows();
    showStoreErrors([&] { addOfferingRows(g, true); });
    // By class level's number, then its text, then by lesson.
    g.sort(3, Grid::Sort::GenericAscending);
    // The least important key is sorted first, so the result relies on each sort keeping equal
    // rows in their former order. The text sort alone would put level 10 before level 9; the
    // numeric sort that follows puts 9 first.
    g.sort(2, Grid::Sort::GenericAscending);
    g.sort(2, Grid::Sort::NumericAscending);
    // The numbers written while filling followed store order, so they are renewed after sorting.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 1, QString::number(r));
    if (g.rows() > 1) g.setRow(1);
    g.setRedraw(true);
    GridAyarlaDersOgretmen();
}

PupilKey Frm6OgrenciDersSecimi::currentPupil() const {
    // Reads the pupil from the grid's texts, so the key is what the list shows; callers check
    // first that a pupil row exists.
    return pupilInRow(*GridOgrenci, GridOgrenci->row());
}

QList<OfferingKey> Frm6OgrenciDersSecimi::tickedOfferings() const {
    QList<OfferingKey> offerings;
    // Follows the order of the ticked rows, which is also the order in which a save asks its
    // questions.
    for (int r : ticks_->tickedRows()) offerings.append(offeringInRow(*GridDersOgretmen, r));
    return offerings;
}

void Frm6OgrenciDersSecimi::OgrenciDersGoster() {
    if (GridOgrenci->rows() < 2) return;
    const PupilKey p = currentPupil();
    Text1->setText(p.sinif + QStringLiteral(" / ") + p.sube);
    Text2->setText(p.no);
    Text3->setText(p.ad);
    // Rebuilding the list drops the former pupil's green marks and all ticks. Anything that needs
    // the ticks must read them before this method runs.
    DersOgretmenAl();
    // The pupil's offerings exactly as the list shows them.
    QList<QStringList> enrolled;
    showStoreErrors([&] {
        for (const OfferingKey& o : EnrolmentStore::OgrenciDersleri(Baglanti(), p))
            enrolled.append({o.sinif, o.ders, o.ogretmen});
    });
    // Columns 2, 3 and 4 hold class level, lesson and teacher, the order of the texts collected
    // above. The comparison is exact, so an enrolment spelt differently from its offering gets no
    // mark.
    markRows(*GridDersOgretmen, {2, 3, 4}, enrolled, RenkAcikYesil);
    // Needed after the rebuild: the new rows start unticked, and the counter and buttons would
    // otherwise still speak of the old ticks.
    DersSecimKontrol();
}

// Runs after every rebuild and every click in the offering list, and is what enables both buttons
// after load() has disabled them.
void Frm6OgrenciDersSecimi::DersSecimKontrol() {
    const int n = ticks_->count();
    // Without a pupil in the list there is nobody to enrol or take off.
    const bool enable = n > 0 && GridOgrenci->rows() > 1;
    BtnKaydet->setEnabled(enable);
    BtnSil->setEnabled(enable);
    LBLsecilen->setText(QStringLiteral("Seçilen Ders : ") + QString::number(n));
}

void Frm6OgrenciDersSecimi::GridOgrenci_Click(int mouseRow, int mouseCol) {
    Grid& g = *GridOgrenci;
    if (g.rows() < 2 || mouseRow < 0 || mouseCol < 0) return;
    BusyCursor busy;
    // A heading click sorts by that column. The running numbers move with their pupils and are not
    // renewed, and the panel then shows whichever pupil stands in the current row.
    if (mouseRow == 0) g.sort(mouseCol, Grid::Sort::GenericAscending);
    OgrenciDersGoster();
}

void Frm6OgrenciDersSecimi::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    if (mouseRow < 0 || mouseCol < 0) return;
    // The tick has to be changed first, since the count below reads the result.
    ticks_->click(mouseRow, mouseCol);
    DersSecimKontrol();
}

void Frm6OgrenciDersSecimi::BtnKaydet_Click() {
    if (GridOgrenci->rows() < 2) return;
    const PupilKey p = currentPupil();
    // Pupil and ticks are copied before the action, because the refresh afterwards clears the
    // ticks.
    const QList<OfferingKey> offerings = tickedOfferings();
    {
        BusyCursor busy;
        // One transaction spans the questions: a No leaves that offering alone, a failure undoes all.
        const auto askChange = [](const OfferingKey& o) {
            return Dialogs::message(o.ders + QStringLiteral(" dersi bu öğrenciye daha önce kaydedilmiş. Kayıt "
                                                            "değiştirilsin mi?"),
                                    Dialogs::Question, Dialogs::YesNo,
                                    QStringLiteral("DEĞİŞTİRME İŞLEMİ")) == Dialogs::Yes;
        };
        // When the action fails, nothing is refreshed and no success is reported; the ticks stay,
        // so the user can try again.
        if (!runAction([&](Store& db) { EnrolmentStore::OgrenciDersEkle(db, p, offerings, askChange); })) return;
        // Shows the new green marks first, then corrects the lesson count in the pupil's own row.
        // The busy cursor ends with this block, before the closing message appears.
        OgrenciDersGoster();
        OgrenciDersSay();
    }
    Dialogs::message(QStringLiteral("Kaydetme / değiştirme işlemi tamamlandı."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

void Frm6OgrenciDersSecimi::BtnSil_Click() {
    if (GridOgrenci->rows() < 2) return;
    const PupilKey p = currentPupil();
    // Asked before anything is read or deleted; any answer but yes leaves the store and the ticks
    // alone.
    if (Dialogs::message(p.no + QStringLiteral(" ") + p.ad + QStringLiteral(" ' a atanan seçili dersler silinecek."),
                         Dialogs::Question, Dialogs::YesNo, QStringLiteral("SİLME İŞLEMİ")) != Dialogs::Yes)
        return;
    const QList<OfferingKey> offerings = tickedOfferings();
    // The deletion goes by lesson name, so ticking one teacher's offering also removes the pupil's
    // enrolment in that lesson under another teacher. Absence records are not touched.
    if (!runAction([&](Store& db) { EnrolmentStore::OgrenciDersleriSil(db, p, offerings); })) return;
    // The same refresh as after saving: the deleted offerings lose their green, and a pupil left
    // with no lessons turns red.
    OgrenciDersGoster();
    OgrenciDersSay();
    Dialogs::message(QStringLiteral("Seçili dersler silindi."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}
