/*
 * Gathers course groups from the timetable list into a merge list and stores them as one new
 * course group. Data passes through three grids: a row copied from GridDersOgretmen to
 * GridBirlestirme makes DersOgrenciGoster fill GridOgrenci with that group's enrolments, and
 * BtnBirlestir_Click turns the last two grids and the inputs into one store action. The grids
 * themselves hold the working state, so the code depends on their column order. Form_Load must set
 * up the columns before any list is filled, and the pupil list is cleared and rebuilt after each
 * change of the merge list. The "+" and "-" buttons float over the grids, with ekleRow_ and
 * cikarRow_ telling which row each one covers.
 */
#include "Frm92GrupBirlestirme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <tuple>

#include "CourseGroups.h"
#include "CourseMergeStore.h"
#include "Genel.h"
#include "PlacementStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "WrapCheckBox.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "text/Fonts.h"
#include "widgets/Controls.h"

namespace {

// Windows colour values carry red in the lowest byte and blue in the third, so 0x0000C0 is a dark
// red and 0xC00000 a dark blue.
const QColor kDarkRed = Text::colorFromWindows(0x0000C0);
const QColor kDarkBlue = Text::colorFromWindows(0xC00000);
const QColor kMaroon = Text::colorFromWindows(0x000080);
const QColor kRed = Text::colorFromWindows(0x0000FF);

// The texts are stored as they stand, because BtnBirlestir_Click passes the picked text on and not
// its index. Changing a label here makes rows stored under the old one show up as extra entries
// through pickEntry.
const QStringList kSaatler = {QStringLiteral("1-2. DERS"), QStringLiteral("3-4. DERS"),  QStringLiteral("5-6. DERS"),
                              QStringLiteral("7-8. DERS"), QStringLiteral("9-10. DERS"), QStringLiteral("11-12. DERS")};

// The row height the width rule takes for the course list and the merge list: their rows' least height.
constexpr int kListRowTwips = 240;

QLineEdit* makeInput(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    return e;
}

// The list is not editable, so its current text is either one of its entries or empty. That is why
// pickEntry has to add an entry to show a value the list lacks.
QComboBox* makeList(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->setEditable(false);
    return c;
}

// Entries that show a stored value the list does not offer carry this mark.
constexpr int kStoredRole = Qt::UserRole + 1;

// Runs from the end, because removing an entry moves the later ones down by one and a forward loop
// would skip the next entry.
void dropStoredEntries(QComboBox* list) {
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->itemData(i, kStoredRole).toBool()) list->removeItem(i);
}

// Picks the entry whose text equals the value (exactly). A stored value that is no entry (a group past
// 20.GRUP, a name in other letters, another block label) is shown as an entry of its own, so that the
// merge writes it as it stands rather than an empty text; an empty value picks nothing.
void pickEntry(QComboBox* list, const QString& value) {
    // Entries added for an earlier pick go first, so a list holds at most one of them at a time.
    dropStoredEntries(list);
    int i = list->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0 && !value.isEmpty()) {
        list->addItem(value);
        i = list->count() - 1;
        // The mark lets dropStoredEntries tell this entry from the fixed ones later.
        list->setItemData(i, true, kStoredRole);
    }
    // An empty value leaves the index at -1, which clears the choice and makes currentText()
    // empty.
    list->setCurrentIndex(i);
}

// The groups the merge numbered again, one line each, for the closing message; "" for none.
QString renamedLines(const QList<CourseMergeStore::Renamed>& renamed) {
    if (renamed.isEmpty()) return {};
    constexpr int kMostLines = 20;
    QString text =
        QStringLiteral("\r\n\r\nDerslerin grupları 1.GRUP'tan başlayıp sıralı kalsın diye adı değişen gruplar:");
    // The message stays short enough for a dialog: with 23 renamed groups the first 20 get a line
    // each and the closing line says 3 more.
    for (int i = 0; i < renamed.size() && i < kMostLines; ++i) {
        const CourseMergeStore::Renamed& r = renamed[i];
        text += QStringLiteral("\r\n") + r.offering.caption() + QStringLiteral(": ") + r.from +
                QStringLiteral(", şimdi ") + r.to;
    }
    if (renamed.size() > kMostLines)
        text += QStringLiteral("\r\n... ve %1 grup daha.").arg(renamed.size() - kMostLines);
    return text;
}

