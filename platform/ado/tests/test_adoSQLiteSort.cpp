// Keys of a sorted SQLite query sorted in memory give exactly the engine's
// ORDER BY order, ties included; what cannot be reproduced is left to the
// engine.
#include "adoTestDatabase.h"

#include "platform/ado/adoRecordset.h"
#include "platform/ado/adoSQLiteQuery.h"
#include "platform/runtime/rtVariant.h"
#include "testsupport/waitFor.h"

#include <functional>
#include <future>

namespace {

// Values of every kind the sort meets, many of them equal (ties) or equal
// but for case, accents or trailing blanks.
QStringList mixedTable(int rows)
{
    const QStringList mixed = {"NULL", "2", "2.0", "-1", "1.5", "'b'", "'B'", "'a'", "'é'", "'e '", "'e'", "''",
                               "x'00'", "x'61'", "9223372036854775807", "9.3e18", "'10'", "'Z'"};
    const QStringList names = {"NULL", "'anna'", "'Anna'", "'ANNA '", "'anna  '", "'Émile'", "'émile'", "'emile'",
                               "'zoë'", "'Zoe'", "' anna'", "'b'", "'B'"};
    QStringList sql = {QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, Mixed, Name TEXT, "
                                      "NameNc TEXT COLLATE NOCASE, NameRt TEXT COLLATE RTRIM, Pic BLOB, Num REAL, "
                                      "Indexed TEXT)"),
                       QStringLiteral("CREATE INDEX TIndexed ON T (Indexed)")};
    QStringList values;
    for (int i = 0; i < rows; ++i) {
        // Keys inserted out of order: the engine reads them by key.
        const int id = (i * 7919) % rows + 1;
        const QString name = names[(i * 5) % names.size()];
        values << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8)")
                      .arg(id)
                      .arg(mixed[i % mixed.size()], name, names[(i * 3) % names.size()], name,
                           i % 4 ? QStringLiteral("x'0102'") : QStringLiteral("NULL"))
                      .arg(i % 3 == 0 ? QStringLiteral("NULL") : QString::number((i % 5) * 0.5))
                      .arg(names[i % names.size()]);
        if (values.size() == 500 || i == rows - 1) {
            sql << QStringLiteral("INSERT INTO T VALUES ") + values.join(QStringLiteral(", "));
            values.clear();
        }
    }
    return sql;
}

QList<QVariant> engineKeys(const std::shared_ptr<ado::Connection>& c, const QString& sql, const QVariantList& params)
{
    ado::Command cmd(c, QStringLiteral("SELECT q.\"ID\" FROM (%1) AS q").arg(sql));
    cmd.setParameters(params);
    QList<ado::FieldInfo> fields;
    QList<QVariant> keys;
    EXPECT_TRUE(cmd.executeFlat(fields, keys)) << cmd.lastError().toStdString();
    return keys;
}

// Rows 1..rows inserted out of key order, 300 names repeated among them.
QStringList namedRows(int rows)
{
    return {QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, Name TEXT)"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO T SELECT (i * 7919) % %1 + 1, 'n' || (i % 300) FROM n")
                .arg(rows)};
}

} // namespace

