#include "TimetableNotes.h"

#include "store/Store.h"

namespace TimetableNotes {

QString read(Store& store) {
    return store.text(QStringLiteral(R"(SELECT "açıklama" FROM "açıklama" ORDER BY rowid LIMIT 1)"));
}

}  // namespace TimetableNotes