// The hover button of a list: it follows the mouse over the first column and covers that row's first
// cell; over a later column it stays where it is. `covered` is the row under the button.
void hoverButton(Grid& g, QPushButton* button, int mouseRow, int mouseCol, int& covered) {
    if (mouseCol >= 1) return;
    // Hiding the button and resetting `covered` before the tests means that each early return
    // below leaves no button showing and no row remembered.
    button->hide();
    covered = -1;
    if (mouseRow < g.fixedRows() || mouseRow >= g.rows()) return;
    // The row also becomes the current one, since the click handlers read the grid's current row
    // and not the mouse position.
    g.setCurrentCell(mouseRow, 0);
    const QRect cell = g.cellRect(mouseRow, 0);
    // A cell without a visible area gives the button nothing to cover, so it stays hidden.
    if (cell.isEmpty()) return;
    button->setGeometry(cell);
    button->raise();
    button->show();
    covered = mouseRow;
}

// A click on a hover button acts on the row it covers: a click on another row's cell since then made
// that row current, and the button still shows over the row it was put on.
void takeCoveredRow(Grid& g, const QPushButton* button, int covered) {
    // The visibility test matters because the remembered row can be stale: DersOgretmenAl and
    // BtnCikar_Click hide a button without resetting its row number. The range test guards against
    // a list that has become shorter.
    if (button->isVisible() && covered >= g.fixedRows() && covered < g.rows()) g.setCurrentCell(covered, 0);
}

}  // namespace