TEST(AdoSQLiteSort, InMemoryOrderIsTheEnginesOrder)
{
    AdoTestDatabase db(mixedTable(2000));
    auto c = db.connect();
    // A small page cache makes the engine's sorter spill and merge runs,
    // as it does with large tables.
    ASSERT_TRUE(ado::Command(c, QStringLiteral("PRAGMA cache_size = 8")).execute());
    struct Case {
        const char* sql;
        QVariantList params;
    };
    const QList<Case> cases = {
        {"SELECT * FROM T ORDER BY Mixed", {}},
        {"SELECT * FROM T ORDER BY Mixed DESC", {}},
        {"SELECT * FROM T ORDER BY Name", {}},
        {"SELECT * FROM T ORDER BY Name DESC", {}},
        {"SELECT * FROM T ORDER BY NameNc", {}},
        {"SELECT * FROM T ORDER BY NameNc DESC", {}},
        {"SELECT * FROM T ORDER BY NameRt", {}},
        {"SELECT * FROM T ORDER BY NameRt DESC", {}},
        {"SELECT * FROM T ORDER BY Name COLLATE NOCASE", {}},
        {"SELECT * FROM T ORDER BY Name COLLATE RTRIM DESC", {}},
        {"SELECT * FROM T ORDER BY NameNc COLLATE BINARY ASC", {}},
        {"SELECT * FROM T ORDER BY Mixed, Name DESC", {}},
        {"SELECT * FROM T ORDER BY NameNc DESC, Mixed", {}},
        {"SELECT * FROM T ORDER BY Num DESC, NameRt, Pic", {}},
        {"SELECT * FROM T ORDER BY Pic DESC", {}},
        {"SELECT * FROM \"T\" ORDER BY \"T\".\"Mixed\" DESC, [Name]", {}},
        {"SELECT ID, Name AS Label, Mixed FROM T ORDER BY Label DESC", {}},
        {"SELECT * FROM T WHERE Mixed > ? AND Name <> 'b' ORDER BY Mixed DESC, NameNc", {1}},
        {"SELECT * FROM T WHERE (ID % 2) = 0 ORDER BY Name", {}},
    };
    for (const Case& k : cases) {
        const QString sql = QString::fromUtf8(k.sql);
        const QList<QVariant> expected = engineKeys(c, sql, k.params);
        QList<QVariant> keys;
        ASSERT_TRUE(ado::sqliteSortedKeys(*c, sql, k.params, {QStringLiteral("q.\"ID\"")}, keys)) << k.sql;
        ASSERT_EQ(keys.size(), expected.size()) << k.sql;
        EXPECT_EQ(keys, expected) << k.sql;
    }
}

TEST(AdoSQLiteSort, WhatCannotBeReproducedIsSortedByTheEngine)
{
    AdoTestDatabase db(mixedTable(300));
    auto c = db.connect();
    const QStringList left = {
        "SELECT * FROM T ORDER BY lower(Name)",         // an expression
        "SELECT * FROM T ORDER BY 3",                   // a position
        "SELECT * FROM T ORDER BY Name NULLS LAST",
        "SELECT * FROM T ORDER BY Indexed",             // the index gives the order
        "SELECT ID, upper(Name) AS U FROM T ORDER BY U", // a computed column
        "SELECT ID, Name COLLATE NOCASE AS Name FROM T ORDER BY Name",
        "SELECT ID, Mixed AS Name FROM T ORDER BY T.Name", // the table's column, not the alias
        "SELECT * FROM T",                              // nothing to sort
    };
    for (const QString& sql : left) {
        QList<QVariant> keys;
        EXPECT_FALSE(ado::sqliteSortedKeys(*c, sql, {}, {QStringLiteral("q.\"ID\"")}, keys)) << sql.toStdString();
        EXPECT_TRUE(keys.isEmpty());
        // The recordset still gives the engine's order.
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, sql, {}, QStringLiteral("T"))) << rs.lastError().toStdString();
        QList<QVariant> walked;
        for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext())
            walked << rs.value(QStringLiteral("ID"));
        EXPECT_EQ(walked, engineKeys(c, sql, {})) << sql.toStdString();
    }
    // Rows read in reverse would reverse the order of ties.
    ASSERT_TRUE(ado::Command(c, QStringLiteral("PRAGMA reverse_unordered_selects = 1")).execute());
    QList<QVariant> keys;
    EXPECT_FALSE(ado::sqliteSortedKeys(*c, QStringLiteral("SELECT * FROM T ORDER BY Name"), {},
                                       {QStringLiteral("q.\"ID\"")}, keys));
}

TEST(AdoSQLiteSort, RecordsetWalksTheEnginesOrder)
{
    AdoTestDatabase db(mixedTable(1200));
    auto c = db.connect();
    for (const QString& sql : {QStringLiteral("SELECT * FROM T ORDER BY NameNc DESC, Mixed"),
                               QStringLiteral("SELECT * FROM T ORDER BY Mixed")}) {
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, sql, {}, QStringLiteral("T"))) << rs.lastError().toStdString();
        ASSERT_TRUE(rs.isKeyset());
        QList<QVariant> walked;
        for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext())
            walked << rs.value(QStringLiteral("ID"));
        EXPECT_EQ(walked, engineKeys(c, sql, {})) << sql.toStdString();
    }
}

