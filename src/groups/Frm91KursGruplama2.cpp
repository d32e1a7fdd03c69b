/*
 * Lets the user decide how many groups each lesson offering is split into, and shows what that
 * adds up to for each teacher. Counts are typed into the offering list or computed by Grupla;
 * OgretmenGrupSay then rebuilds the totals list, teachers down and class levels across, and
 * colours the teachers' totals against the maximum read from the store. GrupKaydet saves only when
 * the counts are valid and no teacher is above that maximum. The offering list must be filled
 * before the totals list is built, since its rows and columns come from the offerings.
 */
#include "Frm91KursGruplama2.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSet>

#include "ChoiceLists.h"
#include "GroupCount.h"
#include "GroupPlanStore.h"
#include "GroupsLayout.h"
#include "KeyIndex.h"
#include "OfferingStore.h"
#include "RPRKursGruplari.h"
#include "RegisterLayout.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Fonts.h"
#include "text/Text.h"

namespace {

constexpr int kWidth = 13350;
constexpr int kHeadingTwips = 560;
// Column numbers of the offering list. They must agree with the headings in load and the texts in
// DersOgretmenListele. Class level, lesson and teacher stand side by side in columns 2 to 4, and
// offeringInRow is given the first of them.
constexpr int kColSinif = 2;
constexpr int kColOgretmen = 4;
constexpr int kColOgrenci = 5;
constexpr int kColGrup = 6;
const QString kSecilmedi = QStringLiteral("Seçilmedi");
const QColor kRed{0xFF, 0x00, 0x00};
const QColor kBlue{0x00, 0x00, 0xFF};

QLabel* narrowLabel(QWidget* parent, const char* name, const QString& text, const QColor& color = {}) {
    QLabel* l = makeLabel(parent, name, text, color);
    l->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    return l;
}

// A whole number as the cells hold it: the leading number, halves to the even one.
long long cellNumber(const QString& text) {
    // 2.5 gives 2 and 3.5 gives 4. An empty cell has to read as 0, because OgretmenGrupSay adds to
    // cells that it has just emptied.
    return Text::roundHalfEven(Text::leadingNumber(text));
}

// A cell of "GRUP SAYISI" that cannot be saved: neither empty (no count decided yet) nor a whole
// number from 0 to the most groups an offering can have.
const QColor kInvalid{255, 170, 170};
bool invalidCount(const QString& text) {
    return !text.isEmpty() && !GroupCount::typed(text);
}
// The most offerings that countsValid names in its message. With 13 invalid counts, ten are named
// and a last line speaks of 3 more.
constexpr int kNamedOfferings = 10;

}  // namespace

