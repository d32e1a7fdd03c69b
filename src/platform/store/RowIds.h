#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

class Store;

// Runs a statement for many rows named by row id: `head` ends in "rowid IN " and gets the ids as bound
// parameters after `values`, in batches (a statement per row made writes over a whole school take
// seconds). Returns the number of rows changed.
int execForRowIds(Store& store, const QString& head, const QVariantList& values, const QList<qint64>& ids);
