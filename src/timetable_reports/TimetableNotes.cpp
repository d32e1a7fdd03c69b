#include "TimetableNotes.h"

#include "report/ReportLabel.h"
#include "report/ReportText.h"
#include "store/Store.h"

namespace TimetableNotes {

QString read(Store& store) {
    return store.text(QStringLiteral(R"(SELECT "açıklama" FROM "açıklama" ORDER BY rowid LIMIT 1)"));
}

void write(Store& store, const QString& note) {
    const Row first = store.first(QStringLiteral(R"(SELECT rowid AS "id" FROM "açıklama" ORDER BY rowid LIMIT 1)"));
    if (first.isEmpty())
        store.exec(QStringLiteral(R"(INSERT INTO "açıklama" ("açıklama") VALUES (?))"), {note});
    else
        store.exec(QStringLiteral(R"(UPDATE "açıklama" SET "açıklama" = ? WHERE rowid = ?)"),
                   {note, first.value(u"id")});
}

int linesIn(const QStringList& lines, int from, const ReportLabel& note, double room) {
    // Room a grown note keeps below its last line (as every growing label does).
    constexpr double kNoteRoom = 60;
    const double step = ReportText::metrics(note.format()).height();
    int n = qMin(int(lines.size()) - from, qMax(1, int(room / step)));
    // A chunk broken again in its own box may take a line more than its lines: fewer then.
    while (n > 1 && ReportText::height(lines.mid(from, n).join(QStringLiteral("\r\n")), note.format(), note.width()) +
                            kNoteRoom >
                        room)
        --n;
    return qMax(0, n);
}

}  // namespace TimetableNotes
