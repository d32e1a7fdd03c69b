/*
 * Holds the program's own store connection and keeps its tables in the shape listed by
 * schemaTables(). VeritabaniAc() opens the path in VeritabaniYolu, so that has to be set first. On
 * the open store, prepareStoreSchema() compares what is there with the list: renameCaseVariants()
 * gives names in another letter case their listed spelling, then TablolariHazirla() creates what
 * is still absent. A table is created with its first column and grows through SutunEkle(), one
 * column at a time. TabloVar is shared state that carries the last result of TabloVarmi().
 */
#include "Veritabani.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "text/Text.h"

QString VeritabaniYolu;
bool TabloVar = false;

Store& Baglanti() {
    // Made at the first call and shared by all callers; it still has to be opened by
    // VeritabaniAc().
    static Store store;
    return store;
}

void VeritabaniAc() { Baglanti().open(VeritabaniYolu, Store::Missing::Create); }

void VeritabaniKapat() { Baglanti().close(); }

const QList<TableSchema>& schemaTables() {
    // Built once. The first name of each column list matters: makeTable() creates the table with
    // it and adds the others afterwards, so no list may be empty.
    static const QList<TableSchema> tables = [] {
        QStringList devamTakip{QStringLiteral("sıra"), QStringLiteral("ögretmen"), QStringLiteral("yıl"),
                               QStringLiteral("ay")};
        // Gives gün1 to gün31, which makes 36 columns with the four before and Toplam after.
        for (int day = 1; day <= 31; ++day) devamTakip << QStringLiteral("gün%1").arg(day);
        devamTakip << QStringLiteral("Toplam");
        return QList<TableSchema>{
            {QStringLiteral("açıklama"), {QStringLiteral("sıra"), QStringLiteral("açıklama")}},
            {QStringLiteral("derslik"), {QStringLiteral("sıra"), QStringLiteral("derslik"), QStringLiteral("renk")}},
            {QStringLiteral("DevamTakip"), devamTakip},
            {QStringLiteral("Kurum"),
             {QStringLiteral("sıra"), QStringLiteral("okuladı"), QStringLiteral("ögretimyılı"), QStringLiteral("dönem"),
              QStringLiteral("müdüradı"), QStringLiteral("düzenleyenadı"), QStringLiteral("düzenleyenünvan"),
              QStringLiteral("Kurumilçe"), QStringLiteral("KurumKodu"), QStringLiteral("MaaşKatsayısı"),
              QStringLiteral("GündüzGösterge"), QStringLiteral("GeceGösterge"), QStringLiteral("Yönetici1"),
              QStringLiteral("Yönetici2"), QStringLiteral("Yönetici3"), QStringLiteral("Yönetici4"),
              QStringLiteral("kursbaşlamatarihi"), QStringLiteral("kursbitiştarihi"), QStringLiteral("kurshaftasayısı"),
              QStringLiteral("devamsızlıksınırı"), QStringLiteral("şubemüdürü"), QStringLiteral("ilçemüdürü")}},
            {QStringLiteral("günsaat"), {QStringLiteral("sıra"), QStringLiteral("gün"), QStringLiteral("saat")}},
            {QStringLiteral("zamançizelgesi"),
             {QStringLiteral("saat"), QStringLiteral("durum"), QStringLiteral("PAZARTESİ"), QStringLiteral("SALI"),
              QStringLiteral("ÇARŞAMBA"), QStringLiteral("PERŞEMBE"), QStringLiteral("CUMA"),
              QStringLiteral("CUMARTESİ"), QStringLiteral("PAZAR")}},
            {QStringLiteral("ögrenciler"),
             {QStringLiteral("sıra"), QStringLiteral("ögrsınıf"), QStringLiteral("şube"), QStringLiteral("puan"),
              QStringLiteral("ögrno"), QStringLiteral("adsoyad"), QStringLiteral("okul"), QStringLiteral("ögrtlf"),
              QStringLiteral("velitlf")}},
            {QStringLiteral("dersler"),
             {QStringLiteral("sıra"), QStringLiteral("drssınıf"), QStringLiteral("dersadı"), QStringLiteral("ögretmen"),
              QStringLiteral("grupsayısı"), QStringLiteral("drssaati"), QStringLiteral("blok")}},
            {QStringLiteral("ögretmenler"),
             {QStringLiteral("sıra"), QStringLiteral("ögretmen"), QStringLiteral("görev"), QStringLiteral("branş"),
              QStringLiteral("durum"), QStringLiteral("görevyeri"), QStringLiteral("kursgörevyeri")}},
            {QStringLiteral("program"),
             {QStringLiteral("sıra"), QStringLiteral("drssınıf"), QStringLiteral("dersadı"), QStringLiteral("ögretmen"),
              QStringLiteral("grup"), QStringLiteral("gün"), QStringLiteral("saat"), QStringLiteral("derslik")}},
            {QStringLiteral("ögrencidersleri"),
             {QStringLiteral("sıra"), QStringLiteral("ögrsınıf"), QStringLiteral("şube"), QStringLiteral("ögrno"),
              QStringLiteral("adsoyad"), QStringLiteral("puan"), QStringLiteral("drssınıf"), QStringLiteral("dersadı"),
              QStringLiteral("ögretmen"), QStringLiteral("okul"), QStringLiteral("gün"), QStringLiteral("saat"),
              QStringLiteral("derslik"), QStringLiteral("grup")}},
            {QStringLiteral("devamsızlık"),
             {QStringLiteral("sıra"), QStringLiteral("ögrsınıf"), QStringLiteral("şube"), QStringLiteral("ögrno"),
              QStringLiteral("adsoyad"), QStringLiteral("puan"), QStringLiteral("drssınıf"), QStringLiteral("dersadı"),
              QStringLiteral("grup"), QStringLiteral("ögretmen"), QStringLiteral("devamsızlıktarihi"),
              QStringLiteral("durum")}},
        };
    }();
    return tables;
}

