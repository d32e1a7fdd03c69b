// The register's writing actions. Pupil delete, bulk change, phone save, moving pupils and splitting a
// lesson are reached only through their windows today: they are driven offscreen.

#include <QCoreApplication>
#include <stdexcept>

#include "CrashActions.h"
#include "Frm2Ogrenciler.h"
#include "Frm4DersOgretmenGirisi.h"
#include "ImportSource.h"
#include "ImportTransfer.h"
#include "School.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"

namespace {

// Rows of a newer-layout workbook: twelve new pupils, each with three lessons of its class level.
class NewPupils : public ImportSource {
public:
    // The rows depend only on p and k, so each construction gives the same workbook. The header
    // goes in first, which keeps rows_ from ever being empty and puts the pupils at rows 1 to 12.
    NewPupils() {
        const QStringList lessons = SchoolNames::lessons().mid(0, 5);
        const QStringList teachers = SchoolNames::teachers(20);
        // Lesson k has its column at 6 + k, after the six fixed ones; the pupil rows below must
        // keep the same order.
        rows_ << QStringList{"Öğrenci No", "T.C. Kimlik No", "Adı Soyadı", "Okulu", "Sınıfı", "Telefon"} + lessons;
        for (int p = 0; p < 12; ++p) {
            QStringList row{QString::number(5000 + p),
                            QString::number(10000000000LL + p),
                            SchoolNames::pupilName(700 + p),
                            SchoolNames::kSchool,
                            QStringLiteral("%1. Sınıf / %2 Şubesi").arg(9 + p % 4).arg(QChar(u'A' + p % 3)),
                            QStringLiteral("0532 %1").arg(4000000 + p)};
            // With five lessons, (k + p) % 5 takes each value from 0 to 4 once, so exactly three
            // cells are filled: lessons 0, 1, 2 for p = 0 and 2, 3, 4 for p = 3. The others stay
            // empty but are still added, to keep the columns aligned.
            for (int k = 0; k < lessons.size(); ++k)
                row << ((k + p) % 5 < 3
                            ? QStringLiteral("Seçildi %1 Kurs ID: %2").arg(teachers[(k * 3 + p) % 20]).arg(k)
                            : QString());
            rows_ << row;
        }
    }
    // Counts the header too: 13 rows for twelve pupils.
    int rowCount() const override { return int(rows_.size()); }
    int columnCount() const override { return int(rows_.first().size()); }
    // value() gives an empty string for a row or column out of range, where indexing would assert.
    QString text(int row, int column) const override { return rows_.value(row).value(column); }
    bool isTicked(int) const override { return true; }

private:
    QList<QStringList> rows_;
};

void importTransfer(const CrashContext&) {
    ImportTransfer transfer(ImportLayout::Newer, Baglanti());
    const ImportTransfer::Result result = transfer.run(NewPupils());
    // A run that reports success but adds no enrolment fails as well, since the action would then
    // not have written what it is meant to.
    if (!result.ok() || result.enrolmentsAdded == 0) throw std::runtime_error(qPrintable(result.message()));
}

// The pupil register with its list loaded.
Frm2Ogrenciler* pupilRegister() {
    // On the heap, because the callers go on clicking in the window after this function returns.
    auto* w = new Frm2Ogrenciler;
    if (!w->open()) throw std::runtime_error("Frm2Ogrenciler did not open");
    return w;
}

void pupilDelete(const CrashContext& c) {
    Frm2Ogrenciler* w = pupilRegister();
    Grid* list = Drive::grid(w, "GridOgrenci");
    for (int r = 1; r <= 5; ++r) Drive::clickCell(list, r, 0);
    // The answers are queued before the click, in the order they are to be used, because the
    // questions come up while the click is being handled.
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnOgrSil");
}

void bulkChange(const CrashContext&) {
    Frm2Ogrenciler* reg = pupilRegister();
    Drive::click(reg, "Command1");
    QWidget* w = Drive::window(reg, "Frm2OgrenciSinifNoDegistirme");
    Grid* g = Drive::grid(w, "GridOgrenci");
    // new school numbers for some pupils, a new branch for one
    for (int r = 1; r <= 8 && r < g->rows(); ++r) g->setText(r, 8, QString::number(9000 + r));
    // Row 2 carries both changes: number 9002 from the loop and the new branch.
    g->setText(2, 7, SchoolNames::branch(5));
    Drive::click(w, "BtnKaydet");
}

void phoneSave(const CrashContext& c) {
    Frm2Ogrenciler* reg = pupilRegister();
    Drive::click(reg, "Command2");
    QWidget* w = Drive::window(reg, "Frm2OgrenciTelefon");
    Grid* g = Drive::grid(w, "GridOgrenci");
    // Row 0 is the head; a list with fewer than eight pupils is filled as far as it goes.
    for (int r = 1; r <= 8 && r < g->rows(); ++r) {
        g->setText(r, 6, QStringLiteral("0544 100 20 %1").arg(r));
        g->setText(r, 7, QStringLiteral("0312 200 30 %1").arg(r));
    }
    c.dialogs->press(Dialogs::Ok);
    Drive::click(w, "BtnKaydet");
}

// The offerings window with the offering of a list row made current.
QWidget* offeringsAt(int row) {
    auto* w = new Frm4DersOgretmenGirisi;
    if (!w->open()) throw std::runtime_error("Frm4DersOgretmenGirisi did not open");
    Drive::clickCell(Drive::grid(w, "GridDersOgretmen"), row, 3);
    return w;
}

void movingPupils(const CrashContext& c) {
    QWidget* offerings = offeringsAt(2);
    Drive::click(offerings, "BtnOgretmenDegistir2");
    QWidget* w = Drive::window(offerings, "Frm4OgretmenDegistir");
    Grid* pupils = Drive::grid(w, "GridOgrenciler");
    // The head and three pupils at least: two stay behind and one or more must be left to move.
    if (pupils->rows() < 4) throw std::runtime_error("no pupils to move");
    // all but the first two pupils go to a new teacher
    if (pupils->checkedCount(0) == 0) Drive::clickCell(pupils, 0, 0);
    // A click turns a tick over, so only ticked rows are clicked; clicking an unticked one would
    // add it to the move.
    for (int r = 1; r <= 2; ++r)
        if (pupils->isChecked(r, 0)) Drive::clickCell(pupils, r, 0);
    // Queued ahead of both buttons, the name before the Yes.
    c.dialogs->type(QStringLiteral("Yeni Öğretmen")).press(Dialogs::Yes);
    Drive::click(w, "BtnYeni");
    Drive::click(w, "BtnKaydet");
}

void splitting(const CrashContext& c) {
    QWidget* offerings = offeringsAt(3);
    Drive::click(offerings, "BtnDersSaati");
    QWidget* w = Drive::window(offerings, "Frm4SaatlikDers");
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnKaydet");
}

// name, prepare, run
// clang-format off
const CrashActionRegistration rows[] = {
    {"import transfer", {}, importTransfer},
    {"pupil delete", {}, pupilDelete},
    {"bulk change", {}, bulkChange},
    {"phone save", {}, phoneSave},
    {"moving pupils", {}, movingPupils},
    {"splitting", {}, splitting},
};
// clang-format on

}  // namespace
