/*
 * Shows the course opening approval as letter boxes above an editable grid with one row for each
 * listed course group, and opens its report. The load fills the grid first and then sets the date
 * and week boxes, whose change handlers copy their text into the rows that exist by then. Later
 * changes take the same path: typing in one of these boxes or finishing a grid edit rewrites the
 * date, week and total columns. The widgets hold the state themselves, so what the grid shows is
 * also what the next calculation reads.
 */
#include "FrmR4KursAcmaveGorevlendirmeOnayi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include "ApprovalStore.h"
#include "BusyCursor.h"
#include "FitToHeight.h"
#include "Kurum.h"
#include "LetterBoxes.h"
#include "LetterTextBox.h"
#include "TimeChart.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"

namespace {

constexpr int kWidth = 13275;
const QColor kKirmizi(255, 0, 0);
const QColor kGri(224, 224, 224);

QLineEdit* makeBoldBox(QWidget* parent, const char* name) {
    return LetterBoxes::makeBox(parent, name, QString(), Qt::AlignLeft, true);
}

// The starting texts of the letter boxes for this approval. The body is fixed text, so nothing in
// this window has to compose it again when a box changes.
LetterBoxes::Tasarim tasarim() {
    LetterBoxes::Tasarim t;
    t.sayi = QStringLiteral(".............................. .135.04/ ........");
    t.konu = QStringLiteral("Kurs Açma Ve Görevlendirme Onayı");
    t.yaziMetni = QString(15, u' ') + QStringLiteral(
                                          "İlgi Yönerge kapsamında okulumuzda açılacak kurslar ile görevlendirilecek "
                                          "öğretmenlere dair teklif aşağıda sunulmuştur. \r\n"
                                          "Makamlarınızca da uygun görüldüğü takdirde olurlarınıza arz ederim.\r\n");
    return t;
}

}  // namespace

