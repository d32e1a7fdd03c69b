/*
 * Copies the open store out to a file, brings such a file back in, and empties chosen tables.
 * Files pass checkProgramDatabase before they are used: a fresh backup before it takes the
 * target's name, a source before it replaces the store. restoreStore builds on backupStore, whose
 * file is the way back when the schema or settings step fails. The work runs on the Baglanti()
 * connection, while the live file is recognised through VeritabaniYolu, so that path must name the
 * open store.
 */
#include "StoreMaintenance.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "Kurum.h"
#include "Veritabani.h"
#include "text/Text.h"

namespace {
QString canonical(const QString& path) {
    const QFileInfo info(path);
    // canonicalFilePath resolves links but gives an empty string for a file that does not exist,
    // such as a new backup target; the absolute path is used then.
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? info.absoluteFilePath() : c;
}
}  // namespace

bool isLiveStorePath(const QString& path) {
    return !VeritabaniYolu.isEmpty() && canonical(path) == canonical(VeritabaniYolu);
}

const QStringList& requiredTables() {
    static const QStringList tables{QStringLiteral("ögrenciler"), QStringLiteral("dersler"),
                                    QStringLiteral("ögrencidersleri"), QStringLiteral("Kurum")};
    return tables;
}

void checkProgramDatabase(const QString& path) {
    QStringList found;
    // Both sides are folded, so a store whose tables still need renaming by renameCaseVariants
    // passes.
    for (const QString& t : Store::inspectTables(path)) found << Text::fold(t);
    QStringList missing;
    for (const QString& t : requiredTables())
        if (!found.contains(Text::fold(t))) missing << t;
    if (missing.isEmpty()) return;
    throw StoreError(StoreError::NotAProgramDatabase,
                     QStringLiteral("Seçilen dosya bu programın veri tabanı değil: %1 %2 yok.")
                         .arg(missing.join(QStringLiteral(", ")),
                              missing.size() == 1 ? QStringLiteral("tablosu") : QStringLiteral("tabloları")));
}

void backupStore(const QString& target) {
    if (isLiveStorePath(target))
        throw StoreError(StoreError::FileError, QStringLiteral("Yedek, kullanılan veri tabanı dosyasının üzerine alınamaz."));
    const QFileInfo info(target);
    // Made in the target's own folder, since a rename cannot move a file to another file system.
    QTemporaryFile temp(QDir(info.absolutePath()).filePath(QStringLiteral(".ulvenra-yedek-XXXXXX")));
    if (!temp.open())
        throw StoreError(StoreError::FileError,
                         QStringLiteral("%1 klasörüne yazılamıyor: %2").arg(info.absolutePath(), temp.errorString()));
    temp.close();
    Baglanti().backupTo(temp.fileName());
    checkProgramDatabase(temp.fileName());
    // A backup is an ordinary file, not a private temporary one.
    QFile::setPermissions(temp.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                               QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    std::error_code error;
    // Unlike QFile::rename, this replaces an existing target. On an error temp still removes its
    // file.
    std::filesystem::rename(QFile::encodeName(temp.fileName()).toStdString(), QFile::encodeName(target).toStdString(),
                            error);
    if (error)
        throw StoreError(StoreError::FileError,
                         QStringLiteral("%1 yazılamadı: %2").arg(target, QString::fromLocal8Bit(error.message())));
    temp.setAutoRemove(false);
}

QString restoreBackupPath(const QDateTime& when) {
    const QFileInfo store(VeritabaniYolu);
    const QString stem =
        QStringLiteral("%1_%2").arg(store.completeBaseName(), when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    QString path = store.dir().filePath(stem + QStringLiteral(".ulv"));
    // The stem is exact to the second: if datakurs_2024-05-01_14-30-05.ulv exists, the same name
    // ending in _2.ulv is tried, then _3.ulv.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = store.dir().filePath(QStringLiteral("%1_%2.ulv").arg(stem).arg(n));
    return path;
}

void checkRestoreSource(const QString& source) {
    // SQLite would wait for its own lock and then fail with a misleading reason.
    if (isLiveStorePath(source))
        throw StoreError(StoreError::FileError,
                         QStringLiteral("Seçilen dosya, programın şu anda kullandığı veri tabanı dosyasıdır. Geri "
                                        "yüklenecek bir yedek dosyası seçiniz."));
    checkProgramDatabase(source);
}

QString restoreStore(const QString& source) {
    checkRestoreSource(source);
    // The store as it is now, kept beside it so that a wrong choice can be undone, and gone back to
    // when the restored copy cannot be brought up to date.
    const QString before = restoreBackupPath(QDateTime::currentDateTime());
    backupStore(before);
    Store& store = Baglanti();
    try {
        store.restoreFrom(source);
    } catch (...) {
        QFile::remove(before);
        throw;
    }
    try {
        prepareStoreSchema();
        KurumBilgiAl();
    } catch (const AppError&) {
        // The file is removed last: if putting the old content back throws, it stays on disk as
        // the copy of the former store.
        store.restoreFrom(before);
        KurumBilgiAl();
        QFile::remove(before);
        throw;
    }
    return before;
}

const QList<QStringList>& cleaningBoxTables() {
    static const QList<QStringList> boxes{
        {QStringLiteral("Kurum")},
        {QStringLiteral("dersler")},
        {QStringLiteral("ögrenciler"), QStringLiteral("ögrencidersleri"), QStringLiteral("devamsızlık")},
        {QStringLiteral("program")},
        {QStringLiteral("günsaat"), QStringLiteral("zamançizelgesi")},
    };
    return boxes;
}

void cleanStore(const QList<int>& boxes) {
    Transaction tx(Baglanti());
    // Walks the known boxes, so the drop order is that of cleaningBoxTables, and a repeated or
    // unknown index in boxes has no effect.
    for (int box = 0; box < cleaningBoxTables().size(); ++box) {
        if (!boxes.contains(box)) continue;
        for (const QString& table : cleaningBoxTables()[box])
            if (TabloVarmi(table)) TabloSil(table);
    }
    // Makes the dropped tables again, empty and with the columns of schemaTables, before the outer
    // commit.
    TablolariHazirla();
    tx.commit();
}