// A walk over a short sorted result gives every value a whole read of the
// same query gives, in its order (ties, NULLs, collations), whether the
// walk's rows come with their keys from the engine's sort or by key (an
// index gives the order), after another desk changed a row and deleted
// one beyond the first rows since the open.
TEST(AdoSQLiteSort, WalkReadsTheValuesAWholeReadGives)
{
    const auto row = [](ado::Recordset& r) {
        QStringList cells;
        for (int i = 0; i < r.fieldCount(); ++i) {
            const QVariant v = r.value(i);
            cells << QString::fromLatin1(v.typeName()) + u':'
                         + (v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex())
                                                                 : v.toString());
        }
        return cells.join(u'|');
    };
    const auto walk = [&](ado::Recordset& r) {
        QStringList rows;
        for (bool ok = r.moveFirst(); ok && !r.isEOF(); ok = r.moveNext())
            rows << row(r);
        return rows;
    };
    for (const char* text : {"SELECT * FROM T ORDER BY NameNc DESC, Mixed", "SELECT * FROM T ORDER BY Indexed DESC",
                             "SELECT ID, Name, NameRt, Pic FROM T WHERE Num IS NOT NULL ORDER BY Num DESC, Name"}) {
        const QString sql = QString::fromLatin1(text);
        SCOPED_TRACE(text);
        AdoTestDatabase db(mixedTable(1200));
        auto c = db.connect();
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, sql, {}, QStringLiteral("T"))) << rs.lastError().toStdString();
        ASSERT_TRUE(rs.isKeyset());
        const QList<QVariant> ids = engineKeys(c, sql, {});
        ASSERT_GT(ids.size(), 400);
        ado::Command change(db.connect(), QStringLiteral("UPDATE T SET NameRt = 'changed', Pic = x'0a0b' WHERE ID = ?"));
        change.setParameters({ids.at(399)});
        ASSERT_TRUE(change.execute());
        ado::Command gone(db.connect(), QStringLiteral("DELETE FROM T WHERE ID = ?"));
        gone.setParameters({ids.at(299)});
        ASSERT_TRUE(gone.execute());
        ado::Recordset whole;
        ASSERT_TRUE(whole.open(c, sql));
        ASSERT_FALSE(whole.isKeyset());
        const QStringList expected = walk(whole);
        EXPECT_EQ(walk(rs), expected);
        EXPECT_EQ(rs.recordCount(), expected.size());
    }
}

