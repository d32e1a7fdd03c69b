#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include "ChildWindow.h"
#include "RPR1KursProgramYeni.h"
#include "RPR1KursProgramYeniYatay.h"

class CaptionedFrame;
class Grid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The course timetable table: one row per teacher of the timetable, one column per open slot, and
// in each cell the course group the teacher holds there. The table is built once at load into the
// hidden grid GridProgram, which the printed table (portrait or landscape) reads while it runs,
// together with the paper, font size and row height settings and the timetable notes.
//
// The course table (rows and columns from 0):
//   (0, 0) "GÜN / SAAT", (1, 0) "ÖĞRETMEN";
//   (0, c) the day and (1, c) the slot heading of the c-th open slot (günsaat in store order),
//          "1-2. DERS", a line break, "(08:30-09:10)" when the time chart knows the block;
//   (r, 0) the r-1-th teacher (r from 2), sorted the Turkish way, letter case not counting;
//   (r, c) "9. SINIF", a line break, "Matematik-1.GRUP", a line break, "(A-101)", or empty.
//
// The notes box is the timetable note (the first row of açıklama): every change is stored at once.
class FrmR1ProgramYazdirma2 : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR1ProgramYazdirma2(QWidget* parent = nullptr);

    // The least and the greatest row height, twips.
    static constexpr int kMinRowHeight = 400;
    static constexpr int kMaxRowHeight = 1000;
    // The first teacher row of the course table.
    static constexpr int kFirstRow = 2;

    // The teacher list the table's rows follow.
    const QStringList& teachers() const { return ListOgretmen; }
    // The designer of the last print, while it lives.
    ReportDesigner* report() const;
    RPR1KursProgramYeni* portraitReport() const { return dikey_; }
    RPR1KursProgramYeniYatay* landscapeReport() const { return yatay_; }

    CaptionedFrame* FrameXP1;   // "Kağıt konumu"
    CaptionedFrame* FrameXP2;   // "Rapor Yazı Büyüklüğü"
    CaptionedFrame* FrameXP3;   // "Rapor Satır Genişliği"
    CaptionedFrame* FrameXP4;   // "Açıklamalar"
    CaptionedFrame* FrameXP5;   // hidden: holds the course table
    QRadioButton* OPTkagit[2];  // "Dikey", "Yatay"
    QLabel* LabelBaslik;
    QLabel* LabelSatirlar;
    QComboBox* ComboYaziBuyukluguBaslik;
    QComboBox* ComboYaziBuyukluguSatir;
    QLineEdit* TxtSatirGen;
    QLabel* LabelSatirGen;
    QPlainTextEdit* TxtAciklama;
    QPushButton* BtnYazdir;
    QPushButton* BtnKapat;
    Grid* GridProgram;

public slots:
    void BtnYazdir_Click();
    // Corrects the row height to 400..1000 (the box lost the focus).
    void TxtSatirGen_LostFocus();
    // Every change of the notes box stores the note; the keys that were typed while a save ran, which
    // come in a row once it is over, are stored together after the last of them.
    void TxtAciklama_Change();

protected:
    void load() override;
    void unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AciklamaYukle();
    void ListBoxOgretmenAl();
    void GridProgramHazirla();
    void OgretmenProgramAl();
    void ZamanCizelgesiAl();
    void AciklamaKaydet();

    QStringList ListOgretmen;
    // Whether the last store of the note failed (its error was shown once).
    bool notesFailed_ = false;
    // A change of the note waits to be stored after the keys held back with it.
    bool notePending_ = false;
    QPointer<RPR1KursProgramYeni> dikey_;
    QPointer<RPR1KursProgramYeniYatay> yatay_;
    QPointer<ReportDesigner> last_;
};
