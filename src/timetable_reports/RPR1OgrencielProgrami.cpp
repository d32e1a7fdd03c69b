#include "RPR1OgrencielProgrami.h"

#include "FrmR1OgrenciElProgrami.h"
#include "TimetableNotes.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "report/ReportTable.h"
#include "report/ReportText.h"

namespace {
const QString kTitle = QStringLiteral("ÖĞRENCİ EL PROGRAMI");
}  // namespace

RPR1OgrencielProgrami::RPR1OgrencielProgrami(FrmR1OgrenciElProgrami* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR1OgrencielProgrami"));
    setCaption(kTitle);
    setDocumentName(kTitle);
    // The layout reaches 11197 twips from the left margin: A4 portrait with 340-twip side margins.
    setMargins(340, 567, 340, 567);
    setDefaultFont(QStringLiteral("Tahoma"), 8);

    auto& ph = pageHeader();
    ph.setHeight(5315);
    ph.addLabel("Label1", 142, 142, 11055, 567, QStringLiteral("ÖĞRENCİ KURS PROGRAMI"))
        .size(14)
        .bold()
        .center()
        .middle();
    ph.addLabel("Label2", 142, 780, 1559, 425, QStringLiteral("OKUL ADI:")).bold().middle();
    ph.addLabel("LBLokuladi", 1701, 780, 6661, 425).middle();
    ph.addLabel("Label3", 8362, 780, 1276, 425, QStringLiteral("ÖĞRETİM YILI:")).size(7).bold().middle();
    ph.addLabel("LBLogretimyili", 9638, 780, 1559, 425).middle();
    ph.addLabel("Label4", 142, 1772, 11055, 425, QStringLiteral("     ÖĞRENCİ:"))
        .size(9)
        .bold()
        .middle()
        .backColor(QColor(224, 224, 224))
        .frame();
    ph.addLabel("Label5", 142, 2197, 1559, 425, QStringLiteral("SINIFI :")).bold().middle().frame();
    ph.addLabel("LBLsinif", 1701, 2197, 9496, 425).middle().frame();
    ph.addLabel("Label6", 142, 2622, 1559, 425, QStringLiteral("NUMARASI:")).bold().middle().frame();
    ph.addLabel("LBLnumara", 1701, 2622, 9496, 425).middle().frame();
    ph.addLabel("Label7", 142, 3047, 1559, 425, QStringLiteral("ADI SOYADI:")).bold().middle().frame();
    ph.addLabel("LBLadsoyad", 1701, 3047, 9496, 425).middle().frame();
    ph.addLabel("Label8", 142, 3898, 11055, 425, QStringLiteral("PROGRAM"))
        .size(9)
        .bold()
        .center()
        .middle()
        .backColor(QColor(224, 224, 224))
        .frame();

    detail().setHeight(709);
    const QList<ReportColumn> columns{
        {"Label11", "SIRA", "LBL1", 142, 567, ReportStyle::Center},
        {"Label12", "KURS GÜNÜ", "LBL2", 709, 1275, ReportStyle::Center},
        {"Label13", "KURS SAATİ", "LBL3", 1984, 992, ReportStyle::Center},
        {"Label14", "DERS GİRİŞ - ÇIKIŞ SAATLERİ", "LBL4", 2976, 1134, ReportStyle::Center},
        {"Label15", "DERS SINIF SEVİYESİ", "LBL5", 4110, 992, ReportStyle::Center},
        {"Label16", "DERS VE GRUP ADI", "LBL6", 5102, 3118, ReportStyle::Left},
        {"Label17", "KURSUN YAPILACAĞI DERSLİK VEYA SINIF", "LBL7", 8220, 1418, ReportStyle::Center},
        {"Label18", "DERS ÖĞRETMENİ", "LBL8", 9638, 1559, ReportStyle::Left},
    };
    ReportTable(ph, 4323, 992, detail(), 709)
        .headingLook([](ReportLabel& l) { l.size(8).middle(); })
        .detailLook([](ReportLabel& l) { l.size(8).middle(); })
        .add(columns);

    // The notes may run over many lines: the footer grows with them.
    auto& pf = pageFooter();
    pf.setHeight(1417);
    pf.addLabel("Label9", 142, 0, 1559, 283, QStringLiteral("AÇIKLAMALAR:")).bold().middle();
    pf.addLabel("LBLaciklama", 142, 283, 11055, 1134).canGrow();
}

const QStringList& RPR1OgrencielProgrami::detailLabels() {
    static const QStringList names{"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6", "LBL7", "LBL8"};
    return names;
}

void RPR1OgrencielProgrami::reportStart() {
    writeSchoolLabels(QStringLiteral("LBLokuladi"), QStringLiteral("LBLogretimyili"));
    AciklamaYukle();
    listeSatiri_ = 1;
    dersSatiri_ = 1;
    bitti_ = false;
    ogrenci_ = {};
    kaynak_.emplace(Baglanti());
    OgrenciSecimi();
}

