#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

class Query;
class Row;
class Store;

// How a key column that holds NULL (a value never written) compares with a value. Statements of the
// program bind text, never NULL, so the choice is the caller's, made by name at every match:
enum class Nulls {
    // As SQL compares: NULL equals nothing, not even "". Written as `"col" = ?`.
    NoMatch,
    // As the lists show it: NULL is "". Written as `IFNULL("col", '') COLLATE NOCASE = ?`.
    AsEmpty,
};

// The in-memory fold of key texts: two keys are equal to the store's NOCASE `=` (letter case not
// counting, the Turkish way: i/İ and ı/I are pairs, i and ı are not) exactly when their folds are
// equal. Each text is folded and written with its length first, so that no two keys run together.
//     storeFold({"9. sınıf", "fizik"}) == storeFold({"9. SINIF", "FİZİK"})
//     storeFold({"9. SINIF", "FIZIK"}) != storeFold({"9. SINIF", "FİZİK"})
QString storeFold(const QStringList& texts);

// The key columns one statement compares, in order, with its NULL rule. Made by the key types
// (PupilKey, OfferingKey, GroupKey), each call naming the columns it matches; two can be joined
// (an enrolment is found by an offering key and a pupil key).
class KeyColumns {
public:
    KeyColumns(QStringList names, Nulls nulls);

    const QStringList& names() const { return names_; }
    Nulls nulls() const { return nulls_; }
    int size() const { return int(names_.size()); }

    // The condition, one `?` per column in order, joined with AND; a qualifier names the table or
    // its alias ("o" gives `"o"."drssınıf" = ?`).
    //     OfferingKey::columns(OfferingKey::Whole, Nulls::NoMatch).where()
    //         == R"("drssınıf" = ? AND "dersadı" = ? AND "ögretmen" = ?)"
    QString where(const QString& qualifier = {}) const;
    // The quoted names joined with ", ", for a SELECT or an INSERT.
    QString list(const QString& qualifier = {}) const;
    // The fold (storeFold) of a result row's key columns, read by name; none when a column is NULL
    // and NULL matches nothing.
    std::optional<QString> fold(const Row& row) const;
    std::optional<QString> fold(const Query& query) const;

    // The columns of both, this one's first; both must have the same NULL rule.
    KeyColumns operator+(const KeyColumns& other) const;

private:
    QStringList names_;
    Nulls nulls_;
};

// One key's values for its columns: what a statement binds and what memory compares.
//     const KeyMatch m = offering.match(OfferingKey::Whole, Nulls::AsEmpty);
//     db.exec(R"(DELETE FROM "program" WHERE )" + m.where(), m.values());
class KeyMatch {
public:
    KeyMatch(KeyColumns columns, QStringList texts);

    const KeyColumns& columns() const { return columns_; }
    const QStringList& texts() const { return texts_; }
    QString where(const QString& qualifier = {}) const { return columns_.where(qualifier); }
    QVariantList values() const;
    QString fold() const { return storeFold(texts_); }
    // The two keys' columns and values, this one's first.
    KeyMatch operator+(const KeyMatch& other) const;

    // Statements on one table by this key alone.
    bool existsIn(Store& store, const QString& table) const;
    int countIn(Store& store, const QString& table) const;
    int deleteFrom(Store& store, const QString& table) const;
    // `UPDATE table SET <set> WHERE <key>`, the set clause's values bound first.
    int update(Store& store, const QString& table, const QString& set, const QVariantList& setValues) const;

private:
    KeyColumns columns_;
    QStringList texts_;
};

// For the key types: the columns and texts whose bit is set in `which` (bit i for column i).
KeyColumns pickColumns(const QStringList& names, unsigned which, Nulls nulls);
KeyMatch pickMatch(const QStringList& names, const QStringList& texts, unsigned which, Nulls nulls);

// What every key type gives from its columnNames() and texts().
template <class Key>
struct KeyTraits {
    static KeyColumns columns(typename Key::Columns which, Nulls nulls) {
        return pickColumns(Key::columnNames(), unsigned(which.toInt()), nulls);
    }
    static KeyMatch match(const Key& key, typename Key::Columns which, Nulls nulls) {
        return pickMatch(Key::columnNames(), key.texts(), unsigned(which.toInt()), nulls);
    }
    static bool same(const Key& a, const Key& b, typename Key::Columns which) {
        return match(a, which, Nulls::AsEmpty).fold() == match(b, which, Nulls::AsEmpty).fold();
    }
};
