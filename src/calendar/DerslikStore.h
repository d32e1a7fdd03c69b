#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

class Store;

// The rooms of table derslik, each with the colour that marks it on screen.
//
// A room's colour is stored in `renk` as decimal text of red + 256 × green + 65536 × blue (red in the
// low byte): RGB(100, 150, 200) is "13145700". Room names are matched case-blind (the Turkish way) by the
// statements below; the store does not keep them unique, and rows written by other means may repeat one.

struct Room {
    QString derslik;
    QString renk;
    bool operator==(const Room&) const = default;
};

namespace DerslikStore {

// The stored text of a colour, and back. A text that is not a whole number from 0 to 16777215 gives no colour.
QString roomColourText(const QColor& colour);
std::optional<QColor> roomColour(const QString& renk);

// Every row of derslik in store order; a NULL reads as "".
QList<Room> readRooms(Store& db);

// Whether the store holds a room of this name, letter case not counting.
bool roomExists(Store& db, const QString& derslik);

// Stores a room with a colour: a new row when the store holds no room of that name (letter case not
// counting); else the first such row in store order gets the name as given (its letter case
// included) and the colour, and the other rows of that name keep theirs. Throws StoreError.
void DerslikKaydet(Store& db, const QString& derslik, const QColor& renk);

// Deletes every row of the room, letter case not counting; returns how many went. The course groups
// and enrolments that carry the room keep it. Throws StoreError.
int DerslikSil(Store& db, const QString& derslik);

}  // namespace DerslikStore