// Only builds, places and connects the widgets; the lists get their columns and data in Form_Load,
// called from load(). The heights given here are starting values that Form_Resize replaces for the
// two list frames, their grids and FrameXP4.
Frm92GrupBirlestirme::Frm92GrupBirlestirme(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm92GrupBirlestirme"));
    setWindowTitle(QStringLiteral("KURS / DERS BİRLEŞTİRME"));
    setFont(Fonts::font(QStringLiteral("Tahoma"), 8.25));

    Label8 =
        makeLabel(this, "Label8",
                  QStringLiteral("Aşağıdaki listeden birleştirmek YADA değiştirme istediğiniz kursları seçin. Yeni "
                                 "ders adını veya öğretmen adını, Yeni Kurs Bilgileri bölümüne girerek "
                                 "birleştirin / değiştirin. "),
                  kDarkRed, true);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setWordWrap(true);
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("Kapat"));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("KURSLAR / Dersler"));
    Label1 =
        makeLabel(FrameXP2, "Label1",
                  QStringLiteral("Listeden birleştirilecek kursları ilk sütundaki \"+\" butonuna tıklatarak seçin."),
                  kDarkBlue, true);
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");
    // The button is a child of the grid, so the cell rectangle used in hoverButton can serve
    // directly as its geometry.
    BtnEkle = makeButton(GridDersOgretmen, "BtnEkle", QStringLiteral("+"), true);
    BtnEkle->hide();

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Birleştirilecek YADA değiştirilecek kurslar"));
    Label5 = makeLabel(FrameXP1, "Label5",
                       QStringLiteral("Kursu birleştirmeden listeden çıkarmak için ilk sütundaki \"-\" butonuna "
                                      "tıklatın."),
                       kDarkBlue, true);
    Label12 =
        makeLabel(FrameXP1, "Label12",
                  QStringLiteral("Kursu, yeni kurs bilgileri olarak almak için satıra çift tıklatın."), kMaroon, true);
    LBLderslerfarkli = makeLabel(FrameXP1, "LBLderslerfarkli", QStringLiteral("DERSLER FARKLI  ..."), kRed, true);
    LBLderslerfarkli->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBLderslerfarkli->hide();
    GridBirlestirme = makeGrid(FrameXP1, "GridBirlestirme");
    BtnCikar = makeButton(GridBirlestirme, "BtnCikar", QStringLiteral("-"), true);
    BtnCikar->hide();

    FrameXP4 = makeFrame(this, "FrameXP4", QStringLiteral("Yeni Kurs Bilgileri"));
    Label6 = makeLabel(FrameXP4, "Label6", QStringLiteral("Yeni Kurs / Grup bilgilerini girin."), kDarkBlue, true);
    CBcakisma = new WrapCheckBox(QStringLiteral("Kurslar birleştirilirken öğrenci derslerinde çakışma olursa eski "
                                                "dersin gün ve saatini sil."),
                                 FrameXP4);
    CBcakisma->setObjectName(QStringLiteral("CBcakisma"));
    CBcakisma->setChecked(true);
    // Names, texts and the `inputs` list below are parallel: entry i of each belongs to the same
    // line of the form. A new input has to be added at the same place in all of them, and the
    // count 7 changed with it.
    const char* labelNames[7] = {"Label2", "Label3", "Label4", "Label7", "Label9", "Label10", "Label11"};
    const QString labelTexts[7] = {QStringLiteral("Yeni Sınıf Adı:"), QStringLiteral("Yeni Ders Adı:"),
                                   QStringLiteral("Yeni Grup Adı:"),  QStringLiteral("Yeni Öğretmen Adı:"),
                                   QStringLiteral("Yeni Ders Günü:"), QStringLiteral("Yeni Ders Saati:"),
                                   QStringLiteral("Yeni Derslik:")};
    const QFont narrow = Fonts::font(QStringLiteral("Arial Narrow"), 8.25, true);
    for (int i = 0; i < 7; ++i) {
        LblInput[i] = makeLabel(FrameXP4, labelNames[i], labelTexts[i]);
        LblInput[i]->setFont(narrow);
    }
    TXTsinif = makeInput(FrameXP4, "TXTsinif");
    TXTders = makeInput(FrameXP4, "TXTders");
    TxtGrup = makeList(FrameXP4, "TxtGrup");
    TXTOgretmen = makeInput(FrameXP4, "TXTOgretmen");
    TxtGun = makeList(FrameXP4, "TxtGun");
    TxtSaat = makeList(FrameXP4, "TxtSaat");
    TxtDerslik = makeInput(FrameXP4, "TxtDerslik");
    const QList<QWidget*> inputs = {TXTsinif, TXTders, TxtGrup, TXTOgretmen, TxtGun, TxtSaat, TxtDerslik};
    for (QWidget* w : inputs) w->setFont(narrow);
    BtnBirlestir = makeButton(FrameXP4, "BtnBirlestir", QStringLiteral("BİRLEŞTİR / DEĞİŞTİR"), true);
    // Stays disabled until EnbTrue finds the class level, lesson and teacher filled in.
    BtnBirlestir->setEnabled(false);
    BtnTemizle = makeButton(FrameXP4, "BtnTemizle", QStringLiteral("Temizle / iptal"));

    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("KURSU SEÇEN ÖĞRENCİLER"));
    GridOgrenci = makeGrid(FrameXP3, "GridOgrenci");
    // Hiding the frame hides GridOgrenci with it. The grid still works as the store of the
    // enrolments to move, which BtnBirlestir_Click reads back.
    FrameXP3->hide();

    placeTwips(Label8, 150, 75, 12000, 435);
    placeTwips(BtnKapat, 12360, 120, 2115, 435);
    placeTwips(FrameXP2, 60, 540, 10485, 3255);
    placeTwips(Label1, 120, 330, 10200, 300);
    placeTwips(GridDersOgretmen, 75, 750, 10275, 2415);
    placeTwips(FrameXP1, 60, 3840, 10485, 2085);
    placeTwips(Label5, 150, 240, 7600, 240);
    placeTwips(Label12, 150, 480, 7600, 240);
    placeTwips(LBLderslerfarkli, 7800, 480, 2565, 240);
    placeTwips(GridBirlestirme, 150, 750, 10230, 1140);
    placeTwips(FrameXP4, 10560, 540, 4065, 5355);
    placeTwips(Label6, 120, 300, 3800, 255);
    placeTwips(CBcakisma, 120, 600, 3800, 660);
    // Lines are 420 twips apart, and each label sits 15 lower than its input to line up with the
    // text. The last input (i = 6) starts at 1380 + 2520 = 3900 and ends at 4230, above the merge
    // button at 4380.
    for (int i = 0; i < 7; ++i) {
        placeTwips(LblInput[i], 120, 1395 + 420 * i, 1500, 300);
        placeTwips(inputs[i], 1650, 1380 + 420 * i, 2280, 330);
    }
    placeTwips(BtnBirlestir, 120, 4380, 3810, 435);
    placeTwips(BtnTemizle, 120, 4860, 3810, 375);
    placeTwips(FrameXP3, 11340, 5940, 3180, 1665);
    placeTwips(GridOgrenci, 75, 300, 3030, 1300);

    connect(BtnKapat, &QPushButton::clicked, this, &Frm92GrupBirlestirme::closeWindow);
    connect(BtnEkle, &QPushButton::clicked, this, &Frm92GrupBirlestirme::BtnEkle_Click);
    connect(BtnCikar, &QPushButton::clicked, this, &Frm92GrupBirlestirme::BtnCikar_Click);
    connect(BtnTemizle, &QPushButton::clicked, this, &Frm92GrupBirlestirme::BtnTemizle_Click);
    connect(BtnBirlestir, &QPushButton::clicked, this, &Frm92GrupBirlestirme::BtnBirlestir_Click);
    connect(GridDersOgretmen, &Grid::clicked, this, &Frm92GrupBirlestirme::GridDersOgretmen_Click);
    connect(GridDersOgretmen, &Grid::hovered, this, &Frm92GrupBirlestirme::GridDersOgretmen_MouseMove);
    connect(GridBirlestirme, &Grid::hovered, this, &Frm92GrupBirlestirme::GridBirlestirme_MouseMove);
    connect(GridBirlestirme, &Grid::doubleClicked, this, &Frm92GrupBirlestirme::GridBirlestirme_DblClick);
    // A scrolled list moves its rows from under a hover button: the button goes until the mouse moves again.
    for (auto [grid, button, covered] :
         {std::tuple{GridDersOgretmen, BtnEkle, &ekleRow_}, std::tuple{GridBirlestirme, BtnCikar, &cikarRow_}})
        for (QScrollBar* bar : grid->findChildren<QScrollBar*>())
            connect(bar, &QScrollBar::valueChanged, this, [button, covered] {
                // Without this the button would stay in place while another row scrolls under it,
                // and a click would act on a row the user did not point at.
                button->hide();
                *covered = -1;
            });
    // Wheel events over the buttons reach the buttons and not the grids, so this window watches
    // both and passes them on in eventFilter.
    BtnEkle->installEventFilter(this);
    BtnCikar->installEventFilter(this);
    // textChanged also fires when the code sets a text, so adding a course, a double-click or
    // clearing updates the merge button without a call of its own. The group name is not watched;
    // BtnBirlestir_Click tests it.
    for (QLineEdit* e : {TXTsinif, TXTders, TXTOgretmen})
        connect(e, &QLineEdit::textChanged, this, &Frm92GrupBirlestirme::EnbTrue);
}

