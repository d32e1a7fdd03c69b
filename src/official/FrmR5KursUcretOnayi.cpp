/*
 * Shows the course fee approval: three fee settings, the letter that quotes them and a table of
 * persons with weekly hours and amounts. A change of a fee setting runs UcretHesapla, which
 * updates the fees and the marks, then YaziYaz for the letter, which in turn calls TabloHesapla
 * for the table; date, week and table edits enter further down that chain. The fee members keep
 * the last fees that could be computed, while marks on boxes and cells record input that could not
 * be used. Printing is refused as long as one mark is left.
 */
#include "FrmR5KursUcretOnayi.h"

#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include "FeeTable.h"
#include "FitToHeight.h"
#include "Kurum.h"
#include "LetterBoxes.h"
#include "LetterTextBox.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "text/Clock.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"

using namespace FeeTable;

namespace {

constexpr int kWidth = 14715;
const QColor kGri(224, 224, 224);
// A box or an hours cell that does not hold a number.
const QColor kIsaret(255, 170, 170);
// Name of the dynamic property that carries a box's mark. markBox writes it and isMarked reads it,
// so the colour of a box is display only.
const char* const kGecersiz = "gecersiz";
const QString kSayiDegil = QStringLiteral("Sayı değil: ondalık ayırıcı olarak virgül kullanınız (örnek: 0,083084).");
const QString kCarpimBuyuk = QStringLiteral("Ücret hesaplanamıyor: gösterge ile katsayının çarpımı çok büyük.");

// Sets no body text, unlike the number and the subject: YaziYaz composes the body from the current
// fees.
LetterBoxes::Tasarim tasarim() {
    LetterBoxes::Tasarim t;
    t.sayi = QStringLiteral(".............................. .841.01/ ........");
    t.konu = QStringLiteral("Kurs Ücret Onayı");
    return t;
}

QLabel* makeCaption(QWidget* parent, const char* name, const QString& text) {
    QLabel* l = makeLabel(parent, name, text);
    l->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    return l;
}

// The same box is used for input and for the two computed fees, so the fee boxes get their look
// here too.
QLineEdit* makeParameterBox(QWidget* parent, const char* name) {
    QLineEdit* b = LetterBoxes::makeBox(parent, name);
    b->setFont(Fonts::font(QStringLiteral("Tahoma"), 8.25, true));
    return b;
}

}  // namespace

