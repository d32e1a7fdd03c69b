#include "FrmR1ProgramYazdirma2.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <exception>
#include <functional>
#include <utility>

#include "CourseTableStore.h"
#include "Genel.h"
#include "TimeChart.h"
#include "TimetableNotes.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "store/UserInputBlock.h"
#include "text/Text.h"
#include "widgets/Controls.h"

namespace {

// The note as the store keeps it (lines joined with CR LF), and as the box shows it.
QString noteForStore(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.replace(u'\n', CourseTableStore::kLineBreak);
}

QString noteForBox(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(u'\r', u'\n');
}

QFont pointFont(const QFont& base, double points, bool bold) {
    QFont f = base;
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

FrmR1ProgramYazdirma2::FrmR1ProgramYazdirma2(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR1ProgramYazdirma2"));
    setWindowTitle(QStringLiteral("PROGRAM YAZDIRMA"));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Kağıt konumu"));
    OPTkagit[0] = new QRadioButton(QStringLiteral("Dikey"), FrameXP1);
    OPTkagit[1] = new QRadioButton(QStringLiteral("Yatay"), FrameXP1);
    for (int i = 0; i < 2; ++i) OPTkagit[i]->setObjectName(QStringLiteral("OPTkagit_%1").arg(i));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Rapor Yazı Büyüklüğü"));
    LabelBaslik = makeLabel(FrameXP2, "LabelBaslik", QStringLiteral("Başlık:"));
    LabelSatirlar = makeLabel(FrameXP2, "LabelSatirlar", QStringLiteral("Satırlar:"));
    ComboYaziBuyukluguBaslik = new QComboBox(FrameXP2);
    ComboYaziBuyukluguBaslik->setObjectName(QStringLiteral("ComboYaziBuyukluguBaslik"));
    ComboYaziBuyukluguSatir = new QComboBox(FrameXP2);
    ComboYaziBuyukluguSatir->setObjectName(QStringLiteral("ComboYaziBuyukluguSatir"));

    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("Rapor Satır Genişliği"));
    TxtSatirGen = new QLineEdit(QStringLiteral("600"), FrameXP3);
    TxtSatirGen->setObjectName(QStringLiteral("TxtSatirGen"));
    TxtSatirGen->setAlignment(Qt::AlignCenter);
    TxtSatirGen->setFont(pointFont(TxtSatirGen->font(), 9, true));
    LabelSatirGen = makeLabel(FrameXP3, "LabelSatirGen", QStringLiteral("(400-1000 arası değer girin)"));
    LabelSatirGen->setFont(pointFont(LabelSatirGen->font(), 6.75, false));
    LabelSatirGen->setAlignment(Qt::AlignCenter);

    BtnYazdir = makeButton(this, "BtnYazdir", QStringLiteral("YAZDIR"), true);
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("Kapat"));

    FrameXP4 = makeFrame(this, "FrameXP4", QStringLiteral("Açıklamalar"));
    TxtAciklama = new QPlainTextEdit(FrameXP4);
    TxtAciklama->setObjectName(QStringLiteral("TxtAciklama"));
    // Tab moves on, as in every other box: a tab typed into the note would go into the print.
    TxtAciklama->setTabChangesFocus(true);

    // The course table is a work table the report reads; nobody sees it.
    FrameXP5 = makeFrame(this, "FrameXP5", QString());
    GridProgram = makeGrid(FrameXP5, "GridProgram");
    FrameXP5->hide();

    placeTwips(FrameXP1, 120, 60, 2175, 1095);
    placeTwips(OPTkagit[0], 240, 360, 1800, 285);
    placeTwips(OPTkagit[1], 240, 705, 1800, 285);
    placeTwips(FrameXP2, 2415, 60, 2655, 1095);
    placeTwips(LabelBaslik, 180, 390, 900, 255);
    placeTwips(ComboYaziBuyukluguBaslik, 1140, 330, 1335, 315);
    placeTwips(LabelSatirlar, 180, 735, 900, 255);
    placeTwips(ComboYaziBuyukluguSatir, 1140, 675, 1335, 315);
    placeTwips(FrameXP3, 5190, 60, 2175, 1095);
    placeTwips(TxtSatirGen, 300, 330, 1575, 360);
    placeTwips(LabelSatirGen, 90, 750, 1995, 225);
    placeTwips(BtnYazdir, 7500, 150, 1590, 480);
    placeTwips(BtnKapat, 7500, 690, 1590, 465);
    placeTwips(FrameXP4, 120, 1260, 8970, 3870);
    placeTwips(TxtAciklama, 120, 300, 8730, 3450);
    placeTwips(FrameXP5, 9600, 0, 9000, 3000);
    placeTwips(GridProgram, 120, 240, 8760, 2640);

    TxtSatirGen->installEventFilter(this);
    connect(BtnYazdir, &QPushButton::clicked, this, &FrmR1ProgramYazdirma2::BtnYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmR1ProgramYazdirma2::closeWindow);
    connect(TxtAciklama, &QPlainTextEdit::textChanged, this, &FrmR1ProgramYazdirma2::TxtAciklama_Change);
}

ReportDesigner* FrmR1ProgramYazdirma2::report() const {
    return last_;
}