FrmR4KursAcmaveGorevlendirmeOnayi::FrmR4KursAcmaveGorevlendirmeOnayi(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR4KursAcmaveGorevlendirmeOnayi"));
    setWindowTitle(QStringLiteral("KURS AÇMA VE GÖREVLENDİRME ONAYI"));

    FrameKurs = makeFrame(this, "FrameKurs", QStringLiteral("Kurs Bilgileri"));
    LabelBasTarih = makeLabel(FrameKurs, "LabelBasTarih", QStringLiteral("Kurs Başlama Tarihi :"));
    TXTbasTarih = makeBoldBox(FrameKurs, "TXTbasTarih");
    LabelBitTarih = makeLabel(FrameKurs, "LabelBitTarih", QStringLiteral("Kurs Bitiş Tarihi :"));
    TXTbitTarih = makeBoldBox(FrameKurs, "TXTbitTarih");
    LabelHaftaSayisi = makeLabel(FrameKurs, "LabelHaftaSayisi", QStringLiteral("Toplam Hafta Sayısı :"));
    TxtHaftaSayisi = makeBoldBox(FrameKurs, "TxtHaftaSayisi");
    FrameOnay = makeFrame(this, "FrameOnay", QStringLiteral("Onay Makamı"));
    BtnYazdir = makeButton(this, "BtnYazdir", QStringLiteral("YAZDIR"), true);
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("Kapat"));
    FrameYazi = makeFrame(this, "FrameYazi", QString());
    // LetterBoxes creates its widgets inside the two frames passed here, so both frames must exist
    // before this line, and its boxes are placed further down with the window's own.
    yazi = new LetterBoxes(FrameYazi, FrameOnay, LetterBoxes::Onay, tasarim());
    FrameGrid = makeFrame(this, "FrameGrid", QStringLiteral("Görev Alan Öğretmenler ve Açılan Kurslar"));
    GridDersOgretmen = makeGrid(FrameGrid, "GridDersOgretmen");

    placeTwips(FrameKurs, 75, 0, 4635, 1440);
    for (int i = 0; i < 3; ++i) {
        // Both arrays must keep the same order, since one index pairs a caption with its box.
        // Lines are 360 twips apart: the boxes start at 330, 690 and 1050, and each caption sits
        // 15 lower to line up with the text in its box.
        QLabel* caption[] = {LabelBasTarih, LabelBitTarih, LabelHaftaSayisi};
        QLineEdit* box[] = {TXTbasTarih, TXTbitTarih, TxtHaftaSayisi};
        placeTwips(caption[i], 120, 345 + i * 360, 1800, 285);
        placeTwips(box[i], 1935, 330 + i * 360, 2600, 315);
    }
    placeTwips(FrameOnay, 4800, 0, 6135, 1440);
    {
        QLabel* caption[] = {yazi->LabelOkulMuduru, yazi->LabelSubeMuduru, yazi->LabelIlceMEM};
        QLineEdit* box[] = {yazi->TXTOkulMuduru, yazi->TXTsubeMuduru, yazi->TXTilceMEM};
        for (int i = 0; i < 3; ++i) {
            placeTwips(caption[i], 120, 345 + i * 360, 2160, 285);
            placeTwips(box[i], 2310, 330 + i * 360, 3705, 315);
        }
    }
    placeTwips(BtnYazdir, 11100, 375, 1920, 465);
    placeTwips(BtnKapat, 11100, 900, 1920, 465);
    placeTwips(FrameYazi, 75, 1425, 13080, 3990);
    placeTwips(yazi->TXTantet, 180, 360, 12840, 945);
    placeTwips(yazi->LabelSayi, 180, 1515, 600, 285);
    placeTwips(yazi->TxtSayi, 825, 1485, 3405, 315);
    placeTwips(yazi->LabelSayiIpucu, 4320, 1515, 6000, 285);
    placeTwips(yazi->LabelTarih, 10980, 1515, 600, 285);
    placeTwips(yazi->TxtTarih, 11625, 1485, 1365, 315);
    placeTwips(yazi->LabelKonu, 180, 1890, 600, 285);
    placeTwips(yazi->TxtKonu, 825, 1860, 3405, 315);
    placeTwips(yazi->TxtGidenYer, 150, 2265, 12840, 315);
    placeTwips(yazi->Txtilgi, 150, 2640, 12840, 315);
    placeTwips(yazi->Txtyazimetni, 150, 2940, 12840, 615);
    // The option buttons stand in the opposite order of their indexes: 1 at the left edge, 0 at
    // the right.
    placeTwips(yazi->OptMudur[1], 180, 3660, 2400, 255);
    placeTwips(yazi->OptMudur[0], 10680, 3660, 2310, 255);
    placeTwips(FrameGrid, 60, 5460, 13080, 2415);
    placeTwips(GridDersOgretmen, 75, 450, 12855, 1800);

    // The boxes' change handlers run on the program's own changes too (the load sets them after the
    // grid is filled); the grid's edit handler only on the coordinator's edits.
    connect(TXTbasTarih, &QLineEdit::textChanged, this, &FrmR4KursAcmaveGorevlendirmeOnayi::BasBitTarihYaz);
    connect(TXTbitTarih, &QLineEdit::textChanged, this, &FrmR4KursAcmaveGorevlendirmeOnayi::BasBitTarihYaz);
    connect(TxtHaftaSayisi, &QLineEdit::textChanged, this, &FrmR4KursAcmaveGorevlendirmeOnayi::HaftaSayisiYaz);
    // This signal covers edits in any column; the handler ignores the position and refreshes all
    // rows.
    connect(GridDersOgretmen, &Grid::editFinished, this,
            &FrmR4KursAcmaveGorevlendirmeOnayi::GridDersOgretmen_AfterEdit);
    connect(BtnYazdir, &QPushButton::clicked, this, &FrmR4KursAcmaveGorevlendirmeOnayi::BtnYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmR4KursAcmaveGorevlendirmeOnayi::closeWindow);
}

