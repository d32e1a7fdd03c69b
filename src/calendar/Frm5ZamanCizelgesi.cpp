#include "Frm5ZamanCizelgesi.h"

#include <QLabel>
#include <QPushButton>

#include "AnaFrm.h"
#include "CalendarNames.h"
#include "Frm5KopyalaYapistir.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "ZamanCizelgesiStore.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Text.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

namespace {
constexpr int kWidth = 10920;
constexpr int kHeight = 5760;
constexpr int kBodyRows = 12;
constexpr int kFirstDayCol = 2;

QPointer<Frm5ZamanCizelgesi> g_window;
}  // namespace

Frm5ZamanCizelgesi::Frm5ZamanCizelgesi(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm5ZamanCizelgesi"));
    setWindowTitle(QStringLiteral("ZAMAN ÇİZELGESİ"));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Kurs zaman çizelgesi"));
    GridZamanCizelgesi = makeGrid(FrameXP1, "GridZamanCizelgesi");
    Label2 = makeLabel(FrameXP1, "Label2", QStringLiteral("AÇIKLAMA:"), {}, true);
    Label1 =
        makeLabel(FrameXP1, "Label1", QStringLiteral("Ders saatlerini blok ders gibi düşünüp ona göre giriş yapınız."));
    Label3 = makeLabel(
        FrameXP1, "Label3",
        QStringLiteral("Giriş - Çıkış saatleri aynı olan günler için \"Kopyala/Yapıştır\" butonunu kullanın."));
    BtnKopyalaYapistir = makeButton(FrameXP1, "BtnKopyalaYapistir", QStringLiteral("Kopyala/Yapıştır ..."));
    BtnKopyalaYapistir->setToolTip(QStringLiteral("Aynı Zaman çizelgesini diğer günlere yapıştır."));
    BtnKaydet = makeButton(FrameXP1, "BtnKaydet", QStringLiteral("KAYDET"), true);
    BtnKapat = makeButton(FrameXP1, "BtnKapat", QStringLiteral("KAPAT"));

    // The last hint runs below the buttons, across the frame.
    placeTwips(FrameXP1, 120, 45, 10590, 5280);
    placeTwips(GridZamanCizelgesi, 105, 255, 10395, 4215);
    placeTwips(Label2, 105, 4500, 1500, 240);
    placeTwips(Label1, 105, 4740, 6200, 240);
    placeTwips(Label3, 105, 4980, 10395, 240);
    placeTwips(BtnKopyalaYapistir, 6420, 4515, 1740, 420);
    placeTwips(BtnKaydet, 8235, 4515, 1080, 420);
    placeTwips(BtnKapat, 9390, 4515, 1080, 420);

    connect(BtnKaydet, &QPushButton::clicked, this, &Frm5ZamanCizelgesi::BtnKaydet_Click);
    connect(BtnKopyalaYapistir, &QPushButton::clicked, this, &Frm5ZamanCizelgesi::BtnKopyalaYapistir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm5ZamanCizelgesi::closeWindow);
}

Frm5ZamanCizelgesi::~Frm5ZamanCizelgesi() {
    if (kopyala_) kopyala_->close();
}

Frm5KopyalaYapistir* Frm5ZamanCizelgesi::kopyalaPenceresi() const {
    return kopyala_;
}

Frm5ZamanCizelgesi* Frm5ZamanCizelgesi::showWindow() {
    if (AnaFrm* main = AnaFrm::instance(); main && AnaFrm::hasWindow(kMenuButton)) {
        main->BtnMenu_Click(kMenuButton);
        return qobject_cast<Frm5ZamanCizelgesi*>(main->openWindow(kMenuButton));
    }
    return openSingle(g_window);
}

void Frm5ZamanCizelgesi::load() {
    setSizeTwips(kWidth, kHeight);
    GridHazirla();
    ZamanCigelgesiAl();
}

// The copy window works on this window's grid and goes with it.
void Frm5ZamanCizelgesi::unload() {
    if (kopyala_) kopyala_->close();
}