FrmR5KursUcretOnayi::FrmR5KursUcretOnayi(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR5KursUcretOnayi"));
    setWindowTitle(QStringLiteral("ÜCRET ONAYI"));

    FrameXP4 = makeFrame(this, "FrameXP4", QString());
    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("Onay Makamı"));
    // The frames for the letter and the signatures must exist before this call, because
    // LetterBoxes puts its widgets into them.
    yazi = new LetterBoxes(FrameXP4, FrameXP3,
                           LetterBoxes::Antet | LetterBoxes::Sayi | LetterBoxes::Tarih | LetterBoxes::Konu |
                               LetterBoxes::GidenYer | LetterBoxes::YaziMetni | LetterBoxes::Imzalar,
                           tasarim());
    yazi->LabelIlceMEM->setText(QStringLiteral("İlçe M.Eğ. Müd :"));
    yazi->Txtyazimetni->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Görev Alan Öğretmenler ve Açılan Kurslar"));
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");
    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Kurs Bilgileri"));
    LabelBasTarih = makeCaption(FrameXP1, "LabelBasTarih", QStringLiteral("Kurs Başlama Tarihi :"));
    TXTbasTarih = makeParameterBox(FrameXP1, "TXTbasTarih");
    LabelBitTarih = makeCaption(FrameXP1, "LabelBitTarih", QStringLiteral("Kurs Bitiş Tarihi :"));
    TXTbitTarih = makeParameterBox(FrameXP1, "TXTbitTarih");
    LabelHaftaSayisi = makeCaption(FrameXP1, "LabelHaftaSayisi", QStringLiteral("Toplam Hafta Sayısı :"));
    TxtHaftaSayisi = makeParameterBox(FrameXP1, "TxtHaftaSayisi");
    FrameXP5 = makeFrame(this, "FrameXP5", QStringLiteral("Ücret Parametreleri"));
    LabelMaasKatsayisi = makeCaption(FrameXP5, "LabelMaasKatsayisi", QStringLiteral("Maaş Katsayısı :"));
    TxtMaasKatsayisi = makeParameterBox(FrameXP5, "TxtMaasKatsayisi");
    LabelGunduzGosterge = makeCaption(FrameXP5, "LabelGunduzGosterge", QStringLiteral("Gündüz Gösterge:"));
    TxtGunduzGosterge = makeParameterBox(FrameXP5, "TxtGunduzGosterge");
    LabelGeceGosterge = makeCaption(FrameXP5, "LabelGeceGosterge", QStringLiteral("Gece Gösterge:"));
    TxtGeceGosterge = makeParameterBox(FrameXP5, "TxtGeceGosterge");
    LabelGunduzUcret = makeCaption(FrameXP5, "LabelGunduzUcret", QStringLiteral("Gündüz Ücret:"));
    TxtGunduzUcret = makeParameterBox(FrameXP5, "TxtGunduzUcret");
    LabelGeceUcret = makeCaption(FrameXP5, "LabelGeceUcret", QStringLiteral("Gece Ücret:"));
    TxtGeceUcret = makeParameterBox(FrameXP5, "TxtGeceUcret");
    BtnYazdir = makeButton(this, "BtnYazdir", QStringLiteral("YAZDIR"), true);
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("Kapat"));

    placeTwips(FrameXP4, 60, -15, 11430, 4050);
    placeTwips(yazi->TXTantet, 120, 240, 11190, 840);
    placeTwips(yazi->LabelSayi, 120, 1155, 600, 285);
    placeTwips(yazi->TxtSayi, 735, 1125, 3600, 315);
    // The hint takes two lines so that it ends before "Tarih :".
    placeTwips(yazi->LabelSayiIpucu, 4410, 1140, 4920, 570);
    yazi->LabelSayiIpucu->setWordWrap(true);
    yazi->LabelSayiIpucu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(yazi->LabelTarih, 9390, 1155, 600, 285);
    placeTwips(yazi->TxtTarih, 9990, 1125, 1320, 315);
    placeTwips(yazi->LabelKonu, 120, 1530, 600, 285);
    placeTwips(yazi->TxtKonu, 735, 1500, 3600, 315);
    placeTwips(yazi->TxtGidenYer, 120, 1890, 11190, 315);
    placeTwips(yazi->Txtyazimetni, 120, 2250, 11190, 1365);
    // Index 1 stands at the left and index 0 at the right, against the order of the array.
    placeTwips(yazi->OptMudur[1], 120, 3690, 2400, 255);
    placeTwips(yazi->OptMudur[0], 8910, 3690, 2400, 255);
    placeTwips(FrameXP2, 60, 4080, 11430, 2595);
    placeTwips(GridDersOgretmen, 75, 450, 11250, 1920);
    placeTwips(BtnYazdir, 11640, 240, 1440, 465);
    placeTwips(BtnKapat, 13140, 240, 1440, 465);
    // Lays out caption and box pairs from top to bottom. The fee frame has five lines and uses a
    // step of 330 twips, which gives tops of 330, 660, 990, 1320 and 1650 in a height of 2040; the
    // frames with three lines use 360. The step is chosen by object name, so renaming FrameXP5
    // changes its layout.
    const auto rows = [](QWidget* frame, std::initializer_list<std::pair<QLabel*, QLineEdit*>> lines) {
        int top = 330;
        for (const auto& [caption, box] : lines) {
            placeTwips(caption, 105, top + 30, 1380, 285);
            placeTwips(box, 1500, top, 1500, 315);
            top += frame->objectName() == u"FrameXP5" ? 330 : 360;
        }
    };
    placeTwips(FrameXP1, 11520, 840, 3105, 1440);
    rows(FrameXP1, {{LabelBasTarih, TXTbasTarih}, {LabelBitTarih, TXTbitTarih}, {LabelHaftaSayisi, TxtHaftaSayisi}});
    placeTwips(FrameXP3, 11520, 2280, 3105, 1440);
    rows(FrameXP3, {{yazi->LabelOkulMuduru, yazi->TXTOkulMuduru},
                    {yazi->LabelSubeMuduru, yazi->TXTsubeMuduru},
                    {yazi->LabelIlceMEM, yazi->TXTilceMEM}});
    for (QLabel* l : {yazi->LabelOkulMuduru, yazi->LabelSubeMuduru, yazi->LabelIlceMEM})
        l->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    for (QLineEdit* b : {yazi->TXTOkulMuduru, yazi->TXTsubeMuduru, yazi->TXTilceMEM})
        b->setFont(Fonts::font(QStringLiteral("Tahoma"), 8.25, true));
    placeTwips(FrameXP5, 11520, 3720, 3105, 2040);
    rows(FrameXP5, {{LabelMaasKatsayisi, TxtMaasKatsayisi},
                    {LabelGunduzGosterge, TxtGunduzGosterge},
                    {LabelGeceGosterge, TxtGeceGosterge},
                    {LabelGunduzUcret, TxtGunduzUcret},
                    {LabelGeceUcret, TxtGeceUcret}});

    // The boxes' change handlers run on the program's own changes too (the load fills them after the
    // table); the table's edit handler only on the coordinator's edits.
    for (QLineEdit* b : {TxtMaasKatsayisi, TxtGunduzGosterge, TxtGeceGosterge})
        connect(b, &QLineEdit::textChanged, this, &FrmR5KursUcretOnayi::UcretHesapla);
    // The dates do not enter into the amounts, but TabloHesapla also fits the row heights, which
    // the two-line date text can change.
    for (QLineEdit* b : {TXTbasTarih, TXTbitTarih})
        connect(b, &QLineEdit::textChanged, this, [this] {
            BasBitTarihYaz();
            TabloHesapla();
        });
    // The week count is only displayed here; the amounts are weekly and do not depend on it.
    connect(TxtHaftaSayisi, &QLineEdit::textChanged, this, [this] {
        HaftaSayisiYaz();
        TabloHesapla();
    });
    connect(GridDersOgretmen, &Grid::editFinished, this, &FrmR5KursUcretOnayi::GridDersOgretmen_AfterEdit);
    connect(BtnYazdir, &QPushButton::clicked, this, &FrmR5KursUcretOnayi::BtnYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmR5KursUcretOnayi::closeWindow);
}

