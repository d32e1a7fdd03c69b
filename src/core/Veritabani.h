#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "store/Store.h"

// The program's one store connection and the schema of its twelve tables.

// Full path of the store file; set by the start-up.
extern QString VeritabaniYolu;
// Result of the last TabloVarmi.
extern bool TabloVar;

// The one open connection (closed before VeritabaniAc and after VeritabaniKapat).
Store& Baglanti();

// Opens the file named by VeritabaniYolu (an empty store is made when it is missing).
// Throws StoreError when the file cannot be opened as a store.
void VeritabaniAc();
void VeritabaniKapat();

// Creates every missing table and column; nothing existing is changed or removed.
void TablolariHazirla();

// A table or column whose name differs from the schema's only in letter case (the Turkish way:
// "ÖGRENCİLER" for ögrenciler, "ÖGRNO" for ögrno, as another tool may have written it) is renamed to
// the schema's spelling, data kept. SQLite matches names by ASCII letter case only, so "ögrno" would
// not find "ÖGRNO". A name that has the schema's spelling beside it, or more than one such variant,
// is left alone.
void renameCaseVariants(Store& store);
// Whether the schema step would change nothing: every table and column there under the schema's
// spelling (a column with several letter-case variants counts as there, as TablolariHazirla leaves it).
bool schemaIsComplete(Store& store);
// The start's schema step, in one transaction: renameCaseVariants, then TablolariHazirla (the steps
// done before a failure are kept, as TablolariHazirla keeps them). Takes no lock when the schema is
// complete.
void prepareStoreSchema();
// Sets TabloVar (and returns it): whether a table of exactly this name exists, letter case counting.
bool TabloVarmi(const QString& tablo);
// Adds a text column when the table has none of exactly this name. Never fails: a column that
// cannot be added stays missing until the next run tries again.
void SutunEkle(Store& baglanti, const QString& tablo, const QString& sutun);
// Drops the table; fails when there is none.
void TabloSil(const QString& tablo);

struct TableSchema {
    QString name;
    QStringList columns;  // in creation order; the first is the column the table is created with
};
// The twelve tables in creation order.
const QList<TableSchema>& schemaTables();
const TableSchema* findTableSchema(const QString& name);

// Empties a table by dropping it and making it again with exactly its schema columns.
void emptyTable(const QString& tablo);

// Where the store file lives: the program's folder, or the user's data folder when that cannot be written.
QString defaultDatabasePath();
