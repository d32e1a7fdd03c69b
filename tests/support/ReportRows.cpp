/*
 * Rebuilds table rows from the text items of laid-out pages. collect fills a hash of rows by
 * record number and notes in a list when each number first turns up; inOrder then lists the rows
 * by that list, since a QHash keeps no order of its own.
 */
#include "ReportRows.h"

#include <QHash>

#include "report/Report.h"

namespace {

void collect(const ReportPage& page, const QStringList& labels, QList<int>& order, QHash<int, QStringList>& rows) {
    for (const PageItem& it : page.items()) {
        // An item with record 0 is left out, as it makes no row.
        if (it.kind != PageItem::Text || it.record == 0) continue;
        const int column = labels.indexOf(it.name);
        if (column < 0) continue;
        auto row = rows.find(it.record);
        if (row == rows.end()) {
            order.append(it.record);
            row = rows.insert(it.record, QStringList(labels.size(), QString()));
        }
        (*row)[column] = it.text;
    }
}

ReportRows inOrder(const QList<int>& order, const QHash<int, QStringList>& rows) {
    ReportRows out;
    for (int record : order) out.append(rows.value(record));
    return out;
}

}  // namespace

ReportRows detailRows(const QList<ReportPage>& pages, const QStringList& labels) {
    // Shared by all the pages, so a record running over a page break gives one row here, but one
    // on each page in detailRowsByPage.
    QList<int> order;
    QHash<int, QStringList> rows;
    for (const ReportPage& p : pages) collect(p, labels, order, rows);
    return inOrder(order, rows);
}

ReportRows detailRows(const Report& report, const QStringList& labels) {
    return detailRows(report.pages(), labels);
}

ReportRows detailRows(const ReportPage& page, const QStringList& labels) {
    QList<int> order;
    QHash<int, QStringList> rows;
    collect(page, labels, order, rows);
    return inOrder(order, rows);
}

QList<ReportRows> detailRowsByPage(const Report& report, const QStringList& labels) {
    QList<ReportRows> out;
    for (const ReportPage& p : report.pages()) out.append(detailRows(p, labels));
    return out;
}

double leftOf(const ReportPage& page, const QString& name) {
    const PageItem* item = page.text(name);
    return item ? item->rect.left() - page.margins.left() : -1;
}