Frm91KursGruplama2::Frm91KursGruplama2(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm91KursGruplama2"));
    setWindowTitle(QStringLiteral("KURS GRUPLAMA"));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Ders ve Öğretmen Listesi"));
    Label1 = narrowLabel(FrameXP2, "Label1", QStringLiteral("Öğrenci sayısı "));
    TxtKisitlama = makeTextBox(FrameXP2, "TxtKisitlama");
    TxtKisitlama->setAlignment(Qt::AlignCenter);
    TxtKisitlama->setText(QStringLiteral("24"));
    Label4 = narrowLabel(FrameXP2, "Label4", QStringLiteral("ten fazla olan dersleri gruplandır"));
    Label2 = narrowLabel(FrameXP2, "Label2", QStringLiteral("Max grup sayısı "));
    TxtEnFazlaGrup = makeTextBox(FrameXP2, "TxtEnFazlaGrup");
    TxtEnFazlaGrup->setAlignment(Qt::AlignCenter);
    TxtEnFazlaGrup->setText(QStringLiteral("1"));
    // The user cannot change the maximum: the 1 is a placeholder until GunSaatSayimi writes the
    // value from the store during load.
    TxtEnFazlaGrup->setEnabled(false);
    Label6 = narrowLabel(FrameXP2, "Label6",
                         QStringLiteral("(Max. grup sayısı; gün - saat çizelgesine girilen derslerin dağıtılabileceği "
                                        "en fazla gün-saat değeridir.)"),
                         kTextBlue);
    BtnGrupla = makeButton(FrameXP2, "BtnGrupla", QStringLiteral("DERSLERİ OTOMATİK GRUPLA"));
    BtnKaydet = makeButton(FrameXP2, "BtnKaydet", QStringLiteral("KAYDET"), true);
    Label7 = makeLabel(FrameXP2, "Label7",
                       QStringLiteral("Öğrenci sayısına göre, grup sayıları otomatik oluşturulabileceği gibi \"Grup "
                                      "Sayısı\" sütünundan elle de girilebilir."),
                       QColor(0x00, 0x00, 0x80), true);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setWordWrap(true);
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Öğretmenlerin Toplam Grupları"));
    BtnYazdir = makeButton(FrameXP1, "BtnYazdir", QStringLiteral("YAZDIR"), true);
    BtnKapat = makeButton(FrameXP1, "BtnKapat", QStringLiteral("KAPAT"));
    Label3 = makeLabel(FrameXP1, "Label3",
                       QStringLiteral("Öğretmenin toplam grup sayısı, max. grup sayısından fazla ise kırmızı ile "
                                      "gösterilmiştir. Kayıt sırasında uyarı verecektir."),
                       QColor(0xC0, 0x00, 0x00));
    Label3->setWordWrap(true);
    Label5 = makeHint(FrameXP1, "Label5", QStringLiteral("BU ÖĞRETMENLERİN GRUPLARINI YENİDEN DÜZENLEYİNİZ."),
                      QColor(0x80, 0x00, 0x00));
    GridToplamGrup = makeGrid(FrameXP1, "GridToplamGrup");

    placeTwips(FrameXP2, 105, 0, 8085, 4395);
    placeTwips(Label1, 150, 450, 1050, 240);
    placeTwips(TxtKisitlama, 1215, 413, 465, 315);
    placeTwips(Label4, 1710, 450, 2130, 240);
    placeTwips(Label2, 150, 840, 1155, 240);
    placeTwips(TxtEnFazlaGrup, 1215, 803, 465, 315);
    placeTwips(Label6, 1695, 840, 6315, 255);
    placeTwips(BtnGrupla, 3975, 300, 2490, 390);
    placeTwips(BtnKaydet, 6525, 300, 1365, 390);
    placeTwips(Label7, 150, 1185, 7320, 420);
    placeTwips(GridDersOgretmen, 105, 1620, 7830, 2490);
    placeTwips(FrameXP1, 8250, 0, 5055, 4260);
    placeTwips(BtnYazdir, 210, 380, 1485, 390);
    placeTwips(BtnKapat, 3600, 380, 1245, 390);
    placeTwips(Label3, 120, 870, 4755, 435);
    placeTwips(Label5, 105, 1320, 4530, 225);
    placeTwips(GridToplamGrup, 105, 1620, 4815, 2490);

    connect(GridDersOgretmen, &Grid::clicked, this, &Frm91KursGruplama2::GridDersOgretmen_Click);
    connect(GridDersOgretmen, &Grid::beforeEdit, this, &Frm91KursGruplama2::GridDersOgretmen_BeforeEdit);
    connect(GridDersOgretmen, &Grid::editFinished, this, &Frm91KursGruplama2::GridDersOgretmen_AfterEdit);
    connect(BtnGrupla, &QPushButton::clicked, this, &Frm91KursGruplama2::BtnGrupla_Click);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm91KursGruplama2::BtnKaydet_Click);
    connect(BtnYazdir, &QPushButton::clicked, this, &Frm91KursGruplama2::BtnYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm91KursGruplama2::closeWindow);
}

void Frm91KursGruplama2::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    fazla_ = false;

    Grid& g = *GridDersOgretmen;
    g.setRows(1);
    g.setCols(7);
    g.setEditable(Grid::Editing::KeyboardMouse);
    // The counts are typed one under another: Enter goes on to the next row, so that the next count typed
    // does not replace the one just typed.
    g.setEditAdvance(Grid::EditAdvance::Down);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setWordWrap(true);
    g.setRowHeight(0, kHeadingTwips);
    GridColumns::setHeadings(
        g,
        {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("DERS ADI"),
         QStringLiteral("ÖĞRETMENİ"), QStringLiteral("ÖĞRENCİ SAYISI"), QStringLiteral("GRUP SAYISI")},
        Qt::AlignCenter, false);
    g.setColAlignment(kColOgrenci, Qt::AlignCenter);
    g.setColAlignment(kColGrup, Qt::AlignCenter);

    Form_Resize();
    // The order matters from here on. setUpTotals looks through the offerings for class levels,
    // ToplamGrupOgetmenAl collects their teachers, and OgretmenGrupSay needs those rows and
    // columns as well as the maximum from GunSaatSayimi.
    DersOgretmenAl();
    GunSaatSayimi();
    GridAyarlaDersOgretmen();
    setUpTotals();
    ToplamGrupOgetmenAl();
    OgretmenGrupSay();
}