void Frm92GrupBirlestirme::load() {
    setSizeTwips(14700, standardHeightTwips());
    Form_Load();
}

// Sets up the ten columns of the Col enum for both course lists, which lets BtnEkle_Click copy
// cells by the same column number. Setting one row leaves just the headings, so calling this again
// also empties the list.
void Frm92GrupBirlestirme::setUpCourseGrid(Grid& g, const QString& firstHead) {
    g.setRows(1);
    g.setCols(10);
    g.setRowHeight(0, 480);
    // GridAyariDersOgretmen and GridAyariBirlestirme read this value back when they work out the
    // room for the scroll bar.
    g.setRowHeightMin(kListRowTwips);
    // Only the widths given: the rule leaves room for the vertical bar while the rows do not fit.
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setSelectionMode(Grid::Selection::ByRow);
    GridColumns::setHeadings(
        g,
        {firstHead, QStringLiteral("SIRA"), QStringLiteral("DERS SINIF"), QStringLiteral("DERS ADI"),
         QStringLiteral("GRUP"), QStringLiteral("ÖĞRETMENİ"), QStringLiteral("GÜN"), QStringLiteral("SAAT"),
         QStringLiteral("DERSLİK"), QStringLiteral("ÖĞR.\r\nSAY.")},
        Qt::AlignCenter, false);
    g.setColAlignment(ColButton, Qt::AlignCenter);
    g.setColAlignment(ColDerslik, Qt::AlignLeft | Qt::AlignVCenter);
    g.setColAlignment(ColSay, Qt::AlignCenter);
}