void FrmR1ProgramYazdirma2::load() {
    setSizeTwips(9345, 5745);
    BtnYazdir->setEnabled(false);
    OPTkagit[1]->setChecked(true);
    for (QComboBox* combo : {ComboYaziBuyukluguBaslik, ComboYaziBuyukluguSatir})
        for (int size = 4; size <= 14; ++size) combo->addItem(QString::number(size));
    ComboYaziBuyukluguBaslik->setCurrentIndex(4);  // "8"
    ComboYaziBuyukluguSatir->setCurrentIndex(2);   // "6"

    // A failure closes the window: the note box, which stores every change, must never show a note
    // that was not read.
    AciklamaYukle();
    ListBoxOgretmenAl();
    GridProgramHazirla();
    OgretmenProgramAl();
    ZamanCizelgesiAl();
    BtnYazdir->setEnabled(GridProgram->rows() > kFirstRow);
}

bool FrmR1ProgramYazdirma2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtSatirGen && event->type() == QEvent::FocusOut) TxtSatirGen_LostFocus();
    return ChildWindow::eventFilter(watched, event);
}

void FrmR1ProgramYazdirma2::AciklamaYukle() {
    const QString note = TimetableNotes::read(Baglanti());
    // Showing the stored note is no change to store.
    const QSignalBlocker block(TxtAciklama);
    TxtAciklama->setPlainText(noteForBox(note));
}

void FrmR1ProgramYazdirma2::ListBoxOgretmenAl() {
    ListOgretmen = CourseTableStore::ListBoxOgretmenAl(Baglanti());
}

void FrmR1ProgramYazdirma2::GridProgramHazirla() {
    Grid& g = *GridProgram;
    g.setRows(2);
    g.setCols(1);
    g.setText(0, 0, QStringLiteral("GÜN / SAAT"));
    g.setText(1, 0, QStringLiteral("ÖĞRETMEN"));
    const QList<CourseTableStore::Slot> openSlotList = CourseTableStore::openSlots(Baglanti());
    g.setCols(1 + int(openSlotList.size()));
    for (int i = 0; i < openSlotList.size(); ++i) {
        g.setText(0, i + 1, openSlotList[i].gun);
        g.setText(1, i + 1, openSlotList[i].saat);
    }
    for (const QString& t : ListOgretmen) g.addRow({t});
}

void FrmR1ProgramYazdirma2::OgretmenProgramAl() {
    Grid& g = *GridProgram;
    QStringList names;
    for (int r = kFirstRow; r < g.rows(); ++r) names << g.text(r, 0);
    const QList<QList<CourseTableStore::Group>> groups = CourseTableStore::teacherGroups(Baglanti(), names);
    for (int r = kFirstRow; r < g.rows(); ++r) {
        // Groups on a slot that is not open show nowhere; of two on one slot, the one read last shows.
        for (const CourseTableStore::Group& group : groups[r - kFirstRow])
            for (int c = 1; c < g.cols(); ++c)
                if (g.text(0, c) == group.gun && g.text(1, c) == group.saat) g.setText(r, c, group.text);
    }
}

void FrmR1ProgramYazdirma2::ZamanCizelgesiAl() {
    Grid& g = *GridProgram;
    const TimeChart chart = TimeChart::read(Baglanti());
    for (int c = 1; c < g.cols(); ++c)
        g.setText(1, c, CourseTableStore::slotHeading(chart, g.text(0, c), g.text(1, c)));
}

void FrmR1ProgramYazdirma2::TxtSatirGen_LostFocus() {
    const double value = Text::leadingNumber(TxtSatirGen->text());
    if (value < kMinRowHeight) TxtSatirGen->setText(QString::number(kMinRowHeight));
    if (Text::leadingNumber(TxtSatirGen->text()) > kMaxRowHeight) TxtSatirGen->setText(QString::number(kMaxRowHeight));
}

void FrmR1ProgramYazdirma2::TxtAciklama_Change() {
    // Input held back while a save ran is being taken now (keys typed meanwhile, in order): one store
    // once they are in, not a save of its own for each key, which would hold the next ones back again.
    if (UserInputBlock::active()) {
        if (!std::exchange(notePending_, true))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (notePending_) AciklamaKaydet();
                },
                Qt::QueuedConnection);
        return;
    }
    AciklamaKaydet();
}

void FrmR1ProgramYazdirma2::unload() {
    if (notePending_) AciklamaKaydet();
    ChildWindow::unload();
}

// A note that cannot be stored stays in the box and is reported once; the next change tries again,
// and a failure after a success is reported again.
void FrmR1ProgramYazdirma2::AciklamaKaydet() {
    notePending_ = false;
    const QString note = noteForStore(TxtAciklama->toPlainText());
    try {
        Transaction transaction(Baglanti());
        TimetableNotes::write(Baglanti(), note);
        transaction.commit();
        notesFailed_ = false;
    } catch (const std::exception& e) {
        if (notesFailed_) return;
        notesFailed_ = true;
        HataGoster(e);
    }
}

void FrmR1ProgramYazdirma2::BtnYazdir_Click() {
    // The row height the report reads is a corrected one, however the button was pressed.
    TxtSatirGen_LostFocus();
    ReportDesigner* designer = OPTkagit[0]->isChecked()
                                   ? static_cast<ReportDesigner*>(ReportDesigner::reuse(dikey_, this))
                                   : ReportDesigner::reuse(yatay_, this);
    last_ = designer;
    designer->setPreviewZoom(Report::WholePage);
    designer->show();
}