void RPR1OgrencielProgrami::AciklamaYukle() {
    const ReportLabel& note = label(QStringLiteral("LBLaciklama"));
    noteLines_ = ReportText::lines(TimetableNotes::read(Baglanti()), note.format(), note.width());
    noteNext_ = 0;
    noteForFirstPage(0);
}

void RPR1OgrencielProgrami::setNote(int lines) {
    label(QStringLiteral("LBLaciklama")).setText(noteLines_.mid(noteNext_, lines).join(QStringLiteral("\r\n")));
    noteNext_ += lines;
}

void RPR1OgrencielProgrami::noteForFirstPage(int rows) {
    const ReportLabel& note = label(QStringLiteral("LBLaciklama"));
    // The body between the margins less the page header and the rows, up to what a foot may take.
    const double body = pageSize().height() - margins().top() - margins().bottom() - pageHeader().printHeight();
    const double room = qMax(note.height(), qMin(footerRoom(), body - rows * detail().height()) - note.top());
    setNote(TimetableNotes::linesIn(noteLines_, noteNext_, note, room));
}

void RPR1OgrencielProgrami::noteForNextPage() {
    const ReportLabel& note = label(QStringLiteral("LBLaciklama"));
    const double body = pageSize().height() - margins().top() - margins().bottom() - pageHeader().printHeight();
    setNote(TimetableNotes::linesIn(noteLines_, noteNext_, note, qMin(footerRoom(), body) - note.top()));
}

// The next ticked pupil from the current list row on: its course rows go into the working grid.
void RPR1OgrencielProgrami::OgrenciSecimi() {
    Grid& g = *frm_->GridOgrenci;
    if (g.rows() <= 1) {
        bitti_ = true;
        return;
    }
    for (;;) {
        if (bitti_) return;
        g.setCurrentCell(listeSatiri_, 0);
        if (g.isChecked(listeSatiri_, 0)) break;
        if (++listeSatiri_ > g.rows() - 1) bitti_ = true;
    }
    ogrenci_ = {g.text(listeSatiri_, 2), g.text(listeSatiri_, 3), g.text(listeSatiri_, 4), g.text(listeSatiri_, 5)};
    frm_->OgrenciProgramAl(ogrenci_, *kaynak_);
    pupilStarted_ = false;
    notePages_ = false;
}

void RPR1OgrencielProgrami::nextPupil() {
    ++listeSatiri_;
    dersSatiri_ = 1;
    if (listeSatiri_ <= frm_->GridOgrenci->rows() - 1) {
        OgrenciSecimi();
        emptyDetail();
    }
}

void RPR1OgrencielProgrami::emptyDetail() {
    for (const QString& name : detailLabels()) label(name).setText(QString());
}

void RPR1OgrencielProgrami::fetchData(bool& eof) {
    Dialogs::busyCursor();
    detail().setNewPage(ReportSection::None);
    detail().setVisible(true);
    emptyDetail();
    const Grid& list = *frm_->GridOgrenci;
    if (listeSatiri_ > list.rows() - 1 || bitti_) {
        Dialogs::normalCursor();
        return;
    }
    // The engine lays a page header out after the page's first record: written at every record, the
    // header names the pupil whose row it is, on continuation pages too.
    label(QStringLiteral("LBLsinif")).setText(ogrenci_.sinif + QStringLiteral(" / ") + ogrenci_.sube);
    label(QStringLiteral("LBLnumara")).setText(ogrenci_.no);
    label(QStringLiteral("LBLadsoyad")).setText(ogrenci_.ad);
    const Grid& program = *frm_->GridProgram;
    // The foot of a page shows the note as it stands after the page's last record; the foot of the
    // pupil's first page is set with the pupil's first record, when the page before is closed.
    if (!pupilStarted_) {
        pupilStarted_ = true;
        noteNext_ = 0;
        noteForFirstPage(program.rows());  // the course rows and the empty row
    }
    if (notePages_) {
        // A page of the rest of the note: no row, the next lines at its foot.
        detail().setVisible(false);
        noteForNextPage();
        detail().setNewPage(ReportSection::After);
        if (noteNext_ >= noteLines_.size()) nextPupil();
        eof = false;
        return;
    }
    if (dersSatiri_ > program.rows() - 1) {
        // The pupil's rows are all printed: an empty row closes the page; the rest of the note, if
        // any, follows on pages of its own.
        detail().setNewPage(ReportSection::After);
        if (noteNext_ < noteLines_.size())
            notePages_ = true;
        else
            nextPupil();
        eof = false;
        return;
    }
    for (int c = 0; c < 8; ++c) label(detailLabels()[c]).setText(program.text(dersSatiri_, c));
    ++dersSatiri_;
    eof = false;
}
