#pragma once

#include <QPointer>

#include "ChildWindow.h"
#include "RPR5UcretOnayi3.h"

class CaptionedFrame;
class Grid;
class LetterBoxes;
class QLabel;
class QLineEdit;
class QPushButton;

// The course fee approval: the letter boxes, and the fee table — every course administrator and
// teacher with weekly weekday and weekend hours from the timetable and the weekly amounts at the
// hourly fees the salary coefficient and the two indicators give. Every box and cell can be edited;
// each edit recomputes what depends on it, and the letter (RPR5UcretOnayi3) prints the table as the
// window shows it. Nothing is stored.
class FrmR5KursUcretOnayi : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR5KursUcretOnayi(QWidget* parent = nullptr);

    RPR5UcretOnayi3* report() const { return rapor_; }

    // The hourly fees as last computed (0 until a computation succeeds).
    double gunduzUcret() const { return gunduzUcret_; }
    double geceUcret() const { return geceUcret_; }
    // Whether a box or a cell of the table is marked as not holding a number (a fee box: as a product
    // too large to compute).
    static bool isMarked(const QLineEdit* box);
    bool isMarked(int row, int col) const;
    bool anyMarked() const;

    CaptionedFrame* FrameXP4;  // the letter, without caption
    LetterBoxes* yazi;
    CaptionedFrame* FrameXP2;  // "Görev Alan Öğretmenler ve Açılan Kurslar"
    Grid* GridDersOgretmen;
    CaptionedFrame* FrameXP1;  // "Kurs Bilgileri"
    QLabel* LabelBasTarih;
    QLineEdit* TXTbasTarih;
    QLabel* LabelBitTarih;
    QLineEdit* TXTbitTarih;
    QLabel* LabelHaftaSayisi;
    QLineEdit* TxtHaftaSayisi;
    CaptionedFrame* FrameXP3;  // "Onay Makamı"
    CaptionedFrame* FrameXP5;  // "Ücret Parametreleri"
    QLabel* LabelMaasKatsayisi;
    QLineEdit* TxtMaasKatsayisi;
    QLabel* LabelGunduzGosterge;
    QLineEdit* TxtGunduzGosterge;
    QLabel* LabelGeceGosterge;
    QLineEdit* TxtGeceGosterge;
    QLabel* LabelGunduzUcret;
    QLineEdit* TxtGunduzUcret;
    QLabel* LabelGeceUcret;
    QLineEdit* TxtGeceUcret;
    QPushButton* BtnYazdir;
    QPushButton* BtnKapat;

    // The procedures the boxes' and the table's events run.
    void BasBitTarihYaz();
    void HaftaSayisiYaz();
    void UcretHesapla();
    void YaziYaz();
    void TabloHesapla();
    void TabloTemizle();

public slots:
    void BtnYazdir_Click();
    void GridDersOgretmen_AfterEdit(int row, int col);

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridAyarla();
    void OgretmenAl();
    void markFeeBoxes();
    // Marks a box pink with the reason as its tip, or takes the mark away.
    void markBox(QLineEdit* box, bool invalid, const QString& why);
    void markCell(int row, int col, bool invalid);
    void fitRowHeights();
    QColor bandColor(int row) const;

    // The texts of the coefficient and the indicators as last read, and the fees last computed.
    QString katsayi_;
    QString gunduzGosterge_;
    QString geceGosterge_;
    double gunduzUcret_ = 0;
    double geceUcret_ = 0;

    QPointer<RPR5UcretOnayi3> rapor_;
};