void Frm5ZamanCizelgesi::GridHazirla() {
    Grid& g = *GridZamanCizelgesi;
    const int days = int(gunAdlari().size());
    g.setRows(kBodyRows + 1);
    g.setCols(kFirstDayCol + days);
    g.setFixedRows(1);
    g.setFixedCols(kFirstDayCol);
    g.setEditable(Grid::Editing::KeyboardMouse);
    // A day's times are typed one under another (entry, exit, next block): Enter goes on to the row
    // below, so that the next time typed does not replace the one just typed. Tab goes on to the next
    // day, as across any table.
    g.setEditAdvance(Grid::EditAdvance::Table);
    g.setScrollBars(Grid::ScrollBars::None);
    // Long headings take two lines where the font is wider than the design's.
    g.setWordWrap(true);
    g.setBackColorFixed(Text::colorFromWindows(0xE0E0E0));
    g.setRowHeightMin(300);
    g.setRowHeight(0, 600);
    for (int r = 1; r <= kBodyRows; ++r) g.setRowHeight(r, 300);
    for (int c = 0; c < g.cols(); ++c) {
        g.setColWidth(c, 1150);
        g.setColAlignment(c, Qt::AlignCenter);
    }
    g.setText(0, 0, QStringLiteral("DERS SAATLERİ"));
    g.setCellFontBold(0, 0, true);
    for (int i = 0; i < days; ++i) {
        g.setText(0, kFirstDayCol + i, gunAdlari()[i]);
        g.setCellFontBold(0, kFirstDayCol + i, true);
    }
    // Each block has an entry row and an exit row below it; the block's label spans both.
    for (int r = 1; r <= kBodyRows; ++r) {
        g.setText(r, 0, dersSaatleri()[(r - 1) / 2]);
        g.setText(r, 1, r % 2 ? ZamanCizelgesiStore::girisEtiketi() : ZamanCizelgesiStore::cikisEtiketi());
        g.setCellFontBold(r, 0, true);
        g.setCellFontBold(r, 1, true);
        const QColor back = r % 2 ? Text::colorFromWindows(0xFFFFFF) : Text::colorFromWindows(0xC0FFFF);
        for (int c = kFirstDayCol; c < g.cols(); ++c) {
            g.setCellBackColor(r, c, back);
            g.setCellForeColor(r, c, Text::colorFromWindows(0xC00000));
        }
    }
    g.setMergeCells(Grid::Merge::Free);
    g.setMergeCol(0, true);
    g.setCurrentCell(1, kFirstDayCol);
}

// Each day cell takes the value of the first stored row of its block and label (letter case counting);
// later rows of the same block and label are ignored, and a cell without a row stays empty.
void Frm5ZamanCizelgesi::ZamanCigelgesiAl() {
    Grid& g = *GridZamanCizelgesi;
    const QList<TimeChartRow> rows = ZamanCizelgesiStore::readTimeChart(Baglanti());
    for (int c = kFirstDayCol; c < g.cols(); ++c) {
        const int day = int(gunAdlari().indexOf(g.text(0, c)));
        for (int r = 1; r <= kBodyRows; ++r) {
            const TimeChartRow* row = ZamanCizelgesiStore::findTimeChartRow(rows, g.text(r, 0), g.text(r, 1));
            if (row && day >= 0) g.setText(r, c, row->gunler.value(day));
        }
    }
}

void Frm5ZamanCizelgesi::BtnKaydet_Click() {
    Grid& g = *GridZamanCizelgesi;
    if (g.isEditing()) g.commitEdit();
    QList<TimeChartRow> rows;
    for (int r = 1; r <= kBodyRows; ++r) {
        TimeChartRow row{g.text(r, 0), g.text(r, 1), {}};
        for (int c = kFirstDayCol; c < g.cols(); ++c) row.gunler.append(g.text(r, c));
        rows.append(row);
    }
    if (!runAction([&](Store& db) { ZamanCizelgesiStore::replaceTimeChart(db, rows); })) return;
    Dialogs::message(QStringLiteral("Kayıt işlemi tamamlandı."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

void Frm5ZamanCizelgesi::BtnKopyalaYapistir_Click() {
    if (kopyala_) {
        kopyala_->raise();
        kopyala_->activateWindow();
        return;
    }
    kopyala_ = new Frm5KopyalaYapistir(this);
    kopyala_->open();
}
