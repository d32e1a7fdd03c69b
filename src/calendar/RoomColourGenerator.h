#pragma once

#include <QColor>
#include <QList>
#include <QRandomGenerator>

// The random colours of new rooms: each of red, green and blue lies from 100 to 249, so that the
// room's name stays readable on it. Seeded from the system at construction; tests seed it, or queue
// colours that are given out first, in order.
class RoomColourGenerator {
public:
    RoomColourGenerator();
    void seed(quint32 value);
    void script(const QList<QColor>& colours);
    QColor next();

private:
    QRandomGenerator random_;
    QList<QColor> scripted_;
};