const TableSchema* findTableSchema(const QString& name) {
    for (const TableSchema& t : schemaTables())
        if (t.name == name) return &t;
    return nullptr;
}

bool TabloVarmi(const QString& tablo) {
    // Cleared first, so that a throw from tableExists does not leave the answer for an earlier
    // table behind.
    TabloVar = false;
    TabloVar = Baglanti().tableExists(tablo);
    return TabloVar;
}

void SutunEkle(Store& baglanti, const QString& tablo, const QString& sutun) {
    try {
        // Exact spelling counts here: a column stored in another letter case is not taken as
        // present, which is why prepareStoreSchema() renames before it adds.
        if (baglanti.columns(tablo).contains(sutun, Qt::CaseSensitive)) return;
        Baglanti().addColumn(tablo, sutun);
    } catch (const StoreError&) {
        // A column that cannot be added is tried again at the next start.
    }
}

void TabloSil(const QString& tablo) { Baglanti().dropTable(tablo); }

namespace {
void makeTable(const TableSchema& t) {
    TabloVarmi(t.name);
    if (!TabloVar) Baglanti().createTable(t.name, t.columns.first());
    // Starts at 1, as column 0 comes with createTable. An existing table keeps its rows and gains
    // the later columns it lacks.
    for (int i = 1; i < t.columns.size(); ++i) SutunEkle(Baglanti(), t.name, t.columns[i]);
}
}  // namespace

void TablolariHazirla() {
    // One commit for speed; the steps done before a failure are kept all the same.
    Transaction tx(Baglanti());
    try {
        for (const TableSchema& t : schemaTables()) makeTable(t);
    } catch (...) {
        // Without this the Transaction would roll back on its way out; the caller still gets the
        // exception.
        tx.commit();
        throw;
    }
    tx.commit();
}

namespace {
// The one name of `names` that differs from `wanted` only in letter case, or "" (none, or more than one).
QString caseVariant(const QStringList& names, const QString& wanted) {
    const QString folded = Text::fold(wanted);
    QString found;
    for (const QString& name : names) {
        if (name == wanted || Text::fold(name) != folded) continue;
        // Two candidates: taking either could leave the data of the other unread, so none is
        // chosen.
        if (!found.isEmpty()) return {};
        found = name;
    }
    return found;
}
}  // namespace

void renameCaseVariants(Store& store) {
    for (const TableSchema& t : schemaTables()) {
        // Read again for each table, since a rename in an earlier round changes the list.
        const QStringList tables = store.tableNames();
        if (!tables.contains(t.name)) {
            const QString variant = caseVariant(tables, t.name);
            if (variant.isEmpty()) continue;
            store.renameTable(variant, t.name);
        }
        const QStringList columns = store.columns(t.name);
        for (const QString& column : t.columns) {
            if (columns.contains(column)) continue;
            const QString variant = caseVariant(columns, column);
            if (!variant.isEmpty()) store.renameColumn(t.name, variant, column);
        }
    }
}

bool schemaIsComplete(Store& store) {
    const QStringList tables = store.tableNames();
    for (const TableSchema& t : schemaTables()) {
        // Missing, or to be renamed from another letter case.
        if (!tables.contains(t.name)) return false;
        const QStringList columns = store.columns(t.name);
        for (const QString& column : t.columns) {
            if (columns.contains(column)) continue;
            if (!caseVariant(columns, column).isEmpty()) return false;  // renamed
            // Added, unless several columns differ from it only in letter case: then it is never added.
            const QString folded = Text::fold(column);
            // Several variants count as complete. Returning false for them would ask for the write
            // lock at each start for a change that is not made.
            if (std::none_of(columns.begin(), columns.end(), [&](const QString& c) { return Text::fold(c) == folded; }))
                return false;
        }
    }
    return true;
}

void prepareStoreSchema() {
    // Another copy of the program may be writing a long action: the write lock is asked for only when
    // there is something to change, so that this copy starts meanwhile.
    if (schemaIsComplete(Baglanti())) return;
    Transaction tx(Baglanti());
    try {
        // Renaming first keeps the data in use: TablolariHazirla() looks for the listed spelling
        // and could otherwise set an empty column beside the filled one.
        renameCaseVariants(Baglanti());
        TablolariHazirla();
    } catch (...) {
        // Keeps the renames and additions done so far; restoreStore() relies on the exception to
        // put the former store back.
        tx.commit();
        throw;
    }
    tx.commit();
}

void emptyTable(const QString& tablo) {
    const TableSchema* t = findTableSchema(tablo);
    // Thrown before the drop, so a table that could not be made again is left alone.
    if (!t) throw StoreError(StoreError::NotAProgramDatabase, QStringLiteral("Bilinmeyen tablo: %1").arg(tablo));
    // Drops the table instead of deleting its rows, so columns outside the schema go as well.
    TabloSil(tablo);
    makeTable(*t);
}

QString defaultDatabasePath() {
    const QString name = QStringLiteral("datakurs.db");
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QFileInfo inProgramFolder(QDir(programFolder).filePath(name));
    // A file already beside the program wins even when that folder is read-only; a new one goes
    // there only if the folder can be written.
    if (inProgramFolder.exists() || QFileInfo(programFolder).isWritable()) return inProgramFolder.absoluteFilePath();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(dataFolder);
    return QDir(dataFolder).filePath(name);
}