void FrmR5KursUcretOnayi::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    // Needs only the frames and the grid from the constructor, so it can run before the grid has
    // columns or rows.
    Form_Resize();
    showStoreErrors([] { KurumBilgiAl(); });
    const InstitutionSettings s = institutionSettings();
    // Starting values for the case that no fee box raises its handler: the letter then reads
    // "0x0=0" for both fees instead of using members that were never set.
    katsayi_ = gunduzGosterge_ = geceGosterge_ = QStringLiteral("0");
    gunduzUcret_ = geceUcret_ = 0;
    yazi->antetYaz(s);
    GridAyarla();
    // The rows must exist before the three calls below and before the boxes are set, since all of
    // these write only into rows already in the table.
    OgretmenAl();
    BasBitTarihYaz();
    HaftaSayisiYaz();
    TabloHesapla();
    // Each raises its change handler, so the fees, the body and the table follow the settings.
    TxtMaasKatsayisi->setText(s.maasKatsayisi);
    // The fees settle step by step. When the coefficient was set just above, the indicator boxes
    // were still empty and both fees stayed 0; with the coefficient "0,083084", setting "280" here
    // makes the weekday fee 23.26352, and the weekend fee follows with the next line.
    TxtGunduzGosterge->setText(s.gunduzGosterge);
    TxtGeceGosterge->setText(s.geceGosterge);
    TXTbasTarih->setText(s.kursBaslamaTarihi);
    TXTbitTarih->setText(s.kursBitisTarihi);
    TxtHaftaSayisi->setText(s.kursHaftaSayisi);
    // An empty setting raised no event above; it is marked all the same, so that no letter prints
    // with a fee that was never computed.
    markFeeBoxes();
    // Needed when no fee box changed, because the letter would otherwise stay without its body. It
    // also recalculates the table once more, after the dates and weeks are in.
    YaziYaz();
    yazi->tarihYaz();
    yazi->imzalarYaz(s);
    yazi->gidenYerYaz(s);
}

void FrmR5KursUcretOnayi::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The table's frame and the table take the window's height; the widths stay.
void FrmR5KursUcretOnayi::Form_Resize() {
    fitFrameToHeight(heightTwips(), FrameXP2, GridDersOgretmen);
}