void FrmR4KursAcmaveGorevlendirmeOnayi::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    // A store failure is shown and the load goes on, so the window still opens with whatever
    // institutionSettings() returns afterwards.
    showStoreErrors([] { KurumBilgiAl(); });
    const InstitutionSettings s = institutionSettings();
    yazi->antetYaz(s);
    yazi->gidenYerYaz(s);
    // The columns must be set up before the rows are added, and the rows must be there before the
    // boxes below are set, because a change handler writes only into existing rows.
    GridAyarla();
    DersOgretmenAl();
    yazi->tarihYaz();
    yazi->TXTOkulMuduru->setText(s.mudurAdi);
    TXTbasTarih->setText(s.kursBaslamaTarihi);
    TXTbitTarih->setText(s.kursBitisTarihi);
    // With "12" this writes 12 weeks into each row and 2 x 12 = 24 as its total. QLineEdit sends
    // textChanged only when the text really changes, so an empty setting on an empty box leaves
    // both columns as the listing left them.
    TxtHaftaSayisi->setText(s.kursHaftaSayisi);
    yazi->TXTsubeMuduru->setText(s.subeMuduru);
    yazi->TXTilceMEM->setText(s.ilceMuduru);
    Form_Resize();
}

void FrmR4KursAcmaveGorevlendirmeOnayi::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The grid's frame and the grid take the window's height; the column widths stay.
void FrmR4KursAcmaveGorevlendirmeOnayi::Form_Resize() {
    fitFrameToHeight(heightTwips(), FrameGrid, GridDersOgretmen);
}

void FrmR4KursAcmaveGorevlendirmeOnayi::GridAyarla() {
    Grid& g = *GridDersOgretmen;
    // Leaves just the heading row at index 0, which is why the loops over the data start at 1.
    g.setRows(1);
    g.setCols(ColCount);
    g.setFixedCols(0);
    g.setWordWrap(true);
    g.setRowHeight(0, 720);
    g.setRowHeightMin(500);
    g.setEditable(Grid::Editing::KeyboardMouse);
    GridColumns::setHeadings(
        g,
        {QStringLiteral("SIRA"), QStringLiteral("ÖĞRETMENİ"), QStringLiteral("AÇILAN KURSUN ADI"),
         QStringLiteral("ADAY KURSİYER SAYISI"), QStringLiteral("BAŞLAMA - BİTİŞ TARİHİ"),
         QStringLiteral("HAFTA SAYISI"), QStringLiteral("HAFTALIK ÇALIŞMA SAATİ"),
         QStringLiteral("TOPLAM ÇALIŞMA SAATİ"), QStringLiteral("KURS GÜNLERİ"), QStringLiteral("DERS SAATLERİ")},
        Qt::AlignCenter, false);
    // Relies on the order of the enum: the candidates, dates, weeks and both hour columns lie next
    // to each other.
    for (int c = ColAday; c <= ColToplamSaat; ++c) g.setColAlignment(c, Qt::AlignCenter);
    // Units of (width − 300) / 34, set once.
    GridColumns::spread(g, {2, 5, 4, 3, 4, 3, 3, 3, 4, 3}, 300, GridColumns::Rounding::HalfEven);
}

void FrmR4KursAcmaveGorevlendirmeOnayi::DersOgretmenAl() {
    BusyCursor busy;
    Grid& g = *GridDersOgretmen;
    // Painting stays off while rows are added, sorted and renumbered. It is turned on again at the
    // end, so a store failure must not leave the method early; showStoreErrors around the listing
    // takes care of that.
    g.setRedraw(false);
    g.clearRows();
    showStoreErrors([&] { DersOgretmenListele(); });
    // By teacher; a teacher's groups by class level as a number ("5. SINIF" before "10. SINIF"), then
    // by the course name: the stable sorts from the least significant key on.
    g.sort(ColKurs, Grid::Sort::GenericAscending);
    // The class level stands at the start of the course text, so this sort on the same column
    // ranks by the leading number and leaves rows with an equal number in the order of the sort
    // before it.
    g.sort(ColKurs, Grid::Sort::NumericAscending);
    g.sort(ColOgretmen, Grid::Sort::GenericAscending);
    // Numbered only after the sorts, because the numbers given while listing follow the order of
    // the store.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, ColSira, QString::number(r));
    // The banding goes by row position and therefore has to follow the sorts too.
    bandRows();
    g.setRedraw(true);
}