// Runs at the first load and again after each successful merge, so it must bring every list back
// to its starting state. It does not touch the text inputs; BtnTemizle_Click clears those.
void Frm92GrupBirlestirme::Form_Load() {
    BusyCursor busy;
    if (QMdiSubWindow* sub = subWindow()) sub->move(0, 0);
    LBLderslerfarkli->hide();

    TxtGrup->clear();
    for (int n = 1; n <= 20; ++n) TxtGrup->addItem(PlacementStore::groupName(n));
    TxtGun->clear();
    for (int d = 1; d <= 7; ++d) TxtGun->addItem(dayName(d));
    TxtSaat->clear();
    TxtSaat->addItems(kSaatler);
    // Nothing is picked at first, because addItem selects the first entry of an empty list by
    // itself.
    for (QComboBox* c : {TxtGrup, TxtGun, TxtSaat}) c->setCurrentIndex(-1);

    setUpCourseGrid(*GridDersOgretmen, QStringLiteral("EKLE"));

    // The pupil grid has no column enum. DersOgrenciGoster writes and BtnBirlestir_Click reads
    // these columns by plain number, so a change of order here has to be made in both.
    Grid& p = *GridOgrenci;
    p.setRows(1);
    p.setCols(13);
    p.setRowHeight(0, 480);
    GridColumns::setHeadings(
        p,
        {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("ŞUBE"), QStringLiteral("NO"),
         QStringLiteral("AD SOYAD"), QStringLiteral("DERS SINIF"), QStringLiteral("DERS ADI"), QStringLiteral("GRUP"),
         QStringLiteral("ÖĞRETMEN"), QStringLiteral("GÜN"), QStringLiteral("SAAT"), QStringLiteral("DERSLİK")},
        Qt::AlignCenter, false);
    // This tick belongs to the heading row, which the merge skips because it reads from row 1.
    p.setCellChecked(0, 0, Grid::Check::Unchecked);

    Grid& m = *GridBirlestirme;
    setUpCourseGrid(m, QStringLiteral("SİL"));
    m.setCellChecked(0, ColButton, Grid::Check::Unchecked);
    BtnEkle->hide();
    BtnCikar->hide();

    GridAyariBirlestirme();
    // The course list is filled before its widths are set, since the margin for the scroll bar
    // depends on whether the rows fit.
    DersOgretmenAl();
    GridAyariDersOgretmen();
    GridAyariOgrenci();
}

void Frm92GrupBirlestirme::DersOgretmenAl() {
    BusyCursor busy;
    Grid& g = *GridDersOgretmen;
    // Drawing is held back while rows are added, sorted and numbered, so the list appears once in
    // its final order.
    g.setRedraw(false);
    g.clearRows();
    BtnEkle->hide();
    showStoreErrors([&] {
        for (const CourseGroups::CourseGroupRow& c : CourseGroups::programRows(Baglanti())) {
            const int r = g.addRow();
            // The number written here is only a placeholder: the sorts below move the rows, and
            // SIRA is then written again from 1.
            g.setRowTexts(r, {QStringLiteral("+"), QString::number(r), c.key.offering.sinif, c.key.offering.ders,
                              c.key.grup, c.key.offering.ogretmen, c.gun, c.saat, c.derslik, QString::number(c.count)});
        }
    });
    // By lesson first; the stable sort by the class level's number then keeps that order within a level.
    g.sort(ColDers, Grid::Sort::GenericAscending);
    // The numeric sort puts class level 9 before 10, which a text sort would turn round.
    g.sort(ColSinif, Grid::Sort::NumericAscending);
    for (int r = 1; r < g.rows(); ++r) g.setText(r, ColSira, QString::number(r));
    g.setRedraw(true);
    if (g.rows() > 1) g.setRow(1);
}

// Tells whether the current course row is already in the merge list. Columns 2 to 5 (class level,
// lesson, group and teacher) are compared, the same four values that make up a GroupKey. Two rows
// that differ only in day, hour or room therefore count as the same group. The caller must have
// checked that the current row is a data row.
bool Frm92GrupBirlestirme::DersVarmi() const {
    const Grid& g = *GridDersOgretmen;
    const Grid& m = *GridBirlestirme;
    const int r = g.row();
    for (int i = 1; i < m.rows(); ++i) {
        bool same = true;
        for (int c = ColSinif; c <= ColOgretmen && same; ++c) same = m.text(i, c) == g.text(r, c);
        if (same) return true;
    }
    return false;
}

// Compares each pair of listed lessons and stops at the first difference; an empty list or a
// single row gives none. The result only shows or hides the red notice and does not stop the
// merge.
void Frm92GrupBirlestirme::DerslerFarklimi() {
    const Grid& m = *GridBirlestirme;
    bool differ = false;
    for (int i = 1; i < m.rows() && !differ; ++i)
        for (int j = i + 1; j < m.rows() && !differ; ++j) differ = m.text(i, ColDers) != m.text(j, ColDers);
    LBLderslerfarkli->setVisible(differ);
}

