/*
 * Finds the texts of a laid-out report that do not fit their boxes and words them for a test's
 * output. misfits walks the pages in order, has ReportText::fit measure each distinct combination
 * of text, look and box, and reports a bad one on each page where it occurs. describe turns that
 * list into lines, and misfitText joins the lines into one string.
 */
#include "ReportFit.h"

#include <QHash>

#include "report/Report.h"
#include "report/ReportText.h"

QList<Misfit> misfits(const Report& report) {
    QList<Misfit> out;
    // Items of the same text, look and box are measured once (a page header repeats on every page).
    QHash<QString, QString> known;  // -> why it does not fit, "" when it fits
    for (int p = 0; p < report.pageCount(); ++p) {
        for (const PageItem& it : report.pages()[p].items()) {
            if (it.kind != PageItem::Text || it.text.isEmpty()) continue;
            const TextFormat& f = it.format();
            // Whatever changes the measurement has to be part of the key, or one item would take
            // over another's result. Bold, italic and wrap fold into one number: bold with wrap
            // gives 1 + 4 = 5.
            const QString key = it.text + u'\x1f' + f.family + u'|' + QString::number(f.size) + u'|' +
                                QString::number(int(f.bold) + 2 * int(f.italic) + 4 * int(f.wordWrap)) + u'|' +
                                QString::number(f.angle) + u'|' + QString::number(it.rect.width()) + u'x' +
                                QString::number(it.rect.height());
            auto found = known.constFind(key);
            if (found == known.constEnd()) {
                const ReportText::Fit fit = ReportText::fit(it.text, f, it.rect.size());
                QString why;
                if (fit.tooHigh())
                    why = QStringLiteral("%1 twips high in %2").arg(fit.ink).arg(fit.room);
                else if (fit.tooWide)
                    why = QStringLiteral("a line wider than its box");
                found = known.insert(key, why);
            }
            if (!found->isEmpty()) out.append({p + 1, it.name, it.text, *found});
        }
    }
    return out;
}

QStringList describe(const QList<Misfit>& misfits, int max) {
    QStringList lines;
    for (const Misfit& m : misfits.mid(0, max))
        lines << QStringLiteral("page %1 %2 \"%3\": %4").arg(m.page).arg(m.name, m.text, m.why);
    if (misfits.size() > max) lines << QStringLiteral("... %1 more").arg(misfits.size() - max);
    return lines;
}

QString misfitText(const Report& report) {
    return describe(misfits(report)).join(u'\n');
}
