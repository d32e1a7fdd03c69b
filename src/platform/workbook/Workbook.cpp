/*
 * Opens a workbook file, picks the reader by the file's first bytes and hands out its sheets.
 * open() reads the whole file into memory and gives it to an XlsxReader or XlsReader; the cells of
 * a sheet are read when load() is first asked for it and then kept in loaded_. Running totals of
 * cells and characters hold the workbook as a whole to its limits, not just one sheet. A stamp
 * taken while reading lets isCurrent() tell whether the file on disk is still the one that was
 * read. Failures reach the caller as WorkbookError with a message to show.
 */
#include "workbook/Workbook.h"

#include <QFile>
#include <QFileInfo>

#include "text/Text.h"
#include "workbook/XlsReader.h"
#include "workbook/XlsxReader.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

[[noreturn]] void cannotRead(const QString& path) {
    throw WorkbookError(WorkbookError::CannotOpen, QStringLiteral("Dosya okunamıyor: %1").arg(path));
}

[[noreturn]] void notAFile(const QString& path) {
    throw WorkbookError(
        WorkbookError::CannotOpen,
        QStringLiteral("Bu bir dosya değil (bir boru ya da aygıt), Excel dosyası olamaz: %1").arg(path));
}

[[noreturn]] void tooLarge(qint64 size) {
    throw WorkbookError(WorkbookError::TooLarge,
                        QStringLiteral("Excel dosyası çok büyük (%1 MB); en çok %2 MB okunabilir.")
                            .arg(size / (1024 * 1024))
                            .arg(Workbook::Limits::fileBytes / (1024 * 1024)));
}

#ifdef Q_OS_UNIX
// Device and inode tell a file that was replaced from one that was kept, and size and modification
// time show a rewrite in place. The text is compared as a whole in isCurrent().
QString stampOf(const struct stat& st) {
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(quint64(st.st_dev))
        .arg(quint64(st.st_ino))
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec));
}
#endif

// The whole of a regular file, at most Limits::fileBytes. Anything else is refused before a byte is
// read: opening a pipe for reading waits for a writer, and a device may never end. The file is
// looked at through the descriptor that reads it, so it cannot be swapped in between.
QByteArray readRegularFile(const QString& path, QString& stamp, qint64 headOnly = -1) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK lets the open of a pipe return at once, so that the type check below gets its
    // turn; O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) cannotRead(path);
    // Closes the descriptor on each way out, the throwing ones included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) cannotRead(path);
    if (!S_ISREG(st.st_mode)) notAFile(path);
    // A read of the head alone skips the limit, so detect() can still name the format of a file
    // too large to open.
    if (headOnly < 0 && st.st_size > Workbook::Limits::fileBytes) tooLarge(st.st_size);
    stamp = stampOf(st);
    QByteArray data(qsizetype(headOnly >= 0 ? qMin<qint64>(headOnly, st.st_size) : st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        // A signal may interrupt the read before any byte came; that is no failure and the read is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) cannotRead(path);
        if (n == 0) break;  // the file became shorter meanwhile
        got += n;
    }
    // The buffer was created uninitialised, so a tail that was never filled must be cut off.
    data.truncate(got);
    return data;
#else
    const QFileInfo info(path);
    if (!info.isFile()) notAFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) cannotRead(path);
    // One byte more than the limit is enough to notice a file that is too large without reading it
    // all.
    const QByteArray data = file.read(headOnly >= 0 ? headOnly : Workbook::Limits::fileBytes + 1);
    if (data.size() > Workbook::Limits::fileBytes) tooLarge(data.size());
    stamp = QStringLiteral("%1:%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    return data;
#endif
}

}  // namespace

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

// Goes by the first bytes alone and not by the file's extension; 8 bytes are enough for both
// signatures, and a shorter head simply doesn't match.
Workbook::Format Workbook::detect(const QByteArray& head) {
    if (head.startsWith(QByteArray("PK\x03\x04", 4))) return Format::Xlsx;
    if (head.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))) return Format::Xls;
    return Format::Unknown;
}

Workbook::Format Workbook::detect(const QString& path) {
    try {
        QString stamp;
        return detect(readRegularFile(path, stamp, 8));
    } catch (const WorkbookError&) {
        // A file that can't be read has no format here: the error is swallowed, so this form suits
        // a test but gives no reason.
        return Format::Unknown;
    }
}

bool Workbook::isCurrent(const QString& path) const {
    // Paths are compared as text, so another spelling of the same file counts as not current.
    if (!reader_ || path != path_) return false;
#ifdef Q_OS_UNIX
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && stampOf(st) == stamp_;
#else
    const QFileInfo info(path);
    return info.isFile() &&
           QStringLiteral("%1:%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()) == stamp_;
#endif
}

void Workbook::open(const QString& path) {
    // Closing first means that a failed open leaves the workbook closed, not still showing the
    // file before it.
    close();
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.exists())
        throw WorkbookError(WorkbookError::CannotOpen, QStringLiteral("Dosya bulunamadı: %1").arg(path));
    if (info.isDir())
        throw WorkbookError(WorkbookError::CannotOpen,
                            QStringLiteral("Bu bir klasör, Excel dosyası değil: %1").arg(path));
    if (!info.isReadable()) cannotRead(path);
    QString stamp;
    // The array is moved into the reader below, so the format has to be detected before that.
    QByteArray data = readRegularFile(path, stamp);
    const Format format = detect(data.left(8));
    std::unique_ptr<WorkbookReader> reader;
    switch (format) {
        case Format::Xlsx:
            reader = std::make_unique<XlsxReader>(std::move(data));
            break;
        case Format::Xls:
            reader = std::make_unique<XlsReader>(std::move(data));
            break;
        case Format::Unknown:
            throw WorkbookError(WorkbookError::NotAWorkbook, QStringLiteral("Dosya: %1").arg(path));
    }
    if (reader->sheetCount() > Limits::sheets)
        throw WorkbookError(WorkbookError::TooLarge,
                            QStringLiteral("Çalışma kitabında çok fazla sayfa var (%1).").arg(reader->sheetCount()));
    // The members are set after the checks have passed; a throw further up destroys the local
    // reader and leaves the closed state.
    reader_ = std::move(reader);
    path_ = path;
    stamp_ = stamp;
    format_ = format;
    // One empty pointer per sheet; load() fills them on demand.
    loaded_ = QList<std::shared_ptr<Worksheet>>(reader_->sheetCount());
    cellsRead_ = 0;
    charactersRead_ = 0;
}