void FrmR4KursAcmaveGorevlendirmeOnayi::DersOgretmenListele() {
    Grid& g = *GridDersOgretmen;
    Store& db = Baglanti();
    // The chart is read once, before the loop, and serves the clock times of every group.
    const TimeChart chart = TimeChart::read(db);
    for (const ApprovalStore::CourseGroup& c : ApprovalStore::courseGroups(db)) {
        const OfferingKey& o = c.key.offering;
        // g.rows() still counts the heading row alone for the first group, which gives 1. The
        // course text is built as level, space, lesson, hyphen, group; the sorts depend on the
        // level coming first.
        const int r = g.addRow({QString::number(g.rows()), o.ogretmen, o.sinif + u' ' + o.ders + u'-' + c.key.grup});
        g.setText(r, ColGun, c.gun);
        g.setText(r, ColAday, QString::number(c.adaySayisi));
        // Each group starts with 2 weekly hours. The cell can be edited, and HaftaSayisiYaz reads
        // it back from the grid.
        g.setText(r, ColHaftalikSaat, QStringLiteral("2"));
        g.setText(r, ColSaat, ApprovalStore::ZamanCizelgesiAl(chart, c.gun, c.saat));
        // A group without a single candidate is written in red.
        if (c.adaySayisi < 1) g.setRowForeColor(r, kKirmizi);
        // A course group that is not on the timetable.
        if (g.text(r, ColSaat).isEmpty() && g.text(r, ColGun).isEmpty()) g.removeRow(r);
    }
}

// Every second data row on light grey, counted in the grid's order.
void FrmR4KursAcmaveGorevlendirmeOnayi::bandRows() {
    Grid& g = *GridDersOgretmen;
    // Row 1 gets no colour of its own, row 2 grey, row 3 none again.
    for (int r = 1; r < g.rows(); ++r) g.setRowBackColor(r, r % 2 == 0 ? kGri : QColor());
}

void FrmR4KursAcmaveGorevlendirmeOnayi::BasBitTarihYaz() {
    Grid& g = *GridDersOgretmen;
    // One cell holds both dates on two lines. With both boxes empty it still holds the line break,
    // so the cell is not an empty text.
    const QString text = TXTbasTarih->text() + QStringLiteral("\r\n") + TXTbitTarih->text();
    for (int r = 1; r < g.rows(); ++r) g.setText(r, ColTarih, text);
}

void FrmR4KursAcmaveGorevlendirmeOnayi::HaftaSayisiYaz() {
    Grid& g = *GridDersOgretmen;
    const QString hafta = TxtHaftaSayisi->text();
    for (int r = 1; r < g.rows(); ++r) {
        g.setText(r, ColHafta, hafta);
        // Uses the weekly hours of the row itself, so a row edited to 4 hours gets 48 for 12 weeks
        // while the others keep 24.
        g.setText(r, ColToplamSaat, ApprovalStore::toplamSaat(g.text(r, ColHaftalikSaat), hafta));
    }
}

// Rewrites the date, week and total columns from the boxes, so a value typed straight into one of
// them is replaced at once. An edit of the weekly hours is kept and moves the total; names,
// courses, days and clock times stay as typed.
void FrmR4KursAcmaveGorevlendirmeOnayi::GridDersOgretmen_AfterEdit(int, int) {
    BasBitTarihYaz();
    HaftaSayisiYaz();
}

void FrmR4KursAcmaveGorevlendirmeOnayi::BtnYazdir_Click() {
    // rapor_ is a QPointer and becomes null by itself when the report window is deleted, so no
    // dangling pointer reaches reuse().
    ReportDesigner::reuse(rapor_, this)->show();
}
