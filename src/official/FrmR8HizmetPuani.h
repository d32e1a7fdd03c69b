#pragma once

#include <QPointer>

#include "ChildWindow.h"
#include "RPR4HizmetPuaniListe.h"
#include "RPR4HizmetPuaniYazi.h"

class CaptionedFrame;
class Grid;
class LetterBoxes;
class QLabel;
class QPushButton;

// The service-point letter: the cover letter's boxes above, and below them the staff list — the
// course administrators of the settings and every teacher of the timetable, one editable row each —
// which prints as the letter's attachment (RPR4HizmetPuaniListe). Rows can be added for people the
// timetable does not name and deleted; nothing is stored.
class FrmR8HizmetPuani : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR8HizmetPuani(QWidget* parent = nullptr);

    RPR4HizmetPuaniYazi* letter() const { return yaziRaporu_; }
    RPR4HizmetPuaniListe* list() const { return listeRaporu_; }

    CaptionedFrame* FrameYazi;  // the letter, without caption
    LetterBoxes* yazi;          // its boxes, TxtMudur among them
    QPushButton* BtnYazdirustYazi;
    QPushButton* BtnYazdirListe;
    QPushButton* BtnKapat;
    CaptionedFrame* FrameListe;  // "Görev Alan Öğretmenler Listesi     (Üst yazı eki)"
    QPushButton* BtnSatirEkle;   // "+"
    QPushButton* BtnSatirsil;    // "-"
    QLabel* LabelTcIpucu;
    QLabel* LabelBitisIpucu;
    QLabel* LabelEkleIpucu;
    Grid* GridOgretmen;

public slots:
    void BtnYazdirustYazi_Click();
    void BtnYazdirListe_Click();
    void BtnSatirEkle_Click();
    void BtnSatirsil_Click();

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridAyarla();
    void yoneticiEkle(const QString& ad);
    void OgretmenAl();
    void GridOgretmenAyarla();
    void siraYaz();

    QPointer<RPR4HizmetPuaniYazi> yaziRaporu_;
    QPointer<RPR4HizmetPuaniListe> listeRaporu_;
};