void Workbook::close() {
    reader_.reset();
    loaded_.clear();
    path_.clear();
    stamp_.clear();
    format_ = Format::Unknown;
    cellsRead_ = 0;
    charactersRead_ = 0;
}

// Returns a sheet from loaded_, reading it on the first call. The reference stays good until
// close() or the next open(), which drop the workbook's hold on the sheets.
const Worksheet& Workbook::load(int index) {
    if (!reader_ || index < 0 || index >= loaded_.size())
        throw WorkbookError(WorkbookError::NoSuchSheet,
                            QStringLiteral("Çalışma kitabında %1. sayfa yok.").arg(index + 1));
    if (!loaded_[index]) {
        // Adds a sheet to the totals and throws once a bound is passed. Both paths below call it
        // before they store the sheet, so one that breaks a bound never enters loaded_.
        const auto count = [this](const Worksheet& sheet) {
            cellsRead_ += sheet.nonEmptyCount();
            charactersRead_ += sheet.ownCharacters();
            if (cellsRead_ > Limits::cells)
                throw WorkbookError(WorkbookError::TooLarge,
                                    QStringLiteral("Çalışma kitabında çok fazla dolu hücre var; en çok %1 okunabilir.")
                                        .arg(Limits::cells));
            // The reader's shared characters are kept out of charactersRead_ and added at the
            // check, so they count once and not again for each sheet.
            if (charactersRead_ + reader_->sharedCharacters() > Limits::characters)
                throw WorkbookError(
                    WorkbookError::TooLarge,
                    QStringLiteral("Çalışma kitabının metinleri %1 karakterden uzun.").arg(Limits::characters));
        };
        const int same = reader_->sameCellsAs(index);
        // Accepting just a lower index makes the recursion end, since each step goes further down
        // towards 0.
        if (same >= 0 && same < index) {
            // The same cells once more: counted against the bounds before they are copied.
            const Worksheet& cells = load(same);
            count(cells);
            loaded_[index] = std::make_shared<Worksheet>(cells, reader_->sheetName(index), reader_->sheetType(index));
        } else {
            auto sheet = std::make_shared<Worksheet>(reader_->sheetName(index), reader_->sheetType(index));
            // The budget is what the sheets loaded so far have left: after 300 cells, the next
            // sheet may take Limits::cells - 300.
            const WorkbookReader::Budget budget{Limits::cells - cellsRead_,
                                                Limits::characters - charactersRead_ - reader_->sharedCharacters()};
            reader_->readSheet(index, *sheet, budget);
            count(*sheet);
            loaded_[index] = std::move(sheet);
        }
    }
    return *loaded_[index];
}

qint64 Workbook::bytesRead() const {
    return reader_ ? reader_->bytesRead() : 0;
}

int Workbook::sheetCount() const {
    return reader_ ? reader_->sheetCount() : 0;
}

Workbook::SheetInfo Workbook::sheetInfo(int index) {
    // Name and type come with the cells, so asking for them loads the sheet and can throw as
    // load() does; sheets() does this for the whole workbook.
    const Worksheet& sheet = load(index);
    return {sheet.name(), sheet.type(), sheet.nonEmptyCount()};
}

QList<Workbook::SheetInfo> Workbook::sheets() {
    QList<SheetInfo> list;
    for (int i = 0; i < sheetCount(); ++i) list.append(sheetInfo(i));
    return list;
}

const Worksheet& Workbook::worksheet(const QString& name) {
    if (reader_) {
        int found = -1;
        // The exact name is searched through all sheets first, so it wins over an earlier sheet
        // that matches only when folded. Among equals the first one is taken.
        for (int i = 0; i < reader_->sheetCount() && found < 0; ++i)
            if (reader_->sheetName(i) == name) found = i;
        const QString folded = Text::fold(name);
        for (int i = 0; i < reader_->sheetCount() && found < 0; ++i)
            if (Text::fold(reader_->sheetName(i)) == folded) found = i;
        if (found >= 0) {
            const int type = reader_->sheetType(found);
            // A sheet of another type is reported as missing, just like an unknown name or a
            // closed workbook.
            if (type == Worksheet::Normal || type == Worksheet::Macro || type == Worksheet::InternationalMacro)
                return load(found);
        }
    }
    throw WorkbookError(WorkbookError::NoSuchSheet,
                        QStringLiteral("Çalışma kitabında \"%1\" adlı sayfa yok.").arg(name));
}
