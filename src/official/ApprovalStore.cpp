/*
 * Pairs every row of the timetable with the number of enrolments that match its key, and writes
 * the clock times and total hours of a course group as text. The single count and the full listing
 * use the same match rule; the listing builds an index of the enrolments first and then needs only
 * one pass over program.
 */
#include "ApprovalStore.h"

#include <QLocale>
#include <cmath>

#include "KeyIndex.h"
#include "TimeChart.h"
#include "store/Store.h"
#include "text/Text.h"

namespace ApprovalStore {

namespace {
const QString kEnrolments = QStringLiteral("ögrencidersleri");

KeyMatch whole(const GroupKey& g) {
    return g.match(GroupKey::Whole, Nulls::NoMatch);
}
}  // namespace

int DersOgrenciSay(Store& store, const GroupKey& group) {
    return whole(group).countIn(store, kEnrolments);
}

QList<CourseGroup> courseGroups(Store& store) {
    const KeyIndex enrolments(store, kEnrolments, GroupKey::columns(GroupKey::Whole, Nulls::NoMatch));
    QList<CourseGroup> out;
    Query q = store.query(QStringLiteral(
        R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat" FROM "program" ORDER BY rowid)"));
    while (q.next()) {
        CourseGroup c;
        c.key = GroupKey::from(q);
        c.gun = q[u"gün"];
        c.saat = q[u"saat"];
        c.adaySayisi = int(enrolments.rows(whole(c.key)).size());
        out.append(c);
    }
    return out;
}

QString ZamanCizelgesiAl(const TimeChart& chart, const QString& gun, const QString& saat) {
    QString t;
    for (const TimeChart::Entry& e : chart.rowsOf(saat)) {
        if (e.saat != saat) continue;
        // An entry row assigns instead of appending: entries at 08:30 and 09:20 followed by one
        // exit at 10:00 leave only "(09:20-10:00)".
        if (e.durum == u"Giriş")
            t = e.saat + QStringLiteral("\r\n(") + e.time(gun) + u'-';
        else if (e.durum == u"Çıkış")
            t += e.time(gun) + u')';
    }
    return t;
}

QString toplamSaat(const QString& haftalikSaat, const QString& haftaSayisi) {
    const double v = Text::leadingNumber(haftalikSaat) * Text::leadingNumber(haftaSayisi);
    // A whole number below 1e15 fits qint64 exactly, so 24.0 becomes "24"; a product of 4.5 goes
    // on to the locale and becomes "4,5".
    if (std::abs(v) < 1e15 && v == std::floor(v)) return QString::number(qint64(v));
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr.toString(v, 'g', 15);
}

}  // namespace ApprovalStore
