#include "FrmR2DersOgrenciListesi.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "CourseDates.h"
#include "FitToHeight.h"
#include "GroupListStore.h"
#include "Kurum.h"
#include "RPR1KursOgretmenGrubu.h"
#include "RPR2DersOgrenciListesi2.h"
#include "RPR2DersYoklamaListesi4.h"
#include "RPR2DersYoklamaListesi5.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/Controls.h"
#include "widgets/ProgressBar.h"
#include "widgets/Twips.h"

using namespace GroupListStore;

namespace {
constexpr int kWidth = 14310;
constexpr int kGridTop = 1400;

// A pupil row's texts are put together in the order of the columns.
static_assert(FrmR2DersOgrenciListesi::oDersSinif == 1 && FrmR2DersOgrenciListesi::oSinif == 7 &&
              FrmR2DersOgrenciListesi::oDevamsizlik == 11 && FrmR2DersOgrenciListesi::oFirstDate == 12);

QString pupilGroupKey(const QString& sinif, const QString& dersGrup, const QString& ogretmen) {
    return QStringList{sinif, dersGrup, ogretmen}.join(QChar(0x1f));
}
}  // namespace

FrmR2DersOgrenciListesi::FrmR2DersOgrenciListesi(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR2DersOgrenciListesi"));
    setWindowTitle(QStringLiteral("DERS ÖĞRENCİ ve YOKLAMA LİSTESİ"));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Ders ve Öğretmen Listesi"));
    Label1 = makeLabel(FrameXP1, "Label1",
                       QStringLiteral("Öğrenci listesini ve ders yoklama listesini yazdırmak için aşağıdan ders seçin "
                                      "ve RAPOR YAZDIR butonuna tıklatın."),
                       QColor(0, 0, 192), true);
    Label1->setWordWrap(true);
    Label2 = makeLabel(FrameXP1, "Label2", QStringLiteral("Toplam Grup:"));
    LBLtoplamGrup = makeLabel(FrameXP1, "LBLtoplamGrup", QStringLiteral("0"), {}, true);
    Label3 = makeLabel(FrameXP1, "Label3", QStringLiteral("Toplam Öğrenci:"));
    LBLtoplamOgrenci = makeLabel(FrameXP1, "LBLtoplamOgrenci", QStringLiteral("0"), {}, true);
    LBLsecilen = TickList::makeCounter(FrameXP1, "LBLsecilen");
    ProgYukleme = new ProgressBar(FrameXP1);
    ProgYukleme->setObjectName(QStringLiteral("ProgYukleme"));
    GridDersOgretmen = makeGrid(FrameXP1, "GridDersOgretmen");

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Rapor Seçimi"));
    OptRapor[0] = new QRadioButton(QStringLiteral("Öğrenci Listesi"), FrameXP2);
    OptRapor[1] = new QRadioButton(QStringLiteral("Yoklama Listesi"), FrameXP2);
    for (int i = 0; i < 2; ++i) OptRapor[i]->setObjectName(QStringLiteral("OptRapor_%1").arg(i));
    CBoximzaliYoklama = new QCheckBox(QStringLiteral("İmzalı yoklama listesi"), FrameXP2);
    CBoximzaliYoklama->setObjectName(QStringLiteral("CBoximzaliYoklama"));
    FrameXP3 = makeFrame(FrameXP2, "FrameXP3", QStringLiteral("Liste Sıralama"));
    Option2 = new QRadioButton(QStringLiteral("Ad soyad"), FrameXP3);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option1 = new QRadioButton(QStringLiteral("Sınıf-No"), FrameXP3);
    Option1->setObjectName(QStringLiteral("Option1"));
    BtnYazdir = makeButton(FrameXP2, "BtnYazdir", QStringLiteral("RAPOR YAZDIR"), true);
    BtnTabloYazdir = makeButton(FrameXP2, "BtnTabloYazdir", QStringLiteral("TABLOYU YAZDIR"), true);
    BtnKapat = makeButton(FrameXP2, "BtnKapat", QStringLiteral("Kapat"));

    GridOgrenci = makeGrid(this, "GridOgrenci");
    GridOgrenci->hide();
    GridTarih = makeGrid(this, "GridTarih");
    GridTarih->hide();

    TickList::Options options;
    options.emptyListIgnoresClicks = false;
    ticks_ = new TickList(GridDersOgretmen, LBLsecilen, {BtnYazdir}, options);

    placeTwips(FrameXP1, 60, 60, 10995, 6180);
    placeTwips(Label1, 150, 300, 10700, 420);
    placeTwips(Label2, 150, 780, 1150, 300);
    placeTwips(LBLtoplamGrup, 1300, 780, 900, 300);
    placeTwips(Label3, 2300, 780, 1400, 300);
    placeTwips(LBLtoplamOgrenci, 3700, 780, 900, 300);
    placeTwips(LBLsecilen, 8300, 780, 2545, 300);
    placeTwips(ProgYukleme, 150, 1100, 10695, 255);
    placeTwips(GridDersOgretmen, 150, kGridTop, 10695, 4580);
    placeTwips(FrameXP2, 11130, 60, 3120, 6150);
    placeTwips(OptRapor[0], 200, 350, 2750, 300);
    placeTwips(OptRapor[1], 200, 700, 2750, 300);
    placeTwips(CBoximzaliYoklama, 450, 1050, 2550, 300);
    placeTwips(FrameXP3, 150, 1500, 2820, 1250);
    placeTwips(Option2, 200, 380, 2450, 300);
    placeTwips(Option1, 200, 780, 2450, 300);
    placeTwips(BtnYazdir, 150, 3000, 2820, 510);
    placeTwips(BtnTabloYazdir, 150, 3600, 2820, 510);
    placeTwips(BtnKapat, 150, 4200, 2820, 510);
    placeTwips(GridOgrenci, 0, 0, 12000, 3000);
    placeTwips(GridTarih, 0, 0, 3000, 3000);

    connect(GridDersOgretmen, &Grid::clicked, this, &FrmR2DersOgrenciListesi::GridDersOgretmen_Click);
    connect(BtnYazdir, &QPushButton::clicked, this, &FrmR2DersOgrenciListesi::BtnYazdir_Click);
    connect(BtnTabloYazdir, &QPushButton::clicked, this, &FrmR2DersOgrenciListesi::BtnTabloYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmR2DersOgrenciListesi::closeWindow);
}