void FrmR5KursUcretOnayi::GridAyarla() {
    Grid& g = *GridDersOgretmen;
    // Two heading rows, both fixed: data starts at fixedRows(), which the loops use instead of a
    // literal 2.
    g.setRows(2);
    g.setCols(ColCount);
    g.setFixedRows(2);
    g.setFixedCols(0);
    g.setWordWrap(true);
    g.setRowHeight(1, 720);
    g.setRowHeightMin(300);
    g.setEditable(Grid::Editing::KeyboardMouse);
    const QString saat = QStringLiteral("HAFTALIK DERS SAATİ");
    const QString tutar = QStringLiteral("TUTAR (TL)");
    const QString gunduz = QStringLiteral("GÜNDÜZ\r\n(Hafta içi)");
    const QString gece = QStringLiteral("GECE\r\n(Hafta sonu)");
    const QString toplam = QStringLiteral("TOPLAM");
    const QStringList first{QStringLiteral("SIRA"), QStringLiteral("ADI SOYADI"), QStringLiteral("GÖREVİ"),
                            QStringLiteral("KURSUN BAŞLAMA - BİTİŞ TARİHİ"), QStringLiteral("TOPLAM HAFTA SAYISI")};
    // Merging works on equal neighbouring texts. The first five headings are therefore written
    // into both rows, and each group heading is repeated over its three columns.
    g.setRowTexts(0, first + QStringList{saat, saat, saat, tutar, tutar, tutar});
    g.setRowTexts(1, first + QStringList{gunduz, gece, toplam, gunduz, gece, toplam});
    // The first five headings span both heading rows, the two groups their three columns; equal
    // neighbours of the first five columns show as one cell in the data rows too.
    g.setMergeCells(Grid::Merge::Free);
    g.setMergeRow(0, true);
    for (int c = ColSira; c <= ColHafta; ++c) g.setMergeCol(c, true);
    for (int c = ColSira; c <= ColGorev; ++c) g.setCellAlignment(0, c, Qt::AlignCenter);
    for (int c = ColSira; c <= ColHafta; ++c) g.setCellAlignment(1, c, Qt::AlignCenter);
    // Centres everything from the dates on; the data cells of number, name and role keep the
    // grid's default alignment.
    for (int c = ColTarih; c < ColCount; ++c) g.setColAlignment(c, Qt::AlignCenter);
    // Units of (width − 300) / 24.
    GridColumns::spread(g, {1, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2}, 300, GridColumns::Rounding::HalfEven);
}

void FrmR5KursUcretOnayi::OgretmenAl() {
    Grid& g = *GridDersOgretmen;
    const QStringList yoneticiler{KrmYonetici1, KrmYonetici2, KrmYonetici3, KrmYonetici4};
    // A timetable that cannot be read leaves the administrators.
    QList<ProgramRow> program;
    // program is assigned only if the read returns, so a failure leaves it empty and not half
    // filled.
    showStoreErrors([&] { program = readProgramRows(Baglanti()); });
    for (const Person& r : FeeTable::rows(yoneticiler, program)) {
        // With the two heading rows present, g.rows() - 1 is 1 for the first person. The numbers
        // follow the order of FeeTable::rows, as the table is not sorted afterwards.
        const int row = g.addRow({QString::number(g.rows() - 1), r.ad, r.gorev});
        g.setText(row, ColGunduzSaat, r.gunduzSaat);
        g.setText(row, ColGeceSaat, r.geceSaat);
        g.setText(row, ColToplamSaat, r.toplamSaat);
    }
    // Colours the whole row once; later markCell repaints only the two hour cells.
    for (int r = g.fixedRows(); r < g.rows(); ++r) g.setRowBackColor(r, bandColor(r));
}

// Row 2, the first data row, has no colour of its own, row 3 is grey, row 4 plain again. markCell
// asks for the same colour when it clears a mark, so the banding survives.
QColor FrmR5KursUcretOnayi::bandColor(int row) const {
    return (row - GridDersOgretmen->fixedRows()) % 2 == 1 ? kGri : QColor();
}

void FrmR5KursUcretOnayi::BasBitTarihYaz() {
    Grid& g = *GridDersOgretmen;
    const QString text = TXTbasTarih->text() + QStringLiteral("\r\n") + TXTbitTarih->text();
    // Every row gets the same text, which lets the merged date column show it as one cell.
    for (int r = g.fixedRows(); r < g.rows(); ++r) g.setText(r, ColTarih, text);
}

void FrmR5KursUcretOnayi::HaftaSayisiYaz() {
    Grid& g = *GridDersOgretmen;
    for (int r = g.fixedRows(); r < g.rows(); ++r) g.setText(r, ColHafta, TxtHaftaSayisi->text());
}