// Appends the enrolments of all listed groups to GridOgrenci. It does not clear the grid, so
// callers must do that first or pupils already there would be listed twice.
void Frm92GrupBirlestirme::DersOgrenciGoster() {
    BusyCursor busy;
    const Grid& m = *GridBirlestirme;
    Grid& p = *GridOgrenci;
    QList<GroupKey> groups;
    for (int r = 1; r < m.rows(); ++r)
        groups << GroupKey{{m.text(r, ColSinif), m.text(r, ColDers), m.text(r, ColOgretmen)}, m.text(r, ColGrup)};
    showStoreErrors([&] {
        for (const CourseMergeStore::Enrolment& e : CourseMergeStore::DersOgrenciGoster(Baglanti(), groups)) {
            const int r = p.addRow();
            // The tick decides whether BtnBirlestir_Click takes the pupil along.
            p.setChecked(r, 0, true);
            // Writing starts at column 1, after the tick. The nine texts fill columns 1 to 9, with
            // the group in 8 and the teacher in 9, and columns 10 to 12 stay empty.
            p.setRowTexts(r,
                          {QString::number(r), e.pupil.sinif, e.pupil.sube, e.pupil.no, e.pupil.ad,
                           e.group.offering.sinif, e.group.offering.ders, e.group.grup, e.group.offering.ogretmen},
                          1);
        }
    });
    GridAyariOgrenci();
}

// The merge button needs class level, lesson and teacher. A missing group is caught later with a
// message, while day, hour and room may stay empty.
void Frm92GrupBirlestirme::EnbTrue() {
    BtnBirlestir->setEnabled(!TXTsinif->text().isEmpty() && !TXTders->text().isEmpty() &&
                             !TXTOgretmen->text().isEmpty());
}

void Frm92GrupBirlestirme::GridDersOgretmen_MouseMove(int mouseRow, int mouseCol) {
    hoverButton(*GridDersOgretmen, BtnEkle, mouseRow, mouseCol, ekleRow_);
}

void Frm92GrupBirlestirme::GridBirlestirme_MouseMove(int mouseRow, int mouseCol) {
    hoverButton(*GridBirlestirme, BtnCikar, mouseRow, mouseCol, cikarRow_);
}

