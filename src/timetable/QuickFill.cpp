/*
 * Picks a free row from the open-slot list, either by repeated draws or by walking on from a
 * pointer that the caller keeps between calls. Both searches test rows through rowIsFree.
 */
#include "QuickFill.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace QuickFill {

namespace {

bool rowIsFree(const SlotRow& row, const IsFree& isFree) {
    return row.ticked && isFree(row.gun, row.saat);
}

}  // namespace

Result randomSearch(const QList<SlotRow>& rows, const IsFree& isFree, const Draw& draw, qint16& pointer) {
    const int n = int(rows.size());
    if (n == 0) return {};
    for (int count = 1;; ++count) {
        const double u = draw();
        // A scripted value outside [0, 1) still names a row of the list.
        const int r = std::clamp(int(std::floor(u * n)) + 1, 1, n);
        // Set before the limit test, so the pointer keeps even the last draw. With n = 4 and u =
        // 0.5, r is 2 + 1 = 3, read at index 2.
        pointer = qint16(r);
        if (count >= kDrawLimit) return {};
        const SlotRow& row = rows[r - 1];
        if (rowIsFree(row, isFree)) return {true, row.gun, row.saat};
    }
}

Result sequentialSearch(const QList<SlotRow>& rows, const IsFree& isFree, qint16& pointer) {
    const int n = int(rows.size());
    const qint16 start = pointer;
    for (int probes = 1;; ++probes) {
        // The wrap covers a pointer left beyond a shorter list. With n = 3 and start 3, rows 3, 1,
        // 2 are probed.
        if (pointer > n || pointer < 1) pointer = 1;
        if (probes > n) {
            pointer = start;
            return {};
        }
        const SlotRow& row = rows[pointer - 1];
        if (rowIsFree(row, isFree)) return {true, row.gun, row.saat};
        ++pointer;
    }
}

double systemDraw() {
    return QRandomGenerator::global()->generateDouble();
}

}  // namespace QuickFill
