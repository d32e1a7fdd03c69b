#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The compound file around the streams of an .xls: a small file system of fixed-size sectors, an
// allocation table chaining them, and a directory of named streams. Every number the file declares
// (sizes, counts, sector numbers, chains) is checked against the file before it is used: a chain
// that loops, leaves the table or the file, or ends before its stream does makes the file damaged.
class CompoundFile {
public:
    // Reads the header, the allocation tables and the directory; throws WorkbookError.
    explicit CompoundFile(const QByteArray& data);

    // Whether the directory holds a stream of that name (letter case not counting).
    bool hasStream(const QString& name) const;
    // The bytes of a stream; throws WorkbookError when it cannot be read whole.
    QByteArray stream(const QString& name) const;
    // The same, without a copy when the stream lies in one run of sectors (as it mostly does): the
    // bytes are then the file's own, which must outlive them.
    QByteArray streamInPlace(const QString& name) const;

private:
    struct Entry {
        QString name;
        int type = 0;  // 1 storage, 2 stream, 5 root
        quint32 start = 0;
        quint64 size = 0;
    };

    QByteArray chain(quint32 start, quint64 size, const QVector<quint32>& table, qint64 unit, qint64 units,
                     const char* base, qint64 baseSize) const;
    QByteArray sectorChain(quint32 start, quint64 size) const;
    const Entry* find(const QString& name) const;

    const QByteArray& data_;
    qint64 sectorSize_ = 512;
    qint64 sectors_ = 0;
    quint32 miniCutoff_ = 4096;
    QVector<quint32> fat_;
    QVector<quint32> miniFat_;
    QVector<Entry> entries_;
};