// Copies the covered course row to the merge list. A group already listed is passed over silently,
// while one of another class level gives a message.
void Frm92GrupBirlestirme::BtnEkle_Click() {
    Grid& g = *GridDersOgretmen;
    takeCoveredRow(g, BtnEkle, ekleRow_);
    const int r = g.row();
    if (r < 1 || r >= g.rows()) return;
    if (DersVarmi()) return;
    // The first course added fixes the class level, because its level is written to TXTsinif
    // below. With "9" there, a course of level "10" is refused. A level typed by hand counts in
    // the same way.
    if (!TXTsinif->text().isEmpty() && g.text(r, ColSinif) != TXTsinif->text()) {
        Dialogs::message(QStringLiteral("İŞLEM İPTAL EDİLDİ...\r\nAynı sınıf seviyesindeki dersler birleştirilebilir."),
                         Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    Grid& m = *GridBirlestirme;
    // The first two cells are the "-" sign and an empty SIRA; the eight columns from ColSinif to
    // ColSay follow in order, which makes ten.
    QStringList texts{QStringLiteral("-"), QString()};
    for (int c = ColSinif; c <= ColSay; ++c) texts << g.text(r, c);
    const int added = m.addRow(texts);
    m.setText(added, ColSira, QString::number(m.rows() - 1));
    m.setRow(added);
    DerslerFarklimi();
    TXTsinif->setText(m.text(added, ColSinif));
    // The pupil list is rebuilt for all listed groups, not extended by the new one, since
    // DersOgrenciGoster goes through the whole merge list.
    GridOgrenci->clearRows();
    DersOgrenciGoster();
    GridAyariBirlestirme();
}

void Frm92GrupBirlestirme::BtnCikar_Click() {
    Grid& m = *GridBirlestirme;
    takeCoveredRow(m, BtnCikar, cikarRow_);
    const int r = m.row();
    if (r < 1 || r >= m.rows()) return;
    m.removeRow(r);
    GridOgrenci->clearRows();
    // The rows below have moved up, so the button would now cover another course. It comes back
    // with the next mouse move over the first column.
    BtnCikar->hide();
    if (m.rows() > 1) {
        DerslerFarklimi();
        DersOgrenciGoster();
        GridAyariBirlestirme();
    } else {
        LBLderslerfarkli->hide();
        // Emptying the class level lets the next course added be of any level, as BtnEkle_Click
        // compares only when this text is filled.
        TXTsinif->clear();
        BtnBirlestir->setEnabled(false);
    }
}

// Takes the row's values as the new course data, so that a merge can keep one of the listed
// courses as its target. Group, day and hour go through pickEntry, which also shows values outside
// the fixed lists. The merge list itself stays as it is.
void Frm92GrupBirlestirme::GridBirlestirme_DblClick(int mouseRow, int) {
    const Grid& m = *GridBirlestirme;
    // Only a data row gives new course data: the heading and an empty list give none.
    if (mouseRow < 1 || mouseRow >= m.rows()) return;
    TXTsinif->setText(m.text(mouseRow, ColSinif));
    TXTders->setText(m.text(mouseRow, ColDers));
    pickEntry(TxtGrup, m.text(mouseRow, ColGrup));
    TXTOgretmen->setText(m.text(mouseRow, ColOgretmen));
    pickEntry(TxtGun, m.text(mouseRow, ColGun));
    pickEntry(TxtSaat, m.text(mouseRow, ColSaat));
    TxtDerslik->setText(m.text(mouseRow, ColDerslik));
}

void Frm92GrupBirlestirme::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    Grid& g = *GridDersOgretmen;
    // Row 0 holds the headings, so only a click there sorts, and a list without data rows has
    // nothing to sort.
    if (g.rows() < 2 || mouseRow != 0 || mouseCol < 0) return;
    g.sort(mouseCol, Grid::Sort::GenericAscending);
}

// Serves both as the user's cancel and as the clean-up after a merge. The course list stays as it
// is, since nothing in the store changes here.
void Frm92GrupBirlestirme::BtnTemizle_Click() {
    GridBirlestirme->clearRows();
    GridOgrenci->clearRows();
    TXTsinif->clear();
    TXTders->clear();
    TXTOgretmen->clear();
    TxtDerslik->clear();
    for (QComboBox* c : {TxtGrup, TxtGun, TxtSaat}) {
        dropStoredEntries(c);
        c->setCurrentIndex(0);
    }
    BtnCikar->hide();
    LBLderslerfarkli->hide();
    BtnBirlestir->setEnabled(false);
}

void Frm92GrupBirlestirme::BtnBirlestir_Click() {
    // Without a name the moved pupils and the new timetable row would be in no group.
    if (TxtGrup->currentText().trimmed().isEmpty()) {
        Dialogs::message(QStringLiteral("Yeni grup adı seçilmedi. Lütfen \"Yeni Grup Adı\" listesinden bir grup "
                                        "seçin."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    if (Dialogs::message(
            QStringLiteral("Seçili kurslardaki öğrenciler yeni kurs bilgileri ile birleştirilecek. Devam edelim mi?"),
            Dialogs::Question, Dialogs::YesNo, QStringLiteral("BİRLEŞTİRME ONAYI")) != Dialogs::Yes)
        return;
    // Everything is read from the widgets into plain values before the store action, so the action
    // does not depend on the grids.
    CourseMergeStore::NewCourse course;
    course.key = GroupKey{{TXTsinif->text(), TXTders->text(), TXTOgretmen->text()}, TxtGrup->currentText()};
    course.gun = TxtGun->currentText();
    course.saat = TxtSaat->currentText();
    course.derslik = TxtDerslik->text();
    QList<CourseMergeStore::MergePupil> pupils;
    const Grid& p = *GridOgrenci;
    for (int r = 1; r < p.rows(); ++r) {
        if (!p.isChecked(r, 0)) continue;
        // The key takes column 9 before column 8, because the teacher belongs to the offering and
        // the group name comes after it.
        pupils << CourseMergeStore::MergePupil{p.text(r, 4), p.text(r, 5),
                                               GroupKey{{p.text(r, 6), p.text(r, 7), p.text(r, 9)}, p.text(r, 8)}};
    }
    QList<GroupKey> groups;
    const Grid& m = *GridBirlestirme;
    // The groups are passed on separately from the pupils, so a listed group without any enrolment
    // still reaches the merge.
    for (int r = 1; r < m.rows(); ++r)
        groups << GroupKey{{m.text(r, ColSinif), m.text(r, ColDers), m.text(r, ColOgretmen)}, m.text(r, ColGrup)};
    const bool clash = CBcakisma->isChecked();
    // Declared outside the block below because the closing message needs it after the busy cursor
    // is gone.
    QList<CourseMergeStore::Renamed> renamed;
    {
        // The block ends the busy cursor before the closing message waits for the user.
        BusyCursor busy;
        // On a failure nothing is stored and the lists and inputs stay, so the merge can be tried again.
        if (!runAction([&](Store& s) { renamed = CourseMergeStore::Birlestir(s, pupils, groups, course, clash); }))
            return;
        // Clearing comes after the action has succeeded, since it empties the inputs and the merge
        // list. Form_Load then reads the course list again to show the stored result.
        BtnTemizle_Click();
        Form_Load();
    }
    Dialogs::message(
        QStringLiteral("İşlem tamamlandı. KURS ÇAKIŞMALARI BÖLÜMÜNÜ KONTROL EDİN.") + renamedLines(renamed),
        Dialogs::Information, Dialogs::OkOnly, QStringLiteral("BİLGİ"));
}

// The wheel over a hover button scrolls its list, as over any other cell.
bool Frm92GrupBirlestirme::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && (watched == BtnEkle || watched == BtnCikar)) {
        Grid* grid = watched == BtnEkle ? GridDersOgretmen : GridBirlestirme;
        for (QScrollBar* bar : grid->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Vertical && bar->isVisible()) {
                // The scroll bar handles the wheel as its own. If its value changes, the
                // valueChanged connection from the constructor hides the button. Returning true
                // keeps the button from handling the event as well.
                QCoreApplication::sendEvent(bar, event);
                return true;
            }
    }
    // Also reached for a wheel event when no vertical bar is visible, as there is nothing to
    // scroll then.
    return ChildWindow::eventFilter(watched, event);
}

void Frm92GrupBirlestirme::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// Shares the height between the two lists, in an order where each step uses the results before it.
// With h = 8000, FrameXP2 (top 540) gets 3460 and ends at 4000, and its grid (top 750) gets 2610.
// FrameXP1 starts at 4100 and gets 3300. FrameXP4 gets 3300 + 3460 + 100 = 6860, so from its top
// at 540 it ends at 7400, level with FrameXP1.
void Frm92GrupBirlestirme::Form_Resize() {
    // The plain call gives the window's own height; the calls with a leading :: reach the free
    // functions that take a widget.
    const int h = heightTwips();
    ::setHeightTwips(FrameXP2, h / 2 - topTwips(FrameXP2));
    ::setHeightTwips(GridDersOgretmen, ::heightTwips(FrameXP2) - topTwips(GridDersOgretmen) - 100);
    setTopTwips(FrameXP1, ::heightTwips(FrameXP2) + topTwips(FrameXP2) + 100);
    ::setHeightTwips(FrameXP1, h - topTwips(FrameXP1) - 600);
    ::setHeightTwips(FrameXP4, ::heightTwips(FrameXP1) + ::heightTwips(FrameXP2) + 100);
    ::setHeightTwips(GridBirlestirme, ::heightTwips(FrameXP1) - topTwips(GridBirlestirme) - 100);
    // The widths come after the heights, because a list's new height decides whether its rows
    // still fit without a scroll bar.
    GridAyariDersOgretmen();
    GridAyariOgrenci();
}

void Frm92GrupBirlestirme::GridAyariDersOgretmen() {
    Grid& g = *GridDersOgretmen;
    // One figure for each column in the order of Col, with the largest, 7, for the lesson and the
    // teacher. The row height passed on is kept at 1 or more.
    GridColumns::spread(g, {2, 2, 4, 7, 3, 7, 4, 4, 4, 3},
                        GridColumns::scrollBarMargin(g, std::max(g.rowHeightMin(), 1), 0, 40, 320),
                        GridColumns::Rounding::HalfEven);
}

void Frm92GrupBirlestirme::GridAyariBirlestirme() {
    Grid& m = *GridBirlestirme;
    GridColumns::spread(m, {2, 2, 4, 7, 3, 7, 4, 4, 4, 3},
                        GridColumns::scrollBarMargin(m, std::max(m.rowHeightMin(), 1), 0, 40, 320),
                        GridColumns::Rounding::HalfEven);
}

// Takes thirteen figures, one for each column set in Form_Load. The row height is given as 240
// directly, since no least row height is set for this grid as it is for the course lists.
void Frm92GrupBirlestirme::GridAyariOgrenci() {
    Grid& p = *GridOgrenci;
    GridColumns::spread(p, {10, 15, 25, 25, 30, 70, 30, 70, 40, 70, 70, 70, 70},
                        GridColumns::scrollBarMargin(p, 240, 0, 40, 320), GridColumns::Rounding::HalfEven);
}
