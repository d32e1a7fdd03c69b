/*
 * Lays out a letter above an editable staff grid, fills both from the institution's settings and
 * the timetable, and opens one report for the letter and one for the list. The order in load()
 * matters: settings are refreshed first, the grid gets its columns, then administrators and
 * teachers are appended, and widths and row colours come last because they depend on the rows.
 * Adding or deleting a row afterwards renumbers the first column and repeats the width and colour
 * step.
 */
#include "FrmR8HizmetPuani.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "FitToHeight.h"
#include "Kurum.h"
#include "LetterBoxes.h"
#include "LetterTextBox.h"
#include "ServicePoints.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"

using namespace ServicePoints;

namespace {

// In twips: the frames start at 60 and are 13080 wide, so 13200 leaves the same margin of 60 on
// the right.
constexpr int kWidth = 13200;
const QColor kGri(224, 224, 224);
const QColor kKirmizi(255, 0, 0);
const QColor kMavi(0, 0, 255);

LetterBoxes::Tasarim tasarim() {
    LetterBoxes::Tasarim t;
    t.sayi = QStringLiteral(".............................. .903/ ........");
    t.konu = QStringLiteral("DYK'da Görev Alan Öğretmenlerin Hizmet Puanları\r\n");
    t.ilgi = kIlgi;
    // The load writes the body with the school year of the settings.
    t.yaziMetni = yaziMetni(QStringLiteral("2018-2019"));
    return t;
}

// Right alignment makes the hints end on one edge: 1500 + 11430 = 12930, which is also where the
// grid ends (75 + 12855).
QLabel* makeHint(QWidget* parent, const char* name, const QString& text, const QColor& color, bool bold = false) {
    QLabel* l = makeLabel(parent, name, text, color, bold);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

FrmR8HizmetPuani::FrmR8HizmetPuani(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR8HizmetPuani"));
    setWindowTitle(QStringLiteral("KURS HİZMET PUANI RAPORLAMA"));

    FrameYazi = makeFrame(this, "FrameYazi", QString());
    yazi = new LetterBoxes(FrameYazi, nullptr,
                           LetterBoxes::Antet | LetterBoxes::Sayi | LetterBoxes::Tarih | LetterBoxes::Konu |
                               LetterBoxes::GidenYer | LetterBoxes::Ilgi | LetterBoxes::YaziMetni | LetterBoxes::Mudur,
                           tasarim());
    BtnYazdirustYazi = makeButton(FrameYazi, "BtnYazdirustYazi", QStringLiteral("ÜST YAZI YAZDIR"), true);
    BtnYazdirListe = makeButton(FrameYazi, "BtnYazdirListe", QStringLiteral("LİSTEYİ YAZDIR"), true);
    BtnKapat = makeButton(FrameYazi, "BtnKapat", QStringLiteral("Kapat"));
    FrameListe = makeFrame(this, "FrameListe", QStringLiteral("Görev Alan Öğretmenler Listesi     (Üst yazı eki)"));
    BtnSatirEkle = makeButton(FrameListe, "BtnSatirEkle", QStringLiteral("+"));
    BtnSatirEkle->setToolTip(QStringLiteral("Satır Ekle"));
    BtnSatirsil = makeButton(FrameListe, "BtnSatirsil", QStringLiteral("-"));
    BtnSatirsil->setToolTip(QStringLiteral("Satır Sil"));
    LabelTcIpucu = makeHint(FrameListe, "LabelTcIpucu",
                            QStringLiteral("(TC KİMLİK NUMARASINI GİRİŞ YAPMAYI UNUTMAYINIZ.)"), kKirmizi, true);
    LabelBitisIpucu =
        makeHint(FrameListe, "LabelBitisIpucu",
                 QStringLiteral("(Kursu erken kapanan öğretmen varsa kurs bitiş tarihini değiştiriniz.)"), kMavi);
    LabelEkleIpucu = makeHint(
        FrameListe, "LabelEkleIpucu",
        QStringLiteral("(Öğretmen adı listede yoksa \"+\" butonu ile satır ekleyip elle giriş yapınız.)"), kMavi);
    GridOgretmen = makeGrid(FrameListe, "GridOgretmen");

    placeTwips(FrameYazi, 60, 0, 13080, 5310);
    placeTwips(yazi->TXTantet, 120, 360, 12840, 945);
    placeTwips(yazi->LabelSayi, 180, 1515, 600, 285);
    placeTwips(yazi->TxtSayi, 825, 1485, 4365, 315);
    // The hint takes two lines so that it ends before "Tarih :".
    placeTwips(yazi->LabelSayiIpucu, 5280, 1500, 5640, 570);
    yazi->LabelSayiIpucu->setWordWrap(true);
    yazi->LabelSayiIpucu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(yazi->LabelTarih, 10980, 1515, 600, 285);
    placeTwips(yazi->TxtTarih, 11625, 1485, 1365, 315);
    placeTwips(yazi->LabelKonu, 180, 1890, 600, 285);
    placeTwips(yazi->TxtKonu, 825, 1860, 4365, 315);
    placeTwips(yazi->TxtGidenYer, 120, 2265, 12840, 315);
    placeTwips(yazi->Txtilgi, 120, 2640, 12840, 315);
    placeTwips(yazi->Txtyazimetni, 120, 3000, 12840, 1455);
    placeTwips(yazi->TxtMudur, 8700, 4560, 4275, 555);
    placeTwips(BtnYazdirustYazi, 300, 4680, 1920, 465);
    placeTwips(BtnYazdirListe, 2340, 4680, 1920, 465);
    placeTwips(BtnKapat, 4380, 4680, 1920, 465);
    placeTwips(FrameListe, 60, 5340, 13080, 2415);
    placeTwips(BtnSatirEkle, 300, 380, 495, 315);
    placeTwips(BtnSatirsil, 840, 380, 495, 315);
    // The three hints are stacked without gaps, 225 high each, from 90 to 765; the grid starts at
    // 800, so a further line needs the grid moved down.
    placeTwips(LabelTcIpucu, 1500, 90, 11430, 225);
    placeTwips(LabelBitisIpucu, 1500, 315, 11430, 225);
    placeTwips(LabelEkleIpucu, 1500, 540, 11430, 225);
    placeTwips(GridOgretmen, 75, 800, 12855, 1380);

    connect(BtnYazdirustYazi, &QPushButton::clicked, this, &FrmR8HizmetPuani::BtnYazdirustYazi_Click);
    connect(BtnYazdirListe, &QPushButton::clicked, this, &FrmR8HizmetPuani::BtnYazdirListe_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmR8HizmetPuani::closeWindow);
    connect(BtnSatirEkle, &QPushButton::clicked, this, &FrmR8HizmetPuani::BtnSatirEkle_Click);
    connect(BtnSatirsil, &QPushButton::clicked, this, &FrmR8HizmetPuani::BtnSatirsil_Click);
}

void FrmR8HizmetPuani::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    // Qt sends no resize event when the size stays the same and holds it back while a widget is
    // hidden, so the frame is fitted here directly.
    Form_Resize();
    yazi->tarihYaz();
    // Must run before the settings are read below. A store error is shown to the user and loading
    // goes on with the values at hand.
    showStoreErrors([] { KurumBilgiAl(); });
    const InstitutionSettings s = institutionSettings();
    yazi->antetYaz(s);
    yazi->Txtilgi->setText(kIlgi);
    yazi->Txtyazimetni->setText(yaziMetni(s.ogretimYili));
    yazi->gidenYerYaz(s);
    yazi->mudurYaz(s);
    GridAyarla();
    // Only the first two administrators earn service points here.
    yoneticiEkle(s.yonetici1);
    yoneticiEkle(s.yonetici2);
    // Comes after the administrators because it takes the names already in the grid as input.
    OgretmenAl();
    GridOgretmenAyarla();
}

void FrmR8HizmetPuani::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The list's frame and the list take the window's height; the column widths stay.
void FrmR8HizmetPuani::Form_Resize() {
    fitFrameToHeight(heightTwips(), FrameListe, GridOgretmen);
}

void FrmR8HizmetPuani::GridAyarla() {
    Grid& g = *GridOgretmen;
    // Leaves the heading row alone, so the first person added lands in row 1 and a row's index
    // equals its order number.
    g.setRows(1);
    // The headings here, the texts given to addRow() and the shares in GridOgretmenAyarla() are
    // ten entries in the same column order; a new column has to be added to each of these lists.
    g.setCols(ColCount);
    g.setFixedCols(0);
    g.setWordWrap(true);
    g.setEditable(Grid::Editing::KeyboardMouse);
    // The TC numbers are typed one under another: Enter goes on to the next person, Tab along the row
    // (a row added by hand is typed across).
    g.setEditAdvance(Grid::EditAdvance::Table);
    QFont f = g.font();
    f.setPointSizeF(7);
    g.setFont(f);
    g.setRowHeight(0, 600);
    g.setRowHeightMin(500);
    GridColumns::setHeadings(g, {QStringLiteral("SIRA NO"), QStringLiteral("TC NO"), QStringLiteral("AD SOYAD"),
                                 QStringLiteral("BRANŞI"), QStringLiteral("GÖREV YERİ"), QStringLiteral("KURS MERKEZİ"),
                                 QStringLiteral("KURS GÖREVİ"), QStringLiteral("KURSTA VERDİĞİ DERS"),
                                 QStringLiteral("KURS BAŞLAMA TARİHİ"), QStringLiteral("KURS BİTİŞ TARİHİ")});
}

// Appends one administrator and skips an empty name, so an unset administrator leaves no blank
// row. The TC number stays empty for the user to type.
void FrmR8HizmetPuani::yoneticiEkle(const QString& ad) {
    if (ad.isEmpty()) return;
    Grid& g = *GridOgretmen;
    // The namespace must be written out: the new variable yer already hides the function of the
    // same name inside its own initializer.
    const QString yer = ServicePoints::yer(KrmOkulAdi, KrmKodu);
    // rows() is read before the row is added and counts the heading, so with two rows present
    // (heading and one person) the new person gets number 2.
    g.addRow({QString::number(g.rows()), QString(), ad, kYonetici, yer, yer, kYonetici, kYonetici, KrmKursBaslamaTarihi,
              KrmKursBitisTarihi});
}

void FrmR8HizmetPuani::OgretmenAl() {
    Grid& g = *GridOgretmen;
    QStringList listed;
    for (int r = 1; r < g.rows(); ++r) listed << g.text(r, ColAd);
    // The teachers are read before the loop adds its first row, so a failed read leaves the
    // administrators' rows as they are.
    showStoreErrors([&] {
        const QString yer = ServicePoints::yer(KrmOkulAdi, KrmKodu);
        for (const Teacher& t : ServicePoints::OgretmenAl(listed, readProgramRows(Baglanti())))
            g.addRow({QString::number(g.rows()), QString(), t.ad, t.ders, yer, yer, kOgretmen, t.ders,
                      KrmKursBaslamaTarihi, KrmKursBitisTarihi});
    });
}

// Units of a 46th of the list's width, less room for the scroll bar while the rows do not fit; every
// second row on grey.
void FrmR8HizmetPuani::GridOgretmenAyarla() {
    Grid& g = *GridOgretmen;
    // The shares add up to 46: with 9200 units of usable width one share is 200, so the order
    // number gets 400 and each of the two place columns 1800.
    GridColumns::spread(g, {2, 4, 4, 3, 9, 9, 3, 4, 4, 4}, GridColumns::scrollBarMargin(g, 500),
                        GridColumns::Rounding::HalfEven);
    // Odd rows are explicitly set back to no colour. After row 2 is deleted, the old row 3 becomes
    // row 2 and has to turn grey, while the old row 4 has to lose its grey.
    for (int r = 1; r < g.rows(); ++r) g.setRowBackColor(r, r % 2 == 0 ? kGri : QColor());
}

// Numbers the rows from 1 again by position, overwriting whatever the first column held; deleting
// row 3 of 5 turns the old 4 and 5 into 3 and 4.
void FrmR8HizmetPuani::siraYaz() {
    Grid& g = *GridOgretmen;
    for (int r = 1; r < g.rows(); ++r) g.setText(r, ColSira, QString::number(r));
}

// Adds a row for someone typed by hand. School, course centre and course dates are filled in as
// for the other rows; TC number, name, branch, duty and subject stay empty.
void FrmR8HizmetPuani::BtnSatirEkle_Click() {
    Grid& g = *GridOgretmen;
    const QString yer = ServicePoints::yer(KrmOkulAdi, KrmKodu);
    const int r = g.addRow();
    siraYaz();
    g.setText(r, ColGorevYeri, yer);
    g.setText(r, ColKursMerkezi, yer);
    g.setText(r, ColBaslama, KrmKursBaslamaTarihi);
    g.setText(r, ColBitis, KrmKursBitisTarihi);
    // Puts the user on the new row's TC cell and scrolls to it; the focus is then given to the
    // grid, since clicking the button may have taken it away.
    g.setCurrentCell(r, ColTcNo);
    g.showCell(r, ColTcNo);
    g.setFocus();
    GridOgretmenAyarla();
}

void FrmR8HizmetPuani::BtnSatirsil_Click() {
    Grid& g = *GridOgretmen;
    const int r = g.row();
    // Rejects the heading row and an index outside the grid, such as -1 for no current row, before
    // the row is read or removed.
    if (r < g.fixedRows() || r >= g.rows()) return;
    const QString ad = g.text(r, ColAd);
    // A row without a name is removed without asking, because the question is skipped once the
    // left side is true. Otherwise anything but Yes keeps the row.
    const bool sil = ad.isEmpty() ||
                     Dialogs::message(ad + QStringLiteral("' e ait satır silinecek. Emin misiniz?"), Dialogs::Question,
                                      Dialogs::YesNo, QStringLiteral("SATIR SİLME")) == Dialogs::Yes;
    if (sil) {
        g.removeRow(r);
        siraYaz();
    }
    // Removing a row can make the scroll bar unnecessary and shifts the grey bands, so both are
    // worked out again.
    GridOgretmenAyarla();
}

void FrmR8HizmetPuani::BtnYazdirustYazi_Click() {
    // yaziRaporu_ is a QPointer and turns null by itself when the report is deleted, so letter()
    // may return null and callers have to check it.
    ReportDesigner::reuse(yaziRaporu_, this)->show();
}

void FrmR8HizmetPuani::BtnYazdirListe_Click() {
    // The list has its own pointer, so opening it leaves the letter's report untouched.
    ReportDesigner::reuse(listeRaporu_, this)->show();
}
