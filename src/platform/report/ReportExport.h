#pragma once

#include <QList>
#include <QString>

#include "ReportPage.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// Output of laid-out pages. The file writers write through a temporary file, so a failure leaves no
// half-written file; they throw ReportError with a Turkish description.
namespace ReportExport {

// Draws one page with the painter set to twips (the caller scales the painter to its device).
void paintPage(QPainter& painter, const ReportPage& page);
// Every page on a paged device (printer or PDF writer), one device page per report page.
void paintPages(QPagedPaintDevice& device, const QList<ReportPage>& pages);
// Sets the printer's page size, orientation and job name for the pages, then prints them.
void print(QPrinter& printer, const QList<ReportPage>& pages);

void writePdf(const QList<ReportPage>& pages, const QString& path);
void writeXls(const QList<ReportPage>& pages, const QString& path);
void writeRtf(const QList<ReportPage>& pages, const QString& path);

// The bytes of the files, for the writers above and for tests.
QByteArray xlsBytes(const QList<ReportPage>& pages);
QByteArray rtfBytes(const QList<ReportPage>& pages);

}  // namespace ReportExport
