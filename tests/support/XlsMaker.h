#pragma once

#include <QByteArray>
#include <QString>

// Writes an .xls by hand, for tests and benchmarks that need workbooks no program would write: BIFF8
// records put one after the other into a workbook stream, and the compound file around that stream.
namespace XlsMaker {

void put16(QByteArray& b, quint32 v);
void put32(QByteArray& b, quint32 v);
void putDouble(QByteArray& b, double v);
// A record: its id, its size, its data.
void record(QByteArray& out, quint16 id, const QByteArray& data);
// The data of a BOF record of BIFF8: 0x0005 the workbook's globals, 0x0010 a worksheet.
QByteArray bof(quint16 type);
// The data of a BOUNDSHEET record: a worksheet whose BOF lies at `offset` in the stream.
QByteArray boundSheet(quint32 offset, const QString& name);
// A compound file of 512-byte sectors holding one stream "Workbook" (at least 4096 bytes, so it is
// no small stream).
QByteArray compoundFile(QByteArray stream);

}  // namespace XlsMaker
