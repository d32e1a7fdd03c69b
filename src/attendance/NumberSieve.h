#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// A quick first sieve of a table's rows by pupil number, for work that concerns a few pupils of a
// whole school: the store then hands over only their rows instead of every row, which the keys sort
// out in memory as before.
//
// A number of ASCII digits alone has no other spelling the store calls equal (letter case plays no
// part in it), so the byte-wise comparison finds every row the store's would. When some number holds
// another character, or there are too many to bind, the sieve keeps every row.
//     const NumberSieve s = NumberSieve::of({"12", "305"});
//     s.where()   // "ögrno" COLLATE BINARY IN (?, ?)    ("" when it keeps every row)
struct NumberSieve {
    QString condition;  // without WHERE; "" keeps every row
    QVariantList values;

    static NumberSieve of(const QStringList& numbers);
    // " WHERE <condition>" or "".
    QString where() const { return condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition; }
};