// Without an open slot no group can be placed on a teacher's timetable: the step before is missing.
void Frm91KursGruplama2::activate() {
    // maxGrup_ is set by GunSaatSayimi, which load calls, so this check relies on load having run
    // before.
    if (maxGrup_ > 0) return;
    Dialogs::message(QStringLiteral("En fazla grup sayısı belli değil. 'Gün Saat / Zaman Çizelgesi Girişi' "
                                    "bölümünden kurs yapılacak günleri ve saatleri belirleyin."),
                     Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
    closeWindow();
}

void Frm91KursGruplama2::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// Both lists follow the window's height, but only the offering list has its columns spread again.
// The totals list keeps the widths that setUpTotals and ToplamGrupOgetmenAl gave it.
void Frm91KursGruplama2::Form_Resize() {
    fitToWindowHeight(heightTwips(), {{FrameXP2, GridDersOgretmen}, {FrameXP1, GridToplamGrup}});
    GridAyarlaDersOgretmen();
}

void Frm91KursGruplama2::GridAyarlaDersOgretmen() {
    Grid& g = *GridDersOgretmen;
    GridColumns::spread(g, {0, 2, 4, 10, 10, 4, 4}, GridColumns::scrollBarMargin(g, 300, 300, 40, 320),
                        GridColumns::Rounding::HalfEven);
    // Comes after the spreading, as whether a heading word fits depends on the new column width.
    GridColumns::fitHeadingWords(g);
}

void Frm91KursGruplama2::DersOgretmenAl() {
    BusyCursor busy;
    Grid& g = *GridDersOgretmen;
    g.clearRows();
    showStoreErrors([&] { DersOgretmenListele(); });
    // By class level's number, and within a class level by lesson.
    g.sort(3, Grid::Sort::GenericAscending);
    // The main key is sorted last; lessons stay in order within a class level only if this sort
    // keeps rows of equal level in their order.
    g.sort(kColSinif, Grid::Sort::NumericAscending);
    // DersOgretmenListele numbered the rows in the order of the store, and the sorts have moved
    // them since.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 1, QString::number(r));
    GridAyarlaDersOgretmen();
}

void Frm91KursGruplama2::DersOgretmenListele() {
    Grid& g = *GridDersOgretmen;
    Store& db = Baglanti();
    // The enrolments are read once into an index, and each offering's pupil count is then the
    // number of index rows found under its whole key. This spares a query for each offering.
    const KeyIndex counts = OfferingStore::enrolmentsByOffering(db);
    for (const GroupPlanStore::Offering& o : GroupPlanStore::offerings(db)) {
        const int r = g.addRow();
        g.setCellChecked(r, 0, Grid::Check::Unchecked);
        g.setRowTexts(r,
                      {QString::number(r), o.key.sinif, o.key.ders, o.key.ogretmen,
                       QString::number(counts.rows(OfferingStore::whole(o.key)).size()), o.grupSayisi},
                      1);
        if (o.key.ogretmen == kSecilmedi) g.setCellForeColor(r, kColOgretmen, kRed);
        // Repaints the window while the list fills. User input is held back, so that no click or
        // edit meets a half-filled list.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void Frm91KursGruplama2::GunSaatSayimi() {
    showStoreErrors([&] {
        TxtEnFazlaGrup->setText(QString::number(GroupPlanStore::GunSaatSayimi(Baglanti())));
        // Grupla works with maxGrup_, while the totals and the check before saving read the text
        // box. Both are set here from the same value and must stay equal.
        maxGrup_ = int(cellNumber(TxtEnFazlaGrup->text()));
    });
}

void Frm91KursGruplama2::setUpTotals() {
    Grid& t = *GridToplamGrup;
    const Grid& g = *GridDersOgretmen;
    t.setRows(1);
    t.setCols(2);
    t.setEditable(Grid::Editing::None);
    t.setScrollBars(Grid::ScrollBars::Both);
    t.setWordWrap(true);  // "10. SINIF" takes two lines of its narrow column
    t.setRowHeight(0, kHeadingTwips);
    GridColumns::setHeadings(t, {QStringLiteral("SR"), QStringLiteral("ÖĞRETMEN")}, Qt::AlignCenter, false);
    t.setColWidth(0, 400);
    t.setColWidth(1, 1600);
    // A class level gets a column only if some offering carries exactly this text. Offerings of 9.
    // SINIF and 11. SINIF give columns 2 and 3, and TOPLAM becomes column 4. An offering whose
    // class level has no column is left out of the totals.
    for (int i = 5; i <= 12; ++i) {
        const QString head = QString::number(i) + QStringLiteral(". SINIF");
        bool present = false;
        for (int r = 1; r < g.rows() && !present; ++r) present = g.text(r, kColSinif) == head;
        if (!present) continue;
        const int c = t.cols();
        t.setCols(c + 1);
        t.setText(0, c, head);
        t.setColAlignment(c, Qt::AlignCenter);
        t.setColWidth(c, 500);
    }
    const int total = t.cols();
    t.setCols(total + 1);
    t.setText(0, total, QStringLiteral("TOPLAM"));
    t.setColAlignment(total, Qt::AlignCenter);
    // The column count includes number, teacher and total. Four class levels make 7 columns and a
    // width of 800; five make 8 columns and a width of 500.
    t.setColWidth(total, t.cols() > 7 ? 500 : 800);
    // "SINIF" keeps whole in its 500-twip column, in a smaller type.
    GridColumns::fitHeadingWords(t);
}

void Frm91KursGruplama2::ToplamGrupOgetmenAl() {
    Grid& t = *GridToplamGrup;
    const Grid& g = *GridDersOgretmen;
    QSet<QString> listed;
    for (int r = 1; r < g.rows(); ++r) {
        const QString teacher = g.text(r, kColOgretmen);
        // A teacher with several offerings gets one row, however many times the name turns up.
        if (listed.contains(teacher)) continue;
        listed.insert(teacher);
        t.setText(t.addRow(), 1, teacher);
    }
    t.sort(1, Grid::Sort::GenericAscending);
    for (int r = 1; r < t.rows(); ++r) t.setText(r, 0, QString::number(r));
    // Added after the sort and the numbering, so that it stays the last row and has no number.
    // OgretmenGrupSay and MaxGrupKontrolEt take the last row for the grand total without looking
    // at its text.
    t.setText(t.addRow(), 1, QStringLiteral("GENEL TOPLAM"));
    // While the rows fit, the total column has room to be wide.
    if (t.heightTwips() > (t.rows() - 1) * t.defaultRowHeight()) t.setColWidth(t.cols() - 1, 800);
    GridColumns::fitHeadingWords(t);
}

// Rebuilds the totals from the offering list's cells and keeps nothing from the run before. It
// therefore has to run after each change of a count, as it does after load, after an edit and
// after Grupla.
void Frm91KursGruplama2::OgretmenGrupSay() {
    Grid& t = *GridToplamGrup;
    const Grid& g = *GridDersOgretmen;
    markInvalidCounts();
    const int lastRow = t.rows() - 1;
    const int lastCol = t.cols() - 1;
    if (lastRow < 1) return;
    // The old sums must go first, because the counts below are added to what the cells hold.
    for (int r = 1; r <= lastRow; ++r)
        for (int c = 2; c <= lastCol; ++c) t.setText(r, c, QString());

    // Each offering's groups into its teacher's row, under its class level.
    QHash<QString, int> rowOf;
    // An insert replaces an earlier value for the same key, so going upwards leaves the topmost
    // row for a name. The grand total row, entered first, cannot take the place of a teacher's row
    // with the same text.
    for (int r = lastRow; r >= 1; --r) rowOf.insert(t.text(r, 1), r);
    QHash<QString, int> colOf;
    // Starts left of the total column, so that no offering can be counted straight into it.
    for (int c = lastCol - 1; c >= 2; --c) colOf.insert(t.text(0, c), c);
    for (int r = 1; r < g.rows(); ++r) {
        const int tr = rowOf.value(g.text(r, kColOgretmen), -1);
        const int tc = colOf.value(g.text(r, kColSinif), -1);
        if (tr < 0 || tc < 0) continue;
        // The cell itself is the running sum: two offerings of a teacher in one class level, with
        // 2 and 3 groups, take it from empty to 2 and then to 5.
        t.setText(tr, tc, QString::number(cellNumber(t.text(tr, tc)) + GroupCount::read(g.text(r, kColGrup))));
    }

    const long long maximum = cellNumber(TxtEnFazlaGrup->text());
    // Column 2 is the total column itself when there are no class level columns, and then there is
    // nothing to add up across.
    if (lastCol > 2) {
        for (int r = 1; r <= lastRow; ++r) {
            long long sum = 0;
            for (int c = 2; c < lastCol; ++c) sum += cellNumber(t.text(r, c));
            t.setText(r, lastCol, QString::number(sum));
            // A teacher exactly at the maximum is still blue: with 12 allowed, 12 is blue and 13
            // is red. The grand total row is still empty at this point, so it is coloured for a
            // sum of 0, not for its final number.
            t.setRowForeColor(r, sum > maximum ? kRed : kBlue);
        }
    }
    for (int c = 2; c <= lastCol; ++c) {
        long long sum = 0;
        // Stops before the last row, which receives the sum. The total column is included, so the
        // bottom right cell holds the sum of the teachers' totals.
        for (int r = 1; r < lastRow; ++r) sum += cellNumber(t.text(r, c));
        t.setText(lastRow, c, QString::number(sum));
    }
}

// The counts that cannot be saved stand out; the others have the grid's back colour.
void Frm91KursGruplama2::markInvalidCounts() {
    Grid& g = *GridDersOgretmen;
    for (int r = 1; r < g.rows(); ++r)
        g.setCellBackColor(r, kColGrup, invalidCount(g.text(r, kColGrup)) ? kInvalid : QColor());
}

// Goes through all the offerings before it reports, so that the user sees the invalid counts in
// one message and can correct them together. It changes no count; false means that the message has
// been shown and nothing may be saved.
bool Frm91KursGruplama2::countsValid() {
    const Grid& g = *GridDersOgretmen;
    QStringList named;
    int invalid = 0;
    for (int r = 1; r < g.rows(); ++r) {
        const QString text = g.text(r, kColGrup);
        if (!invalidCount(text)) continue;
        // The counter goes on past the limit although no more names are added, as the last line of
        // the message needs the full number.
        if (++invalid <= kNamedOfferings)
            named << offeringInRow(g, r, kColSinif).caption() + QStringLiteral(": \"") + text + u'"';
    }
    if (invalid == 0) return true;
    // The message asks for the marked cells to be corrected, so the marks are brought up to date
    // before it opens.
    markInvalidCounts();
    if (invalid > kNamedOfferings) named << QStringLiteral("... ve %1 ders daha").arg(invalid - kNamedOfferings);
    Dialogs::message(QStringLiteral("Grup sayısı 0 ile %1 arasında bir tam sayı olmalıdır. Şu derslerin grup sayısı "
                                    "geçersiz:\r\n\r\n")
                             .arg(GroupCount::kMost) +
                         named.join(QStringLiteral("\r\n")) +
                         QStringLiteral("\r\n\r\nLütfen işaretli hücreleri düzeltip tekrar kayıt edin."),
                     Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
    return false;
}

// Sets fazla_ when a teacher's total is above the maximum. It reads the totals as OgretmenGrupSay
// last wrote them, so they must be current. The last row is passed over, since the sum over the
// teachers may well be above what one teacher can have.
void Frm91KursGruplama2::MaxGrupKontrolEt() {
    const Grid& t = *GridToplamGrup;
    const long long maximum = cellNumber(TxtEnFazlaGrup->text());
    fazla_ = false;
    for (int r = 1; r < t.rows() - 1; ++r)
        if (cellNumber(t.text(r, t.cols() - 1)) > maximum) fazla_ = true;
}

void Frm91KursGruplama2::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    Grid& g = *GridDersOgretmen;
    if (g.rows() < 2 || mouseRow < 0) return;
    // The totals need no new count after a sort: offerings are matched to them by teacher and
    // class level, not by row.
    if (mouseRow == 0 && mouseCol >= 0) g.sort(mouseCol, Grid::Sort::GenericAscending);
}

// The group count is picked from 1 to 20, or typed: the list begins with its separator.
void Frm91KursGruplama2::GridDersOgretmen_BeforeEdit(int, int col) {
    QString list;
    if (col == kColGrup)
        for (int i = 1; i <= 20; ++i) list += u'|' + QString::number(i);
    // Set for the other columns too, with an empty list; otherwise the choices of the last group
    // count cell would be left in place.
    GridDersOgretmen->setComboList(list);
}

void Frm91KursGruplama2::GridDersOgretmen_AfterEdit(int, int) {
    OgretmenGrupSay();
}

void Frm91KursGruplama2::BtnGrupla_Click() {
    Grupla();
}

void Frm91KursGruplama2::BtnKaydet_Click() {
    GrupKaydet();
}

void Frm91KursGruplama2::Grupla() {
    Grid& g = *GridDersOgretmen;
    // Closes an open edit first, so that its text cannot land later on top of a computed count.
    if (g.isEditing()) g.commitEdit();
    const std::optional<int> limit = GroupPlanStore::groupingLimit(TxtKisitlama->text());
    if (!limit) {
        // No count may change on a limit that divides by nothing or by less than one pupil.
        Dialogs::message(QStringLiteral("Gruplandırma için öğrenci sayısını 1 ya da daha büyük bir tam sayı olarak "
                                        "girin."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    for (int r = 1; r < g.rows(); ++r) {
        // Replaces the count in each row, including those typed by hand. The maximum is passed for
        // one offering at a time, so a teacher with several can still exceed it: at 6 groups each,
        // two offerings make 12 against a maximum of 10, and GrupKaydet refuses them.
        const int count = GroupPlanStore::groupCount(Text::leadingNumber(g.text(r, kColOgrenci)), *limit, maxGrup_);
        g.setText(r, kColGrup, QString::number(count));
    }
    OgretmenGrupSay();
    // On No, the computed counts stay in the list unsaved, where they can be changed and saved
    // later.
    if (Dialogs::message(QStringLiteral("Öğretmen ders grupları otomatik oluşturuldu. KAYIT EDİLSİN Mİ?"),
                         Dialogs::Question, Dialogs::YesNo, QStringLiteral("KAYIT İŞLEMİ")) == Dialogs::Yes)
        GrupKaydet();
}

void Frm91KursGruplama2::GrupKaydet() {
    Grid& g = *GridDersOgretmen;
    // Puts a count still being typed into its cell, so that it is checked and saved with the
    // others.
    if (g.isEditing()) g.commitEdit();
    if (!countsValid()) return;
    MaxGrupKontrolEt();
    // One teacher above the maximum holds back the whole save, not just that teacher's offerings.
    if (fazla_) {
        Dialogs::message(QStringLiteral("Bazı öğretmenlere Max grup sayısından fazla grup verilmiş. Lütfen kontrol "
                                        "edip tekrar kayıt edin."),
                         Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    QList<GroupPlanStore::GroupCount> counts;
    // Each count as its number reads ("007" is stored "7"); an empty cell stays empty.
    for (int r = 1; r < g.rows(); ++r) {
        // countsValid has already turned away texts that are not a valid count, so no number here
        // means an empty cell. It is saved as empty, which keeps an undecided count apart from a
        // decided 0.
        const std::optional<int> n = GroupCount::typed(g.text(r, kColGrup));
        counts.append({offeringInRow(g, r, kColSinif), n ? QString::number(*n) : QStringLiteral("")});
    }
    // The list is handed over whole, changed or not, in one action. If that fails, the success
    // message is left out and the counts remain in the list for another try.
    if (!runAction([&](Store& db) { GroupPlanStore::GrupKaydet(db, counts); })) return;
    Dialogs::message(QStringLiteral("Gruplar kaydedildi."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

void Frm91KursGruplama2::BtnYazdir_Click() {
    // The report window goes through the rapor_ member, which outlives the click, instead of a
    // local variable.
    ReportDesigner::reuse(rapor_, this)->show();
}
