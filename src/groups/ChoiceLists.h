#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "PupilKey.h"

class Grid;
class QWidget;

// The lists the two lesson-choice windows share: the pupils with their lesson counts and the offerings
// with their pupil counts, and the green marks of the enrolled rows.

// The pupil list's headings from column 1: "SIRA", "SINIFI", "ŞUBESİ", "ÖĞRENCİ NO", "ÖĞRENCİ AD SOYAD",
// "DERS SAYISI" (centred throughout).
void setUpPupilList(Grid& g, int headingTwips);
// The offering list's headings from column 1: the number's heading, "SINIF", "DERS ADI", "ÖĞRETMENİ",
// "ÖĞRENCİ SAYISI" (centred throughout).
void setUpOfferingList(Grid& g, int headingTwips, const QString& numberHeading, double points);

// Appends a row per pupil: the running number, the key and the lesson count (enrolments with the pupil's
// number and name) from column 1, with a clear tick box in column 0 when asked; returns the counts.
// Reads the store (throws StoreError).
QList<int> addPupilRows(Grid& g, const QList<PupilKey>& pupils, bool ticks);
// Appends a row per dersler row, in store order: the running number, the offering key and its pupil
// count from column 1, with a clear tick box in column 0 when asked. Reads the store (throws StoreError).
void addOfferingRows(Grid& g, bool ticks);

// Paints every row whose columns `cols` hold one of the keys exactly (letter case counting), key after
// key, from the top; the last row painted becomes the current one and is scrolled into view.
void markRows(Grid& g, const QList<int>& cols, const QList<QStringList>& keys, const QColor& color);

// Each frame as high as the window less its top less 500 twips, its list as high as the frame less the
// list's top less 100.
void fitToWindowHeight(int windowTwips, const QList<QPair<QWidget*, Grid*>>& frames);
