/*
 * Turns key columns and their texts into SQL conditions with bound values, and into folded strings
 * that memory can compare. A KeyMatch pairs a KeyColumns with its texts in the same order: where()
 * writes one ? per column, values() supplies them, and the statement helpers put both together.
 * KeyColumns::fold() brings a result row into the same form as KeyMatch::fold(), so the two can be
 * compared.
 */
#include "StoreKey.h"

#include "store/Store.h"
#include "text/Text.h"

QString storeFold(const QStringList& texts) {
    QString key;
    for (const QString& t : texts) {
        const QString f = Text::fold(t);
        // The size is that of the folded text, the one written. {"1", "23"} gives 1:12:23 and
        // {"12", "3"} gives 2:121:3, where plain joining would give 123 for both.
        key += QString::number(f.size()) + u':' + f;
    }
    return key;
}

KeyColumns::KeyColumns(QStringList names, Nulls nulls) : names_(std::move(names)), nulls_(nulls) {}

namespace {
QString qualified(const QString& qualifier, const QString& column) {
    return qualifier.isEmpty() ? Store::quote(column) : Store::quote(qualifier) + u'.' + Store::quote(column);
}
}  // namespace

QString KeyColumns::where(const QString& qualifier) const {
    QStringList parts;
    for (const QString& c : names_) {
        const QString col = qualified(qualifier, c);
        // IFNULL gives up the column's collation: the comparison names it.
        parts << (nulls_ == Nulls::AsEmpty ? QStringLiteral("IFNULL(%1, '') COLLATE NOCASE = ?").arg(col)
                                           : col + QStringLiteral(" = ?"));
    }
    // With no columns this is empty, and a statement that ends in WHERE is then refused by SQLite
    // instead of touching every row.
    return parts.join(QStringLiteral(" AND "));
}

QString KeyColumns::list(const QString& qualifier) const {
    QStringList parts;
    for (const QString& c : names_) parts << qualified(qualifier, c);
    return parts.join(QStringLiteral(", "));
}

namespace {
template <class Source>
std::optional<QString> foldOf(const KeyColumns& k, const Source& source) {
    QStringList texts;
    texts.reserve(k.size());
    for (const QString& c : k.names()) {
        // One NULL column is enough to leave the row without a fold, just as an AND with one NULL
        // comparison is never true.
        if (k.nulls() == Nulls::NoMatch && source.isNull(c)) return std::nullopt;
        texts << source.text(c);
    }
    return storeFold(texts);
}
}  // namespace

std::optional<QString> KeyColumns::fold(const Row& row) const {
    return foldOf(*this, row);
}

std::optional<QString> KeyColumns::fold(const Query& query) const {
    return foldOf(*this, query);
}

KeyColumns KeyColumns::operator+(const KeyColumns& other) const {
    // One rule serves all the joined columns; where the assert is compiled out, the left side's
    // rule is taken.
    Q_ASSERT(nulls_ == other.nulls_);
    return KeyColumns(names_ + other.names_, nulls_);
}

KeyMatch::KeyMatch(KeyColumns columns, QStringList texts) : columns_(std::move(columns)), texts_(std::move(texts)) {
    Q_ASSERT(columns_.size() == texts_.size());
}

QVariantList KeyMatch::values() const {
    QVariantList v;
    v.reserve(texts_.size());
    for (const QString& t : texts_) v << t;
    return v;
}

KeyMatch KeyMatch::operator+(const KeyMatch& other) const {
    return KeyMatch(columns_ + other.columns_, texts_ + other.texts_);
}

bool KeyMatch::existsIn(Store& store, const QString& table) const {
    return store.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(Store::quote(table), where()), values());
}

int KeyMatch::countIn(Store& store, const QString& table) const {
    return store.text(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(Store::quote(table), where()), values())
        .toInt();
}

int KeyMatch::deleteFrom(Store& store, const QString& table) const {
    return store.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(Store::quote(table), where()), values());
}

int KeyMatch::update(Store& store, const QString& table, const QString& set, const QVariantList& setValues) const {
    return store.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(Store::quote(table), set, where()),
                      setValues + values());
}

KeyColumns pickColumns(const QStringList& names, unsigned which, Nulls nulls) {
    QStringList picked;
    // which = 5 (binary 101) on three names picks the first and the third.
    for (int i = 0; i < names.size(); ++i)
        if (which & (1u << i)) picked << names[i];
    return KeyColumns(picked, nulls);
}

KeyMatch pickMatch(const QStringList& names, const QStringList& texts, unsigned which, Nulls nulls) {
    QStringList picked;
    // Tests the same bits as pickColumns, so text and name stay paired when both lists have the
    // same order and length.
    for (int i = 0; i < texts.size(); ++i)
        if (which & (1u << i)) picked << texts[i];
    return KeyMatch(pickColumns(names, which, nulls), picked);
}
