#include "StoreMaintenance.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#include "Kurum.h"
#include "Veritabani.h"

namespace {
QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? info.absoluteFilePath() : c;
}
}  // namespace

bool isLiveStorePath(const QString& path) {
    return !VeritabaniYolu.isEmpty() && canonical(path) == canonical(VeritabaniYolu);
}

void checkProgramDatabase(const QString& path) {
    const QStringList tables = Store::inspectTables(path);
    for (const TableSchema& t : schemaTables())
        if (tables.contains(t.name)) return;
    throw StoreError(StoreError::NotAProgramDatabase, QStringLiteral("Seçilen dosya bu programın veri tabanı değil."));
}

void backupStore(const QString& target) {
    if (isLiveStorePath(target))
        throw StoreError(StoreError::FileError, QStringLiteral("Yedek, kullanılan veri tabanı dosyasının üzerine alınamaz."));
    const QFileInfo info(target);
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
    std::filesystem::rename(QFile::encodeName(temp.fileName()).toStdString(), QFile::encodeName(target).toStdString(),
                            error);
    if (error)
        throw StoreError(StoreError::FileError,
                         QStringLiteral("%1 yazılamadı: %2").arg(target, QString::fromLocal8Bit(error.message())));
    temp.setAutoRemove(false);
}

void restoreStore(const QString& source) {
    // SQLite would wait for its own lock and then fail with a misleading reason.
    if (isLiveStorePath(source))
        throw StoreError(StoreError::FileError,
                         QStringLiteral("Seçilen dosya, programın şu anda kullandığı veri tabanı dosyasıdır. Geri "
                                        "yüklenecek bir yedek dosyası seçiniz."));
    checkProgramDatabase(source);
    // The content as it is now, to go back to when the restored one cannot be brought up to date.
    QTemporaryFile before;
    if (!before.open())
        throw StoreError(StoreError::FileError, QStringLiteral("Geçici dosya açılamadı: %1").arg(before.errorString()));
    before.close();
    Store& store = Baglanti();
    store.backupTo(before.fileName());
    store.restoreFrom(source);
    try {
        TablolariHazirla();
        KurumBilgiAl();
    } catch (const StoreError&) {
        store.restoreFrom(before.fileName());
        KurumBilgiAl();
        throw;
    }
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
    for (int box = 0; box < cleaningBoxTables().size(); ++box) {
        if (!boxes.contains(box)) continue;
        for (const QString& table : cleaningBoxTables()[box])
            if (TabloVarmi(table)) TabloSil(table);
    }
    TablolariHazirla();
    tx.commit();
}
