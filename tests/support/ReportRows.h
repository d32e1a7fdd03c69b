#pragma once

#include <QList>
#include <QStringList>

#include "report/ReportPage.h"

class Report;

// A report's detail rows read back from its laid-out pages by label names, to compare a report with
// a table of expected rows:
//
//     QCOMPARE(detailRows(report, {"LBL1", "LBL4", "LBL5"}),
//              (ReportRows{{"1", "Zeki Ay", "1"}, {"2", "Çağla Su", "0"}}));
//
// One row per detail record (a subreport's records included) that printed any of the labels, in
// printing order; each row holds the labels' texts in the order asked, "" for a label that printed
// nothing in that record (empty and unframed, or hidden).
using ReportRows = QList<QStringList>;

ReportRows detailRows(const QList<ReportPage>& pages, const QStringList& labels);
ReportRows detailRows(const Report& report, const QStringList& labels);
// The rows of one page only (page breaks: each page's rows).
ReportRows detailRows(const ReportPage& page, const QStringList& labels);
// The rows of each page, page by page.
QList<ReportRows> detailRowsByPage(const Report& report, const QStringList& labels);

// Where a label printed on a page, from the left margin; -1 when it printed nothing.
double leftOf(const ReportPage& page, const QString& name);
