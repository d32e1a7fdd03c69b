#pragma once

#include <QColor>
#include <QString>
#include <optional>

class Report;
class ReportLabel;

// The run-time label grid of a report whose table columns follow its calling window's grid: at
// report start the designer adds one heading label per column (and row of headings) to the page
// header with AclblStil1, and one cell label per column to the detail with AclblStil2; for every
// printed row it then finds the cells again by name and writes that row's texts into them.
//
// Every label gets the common look of these tables: opaque, a thin line on all four sides, visible,
// in the report's default font face and text colour. Names come from two values that the designer
// sets just before each call:
//   - headPrefix and column name a heading: "trhLBL" and 12 give "trhLBL12";
//   - column names a cell: "lbl" followed by the column, so column 12 gives "lbl12".
// Within one section no two labels may share a name (the column runs once per prefix). Made while
// the report runs, the labels belong to that run: the next run starts without them.
//
// A heading (AclblStil1) is centred both ways, bold, in the heading size, set smaller down to
// kHeadingFloor points where a word of it would break or its lines would not fit; a cell (AclblStil2) is
// aligned as asked, in its own size and weight, and breaks its text into lines. Sizes are twips,
// angles tenths of a degree (900 reads upwards; the box is not turned, the caller passes the width
// and height the text is to stand in), alignment codes those of the engine (0 left, 1 right,
// 2 centre; 0 top, 1 middle, 2 bottom).
//
// The designers differ only in the Options and in the optional arguments:
//   - heading size: 8 or 7 points, or given per call (Fsize), or picked by the user at report start
//     (set headSize then);
//   - heading weight: bold, or per call (FBolt) where some headings are plain;
//   - weekendHeadsYellow: a heading captioned exactly "Cmt" or "Paz" is yellow whatever Renk says
//     (the teacher month sheet only);
//   - a cell's back colour (BackRenk): given, or left out for the engine's default.
//
// Usage, in a designer that holds `RunTimeLabels labels_{*this, {.headSize = 8}};`:
//
//     void reportStart() override {
//         int left = 0;
//         for (int c = 0; c < grid.cols(); ++c) {
//             labels_.headPrefix = QStringLiteral("trhLBL");
//             labels_.column = c;
//             labels_.AclblStil1(grid.text(0, c), left, 1200, width(c), 1200, 0, RenkBeyaz);
//             labels_.AclblStil2(QString(), left, 0, width(c), 400, 0, 7, false, c < 5 ? 0 : 2, 1, RenkBeyaz);
//             left += width(c);
//         }
//     }
//     void fetchData(bool& eof) override {
//         ...
//         for (int c = 0; c < grid.cols(); ++c) label(RunTimeLabels::cellName(c)).setText(grid.text(r, c));
//     }
class RunTimeLabels {
public:
    struct Options {
        double headSize = 8;              // AclblStil1's font size, points
        bool weekendHeadsYellow = false;  // headings "Cmt" and "Paz" turn yellow
    };

    static constexpr double kHeadingFloor = 6;

    explicit RunTimeLabels(Report& report);
    RunTimeLabels(Report& report, Options options);

    // The naming values read by the next call.
    QString headPrefix;
    int column = 0;
    // AclblStil1's font size (from the options; a designer whose user picks it sets it at report start).
    double headSize = 8;

    // Adds a heading label to the page header, named headPrefix + column.
    //   FBolt: bold (the headings of most designers are always bold);
    //   Fsize: the font size of this heading, instead of headSize.
    ReportLabel& AclblStil1(const QString& acCaption, int acSol, int acUst, int acGen, int acYuk, int Don,
                            const QColor& Renk, bool FBolt = true, std::optional<double> Fsize = std::nullopt);

    // Adds a cell label to the detail, named "lbl" + column. An invalid BackRenk (the default) leaves
    // the engine's back colour of an opaque label.
    ReportLabel& AclblStil2(const QString& acCaption, int acSol, int acUst, int acGen, int acYuk, int Don, double Fsize,
                            bool FBolt, int YatayOrtala, int DikeyOrtala, const QColor& BackRenk = QColor());

    // The names the calls give.
    QString headName(int col) const { return headPrefix + QString::number(col); }
    static QString headName(const QString& prefix, int col) { return prefix + QString::number(col); }
    static QString cellName(int col) { return QStringLiteral("lbl") + QString::number(col); }

    // The yellow of weekend headings, RGB(255, 255, 0).
    static QColor yellow() { return QColor(255, 255, 0); }
    // Whether a heading caption is a weekend day's ("Cmt" or "Paz", exactly).
    static bool isWeekendHead(const QString& caption);

private:
    Report& report_;
    Options options_;
};
