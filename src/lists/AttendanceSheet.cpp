#include "AttendanceSheet.h"

#include <iterator>

#include "CourseDates.h"
#include "FrmR2DersOgrenciListesi.h"
#include "Genel.h"
#include "Kurum.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Text.h"

using F = FrmR2DersOgrenciListesi;

namespace {

constexpr int kRowHeight = 240;
const QString kDateHead = QStringLiteral("günLBL");
const QString kSignHead = QStringLiteral("imza");

// The columns of the sheet before the date boxes: the pupil table's column and its width in units.
struct FixedColumn {
    int col;
    int units;
    double size;
};
const FixedColumn kFixed[] = {{F::oSira, 1, 7}, {F::oSinif, 3, 7}, {F::oSube, 3, 7}, {F::oNo, 2, 7}, {F::oAd, 5, 6}};
constexpr int kFixedUnits = 14;
static_assert(std::size(kFixed) == AttendanceSheet::kFixedCount);

int dateBoxColumn(int k) {
    return F::oFirstDate + k - 1;
}

}  // namespace

AttendanceSheet::AttendanceSheet(FrmR2DersOgrenciListesi* frm, Form form)
    : ReportDesigner(frm),
      frm_(frm),
      form_(form),
      unit_(form == Form::Plain ? 290 : 292),
      labels_(*this, {.headSize = 7}) {
    setCaption(QStringLiteral("BASKI ÖNİZLEME - KURS YOKLAMA LİSTESİ"));
    setDocumentName(QStringLiteral("KURS YOKLAMA LİSTESİ"));
    setOrientation(Landscape);
    // 16020 (plain) or 16065 (signed) twips wide: A4 landscape with 380-twip side margins holds both.
    setMargins(380, 400, 380, 400);
    setDefaultFont(QStringLiteral("Arial"), 8);
    setPreviewZoom(WholePage);

    auto& ph = pageHeader();
    const auto caption = [&](const char* name, double l, double t, double w, double h,
                             const QString& text) -> ReportLabel& {
        return ph.addLabel(QString::fromUtf8(name), l, t, w, h, text).font(QStringLiteral("Arial"), 7).left().middle();
    };
    // A value too long for its box (a room or lesson of a long name) is set smaller.
    const auto value = [&](const char* name, double l, double t, double w, double h) -> ReportLabel& {
        return ph.addLabel(QString::fromUtf8(name), l, t, w, h)
            .font(QStringLiteral("Arial"), 7)
            .bold()
            .left()
            .middle()
            .shrinkToFit(5);
    };
    const QString title = QStringLiteral("KURS YOKLAMA LİSTESİ");
    const QString stored = QStringLiteral("....../....../20......");
    if (form == Form::Plain) {
        ph.setHeight(1350);
        ph.addLabel("Label1", 0, 0, 4252, 850, title).font(QStringLiteral("Tahoma"), 14).bold().center().middle();
        ph.addLabel("LBLtarih", 0, 638, 1346, 212, stored).font(QStringLiteral("Arial"), 7).left().middle();
        caption("Label2", 4252, 0, 567, 567, QStringLiteral("Okul :"));
        value("LBLokul", 4819, 0, 4748, 567).wordWrap(true);
        caption("Label3", 4252, 567, 1063, 283, QStringLiteral("Öğretim Yılı :"));
        value("LBLogretimyili", 5315, 567, 4252, 283);
        caption("Label4", 9567, 0, 850, 283, QStringLiteral("Sınıf :"));
        value("LBLsinif", 10417, 0, 2977, 283);
        caption("Label5", 9567, 283, 850, 284, QStringLiteral("Ders :"));
        value("LBLders", 10417, 283, 2977, 284);
        caption("Label6", 9567, 567, 850, 283, QStringLiteral("Öğretmen :"));
        value("LBLogretmen", 10417, 567, 2977, 283);
        caption("Label7", 13394, 0, 779, 283, QStringLiteral("Gün :"));
        value("LBLgun", 14173, 0, 1772, 283);
        caption("Label8", 13394, 283, 779, 284, QStringLiteral("Saat :"));
        value("LBLsaat", 14173, 283, 1772, 284);
        caption("Label9", 13394, 567, 779, 283, QStringLiteral("Derslik :"));
        value("LBLderslik", 14173, 567, 1772, 283);
        detail().setHeight(180);
        pageFooter().setHeight(0);
    } else {
        ph.setHeight(2070);
        caption("Label2", 0, 0, 567, 567, QStringLiteral("Okul :"));
        value("LBLokul", 567, 0, 5173, 567).wordWrap(true);
        ph.addLabel("Label1", 5740, 0, 10276, 850, title).font(QStringLiteral("Tahoma"), 14).bold().center().middle();
        caption("Label3", 0, 567, 992, 283, QStringLiteral("Öğretim Yılı :"));
        value("LBLogretimyili", 992, 567, 4748, 283);
        ph.addLabel("LBLtarih", 4465, 567, 1275, 283, stored).font(QStringLiteral("Arial"), 7).right().middle();
        caption("Label4", 0, 850, 992, 355, QStringLiteral("Sınıf - Ders - Öğretmen:")).size(6).wordWrap(true);
        value("LBLsinif", 992, 850, 9284, 355);
        caption("Label5", 10276, 850, 992, 355, QStringLiteral("Gün / Saat :"));
        value("LBLgun", 11268, 850, 2267, 355);
        caption("Label6", 13535, 850, 638, 355, QStringLiteral("Derslik :"));
        value("LBLderslik", 14173, 850, 1843, 355);
        detail().setHeight(240);
        pageFooter().setHeight(45);
    }
}