void FrmR5KursUcretOnayi::UcretHesapla() {
    // The texts are kept as typed because the letter prints them that way, even when they are not
    // numbers.
    katsayi_ = TxtMaasKatsayisi->text();
    gunduzGosterge_ = TxtGunduzGosterge->text();
    geceGosterge_ = TxtGeceGosterge->text();
    // A fee that cannot be computed keeps its last value; the box that holds no number is marked.
    if (const auto v = ucret(gunduzGosterge_, katsayi_)) gunduzUcret_ = *v;
    if (const auto v = ucret(geceGosterge_, katsayi_)) geceUcret_ = *v;
    // Must come after the fees and before printing is possible: it marks the input that left a fee
    // at its old value. After "0,083084" is changed to "0,08x", the weekday fee still shows
    // 23,26352 while the coefficient box is marked.
    markFeeBoxes();
    TxtGunduzUcret->setText(numberText(gunduzUcret_));
    TxtGeceUcret->setText(numberText(geceUcret_));
    // Also brings the table up to date, since YaziYaz ends in TabloHesapla.
    YaziYaz();
}

// Each of the three fee settings that holds no number (an empty one too) is marked, and a fee whose
// factors are numbers but whose product is too large to compute is marked in its own box.
void FrmR5KursUcretOnayi::markFeeBoxes() {
    // Reads the boxes and not the members, because the load also calls this when no handler has
    // copied the boxes into the members.
    const QString katsayi = TxtMaasKatsayisi->text();
    const bool katsayiSayi = readNumber(katsayi).has_value();
    markBox(TxtMaasKatsayisi, !katsayiSayi, kSayiDegil);
    for (const auto& [gosterge, ucretKutusu] :
         {std::pair{TxtGunduzGosterge, TxtGunduzUcret}, std::pair{TxtGeceGosterge, TxtGeceUcret}}) {
        const bool sayi = readNumber(gosterge->text()).has_value();
        markBox(gosterge, !sayi, kSayiDegil);
        // The fee box is marked only if both factors are numbers, so a typing error is reported at
        // the box where it was made and not a second time at the fee.
        markBox(ucretKutusu, sayi && katsayiSayi && !ucret(gosterge->text(), katsayi), kCarpimBuyuk);
    }
}

void FrmR5KursUcretOnayi::YaziYaz() {
    // Replaces the whole body, so changes typed into the letter by hand last until the next change
    // of a fee setting. Dates, weeks and table edits do not come through here and leave the body
    // alone.
    yazi->Txtyazimetni->setText(yaziMetni(KrmOgretimYili, KrmOkulAdi, Clock::today().year(), gunduzGosterge_,
                                          geceGosterge_, katsayi_, gunduzUcret_, geceUcret_));
    TabloHesapla();
}

void FrmR5KursUcretOnayi::TabloHesapla() {
    Grid& g = *GridDersOgretmen;
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        // Hours are read back from the cells, so edited hours count. With a weekday fee of
        // 23.26352, "4" and an empty weekend cell give "4" hours, "93,05" for the weekdays,
        // nothing for the weekend and "93,05" in total.
        const Amounts a = rowAmounts(g.text(r, ColGunduzSaat), g.text(r, ColGeceSaat), gunduzUcret_, geceUcret_);
        g.setText(r, ColToplamSaat, a.toplamSaat);
        g.setText(r, ColGunduzTutar, a.gunduzTutar);
        g.setText(r, ColGeceTutar, a.geceTutar);
        g.setText(r, ColToplamTutar, a.toplamTutar);
        // Called for valid cells too, because this is what takes an old mark away.
        markCell(r, ColGunduzSaat, a.gunduzGecersiz);
        markCell(r, ColGeceSaat, a.geceGecersiz);
    }
    // Runs after the cells are written and before the heights are measured, so that emptied cells
    // do not count in the fitting.
    TabloTemizle();
    fitRowHeights();
}

void FrmR5KursUcretOnayi::TabloTemizle() {
    Grid& g = *GridDersOgretmen;
    // Clears only cells that read exactly "0". An amount written as "0,00" is a different text and
    // stays; once its hour cell has been emptied, the next calculation finds no hours there and
    // leaves the amount empty as well.
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        for (int c = ColGunduzSaat; c <= ColToplamTutar; ++c)
            if (g.text(r, c) == u"0") g.setText(r, c, QString());
}