void FrmR2DersOgrenciListesi::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    ProgYukleme->hide();
    OptRapor[1]->setChecked(true);
    Option2->setChecked(true);
    BtnYazdir->setEnabled(false);
    // Course dates changed in the settings since the start take effect here.
    showStoreErrors([] { KurumBilgiAl(); });

    Grid& g = *GridDersOgretmen;
    g.setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    g.setRows(1);
    g.setCols(gCols);
    g.setEditable(Grid::Editing::None);
    g.setSelectionMode(Grid::Selection::ByRow);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setWordWrap(true);
    g.setRowHeight(0, 480);
    g.setRowHeightMin(300);
    for (int c = 0; c < gCols; ++c) g.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    GridColumns::setHeadings(g,
                             {QStringLiteral("SIRA"), QStringLiteral("DERS SINIF"), QStringLiteral("DERS ADI"),
                              QStringLiteral("GRUP ADI"), QStringLiteral("ÖĞRETMENİ"), QStringLiteral("ÖĞRENCİ SAYISI"),
                              QStringLiteral("GÜN"), QStringLiteral("SAAT"), QStringLiteral("DERSLİK")},
                             Qt::AlignCenter, true, gSira);
    g.setCellChecked(0, gSec, Grid::Check::Unchecked);

    Grid& p = *GridOgrenci;
    p.setRows(1);
    p.setCols(oCols);
    p.setRowTexts(0, {QStringLiteral("SIRA"), QStringLiteral("DERS SINIF"), QStringLiteral("DERS - GRUP ADI"),
                      QStringLiteral("ÖĞRETMENİ"), QStringLiteral("GÜN"), QStringLiteral("SAAT"),
                      QStringLiteral("DERSLİK"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                      QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD"), QStringLiteral("DEVAMSIZLIK")});

    DersOgretmenAl();
    Form_Resize();

    Grid& t = *GridTarih;
    t.setRows(1);
    t.setCols(3);
    t.setRowTexts(0, {QString(), QStringLiteral("TARİH"), QStringLiteral("GÜN")});
    TarihGoster();
}

void FrmR2DersOgrenciListesi::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The list frame and its grid take the window's height; the column widths follow.
void FrmR2DersOgrenciListesi::Form_Resize() {
    fitFrameToHeight(heightTwips(), FrameXP1, GridDersOgretmen, 600, 200);
    GridAyarla();
}

// A unit is the list's width (less room for the scroll bar while the rows overflow) over 410.
void FrmR2DersOgrenciListesi::GridAyarla() {
    Grid& g = *GridDersOgretmen;
    if (g.cols() < gCols) return;
    GridColumns::spread(g, {10, 20, 30, 70, 30, 100, 30, 40, 30, 50}, GridColumns::scrollBarMargin(g, 300, 1),
                        GridColumns::Rounding::HalfEven);
    fitRowHeights();
}

// A row is as high as its cells' wrapped lines need ("11-12. DERS" takes two lines in the narrow
// "SAAT" column), at least 300 twips: a wrapped text must not be cut in half.
void FrmR2DersOgrenciListesi::fitRowHeights() {
    Grid& g = *GridDersOgretmen;
    const QFontMetrics metrics(g.font());
    QList<int> widths;
    for (int c = 0; c < gCols; ++c) widths << std::max(1, Text::twipsToPixels(g.colWidth(c)) - 6);
    g.setRedraw(false);
    for (int r = 1; r < g.rows(); ++r) {
        int height = 0;
        for (int c = gSinif; c < gCols; ++c) {
            const QString text = g.text(r, c);
            if (text.isEmpty() || metrics.horizontalAdvance(text) <= widths[c]) continue;
            height =
                std::max(height, metrics.boundingRect(QRect(0, 0, widths[c], 10000), Qt::TextWordWrap, text).height());
        }
        g.setRowHeight(r, std::max(300, Text::pixelsToTwips(height + 2)));
    }
    g.setRedraw(true);
}

void FrmR2DersOgrenciListesi::DersOgretmenAl() {
    Grid& g = *GridDersOgretmen;
    g.setRedraw(false);
    g.clearRows();
    int gruplar = 0;
    int ogrenciler = 0;
    showStoreErrors([&] {
        for (const CourseGroup& c : GroupListStore::DersOgretmenAl(Baglanti())) {
            const int r = g.addRow();
            g.setCellChecked(r, gSec, Grid::Check::Unchecked);
            g.setRowTexts(r,
                          {QString::number(r), c.group.offering.sinif, c.group.offering.ders, c.group.grup,
                           c.group.offering.ogretmen, QString::number(c.ogrenciSayisi), c.gun, c.saat, c.derslik},
                          gSira);
            ++gruplar;
            ogrenciler += c.ogrenciSayisi;
        }
    });
    LBLtoplamGrup->setText(QString::number(gruplar));
    LBLtoplamOgrenci->setText(QString::number(ogrenciler));
    // Least significant key first; every sort keeps the order of equal rows.
    g.sort(gGrup, Grid::Sort::GenericAscending);
    g.sort(gDers, Grid::Sort::GenericAscending);
    g.sort(gSinif, Grid::Sort::NumericAscending);
    renumberGroups();
    g.setRedraw(true);
}

void FrmR2DersOgrenciListesi::renumberGroups() {
    Grid& g = *GridDersOgretmen;
    for (int r = 1; r < g.rows(); ++r) g.setText(r, gSira, QString::number(r));
}

void FrmR2DersOgrenciListesi::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    ticks_->click(mouseRow, mouseCol);
    if (mouseRow == 0 && mouseCol > gSec) {
        renumberGroups();
        fitRowHeights();
    }
}

// The course dates of the settings into the course-date list, and the first 41 of them as the heads
// of the pupil table's 41 date columns (the columns past the last date keep an empty head). Without
// dates (missing, unreadable or in the wrong order) the window says so and the table gets no date
// columns; the sheets refuse the same dates when they start.
void FrmR2DersOgrenciListesi::TarihGoster() {
    Grid& t = *GridTarih;
    t.clearRows();
    CourseDates dates;
    if (!showStoreErrors([&] { dates = readCourseDates(Baglanti(), KrmKursBaslamaTarihi, KrmKursBitisTarihi); }))
        return;
    if (dates.problem != CourseDates::Problem::None) {
        Dialogs::message(coursePeriodWarning(dates.problem), Dialogs::Critical, Dialogs::OkOnly,
                         QStringLiteral("UYARI"));
        return;
    }
    for (const CourseDate& d : dates.dates) {
        const int r = t.addRow();
        t.setRowTexts(r, {QString::number(r), d.text, d.dayName});
    }
    Grid& p = *GridOgrenci;
    p.setCols(oFirstDate + kDateCols);
    for (int k = 1; k <= kDateCols; ++k)
        p.setText(0, oFirstDate + k - 1, k <= dates.dates.size() ? dates.dates[k - 1].text : QString());
}

bool FrmR2DersOgrenciListesi::DersOgrenciGoster() {
    BusyCursor busy;
    WindowDisabled off(this);
    Grid& g = *GridDersOgretmen;
    Grid& p = *GridOgrenci;
    const int current = g.row();
    ProgYukleme->setValue(0);
    p.setRedraw(false);
    p.clearRows();
    pupilGroups_.clear();
    // The first column of each course date: the absence dates are looked up by their exact text.
    QHash<QString, int> dateColumn;
    for (int c = oFirstDate; c < p.cols(); ++c) {
        const QString head = p.text(0, c);
        if (!head.isEmpty() && !dateColumn.contains(head)) dateColumn.insert(head, c);
    }
    const bool read = showStoreErrors([&] {
        // Only the ticked groups' rows are read.
        QList<GroupKey> ticked;
        for (int r : ticks_->tickedRows())
            ticked << GroupKey{{g.text(r, gSinif), g.text(r, gDers), g.text(r, gOgretmen)}, g.text(r, gGrup)};
        const Enrolments enrolments(Baglanti(), ticked);
        const AbsenceDates absences(Baglanti(), ticked);
        // The bar shows the group being read and how far it is a few times a second: a bar set and
        // painted for every group or row costs more than the fill itself.
        int limit = 0;
        int done = 0;
        QString caption;
        const auto showBar = [&] {
            ProgYukleme->setLimit(limit);
            ProgYukleme->setCaption(caption);
            ProgYukleme->advance(done);
        };
        QElapsedTimer shown;
        shown.start();
        for (int r : ticks_->tickedRows()) {
            const GroupKey group{{g.text(r, gSinif), g.text(r, gDers), g.text(r, gOgretmen)}, g.text(r, gGrup)};
            const QStringList groupTexts{group.offering.sinif,    group.offering.ders + u'-' + group.grup,
                                         group.offering.ogretmen, g.text(r, gGun),
                                         g.text(r, gSaat),        g.text(r, gDerslik)};
            pupilGroups_.insert(pupilGroupKey(groupTexts[0], groupTexts[1], groupTexts[2]), group);
            limit = g.text(r, gSayi).toInt();
            caption = QStringLiteral("Öğrenciler Yükleniyor.") + group.offering.sinif + u'-' + group.offering.ders +
                      u'-' + group.grup;
            done = 0;
            for (const PupilKey& pupil : enrolments.of(group)) {
                // The row's texts are put together first and added at once: the table keeps a row's
                // cells up to its last text, and most pupils have no mark under a date.
                QStringList texts = groupTexts;
                texts.prepend(QString::number(p.rows()));
                texts << pupil.sinif << pupil.sube << pupil.no << pupil.ad << QString();
                // DevamsizlikAl: a "D" under each course date of the pupil's records; a record whose
                // date heads no column is neither marked nor counted.
                int count = 0;
                for (const QString& tarih : absences.of(pupil, group)) {
                    const int col = dateColumn.value(tarih, -1);
                    if (col < 0) continue;
                    if (col >= texts.size()) texts.resize(col + 1);
                    texts[col] = QStringLiteral("D");
                    ++count;
                }
                texts[oDevamsizlik] = QString::number(count);
                p.addRow(texts);
                ++done;
                if (shown.elapsed() >= 100) {
                    showBar();
                    ProgYukleme->show();
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    shown.restart();
                }
            }
        }
        // The bar is left with the last group read.
        showBar();
    });
    sortPupils();
    for (int r = 1; r < p.rows(); ++r) p.setText(r, oSira, QString::number(r));
    p.setRedraw(true);
    g.setRow(current);
    ProgYukleme->hide();
    return read;
}

GroupKey FrmR2DersOgrenciListesi::groupInPupilRow(int row) const {
    const Grid& p = *GridOgrenci;
    return pupilGroups_.value(pupilGroupKey(p.text(row, oDersSinif), p.text(row, oDersGrup), p.text(row, oOgretmen)));
}

// By course group (class level, lesson-group, teacher) and within a group by name, or by class
// level, branch and number; least significant key first, every sort keeping the order of equal rows.
void FrmR2DersOgrenciListesi::sortPupils() {
    Grid& p = *GridOgrenci;
    if (Option1->isChecked()) {
        p.sort(oNo, Grid::Sort::NumericAscending);
        p.sort(oSube, Grid::Sort::GenericAscending);
        p.sort(oSinif, Grid::Sort::NumericAscending);
    } else {
        p.sort(oAd, Grid::Sort::GenericAscending);
    }
    p.sort(oOgretmen, Grid::Sort::GenericAscending);
    p.sort(oDersGrup, Grid::Sort::GenericAscending);
    p.sort(oDersSinif, Grid::Sort::NumericAscending);
}

void FrmR2DersOgrenciListesi::BtnYazdir_Click() {
    if (ticks_->count() == 0) return;
    if (!DersOgrenciGoster()) return;
    if (OptRapor[0]->isChecked())
        ReportDesigner::reuse(ogrenciListesi_, this)->show();
    else if (CBoximzaliYoklama->isChecked())
        ReportDesigner::reuse(yoklama5_, this)->show();
    else
        ReportDesigner::reuse(yoklama4_, this)->show();
}

void FrmR2DersOgrenciListesi::BtnTabloYazdir_Click() {
    ReportDesigner::reuse(tablo_, this)->show();
}
