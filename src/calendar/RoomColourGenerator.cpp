/*
 * Gives out queued colours first and random ones once the queue is empty.
 */
#include "RoomColourGenerator.h"

RoomColourGenerator::RoomColourGenerator() : random_(QRandomGenerator::system()->generate()) {}

void RoomColourGenerator::seed(quint32 value) {
    random_.seed(value);
    // Queued colours would otherwise still come before those of the new seed.
    scripted_.clear();
}

void RoomColourGenerator::script(const QList<QColor>& colours) {
    scripted_ = colours;
}

QColor RoomColourGenerator::next() {
    if (!scripted_.isEmpty()) return scripted_.takeFirst();
    // Red, green and blue in this order.
    const int red = int(random_.generateDouble() * 150 + 100);
    // A draw of 0.5 gives 0.5 * 150 + 100 = 175.
    const int green = int(random_.generateDouble() * 150 + 100);
    const int blue = int(random_.generateDouble() * 150 + 100);
    return QColor(red, green, blue);
}