// A row grows until its wrapped cells show whole (a long name, the two-line dates of a lone row);
// a merged cell has the height of its rows together.
void FrmR5KursUcretOnayi::fitRowHeights() {
    Grid& g = *GridDersOgretmen;
    const QFontMetrics fm(g.font());
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        int need = 0;
        for (int c = 0; c < ColCount; ++c) {
            // A cell merged over several rows is skipped, since its text has the height of all of
            // them and would stretch each single row.
            if (g.mergedRange(r, c).height() > 1 || g.text(r, c).isEmpty()) continue;
            // Takes 6 pixels off the column for the cell's margins. The lower bound of 1 keeps the
            // rectangle valid when a column is dragged very narrow.
            const int width = std::max(1, Text::twipsToPixels(g.colWidth(c)) - 6);
            QString text = g.text(r, c);
            // Turns each break into a single newline, so that the carriage return is not measured
            // as part of the text.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // The rectangle is far taller than any text here, so only the width limits the
            // wrapping and the returned height is what the text needs.
            need = std::max(need, fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height());
        }
        // Adds 4 pixels of space and never goes below the minimum height, which is also what a row
        // without measurable text gets.
        g.setRowHeight(r, std::max(g.rowHeightMin(), Text::pixelsToTwips(need + 4)));
    }
}

// Restores the date and week columns from the boxes and recalculates the totals and amounts, so
// typing into those columns has no lasting effect. Edits of name, role and the two hour columns
// stay. TabloHesapla comes last because it measures the texts written before it.
void FrmR5KursUcretOnayi::GridDersOgretmen_AfterEdit(int, int) {
    BasBitTarihYaz();
    HaftaSayisiYaz();
    TabloHesapla();
}

void FrmR5KursUcretOnayi::markBox(QLineEdit* box, bool invalid, const QString& why) {
    // A box that was never marked has no such property, and an invalid QVariant reads as false.
    // The early return also leaves the tooltip alone, which works because each box is only ever
    // marked for one reason.
    if (box->property(kGecersiz).toBool() == invalid) return;
    box->setProperty(kGecersiz, invalid);
    QPalette p = box->palette();
    // Clearing a mark takes the background from the form's palette, so no earlier colour has to be
    // remembered for the box.
    p.setColor(QPalette::Base, invalid ? kIsaret : palette().color(QPalette::Base));
    box->setPalette(p);
    box->setToolTip(invalid ? why : QString());
}

bool FrmR5KursUcretOnayi::isMarked(const QLineEdit* box) {
    return box->property(kGecersiz).toBool();
}

void FrmR5KursUcretOnayi::markCell(int row, int col, bool invalid) {
    // The background colour is the only record of a cell's mark. Whatever repaints an hour cell in
    // another colour removes its mark as well.
    GridDersOgretmen->setCellBackColor(row, col, invalid ? kIsaret : bandColor(row));
}

bool FrmR5KursUcretOnayi::isMarked(int row, int col) const {
    // Works as long as kIsaret differs from the band colours and is used for nothing but marks.
    return GridDersOgretmen->cellBackColor(row, col) == kIsaret;
}

// A marked box or cell holds no number: the letter would print what was typed beside a fee or an amount
// that was not computed from it.
bool FrmR5KursUcretOnayi::anyMarked() const {
    // The two computed fee boxes are included because an overflowing product is marked there and
    // not at its factors.
    for (const QLineEdit* box : {TxtMaasKatsayisi, TxtGunduzGosterge, TxtGeceGosterge, TxtGunduzUcret, TxtGeceUcret})
        if (isMarked(box)) return true;
    // Only the two hour columns are checked, as TabloHesapla marks no others.
    for (int r = GridDersOgretmen->fixedRows(); r < GridDersOgretmen->rows(); ++r)
        if (isMarked(r, ColGunduzSaat) || isMarked(r, ColGeceSaat)) return true;
    return false;
}

void FrmR5KursUcretOnayi::BtnYazdir_Click() {
    // Stops before the report is created or shown, so an open report window is not brought up
    // either while a mark is left.
    if (anyMarked()) {
        Dialogs::message(QStringLiteral("Pembe ile işaretli kutularda ya da ders saatlerinde sayı olmayan "
                                        "değerler var. Bunları düzeltip tekrar yazdırınız."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    ReportDesigner::reuse(rapor_, this)->show();
}
