#pragma once

#include <QString>
#include <QStringList>

// Whether the data row of that index is this run's: all rows when the test runs whole, else every n-th
// from the k-th when CTest runs it in n shards (ULVENRA_TEST_SHARD=k/n, from ulvenra_test's SHARDS).
inline bool inTestShard(int row) {
    const QStringList shard = qEnvironmentVariable("ULVENRA_TEST_SHARD").split(u'/');
    if (shard.size() != 2) return true;
    const int k = shard[0].toInt(), n = shard[1].toInt();
    return n < 1 || row % n == k - 1;
}
