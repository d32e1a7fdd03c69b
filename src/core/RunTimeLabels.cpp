/*
 * Adds heading and cell labels to a running report, naming each from the column set just before
 * the call. A heading falls back on headSize and can turn yellow for weekends, while a cell takes
 * its look entirely from the arguments.
 */
#include "RunTimeLabels.h"

#include "report/Report.h"

RunTimeLabels::RunTimeLabels(Report& report) : RunTimeLabels(report, Options{}) {}

// headSize is a copy that may change later without touching options_. It reads the parameter
// because options_ is initialised after it.
RunTimeLabels::RunTimeLabels(Report& report, Options options)
    : headSize(options.headSize), report_(report), options_(options) {}

bool RunTimeLabels::isWeekendHead(const QString& caption) {
    return caption == QStringLiteral("Cmt") || caption == QStringLiteral("Paz");
}

ReportLabel& RunTimeLabels::AclblStil1(const QString& acCaption, int acSol, int acUst, int acGen, int acYuk, int Don,
                                       const QColor& Renk, bool FBolt, std::optional<double> Fsize) {
    ReportLabel& l = report_.pageHeader().addLabel(headName(column), acSol, acUst, acGen, acYuk, acCaption);
    // A size given for this heading wins over headSize.
    l.bold(FBolt).angle(qint16(Don)).size(Fsize.value_or(headSize)).opaque().frame().center().middle().show();
    l.shrinkToFit(kHeadingFloor);
    l.setBackColor(Renk);
    // Must follow the Renk assignment, which would otherwise overwrite the yellow.
    if (options_.weekendHeadsYellow && isWeekendHead(acCaption)) l.setBackColor(yellow());
    return l;
}

ReportLabel& RunTimeLabels::AclblStil2(const QString& acCaption, int acSol, int acUst, int acGen, int acYuk, int Don,
                                       double Fsize, bool FBolt, int YatayOrtala, int DikeyOrtala,
                                       const QColor& BackRenk) {
    ReportLabel& l = report_.detail().addLabel(cellName(column), acSol, acUst, acGen, acYuk, acCaption);
    // Cells break their text into lines (several-line cells of the statistics and timetables).
    l.align(YatayOrtala).valign(DikeyOrtala).angle(qint16(Don)).wordWrap(true).opaque();
    l.size(Fsize).bold(FBolt).frame().show();
    if (BackRenk.isValid()) l.setBackColor(BackRenk);
    return l;
}
