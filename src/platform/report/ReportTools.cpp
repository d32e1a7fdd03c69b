/*
 * Refills the toolbar list with the seven built-in tools in display order; the whole list is
 * replaced, so tools a report had added are dropped.
 */
#include "ReportTools.h"

void ReportTools::reset() {
    tools_ = {
        {QStringLiteral("Yazdır"), ReportTool::Print, 0},
        {QStringLiteral("PDF"), ReportTool::SavePdf, 0},
        {QStringLiteral("İlk Sayfa"), ReportTool::FirstPage, 0},
        {QStringLiteral("Önceki"), ReportTool::PreviousPage, 0},
        {QStringLiteral("Sonraki"), ReportTool::NextPage, 0},
        {QStringLiteral("Son Sayfa"), ReportTool::LastPage, 0},
        {QStringLiteral("Yakınlaştırma"), ReportTool::Zoom, 0},
    };
}
