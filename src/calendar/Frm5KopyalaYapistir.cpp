#include "Frm5KopyalaYapistir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "AnaFrm.h"
#include "CalendarNames.h"
#include "Frm5ZamanCizelgesi.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Text.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

namespace {
constexpr int kFirstDayCol = 2;
constexpr int kLastDayCol = 8;
constexpr int kBodyRows = 12;
}  // namespace

// The window works for the main window as a whole (the chart lies in it): that is the window it
// disables. A chart that stands on its own is disabled itself.
Frm5KopyalaYapistir::Frm5KopyalaYapistir(Frm5ZamanCizelgesi* chart)
    : HelperWindow(chart->window()), grid_(chart->GridZamanCizelgesi) {
    setObjectName(QStringLiteral("Frm5KopyalaYapistir"));
    setWindowTitle(QStringLiteral("ZAMAN ÇİZELGESİ KOPYALA/YAPIŞTIR"));
    // A narrow title bar with only the close box, kept out of the task bar; nothing else of the
    // program can be reached while it is open.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    const QColor back = Text::colorFromWindows(0xC0E0FF);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    setPalette(p);

    Frame1 = makeFrame(this, "Frame1", QStringLiteral("Kopyalanacak gün"));
    CBgun1 = new QComboBox(Frame1);
    CBgun1->setObjectName(QStringLiteral("CBgun1"));
    CBgun1->setEditable(false);
    Label1 = makeLabel(Frame1, "Label1", QStringLiteral("gününü aşağıdaki günlere yapıştır."));
    BtnKopyala = makeButton(Frame1, "BtnKopyala", QStringLiteral("KOPYALA / YAPIŞTIR"));

    Frame2 = makeFrame(this, "Frame2", QStringLiteral("Yapıştırılacak günler"));
    for (int i = 0; i < 7; ++i) {
        Check1[i] = new QCheckBox(gunAdlari()[i], Frame2);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        placeTwips(Check1[i], 180, 270 + i * 270, 1800, 255);
        connect(Check1[i], &QCheckBox::toggled, this, &Frm5KopyalaYapistir::Check1_Click);
    }
    BtnKapat = makeButton(Frame2, "BtnKapat", QStringLiteral("KAPAT"));
    for (CaptionedFrame* f : {Frame1, Frame2}) f->setBackColor(back);

    setSizeTwips(3870, 3540);
    placeTwips(Frame1, 60, 45, 3750, 1110);
    placeTwips(CBgun1, 120, 300, 1620, 315);
    placeTwips(Label1, 120, 720, 3500, 255);
    placeTwips(BtnKopyala, 1830, 255, 1830, 420);
    placeTwips(Frame2, 60, 1200, 3750, 2280);
    placeTwips(BtnKapat, 1830, 1725, 1830, 420);

    connect(BtnKopyala, &QPushButton::clicked, this, &Frm5KopyalaYapistir::BtnKopyala_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm5KopyalaYapistir::closeWindow);
}

void Frm5KopyalaYapistir::load() {
    // Below the main window's menu panel, in screen coordinates.
    AnaFrm* main = AnaFrm::instance();
    const int panel =
        main && main->picture2() ? Text::pixelsToTwips(main->picture2()->height()) : AnaFrm::kMenuPanelHeightTwips;
    move(Text::twipsToPixels(panel + 2500), Text::twipsToPixels(panel + 1800));

    CBgun1->blockSignals(true);
    CBgun1->clear();
    CBgun1->addItems(gunAdlari());
    CBgun1->setCurrentIndex(0);
    CBgun1->blockSignals(false);
    connect(CBgun1, &QComboBox::currentIndexChanged, this, &Frm5KopyalaYapistir::CBgun1_Click);
    // Choosing the day that is already chosen changes no index, and still resets the boxes.
    connect(CBgun1, &QComboBox::activated, this, &Frm5KopyalaYapistir::CBgun1_Click);
    CBgun1_Click();
}

// A new source day: every other day is ticked again and can be cleared; the source day is cleared
// and cannot be ticked.
void Frm5KopyalaYapistir::CBgun1_Click() {
    KopyalanacakGun = CBgun1->currentText();
    for (QCheckBox* box : Check1) {
        const bool source = box->text() == KopyalanacakGun;
        box->setChecked(!source);
        box->setEnabled(!source);
    }
    Check1_Click();
}

void Frm5KopyalaYapistir::Check1_Click() {
    BtnKopyala->setEnabled(false);
    for (QCheckBox* box : Check1)
        if (box->isChecked()) BtnKopyala->setEnabled(true);
}

void Frm5KopyalaYapistir::BtnKopyala_Click() {
    if (grid_) {
        Grid& g = *grid_;
        if (g.isEditing()) g.commitEdit();
        KopyalananSaatler.clear();
        for (int c = kFirstDayCol; c <= kLastDayCol; ++c)
            if (g.text(0, c) == KopyalanacakGun) {
                for (int r = 1; r <= kBodyRows; ++r) KopyalananSaatler.append(g.text(r, c));
                break;
            }
        if (KopyalananSaatler.size() == kBodyRows)
            for (QCheckBox* box : Check1) {
                if (!box->isChecked()) continue;
                for (int c = kFirstDayCol; c <= kLastDayCol; ++c) {
                    const QString head = g.text(0, c);
                    if (head == KopyalanacakGun || head != box->text()) continue;
                    for (int r = 1; r <= kBodyRows; ++r) g.setText(r, c, KopyalananSaatler[r - 1]);
                }
            }
    }
    Dialogs::message(
        KopyalanacakGun + QStringLiteral(" gününe ait zaman çizelgesi seçtiğiniz günlere aynen aktarıldı/kopyalandı. "
                                         "\r\nKAYDETMEYİ UNUTMAYIN."),
        Dialogs::Information, Dialogs::OkOnly, QStringLiteral("BİLGİ"));
    closeWindow();
}