// Keys appended to a key store a batch at a time are read back in the
// order appended, at their places, whether the store wrote them as it
// went (texts, keys of two columns) or on its own thread (whole numbers),
// read between batches or after the last; a key that names no row (NULL)
// is refused, and the store keeps the keys before it.
TEST(AdoSQLiteKeyStore, KeysAppendedAsTheyComeKeepTheirPlaces)
{
    struct Case {
        const char* name;
        int width;
        std::function<QVariant(int row, int column)> key;
    };
    const Case cases[] = {
        {"whole numbers", 1, [](int r, int) { return QVariant(qlonglong(r) * 7919 - 3000000); }},
        {"small whole numbers", 1, [](int r, int) { return QVariant(r % 2 ? r : -r); }},
        {"texts", 1, [](int r, int) { return QVariant(QStringLiteral("k\u00fc\"%1").arg(r)); }},
        {"two columns", 2, [](int r, int c) { return c ? QVariant(qlonglong(r)) : QVariant(QStringLiteral("D%1").arg(r % 7)); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ado::SQLiteKeyStore store;
        ASSERT_TRUE(store.beginKeys(k.width));
        constexpr int kBatches = 9, kBatch = 3001;
        for (int b = 0; b < kBatches; ++b) {
            QList<QVariant> flat;
            for (int r = b * kBatch; r < (b + 1) * kBatch; ++r)
                for (int c = 0; c < k.width; ++c)
                    flat << k.key(r, c);
            ASSERT_TRUE(store.appendKeys(flat));
            ASSERT_EQ(store.count(), (b + 1) * kBatch);
            // Read while later batches may still be written.
            QList<QVariant> read;
            ASSERT_TRUE(store.read(b * kBatch + 5, b * kBatch + 7, read));
            ASSERT_EQ(read.size(), 2 * k.width);
            EXPECT_EQ(read.at(0).toString(), k.key(b * kBatch + 5, 0).toString());
        }
        QList<QVariant> all;
        ASSERT_TRUE(store.read(0, store.count(), all));
        ASSERT_EQ(all.size(), kBatches * kBatch * k.width);
        int differing = 0;
        for (int r = 0; r < kBatches * kBatch; ++r)
            for (int c = 0; c < k.width; ++c)
                differing += all.at(r * k.width + c).toString() != k.key(r, c).toString();
        EXPECT_EQ(differing, 0);
        QVariantList last;
        for (int c = 0; c < k.width; ++c)
            last << k.key(kBatches * kBatch - 1, c);
        EXPECT_EQ(store.place(last, true), kBatches * kBatch - 1);
        // A NULL key names no row.
        QList<QVariant> empty{QVariant(qlonglong(1))};
        for (int c = 1; c < k.width; ++c)
            empty << QVariant(1);
        empty.back() = rt::Null();
        EXPECT_FALSE(store.appendKeys(empty));
        EXPECT_EQ(store.count(), kBatches * kBatch);
    }
}

// A walk's store (keys written with the rows' values, read back in order)
// finds a key by its number, by its text as the engine writes it, and by a
// value the engine compares (a real), reads the keys at any places, and
// once another connection changed the source reads the rows by those keys,
// whichever of the two came first.
TEST(AdoSQLiteKeyStore, AWalksKeysAreFoundAndReadByKeyBeforeAndAfterTheSourceChanged)
{
    constexpr int kRows = 20000;
    AdoTestDatabase db(namedRows(kRows));
    auto c = db.connect();
    const QString sql = QStringLiteral("SELECT * FROM T ORDER BY Name DESC, ID");
    const QList<QVariant> expected = engineKeys(c, sql, {});
    ASSERT_EQ(expected.size(), kRows);
    const int at = kRows - 5;
    const qlonglong key = expected.at(at).toLongLong();
    ado::Command name(c, QStringLiteral("SELECT Name FROM T WHERE ID = ?"));
    name.setParameters({QVariant(key)});
    QList<ado::FieldInfo> fields;
    QList<QVariant> named;
    ASSERT_TRUE(name.executeFlat(fields, named));
    ASSERT_EQ(named.size(), 1);
    const QString before = named.first().toString();
    for (const bool placeFirst : {true, false}) {
        SCOPED_TRACE(placeFirst ? "found before the change" : "found after the change");
        ado::SQLiteKeyStore store;
        ASSERT_TRUE(store.write(*c, QStringLiteral("SELECT q.ID, q.ID, q.Name FROM (%1) AS q").arg(sql), {}, 1, 2));
        ASSERT_EQ(store.count(), kRows);
        QList<QVariant> keys;
        ASSERT_TRUE(store.read(0, kRows, keys));
        EXPECT_EQ(keys, expected);
        ASSERT_TRUE(store.read(kRows - 3, kRows, keys));
        EXPECT_EQ(keys, expected.mid(kRows - 3));
        EXPECT_FALSE(store.read(kRows - 1, kRows + 1, keys));
        const auto found = [&] {
            EXPECT_EQ(store.place({QVariant(key)}, false), at);
            EXPECT_EQ(store.place({QVariant(int(key))}, false), at);
            EXPECT_EQ(store.place({QVariant(QString::number(key))}, false), -1);
            EXPECT_EQ(store.place({QVariant(QString::number(key))}, true), at);
            EXPECT_EQ(store.place({QVariant(QStringLiteral("0") + QString::number(key))}, true), -1);
            EXPECT_EQ(store.place({QVariant(qlonglong(kRows + 7))}, false), -1);
            EXPECT_EQ(store.place({QVariant(double(key))}, false), at);
        };
        if (placeFirst)
            found();
        ASSERT_TRUE(store.prepareRows(QStringLiteral("q.ID, q.Name"), QStringLiteral("SELECT * FROM T"),
                                      {QStringLiteral("ID")}, {}, 4));
        std::shared_ptr<const ado::SQLiteRows> batch;
        std::vector<bool> gone;
        ASSERT_TRUE(store.rows(at, at + 2, batch, gone));
        ASSERT_TRUE(batch);
        EXPECT_EQ(batch->value(0, 0).toLongLong(), key);
        EXPECT_EQ(batch->value(0, 2).toString(), before);
        ado::Command change(db.connect(), QStringLiteral("UPDATE T SET Name = ? WHERE ID = ?"));
        change.setParameters({QStringLiteral("changed"), QVariant(key)});
        ASSERT_TRUE(change.execute());
        ASSERT_TRUE(store.rows(at, at + 2, batch, gone));
        ASSERT_TRUE(batch);
        ASSERT_EQ(gone.size(), 2u);
        EXPECT_FALSE(gone[0]);
        EXPECT_EQ(batch->value(0, 0).toLongLong(), key);
        EXPECT_EQ(batch->value(0, 2).toString(), QStringLiteral("changed"));
        EXPECT_EQ(batch->value(1, 0).toLongLong(), expected.at(at + 1).toLongLong());
        if (!placeFirst)
            found();
        ASSERT_TRUE(store.read(0, kRows, keys));
        EXPECT_EQ(keys, expected);
        change.setParameters({before, QVariant(key)});
        ASSERT_TRUE(change.execute());
    }
}

// A store written on a thread of its own while the caller holds it makes no
// progress until the hold ends, and then writes every key; a store cancelled
// while held ends its write (failed) rather than waiting for the hold. Both
// for a query's keys (the engine's progress looks) and for keys handed over
// a batch at a time.
TEST(AdoSQLiteKeyStore, AHeldWriteWaitsForTheHoldAndEndsWhenCancelled)
{
    constexpr int kRows = 20000;
    AdoTestDatabase db(namedRows(kRows));
    const QString file = ado::SQLiteKeyStore::fileOf(*db.connect());
    ASSERT_FALSE(file.isEmpty());
    struct Writer {
        const char* name;
        std::function<bool(ado::SQLiteKeyStore&, std::atomic<int>&)> write;
    };
    const Writer writers[] = {
        {"a query's keys",
         [&](ado::SQLiteKeyStore& store, std::atomic<int>&) {
             return store.writeFile(file, QStringLiteral("SELECT ID FROM T ORDER BY Name DESC, ID"), {}, 1);
         }},
        {"keys a batch at a time",
         [&](ado::SQLiteKeyStore& store, std::atomic<int>& batches) {
             return store.writeBatches(1, [&](QList<QVariant>& keys) {
                 const int b = batches++;
                 for (int r = b * 1000; r < std::min(kRows, (b + 1) * 1000); ++r)
                     keys << QVariant(qlonglong(r));
                 return true;
             });
         }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        for (const bool cancelled : {false, true}) {
            SCOPED_TRACE(cancelled ? "cancelled while held" : "held, then let go");
            auto store = std::make_shared<ado::SQLiteKeyStore>();
            std::atomic<int> batches{0};
            std::future<bool> written;
            {
                const ado::SQLiteKeyStore::Paused held(store.get());
                written = std::async(std::launch::async, [&, store] { return w.write(*store, batches); });
                // However long the hold, the write does not end within it.
                EXPECT_EQ(written.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
                EXPECT_EQ(batches.load(), 0);
                if (cancelled) {
                    store->cancel();
                    WAIT_FOR_TRUE(written.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
                    EXPECT_FALSE(written.get());
                }
            }
            if (!cancelled) {
                WAIT_FOR_TRUE(written.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
                ASSERT_TRUE(written.get());
                EXPECT_EQ(store->count(), kRows);
            }
        }
    }
}