void AttendanceSheet::reportStart() {
    KurumBilgiAl();
    refused_ = false;
    courseDates_.clear();
    groupDates_.clear();
    absences_.reset();
    std::fill(std::begin(fixedCells_), std::end(fixedCells_), nullptr);
    std::fill(std::begin(dateCells_), std::end(dateCells_), nullptr);
    const CourseDates dates = readCourseDates(Baglanti(), KrmKursBaslamaTarihi, KrmKursBitisTarihi);
    if (dates.problem != CourseDates::Problem::None) {
        refused_ = true;
        Dialogs::message(QStringLiteral("İŞLEM İPTAL EDİLDİ. \r\nKurum bilgileri bölümünden Kurs başlama ve bitiş "
                                        "tarihlerini kontrol edin."),
                         Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    // The sheet is the teacher's paper for the whole course: every date of a group comes from the
    // course period itself, not from the pupil table's 41 columns, which hold the first 41 course
    // dates of all weekdays together; the marks are read with them.
    courseDates_ = dates.dates;
    absences_ = std::make_unique<GroupListStore::AbsenceDates>(Baglanti());
    label(QStringLiteral("LBLokul")).setText(KrmOkulAdi);
    label(QStringLiteral("LBLogretimyili")).setText(KrmOgretimYili);
    writeDateLabel();
    buildColumnGrid();
}

void AttendanceSheet::buildColumnGrid() {
    const Grid& p = *frm_->GridOgrenci;
    const int u = unit_;
    const QColor white(255, 255, 255);
    const bool plain = form_ == Form::Plain;
    const int top = plain ? 900 : 1260;

    // The heads: the fixed columns, then a head per date box.
    labels_.headPrefix = plain ? kDateHead : kSignHead;
    int x = 0;
    for (const FixedColumn& f : kFixed) {
        labels_.column = f.col;
        if (plain)
            labels_.AclblStil1(p.text(0, f.col), x, top, f.units * u, 3 * kRowHeight, 0, white, true);
        else
            labels_.AclblStil1(p.text(0, f.col), x, top, f.units * u, 4 * kRowHeight, 0, white, true, 7);
        x += f.units * u;
    }
    for (int k = 1; k <= kDateBoxes; ++k) {
        labels_.column = dateBoxColumn(k);
        // A date reads upwards on one line: "..../..../20...." only just fits the head's length.
        if (plain)
            labels_.AclblStil1(emptyDate(), x, top, u, 3 * kRowHeight, 900, white, false).wordWrap(false);
        else
            labels_.AclblStil1(QStringLiteral("imza"), x, top, u, 3 * kRowHeight, 900, white, false, 6);
        x += u;
    }
    if (!plain) {
        labels_.headPrefix = kDateHead;
        x = kFixedUnits * u;
        for (int k = 1; k <= kDateBoxes; ++k) {
            labels_.column = dateBoxColumn(k);
            labels_.AclblStil1(emptyDate(), x, top + 3 * kRowHeight, u, kRowHeight, 0, white, false, 5);
            x += u;
        }
    }

    // The boxes of a row, made empty: every row writes its own texts.
    x = 0;
    for (const FixedColumn& f : kFixed) {
        labels_.column = f.col;
        labels_.AclblStil2(QString(), x, 0, f.units * u, kRowHeight, 0, f.size, false, 0, 1);
        x += f.units * u;
    }
    for (int k = 1; k <= kDateBoxes; ++k) {
        labels_.column = dateBoxColumn(k);
        labels_.AclblStil2(QString(), x, 0, u, kRowHeight, 0, 7, false, 2, 1);
        x += u;
    }

    // Every row writes these: found once, not by name for every row.
    for (int i = 0; i < kFixedCount; ++i) fixedCells_[i] = &label(RunTimeLabels::cellName(kFixed[i].col));
    for (int k = 1; k <= kDateBoxes; ++k) dateCells_[k - 1] = &label(RunTimeLabels::cellName(dateBoxColumn(k)));
    // A name too long for its box takes two lines: the row grows with it, its boxes joined.
    QStringList row;
    for (ReportLabel* cell : fixedCells_) row << cell->name();
    for (ReportLabel* cell : dateCells_) row << cell->name();
    detail().growTogether(row);
}

void AttendanceSheet::startGroup(int row) {
    const Grid& p = *frm_->GridOgrenci;
    // The group's first row gives the weekday of all its pages; its dates are the course dates on
    // that weekday, the first 41 of them.
    const int weekday = GunNumarasiBul(p.text(row, F::oGun));
    group_ = frm_->groupInPupilRow(row);
    groupDates_.clear();
    for (const CourseDate& d : courseDates_) {
        if (groupDates_.size() == kDateBoxes) break;
        if (weekday != 0 && d.date.dayOfWeek() == weekday) groupDates_.append(d.text);
    }
    for (int k = 1; k <= kDateBoxes; ++k)
        label(RunTimeLabels::headName(kDateHead, dateBoxColumn(k)))
            .setText(k <= groupDates_.size() ? groupDates_[k - 1] : emptyDate());

    if (form_ == Form::Plain) {
        copyCells(p, row,
                  {{F::oDersSinif, "LBLsinif"},
                   {F::oDersGrup, "LBLders"},
                   {F::oOgretmen, "LBLogretmen"},
                   {F::oGun, "LBLgun"},
                   {F::oSaat, "LBLsaat"},
                   {F::oDerslik, "LBLderslik"}});
    } else {
        const QString dash = QStringLiteral(" - ");
        label(QStringLiteral("LBLsinif"))
            .setText(p.text(row, F::oDersSinif) + dash + p.text(row, F::oDersGrup) + dash + p.text(row, F::oOgretmen));
        label(QStringLiteral("LBLgun")).setText(p.text(row, F::oGun) + dash + p.text(row, F::oSaat));
        label(QStringLiteral("LBLderslik")).setText(p.text(row, F::oDerslik));
    }
}

void AttendanceSheet::fetchData(bool& eof) {
    if (refused_) return;
    const Grid& p = *frm_->GridOgrenci;
    // A change of the course group (class level, lesson-group or teacher) starts a new page run.
    const int r = fetchGridRow(p, eof, {F::oOgretmen, F::oDersGrup, F::oDersSinif});
    if (r < 0) return;
    if (groupStarted()) startGroup(r);
    fixedCells_[0]->setText(QString::number(groupNumber()));
    for (int i = 1; i < kFixedCount; ++i) fixedCells_[i]->setText(p.text(r, kFixed[i].col));
    // "D" under each of the group's dates on which the pupil has an absence record of this group.
    const PupilKey pupil{p.text(r, F::oSinif), p.text(r, F::oSube), p.text(r, F::oNo), p.text(r, F::oAd)};
    const QStringList absent = absences_->of(pupil, group_);
    for (int k = 1; k <= kDateBoxes; ++k)
        dateCells_[k - 1]->setText(k <= groupDates_.size() && absent.contains(groupDates_[k - 1]) ? QStringLiteral("D")
                                                                                                  : QString());
}
