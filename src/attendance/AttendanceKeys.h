#pragma once

#include <QString>
#include <initializer_list>

class Query;

// Texts joined into one lookup key the way the store compares them: each folded (letter case does
// not count, the Turkish way), with its length in front so that no two keys run together. Two keys
// are equal exactly when the store would call every pair of parts equal.
QString foldedKey(std::initializer_list<QString> parts);

// The key of some columns of the current row of a query, or a null text when one of them is missing
// (NULL): a missing value equals nothing in the store, so such a row never matches.
QString foldedKeyOf(const Query& q, std::initializer_list<QStringView> columns);
