#include "adoTestDatabase.h"

#include "platform/ado/adoPgCursor.h"
#include "platform/ado/adoRecordset.h"
#include "platform/ado/adoSchema.h"
#include "platform/runtime/rtThreads.h"
#include "platform/runtime/rtVariant.h"
#include "testsupport/tempPostgres.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QElapsedTimer>
#include <QThread>

#include <malloc.h>

#include <functional>
#include <optional>

namespace {

QStringList peopleTable()
{
    return {QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, qty INTEGER DEFAULT 7, note TEXT)"),
            QStringLiteral("INSERT INTO people (name, qty, note) VALUES ('Ann', 1, NULL), ('Bob', 2, ''), ('Cy', 3, 'x')")};
}

} // namespace

TEST(AdoRecordset, NavigatesWithBofEofAndPositions)
{
    AdoTestDatabase db(peopleTable());
    auto c = db.connect();
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(c, QStringLiteral("SELECT id, name FROM people WHERE qty >= ? ORDER BY id"), {2}));
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.fieldNames(), QStringList({QStringLiteral("id"), QStringLiteral("name")}));
    EXPECT_EQ(rs.absolutePosition(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("NAME")).toString(), QStringLiteral("Bob"));

    EXPECT_TRUE(rs.moveNext());
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("Cy"));
    EXPECT_TRUE(rs.moveNext());
    EXPECT_TRUE(rs.isEOF());
    EXPECT_FALSE(rs.isBOF());
    EXPECT_EQ(rs.absolutePosition(), 0);
    EXPECT_FALSE(rs.value(0).isValid());
    EXPECT_EQ(rs.lastErrorNumber(), ado::errNoCurrentRecord);
    EXPECT_FALSE(rs.moveNext());

    EXPECT_TRUE(rs.movePrevious());
    EXPECT_EQ(rs.absolutePosition(), 2);
    EXPECT_TRUE(rs.moveFirst());
    EXPECT_TRUE(rs.movePrevious());
    EXPECT_TRUE(rs.isBOF());
    EXPECT_FALSE(rs.movePrevious());
    EXPECT_TRUE(rs.moveLast());
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 3);

    EXPECT_FALSE(rs.setAbsolutePosition(3));
    EXPECT_FALSE(rs.setAbsolutePosition(0));
    EXPECT_TRUE(rs.setAbsolutePosition(1));
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 2);

    EXPECT_FALSE(rs.value(QStringLiteral("nosuch")).isValid());
    EXPECT_EQ(rs.lastErrorNumber(), ado::errItemNotFound);
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("Id")), 0);
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("nosuch")), -1);

    ado::Recordset none;
    ASSERT_TRUE(none.open(c, QStringLiteral("SELECT * FROM people WHERE 0")));
    EXPECT_TRUE(none.isBOF());
    EXPECT_TRUE(none.isEOF());
    EXPECT_EQ(none.recordCount(), 0);
    EXPECT_FALSE(none.moveFirst());
    EXPECT_EQ(none.fieldCount(), 4);

    ado::Recordset bad;
    EXPECT_FALSE(bad.open(c, QStringLiteral("SELECT * FROM missing")));
    EXPECT_FALSE(bad.isOpen());
    EXPECT_EQ(bad.lastErrorNumber(), ado::errProvider);
    EXPECT_FALSE(bad.moveFirst());
    EXPECT_EQ(bad.lastErrorNumber(), ado::errNotOpen);
}

TEST(AdoRecordset, KeepsNullApartFromEmptyText)
{
    AdoTestDatabase db(peopleTable());
    auto c = db.connect();
    ado::Recordset rs;
    ASSERT_TRUE(rs.openTable(c, QStringLiteral("people")));
    EXPECT_TRUE(rt::isNull(rs.value(QStringLiteral("note"))));
    rs.moveNext();
    EXPECT_FALSE(rt::isNull(rs.value(QStringLiteral("note"))));
    EXPECT_EQ(rs.value(QStringLiteral("note")), QVariant(QString::fromLatin1("")));

    // Swap them: Ann's note becomes empty text, Bob's becomes Null.
    ASSERT_TRUE(rs.setValue(QStringLiteral("note"), rt::Null()));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    rs.moveFirst();
    ASSERT_TRUE(rs.setValue(QStringLiteral("note"), QString()));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT name FROM people WHERE note IS NULL")).toString(), QStringLiteral("Bob"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT name FROM people WHERE note = ''")).toString(), QStringLiteral("Ann"));
}

TEST(AdoRecordset, EditsWriteBackByPrimaryKey)
{
    AdoTestDatabase db(peopleTable());
    auto c = db.connect();
    ado::Recordset rs;
    ASSERT_TRUE(rs.openTable(c, QStringLiteral("people")));
    ASSERT_TRUE(rs.isUpdatable());
    rs.setAbsolutePosition(2);
    ASSERT_TRUE(rs.setValue(QStringLiteral("Name"), QStringLiteral("Bo'b\"; DROP TABLE people; --")));
    EXPECT_EQ(rs.editMode(), ado::EditMode::Editing);
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("Bo'b\"; DROP TABLE people; --"));
    EXPECT_EQ(rs.originalValue(1).toString(), QStringLiteral("Bob"));
    ASSERT_TRUE(rs.setValue(QStringLiteral("qty"), QStringLiteral("42")));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(rs.editMode(), ado::EditMode::None);
    // Read back as stored: the column's integer affinity made "42" a number.
    EXPECT_EQ(rs.value(QStringLiteral("qty")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT name FROM people WHERE id = 2")).toString(),
              QStringLiteral("Bo'b\"; DROP TABLE people; --"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE qty = 42")).toInt(), 1);

    // Moving away saves a pending edit; cancel drops one.
    ASSERT_TRUE(rs.setValue(QStringLiteral("qty"), 5));
    ASSERT_TRUE(rs.moveFirst());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT qty FROM people WHERE id = 2")).toInt(), 5);
    ASSERT_TRUE(rs.setValue(QStringLiteral("qty"), 99));
    rs.cancelUpdate();
    EXPECT_EQ(rs.value(QStringLiteral("qty")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE qty = 99")).toInt(), 0);

    // A changed key: the row is found by its old key and keeps the new one.
    ASSERT_TRUE(rs.setValue(QStringLiteral("id"), 10));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    ASSERT_TRUE(rs.setValue(QStringLiteral("name"), QStringLiteral("Anna")));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT name FROM people WHERE id = 10")).toString(), QStringLiteral("Anna"));

    ASSERT_TRUE(rs.setAbsolutePosition(3));
    ASSERT_TRUE(rs.deleteCurrent()) << rs.lastError().toStdString();
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM people")).toInt(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE name = 'Cy'")).toInt(), 0);
}

TEST(AdoRecordset, AddNewReadsBackKeyAndDefaults)
{
    AdoTestDatabase db(peopleTable());
    auto c = db.connect();
    ado::Recordset rs;
    ASSERT_TRUE(rs.openTable(c, QStringLiteral("people")));
    ASSERT_TRUE(rs.addNew());
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(rs.editMode(), ado::EditMode::Adding);
    ASSERT_TRUE(rs.setValue(QStringLiteral("name"), QStringLiteral("Dee")));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 4);
    EXPECT_EQ(rs.value(QStringLiteral("qty")).toInt(), 7);
    EXPECT_EQ(rs.absolutePosition(), 4);

    // The new row can be edited at once.
    ASSERT_TRUE(rs.setValue(QStringLiteral("qty"), 8));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT qty FROM people WHERE name = 'Dee'")).toInt(), 8);

    // An add with no values writes the defaults; a cancelled add leaves nothing.
    ASSERT_TRUE(rs.addNew());
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 5);
    rs.setAbsolutePosition(2);
    ASSERT_TRUE(rs.addNew());
    rs.setValue(QStringLiteral("name"), QStringLiteral("Gone"));
    rs.cancelUpdate();
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs.absolutePosition(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM people")).toInt(), 5);
}

TEST(AdoRecordset, TableWithoutKeyIsEditedByRowid)
{
    // Two identical rows: only the rowid tells them apart.
    AdoTestDatabase db({QStringLiteral("CREATE TABLE log (msg TEXT, n INTEGER)"),
                        QStringLiteral("INSERT INTO log VALUES ('same', 1), ('same', 1), ('other', 2)")});
    auto c = db.connect();
    ado::Recordset rs;
    ASSERT_TRUE(rs.openTable(c, QStringLiteral("log")));
    ASSERT_TRUE(rs.isUpdatable());
    EXPECT_EQ(rs.fieldNames(), QStringList({QStringLiteral("msg"), QStringLiteral("n")}));
    rs.setAbsolutePosition(2);
    ASSERT_TRUE(rs.setValue(QStringLiteral("n"), 9));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(n) FROM (SELECT n FROM log ORDER BY rowid)")).toString(),
              QStringLiteral("1,9,2"));

    rs.moveFirst();
    ASSERT_TRUE(rs.deleteCurrent()) << rs.lastError().toStdString();
    EXPECT_EQ(rs.value(QStringLiteral("n")).toInt(), 9);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM log WHERE msg = 'same'")).toInt(), 1);

    ASSERT_TRUE(rs.addNew());
    rs.setValue(QStringLiteral("msg"), QStringLiteral("new"));
    ASSERT_TRUE(rs.update());
    ASSERT_TRUE(rs.setValue(QStringLiteral("n"), 3));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT n FROM log WHERE msg = 'new'")).toInt(), 3);

    // A column named rowid hides that name; another name of the rowid is used.
    AdoTestDatabase hidden({QStringLiteral("CREATE TABLE h (rowid TEXT, v INTEGER)"),
                            QStringLiteral("INSERT INTO h VALUES ('a', 1), ('a', 1)")});
    ado::Recordset rh;
    ASSERT_TRUE(rh.openTable(hidden.connect(), QStringLiteral("h")));
    rh.moveLast();
    ASSERT_TRUE(rh.setValue(QStringLiteral("v"), 2));
    ASSERT_TRUE(rh.update()) << rh.lastError().toStdString();
    EXPECT_EQ(hidden.scalar(QStringLiteral("SELECT group_concat(v) FROM (SELECT v FROM h ORDER BY _rowid_)")).toString(),
              QStringLiteral("1,2"));
}

TEST(AdoRecordset, ChangeBySomeoneElseIsAConflictNotAnOverwrite)
{
    AdoTestDatabase db(peopleTable());
    auto mine = db.connect();
    auto theirs = db.connect();
    ado::Recordset a, b;
    ASSERT_TRUE(a.openTable(mine, QStringLiteral("people")));
    ASSERT_TRUE(b.openTable(theirs, QStringLiteral("people")));

    ASSERT_TRUE(b.setValue(QStringLiteral("name"), QStringLiteral("Theirs")));
    ASSERT_TRUE(b.update());

    ASSERT_TRUE(a.setValue(QStringLiteral("name"), QStringLiteral("Mine")));
    EXPECT_FALSE(a.update());
    EXPECT_TRUE(a.lastWasConflict());
    EXPECT_EQ(a.editMode(), ado::EditMode::Editing);
    EXPECT_FALSE(a.moveNext()) << "a failed save keeps the record current";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT name FROM people WHERE id = 1")).toString(), QStringLiteral("Theirs"));
    a.cancelUpdate();

    // A column nobody else changed saves without disturbing their change.
    ASSERT_TRUE(a.setValue(QStringLiteral("qty"), 50));
    ASSERT_TRUE(a.update()) << a.lastError().toStdString();
    EXPECT_EQ(a.value(QStringLiteral("name")).toString(), QStringLiteral("Theirs"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT name || qty FROM people WHERE id = 1")).toString(), QStringLiteral("Theirs50"));

    // Null as the value read: still compared, not skipped.
    ASSERT_TRUE(b.setValue(QStringLiteral("note"), QStringLiteral("set by them")));
    ASSERT_TRUE(b.update());
    ASSERT_TRUE(a.setValue(QStringLiteral("note"), QStringLiteral("set by me")));
    EXPECT_FALSE(a.update());
    EXPECT_TRUE(a.lastWasConflict());
    a.cancelUpdate();

    // A row they deleted can be neither saved nor deleted; requery shows it gone.
    ASSERT_TRUE(b.setAbsolutePosition(3));
    ASSERT_TRUE(b.deleteCurrent());
    ASSERT_TRUE(a.setAbsolutePosition(3));
    ASSERT_TRUE(a.setValue(QStringLiteral("qty"), 1));
    EXPECT_FALSE(a.update());
    EXPECT_TRUE(a.lastWasConflict());
    a.cancelUpdate();
    EXPECT_FALSE(a.deleteCurrent());
    EXPECT_TRUE(a.lastWasConflict());
    ASSERT_TRUE(a.requery());
    EXPECT_EQ(a.recordCount(), 2);
    EXPECT_EQ(a.absolutePosition(), 1);
}

TEST(AdoRecordset, WhatCannotBeWrittenBackIsReadOnly)
{
    AdoTestDatabase db(peopleTable());
    auto c = db.connect();
    struct Case {
        const char* sql;
        const char* table;
        bool updatable;
    };
    const Case cases[] = {
        {"SELECT p.id, q.name FROM people p JOIN people q ON q.id = p.id + 1", "", false},
        {"SELECT name FROM people", "people", false},        // no key among the columns
        {"SELECT id, name, qty * 2 AS twice FROM people", "people", true},
        {"SELECT id, name FROM people", "", false},           // edits need the table named
        {"SELECT COUNT(*) AS n FROM people", "", false},
    };
    for (const Case& k : cases) {
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, QString::fromLatin1(k.sql), {}, QString::fromLatin1(k.table))) << k.sql;
        EXPECT_EQ(rs.isUpdatable(), k.updatable) << k.sql;
        if (!k.updatable) {
            EXPECT_FALSE(rs.setValue(0, QStringLiteral("x"))) << k.sql;
            EXPECT_EQ(rs.lastErrorNumber(), ado::errNotUpdatable) << k.sql;
            EXPECT_FALSE(rs.addNew()) << k.sql;
        }
    }
    // The computed column of an updatable query stays read-only.
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(c, QStringLiteral("SELECT id, name, qty * 2 AS twice FROM people"), {}, QStringLiteral("people")));
    EXPECT_FALSE(rs.setValue(QStringLiteral("twice"), 1));
    EXPECT_TRUE(rs.setValue(QStringLiteral("name"), QStringLiteral("ok")));
    EXPECT_TRUE(rs.update());

    ado::Recordset readOnly;
    ASSERT_TRUE(readOnly.openTable(db.connect(QStringLiteral(";Mode=Read")), QStringLiteral("people")));
    EXPECT_FALSE(readOnly.isUpdatable());
    EXPECT_FALSE(readOnly.deleteCurrent());
    EXPECT_EQ(readOnly.lastErrorNumber(), ado::errNotUpdatable);

    ado::Recordset missing;
    EXPECT_FALSE(missing.openTable(c, QStringLiteral("nosuch")));
    EXPECT_EQ(missing.lastErrorNumber(), ado::errItemNotFound);
}

TEST(AdoRecordset, OddTableNamesAndKeylessRowidTablesStayEditable)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE \"we\"\"ird name\" (\"key col\" TEXT PRIMARY KEY, \"v a l\" INTEGER) WITHOUT ROWID"),
                        QStringLiteral("INSERT INTO \"we\"\"ird name\" VALUES ('k1', 1)")});
    auto c = db.connect();
    ado::Recordset rs;
    ASSERT_TRUE(rs.openTable(c, QStringLiteral("we\"ird name"))) << rs.lastError().toStdString();
    ASSERT_TRUE(rs.isUpdatable());
    ASSERT_TRUE(rs.setValue(QStringLiteral("v a l"), 2));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    ASSERT_TRUE(rs.addNew());
    ASSERT_TRUE(rs.setValue(QStringLiteral("key col"), QStringLiteral("k2")));
    ASSERT_TRUE(rs.setValue(QStringLiteral("v a l"), 3));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    ASSERT_TRUE(rs.setValue(QStringLiteral("v a l"), 4));
    ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(\"v a l\") FROM (SELECT * FROM \"we\"\"ird name\" ORDER BY 1)")).toString(),
              QStringLiteral("2,4"));
}

namespace {

// 1,000 rows with many ties in the sort column, so pages and order matter.
QStringList manyPeople()
{
    QStringList sql{QStringLiteral("CREATE TABLE crowd (id INTEGER PRIMARY KEY, name TEXT, team INTEGER, photo BLOB)"),
                    QStringLiteral("CREATE TABLE teams (team INTEGER, title TEXT)"),
                    QStringLiteral("INSERT INTO teams VALUES (1, 'one'), (1, 'uno')")};
    QStringList values;
    for (int i = 1; i <= 1000; ++i)
        values << QStringLiteral("(%1, 'P%2', %3, NULL)").arg(i).arg(1000 - i, 4, 10, QChar(u'0')).arg(i % 7);
    sql << QStringLiteral("INSERT INTO crowd VALUES ") + values.join(u',');
    return sql;
}

QStringList walk(ado::Recordset& rs, bool backwards)
{
    QStringList out;
    if (backwards) {
        for (bool ok = rs.moveLast(); ok && !rs.isBOF(); ok = rs.movePrevious())
            out.prepend(rs.value(QStringLiteral("name")).toString());
    } else {
        for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext())
            out << rs.value(QStringLiteral("name")).toString();
    }
    return out;
}

} // namespace

// Rows read by key a page at a time give what a full read gives, in the
// engine's order, walking either way and column by column.
TEST(AdoRecordset, KeysetReadsRowsOnDemandInTheEnginesOrder)
{
    AdoTestDatabase db(manyPeople());
    auto c = db.connect();
    const QString sql = QStringLiteral("SELECT * FROM crowd WHERE team <> ? ORDER BY team DESC, name");
    ado::Recordset whole, keyed;
    ASSERT_TRUE(whole.open(c, sql, {3}));
    ASSERT_TRUE(keyed.open(c, sql, {3}, QStringLiteral("crowd")));
    EXPECT_FALSE(whole.isKeyset());
    ASSERT_TRUE(keyed.isKeyset());
    EXPECT_EQ(keyed.recordCount(), whole.recordCount());
    EXPECT_EQ(keyed.fieldNames(), whole.fieldNames());
    const QStringList expected = walk(whole, false);
    EXPECT_EQ(walk(keyed, false), expected);
    ado::Recordset backwards;
    ASSERT_TRUE(backwards.open(c, sql, {3}, QStringLiteral("crowd")));
    EXPECT_EQ(walk(backwards, true), expected);

    ado::Recordset jumps;
    ASSERT_TRUE(jumps.open(c, sql, {3}, QStringLiteral("crowd")));
    const QList<QVariant> names = jumps.columnValues(jumps.fieldIndex(QStringLiteral("name")));
    ASSERT_EQ(names.size(), expected.size());
    for (int p : {700, 1, 857, 350, 351, 200}) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(jumps.setAbsolutePosition(p));
        EXPECT_EQ(jumps.value(QStringLiteral("name")).toString(), expected.at(p - 1));
        EXPECT_EQ(names.at(p - 1).toString(), expected.at(p - 1));
    }
    EXPECT_TRUE(rt::isNull(jumps.value(QStringLiteral("photo"))));
    // A jump reads the rows around it alone: a walk on from there, either
    // way, reads the others.
    for (const bool back : {true, false}) {
        ado::Recordset jumped;
        ASSERT_TRUE(jumped.open(c, sql, {3}, QStringLiteral("crowd")));
        ASSERT_TRUE(jumped.setAbsolutePosition(600));
        QStringList got, want;
        for (int p = 600, n = 0; n < 200 && jumped.hasCurrentRecord(); ++n, p += back ? -1 : 1) {
            got << jumped.value(QStringLiteral("name")).toString();
            want << expected.at(p - 1);
            ASSERT_TRUE(back ? jumped.movePrevious() : jumped.moveNext());
        }
        EXPECT_EQ(got, want) << (back ? "back" : "on");
    }

    // An edit through the keyset is seen by the column read afterwards.
    ASSERT_TRUE(jumps.setAbsolutePosition(5));
    ASSERT_TRUE(jumps.setValue(QStringLiteral("name"), QStringLiteral("Renamed")));
    ASSERT_TRUE(jumps.update());
    EXPECT_EQ(jumps.columnValues(jumps.fieldIndex(QStringLiteral("name"))).at(4).toString(), QStringLiteral("Renamed"));
}

// A sorted result of a few hundred rows opens with its first rows only;
// its other keys are read when first needed and then decide the places:
// rows another desk deleted meanwhile are not among them, the current
// record stays current and the count follows. Rows read then are the
// engine's, in its order.
TEST(AdoRecordset, SortedKeysetReadsItsOtherKeysWhenFirstNeeded)
{
    AdoTestDatabase db(manyPeople());
    auto mine = db.connect();
    const QString sql = QStringLiteral("SELECT * FROM crowd ORDER BY team DESC, name");
    ado::Recordset whole;
    ASSERT_TRUE(whole.open(mine, sql));
    const QStringList before = walk(whole, false);
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(mine, sql, {}, QStringLiteral("crowd")));
    ASSERT_TRUE(rs.isKeyset());
    ASSERT_TRUE(rs.setAbsolutePosition(3));
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), before.at(2));
    ado::Command gone(db.connect(), QStringLiteral("DELETE FROM crowd WHERE name IN (?, ?)"));
    gone.setParameters({before.at(1), before.at(599)});
    ASSERT_TRUE(gone.execute());
    EXPECT_EQ(rs.recordCount(), 1000);
    EXPECT_TRUE(rs.rowIdentity(700).isValid());
    EXPECT_EQ(rs.recordCount(), 998);
    EXPECT_EQ(rs.absolutePosition(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), before.at(2));
    QStringList after = before;
    after.removeAt(599);
    after.removeAt(1);
    EXPECT_EQ(walk(rs, false), after);
    ado::Recordset backwards;
    ASSERT_TRUE(backwards.open(mine, sql, {}, QStringLiteral("crowd")));
    EXPECT_EQ(walk(backwards, true), after);
}

// A row deleted by someone else after the keys were read is empty and
// cannot be written; a query that repeats a key is read whole.
TEST(AdoRecordset, KeysetRowsGoneOrRepeatedAreNeverMixedUp)
{
    AdoTestDatabase db(manyPeople());
    auto mine = db.connect();
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(mine, QStringLiteral("SELECT * FROM crowd ORDER BY id"), {}, QStringLiteral("crowd")));
    ASSERT_TRUE(rs.isKeyset());
    // A sorted result reads the keys beyond its first rows when first
    // needed: here, before the row goes.
    ASSERT_EQ(rs.rowIdentity(900).toInt(), 900);
    ado::Command gone(db.connect(), QStringLiteral("DELETE FROM crowd WHERE id = 900"));
    ASSERT_TRUE(gone.execute());
    ASSERT_TRUE(rs.setAbsolutePosition(900));
    EXPECT_TRUE(rt::isNull(rs.value(QStringLiteral("name"))));
    ASSERT_TRUE(rs.setValue(QStringLiteral("name"), QStringLiteral("ghost")));
    EXPECT_FALSE(rs.update());
    rs.cancelUpdate();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM crowd WHERE name = 'ghost'")).toInt(), 0);
    ASSERT_TRUE(rs.setAbsolutePosition(901));
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 901);

    ado::Recordset joined;
    ASSERT_TRUE(joined.open(mine, QStringLiteral("SELECT crowd.* FROM crowd JOIN teams ON crowd.team = teams.team"), {},
                            QStringLiteral("crowd")));
    EXPECT_FALSE(joined.isKeyset());
    // Results the engine computes whole are read whole.
    for (const char* sql : {"SELECT DISTINCT * FROM crowd", "SELECT * FROM crowd ORDER BY id LIMIT 10",
                            "SELECT * FROM crowd WHERE id < 5 UNION SELECT * FROM crowd WHERE id > 995"}) {
        ado::Recordset whole;
        ASSERT_TRUE(whole.open(mine, QString::fromLatin1(sql), {}, QStringLiteral("crowd"))) << sql;
        EXPECT_FALSE(whole.isKeyset()) << sql;
    }
    EXPECT_EQ(joined.recordCount(), 2 * db.scalar(QStringLiteral("SELECT COUNT(*) FROM crowd WHERE team = 1")).toInt());
}

// The keys of a keyset are read as numbers when every one is an integer,
// and as values when one is not (a key column without integer affinity
// may hold texts and fractions): either way every row is found by its own
// key, at its place in the engine's order, the query's values bound.
TEST(AdoRecordset, KeysetKeysOfEveryKindFindTheirRows)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE tags (code PRIMARY KEY, label TEXT)"),
                        QStringLiteral("INSERT INTO tags VALUES (7, 'seven'), ('x3', 'ex three'), (2, 'two'), "
                                       "(4.5, 'four and a half'), (11, 'eleven')"),
                        QStringLiteral("CREATE TABLE numbered (code INTEGER PRIMARY KEY, label TEXT)"),
                        QStringLiteral("INSERT INTO numbered VALUES (9, 'nine'), (-4, 'minus four'), (30, 'thirty'), "
                                       "(5000000000, 'five billion')")});
    auto c = db.connect();
    struct Case {
        const char* sql;
        QVariantList values;
        const char* table;
        QStringList labels; // in the engine's order
        QVariantList keys;
    };
    const Case cases[] = {
        {"SELECT * FROM tags WHERE label <> ?", {QStringLiteral("two")}, "tags",
         {QStringLiteral("seven"), QStringLiteral("ex three"), QStringLiteral("four and a half"), QStringLiteral("eleven")},
         {7, QStringLiteral("x3"), 4.5, 11}},
        {"SELECT * FROM numbered WHERE code > ?", {-10}, "numbered",
         {QStringLiteral("minus four"), QStringLiteral("nine"), QStringLiteral("thirty"), QStringLiteral("five billion")},
         {-4, 9, 30, qlonglong(5000000000)}},
        {"SELECT label, code FROM numbered WHERE label LIKE ?", {QStringLiteral("%n%")}, "numbered",
         {QStringLiteral("minus four"), QStringLiteral("nine"), QStringLiteral("five billion")},
         {-4, 9, qlonglong(5000000000)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sql);
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, QString::fromLatin1(k.sql), k.values, QString::fromLatin1(k.table))) << rs.lastError().toStdString();
        ASSERT_TRUE(rs.isKeyset());
        ASSERT_EQ(rs.recordCount(), k.labels.size());
        QStringList walked;
        for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext())
            walked << rs.value(QStringLiteral("label")).toString();
        EXPECT_EQ(walked, k.labels);
        for (int p = rs.recordCount(); p >= 1; --p) {
            SCOPED_TRACE(p);
            ASSERT_TRUE(rs.setAbsolutePosition(p));
            EXPECT_EQ(rs.value(QStringLiteral("label")).toString(), k.labels.at(p - 1));
            EXPECT_EQ(rs.rowIdentity(p), k.keys.at(p - 1));
        }
    }
}

// A keyset's rows hold the values a whole read through the driver gives,
// of the same types, whatever each column holds (SQLite keeps any value in
// any column) and however its page was read: straight from the engine
// where the columns are typed without rows, through the driver where one
// is not (an expression), sorted or not.
TEST(AdoRecordset, KeysetValuesAreTheWholeReadsWhateverTheColumnsHold)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE mixed (id INTEGER PRIMARY KEY, n INTEGER, r REAL, t TEXT, b BLOB, "
                                       "flag BOOLEAN, d DATE, num NUMERIC, bare)"),
                        QStringLiteral("INSERT INTO mixed VALUES "
                                       "(1, 5000000000, 3, 'plain', x'00ff10', 1, '2030-01-01', 1.0, 7), "
                                       "(2, 'not a number', 2.5, 'Zo\u00eb', NULL, 0, 20300101, '12', 'text'), "
                                       "(3, 2.5, NULL, '', x'', NULL, NULL, 1.5, x'41'), "
                                       "(4, -7, -0.0, 'नमस्ते', 'a text', 'yes', 2.25, NULL, NULL), "
                                       "(5, NULL, 1e300, NULL, 42, 2, 'x', 'a', 3.5)")});
    auto c = db.connect();
    const char* queries[] = {
        "SELECT id, n, r, t, b, flag, d, num FROM mixed",
        "SELECT id, n, r, t, b, flag, d, num FROM mixed WHERE id <> ?",
        "SELECT * FROM mixed WHERE id <> ? ORDER BY t DESC",
        "SELECT id, t || '!' AS shout, n, b, bare FROM mixed WHERE id <> ?",
    };
    for (const char* text : queries) {
        SCOPED_TRACE(text);
        const QString sql = QString::fromLatin1(text);
        const QVariantList values = sql.contains(u'?') ? QVariantList{3} : QVariantList{};
        ado::Recordset whole, keyed;
        ASSERT_TRUE(whole.open(c, sql, values)) << whole.lastError().toStdString();
        ASSERT_TRUE(keyed.open(c, sql, values, QStringLiteral("mixed"))) << keyed.lastError().toStdString();
        ASSERT_FALSE(whole.isKeyset());
        ASSERT_TRUE(keyed.isKeyset());
        ASSERT_EQ(keyed.recordCount(), whole.recordCount());
        ASSERT_EQ(keyed.fieldNames(), whole.fieldNames());
        bool a = whole.moveFirst(), b = keyed.moveFirst();
        for (int row = 1; a && b && !whole.isEOF(); ++row, a = whole.moveNext(), b = keyed.moveNext()) {
            ASSERT_FALSE(keyed.isEOF());
            for (int f = 0; f < whole.fieldCount(); ++f) {
                SCOPED_TRACE(QStringLiteral("row %1, %2").arg(row).arg(whole.field(f).name).toStdString());
                const QVariant want = whole.value(f), got = keyed.value(f);
                EXPECT_EQ(rt::isNull(got), rt::isNull(want));
                if (!rt::isNull(want)) {
                    EXPECT_EQ(got.typeId(), want.typeId());
                    EXPECT_EQ(got, want);
                }
            }
        }
        EXPECT_TRUE(a && b);
        EXPECT_TRUE(keyed.isEOF());
    }
}

// A sort chosen on rows read before takes the columns read then only while
// the schema is the one they were read in: a column another desk added
// meanwhile is among the sorted rows' columns, with its values. So too
// where each open goes on inside a schema scope of its own, as the records
// open, and where the column is added once the scope has begun.
TEST(AdoRecordset, ASortTakesTheColumnsReadBeforeOnlyWhileTheSchemaStands)
{
    for (const bool scoped : {false, true}) {
        SCOPED_TRACE(scoped ? "each open in a scope" : "no scope");
        AdoTestDatabase db(manyPeople());
        auto mine = db.connect();
        ado::Recordset rs;
        const auto open = [&](const QString& sql, const QVariantList& values,
                              const std::function<void()>& inScope = {}) {
            std::optional<ado::SchemaReadScope> scope;
            if (scoped)
                scope.emplace(mine.get());
            if (inScope)
                inScope();
            return rs.open(mine, sql, values, QStringLiteral("crowd"));
        };
        ASSERT_TRUE(open(QStringLiteral("SELECT * FROM crowd"), {}));
        const QStringList before = rs.fieldNames();
        ASSERT_TRUE(open(QStringLiteral("SELECT * FROM crowd ORDER BY name DESC"), {}));
        ASSERT_TRUE(rs.isKeyset());
        EXPECT_EQ(rs.fieldNames(), before);
        // A filter too, its columns those of the rows unfiltered.
        ASSERT_TRUE(open(QStringLiteral("SELECT * FROM crowd WHERE id > ?"), {2}));
        ASSERT_TRUE(rs.isKeyset());
        EXPECT_EQ(rs.fieldNames(), before);
        const auto add = [&](const QString& column, const QString& value) {
            ado::Command added(db.connect(), QStringLiteral("ALTER TABLE crowd ADD COLUMN %1 TEXT DEFAULT '%2'")
                                                 .arg(column, value));
            ASSERT_TRUE(added.execute()) << added.lastError().toStdString();
        };
        add(QStringLiteral("badge"), QStringLiteral("B7"));
        QStringList now = QStringList(before) << QStringLiteral("badge");
        const auto expectAdded = [&](const QString& column, const QString& value) {
            EXPECT_EQ(rs.fieldNames(), now);
            ASSERT_TRUE(rs.moveFirst());
            EXPECT_EQ(rs.value(column).toString(), value);
            EXPECT_EQ(rs.field(rs.fieldIndex(column)).type.id(), QMetaType::QString);
        };
        for (const char* sql : {"SELECT * FROM crowd ORDER BY name", "SELECT * FROM crowd WHERE id > 2", "SELECT * FROM crowd"}) {
            SCOPED_TRACE(sql);
            ASSERT_TRUE(open(QString::fromLatin1(sql), {})) << rs.lastError().toStdString();
            expectAdded(QStringLiteral("badge"), QStringLiteral("B7"));
        }
        // Added after the scope began, before the open read anything.
        now << QStringLiteral("lane");
        ASSERT_TRUE(open(QStringLiteral("SELECT * FROM crowd WHERE id > ?"), {2},
                         [&] { add(QStringLiteral("lane"), QStringLiteral("L3")); }))
            << rs.lastError().toStdString();
        expectAdded(QStringLiteral("lane"), QStringLiteral("L3"));
    }
}

// Every way of opening records reads the file inside one read of it, let
// go as the open ends: another desk's write right after it goes through at
// once, without waiting for a lock, and the same open made again sees it.
TEST(AdoRecordset, AnOpenLetsTheFileGoAsItEnds)
{
    AdoTestDatabase db(manyPeople());
    auto mine = db.connect();
    const QString desk = QStringLiteral("otherDesk");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), desk);
        other.setDatabaseName(db.path);
        // A file still held refuses this desk's write at once.
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(other.open());
        ado::Recordset rs;
        struct Case {
            const char* name;
            std::function<bool()> open;
        };
        const Case cases[] = {
            {"the table", [&] { return rs.open(mine, QStringLiteral("SELECT * FROM crowd"), {}, QStringLiteral("crowd")); }},
            {"a filter with a value",
             [&] { return rs.open(mine, QStringLiteral("SELECT * FROM crowd WHERE team = ?"), {1}, QStringLiteral("crowd")); }},
            {"a sort",
             [&] { return rs.open(mine, QStringLiteral("SELECT * FROM crowd ORDER BY name DESC"), {}, QStringLiteral("crowd")); }},
            {"read only", [&] { return rs.open(mine, QStringLiteral("SELECT name, team FROM crowd WHERE team = 1")); }},
            {"the table by name", [&] { return rs.openTable(mine, QStringLiteral("crowd")); }},
            {"read again", [&] { return rs.requery(); }},
        };
        int added = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(c.open()) << rs.lastError().toStdString();
            const int before = rs.recordCount();
            QSqlQuery write(other);
            ASSERT_TRUE(write.exec(QStringLiteral("INSERT INTO crowd (name, team) VALUES ('late %1', 1)").arg(++added)))
                << write.lastError().text().toStdString();
            ASSERT_TRUE(c.open()) << rs.lastError().toStdString();
            EXPECT_EQ(rs.recordCount(), before + 1);
        }
        other.close();
    }
    QSqlDatabase::removeDatabase(desk);
}

// Rows that another open replaces are let go, their keys texts of their
// own or numbers, whatever the rows' number, while values read from them
// stay the caller's: the memory held after many opens is that after the
// first.
TEST(AdoRecordset, RowsReplacedByAnotherOpenAreLetGoAndTheMemoryStaysFlat)
{
    for (const bool numbered : {false, true}) {
        SCOPED_TRACE(numbered ? "number keys" : "text keys");
        QStringList values;
        for (int i = 1; i <= 6000; ++i)
            values << QStringLiteral("('C%1', %2)").arg(i, 5, 10, QChar(u'0')).arg(i % 10);
        AdoTestDatabase db({numbered ? QStringLiteral("CREATE TABLE tags (id INTEGER PRIMARY KEY, code TEXT, n INTEGER)")
                                     : QStringLiteral("CREATE TABLE tags (code TEXT PRIMARY KEY, n INTEGER)"),
                            QStringLiteral("INSERT INTO tags (code, n) VALUES ") + values.join(u',')});
        auto mine = db.connect();
        ado::Recordset rs;
        const auto inUse = [] {
            rt::waitUntilLetGo();
            return qint64(mallinfo2().uordblks);
        };
        QVariant firstCode, lastKey;
        qint64 settled = 0;
        for (int round = 0; round < 24; ++round) {
            SCOPED_TRACE(round);
            // Every row, the rows of a filter, and a few of them.
            const int limit = round % 3 == 0 ? 9 : round % 3 == 1 ? 1 : 0;
            ASSERT_TRUE(rs.open(mine, QStringLiteral("SELECT * FROM tags WHERE n >= ?"), {limit}, QStringLiteral("tags")))
                << rs.lastError().toStdString();
            ASSERT_TRUE(rs.isKeyset());
            ASSERT_EQ(rs.recordCount(), limit == 9 ? 600 : limit == 1 ? 5400 : 6000);
            if (limit == 0) {
                ASSERT_TRUE(rs.moveFirst());
                firstCode = rs.value(QStringLiteral("code"));
                lastKey = rs.rowIdentity(6000);
            }
            if (round == 2)
                settled = inUse();
        }
        rs.close();
        EXPECT_EQ(firstCode.toString(), QStringLiteral("C00001"));
        EXPECT_EQ(lastKey.toString(), numbered ? QStringLiteral("6000") : QStringLiteral("C06000"));
        EXPECT_LT(inUse() - settled, qint64(1) << 20) << "the rows replaced were not let go";
    }
}

// Pictures in a keyset are read for the row that asks for them, and an
// edit of a picture still finds a change made by someone else.
TEST(AdoRecordset, KeysetPicturesAreReadPerRowAndStillConflict)
{
    AdoTestDatabase db(manyPeople());
    auto setup = db.connect();
    for (int id : {3, 450, 999}) {
        ado::Command put(setup, QStringLiteral("UPDATE crowd SET photo = ? WHERE id = ?"));
        put.setParameters({QByteArray(3, char(id % 256)), id});
        ASSERT_TRUE(put.execute());
    }
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(db.connect(), QStringLiteral("SELECT * FROM crowd ORDER BY id DESC"), {}, QStringLiteral("crowd")));
    ASSERT_TRUE(rs.isKeyset());
    const int photo = rs.fieldIndex(QStringLiteral("photo"));
    for (int id : {999, 450, 3, 4}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(rs.setAbsolutePosition(1001 - id));
        ASSERT_EQ(rs.value(QStringLiteral("id")).toInt(), id);
        const QVariant v = rs.value(photo);
        if (id == 4)
            EXPECT_TRUE(rt::isNull(v));
        else
            EXPECT_EQ(v.toByteArray(), QByteArray(3, char(id % 256)));
    }
    const QList<QVariant> column = rs.columnValues(photo);
    EXPECT_EQ(column.at(1001 - 450 - 1).toByteArray(), QByteArray(3, char(450 % 256)));

    // Someone else changes the picture of row 3 after it was read here.
    ASSERT_TRUE(rs.setAbsolutePosition(1001 - 3));
    ASSERT_TRUE(rs.setValue(photo, QByteArray("mine")));
    ado::Command theirs(setup, QStringLiteral("UPDATE crowd SET photo = ? WHERE id = 3"));
    theirs.setParameters({QByteArray("theirs")});
    ASSERT_TRUE(theirs.execute());
    EXPECT_FALSE(rs.update());
    EXPECT_TRUE(rs.lastWasConflict());
    rs.cancelUpdate();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT photo FROM crowd WHERE id = 3")).toByteArray(), QByteArray("theirs"));

    // A picture not yet read is read before it is changed, so its change is
    // compared with what the database holds.
    ASSERT_TRUE(rs.setAbsolutePosition(1001 - 999));
    ASSERT_TRUE(rs.setValue(photo, QByteArray("new")));
    EXPECT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT photo FROM crowd WHERE id = 999")).toByteArray(), QByteArray("new"));
}

// The read of a row's pictures is compiled once and kept by the
// connection: run again for each row it reads each row's picture as the
// file holds it then, also after another connection changed the picture or
// the table's shape, and it goes with the connection, which then lets the
// file go.
TEST(AdoRecordset, KeptPictureReadsSeeOtherConnectionsChangesAndGoWithTheConnection)
{
    AdoTestDatabase db(manyPeople());
    const auto handlesOnFile = [&db] {
        int n = 0;
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            n += fd.symLinkTarget() == QFileInfo(db.path).canonicalFilePath();
        return n;
    };
    auto other = db.connect();
    const auto put = [&other](int id, const QByteArray& photo) {
        ado::Command cmd(other, QStringLiteral("UPDATE crowd SET photo = ? WHERE id = ?"));
        cmd.setParameters({photo, id});
        ASSERT_TRUE(cmd.execute()) << cmd.lastError().toStdString();
    };
    for (int id = 1; id <= 4; ++id)
        put(id, QByteArray(4, char('a' + id)));
    const int before = handlesOnFile();
    {
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(db.connect(), QStringLiteral("SELECT * FROM crowd ORDER BY id"), {}, QStringLiteral("crowd")));
        ASSERT_TRUE(rs.isKeyset());
        const int photo = rs.fieldIndex(QStringLiteral("photo"));
        for (int id : {1, 2}) {
            ASSERT_TRUE(rs.setAbsolutePosition(id));
            EXPECT_EQ(rs.value(photo).toByteArray(), QByteArray(4, char('a' + id)));
        }
        put(3, "theirs");
        ASSERT_TRUE(rs.setAbsolutePosition(3));
        EXPECT_EQ(rs.value(photo).toByteArray(), QByteArray("theirs"));
        execAll(other, {QStringLiteral("ALTER TABLE crowd ADD COLUMN extra TEXT")});
        put(4, "after the change");
        ASSERT_TRUE(rs.setAbsolutePosition(4));
        EXPECT_EQ(rs.value(photo).toByteArray(), QByteArray("after the change"));
        EXPECT_GT(handlesOnFile(), before);
    }
    EXPECT_EQ(handlesOnFile(), before) << "the connection left the file open";
}

// A reader of row after row (a print job) reads each row's pictures inside
// one read of the file held briefly: another connection's write waits for
// it, and goes through once the reader's thread handles its events or the
// reader stops; the next row's picture read is then the one written.
TEST(AdoRecordset, PicturesReadInRunsLetTheFileGoAtTheThreadsEventsAndSeeWritesBetween)
{
    AdoTestDatabase db(manyPeople());
    execAll(db.connect(), {QStringLiteral("UPDATE crowd SET photo = x'01' WHERE id <= 3")});
    const QString name = QStringLiteral("picturesInRunsWriter");
    bool refused = false, written = false;
    {
        // A writer that does not wait for a lock: a held read refuses it.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(db.path);
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(other.open());
        const auto write = [&other](int id, const QByteArray& photo) {
            QSqlQuery q(other);
            q.prepare(QStringLiteral("UPDATE crowd SET photo = ? WHERE id = ?"));
            q.addBindValue(photo);
            q.addBindValue(id);
            return q.exec();
        };
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(db.connect(), QStringLiteral("SELECT * FROM crowd ORDER BY id"), {}, QStringLiteral("crowd")));
        ASSERT_TRUE(rs.isKeyset());
        const int photo = rs.fieldIndex(QStringLiteral("photo"));
        rs.setReadsPicturesInRuns(true);
        ASSERT_TRUE(rs.setAbsolutePosition(1));
        EXPECT_EQ(rs.value(photo).toByteArray(), QByteArray("\x01"));
        EXPECT_FALSE(write(2, "theirs")) << "the rows' read was not held";
        QCoreApplication::processEvents();
        EXPECT_TRUE(write(2, "theirs")) << "the read was held past the thread's events";
        ASSERT_TRUE(rs.setAbsolutePosition(2));
        EXPECT_EQ(rs.value(photo).toByteArray(), QByteArray("theirs"));
        refused = !write(3, "late");
        rs.setReadsPicturesInRuns(false);
        written = write(3, "late");
        ASSERT_TRUE(rs.setAbsolutePosition(3));
        EXPECT_EQ(rs.value(photo).toByteArray(), QByteArray("late"));
        // Off, a row's read holds nothing after it.
        EXPECT_TRUE(write(4, "after"));
        ASSERT_TRUE(rs.setAbsolutePosition(4));
        EXPECT_EQ(rs.value(photo).toByteArray(), QByteArray("after"));
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_TRUE(refused) << "the second row's read was not held";
    EXPECT_TRUE(written) << "the read was held after the runs stopped";
}

// In a write-ahead-logged file another connection's write goes through
// while the reader holds a read, and a picture read inside that read would
// be the one before it: the card drawn next would print the old photo
// though the write was done before it was read.
TEST(AdoRecordset, PicturesReadInRunsOfAWriteAheadLoggedFileSeeAWriteDoneBeforeThem)
{
    AdoTestDatabase db(manyPeople());
    execAll(db.connect(), {QStringLiteral("PRAGMA journal_mode = WAL"),
                           QStringLiteral("UPDATE crowd SET photo = x'01' WHERE id <= 3")});
    const QString name = QStringLiteral("picturesInRunsWalWriter");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(db.path);
        ASSERT_TRUE(other.open());
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(db.connect(), QStringLiteral("SELECT * FROM crowd ORDER BY id"), {}, QStringLiteral("crowd")));
        ASSERT_TRUE(rs.isKeyset());
        const int photo = rs.fieldIndex(QStringLiteral("photo"));
        rs.setReadsPicturesInRuns(true);
        for (int id = 1; id <= 3; ++id) {
            QSqlQuery q(other);
            q.prepare(QStringLiteral("UPDATE crowd SET photo = ? WHERE id = ?"));
            q.addBindValue(QByteArray("new") + QByteArray::number(id));
            q.addBindValue(id);
            ASSERT_TRUE(q.exec());
            ASSERT_TRUE(rs.setAbsolutePosition(id));
            EXPECT_EQ(rs.value(photo).toByteArray(), QByteArray("new") + QByteArray::number(id)) << "row " << id;
        }
        rs.setReadsPicturesInRuns(false);
    }
    QSqlDatabase::removeDatabase(name);
}

// A row's pictures read by its key give what a query of that row gives,
// whatever the key and the table: a key that is not the table's rowid (a
// key declared DESC or INT, a table without rowid, whose rowids here differ
// from the keys), rows of a view or of a compound query that come from
// another table than their first, a NULL, an empty BLOB and a text kept in
// a BLOB column.
TEST(AdoRecordset, PicturesReadByKeyAreThoseOfTheirRowWhateverTheKeyAndTheTable)
{
    const QByteArray text = "a text in a BLOB column";
    struct Case {
        const char* name;
        QStringList setup;
        QString query, table;
        QList<std::pair<int, QVariant>> photos;
    };
    const QList<Case> cases{
        {"a rowid key",
         {QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, photo BLOB)"),
          QStringLiteral("INSERT INTO t VALUES (1, 'a', x'0102'), (2, 'b', NULL), (3, 'c', x''), (4, 'd', '%1'), "
                         "(5, 'e', x'05')")
              .arg(QString::fromLatin1(text))},
         QStringLiteral("SELECT * FROM t ORDER BY id"),
         QStringLiteral("t"),
         {{1, QByteArray("\x01\x02")},
          {2, rt::Null()},
          {3, QByteArray()},
          {4, QString::fromLatin1(text)},
          {5, QByteArray("\x05")}}},
        {"a key declared DESC",
         {QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY DESC, photo BLOB)"),
          QStringLiteral("INSERT INTO t (rowid, id, photo) VALUES (2, 1, x'11'), (1, 2, x'22')")},
         QStringLiteral("SELECT * FROM t ORDER BY id"),
         QStringLiteral("t"),
         {{1, QByteArray("\x11")}, {2, QByteArray("\x22")}}},
        {"a key declared INT",
         {QStringLiteral("CREATE TABLE t (id INT PRIMARY KEY, photo BLOB)"),
          QStringLiteral("INSERT INTO t (rowid, id, photo) VALUES (2, 1, x'11'), (1, 2, x'22')")},
         QStringLiteral("SELECT * FROM t ORDER BY id"),
         QStringLiteral("t"),
         {{1, QByteArray("\x11")}, {2, QByteArray("\x22")}}},
        {"a table without rowid",
         {QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, photo BLOB) WITHOUT ROWID"),
          QStringLiteral("INSERT INTO t VALUES (1, x'11'), (2, x'22')")},
         QStringLiteral("SELECT * FROM t ORDER BY id"),
         QStringLiteral("t"),
         {{1, QByteArray("\x11")}, {2, QByteArray("\x22")}}},
        {"a view of two tables",
         {QStringLiteral("CREATE TABLE a (id INTEGER PRIMARY KEY, photo BLOB)"),
          QStringLiteral("CREATE TABLE b (id INTEGER PRIMARY KEY, photo BLOB)"),
          QStringLiteral("INSERT INTO a VALUES (1, x'a1'), (3, x'a3')"),
          QStringLiteral("INSERT INTO b VALUES (3, x'b3')"),
          QStringLiteral("CREATE VIEW v AS SELECT * FROM a WHERE id = 1 UNION ALL SELECT * FROM b")},
         QStringLiteral("SELECT * FROM v ORDER BY id"),
         QStringLiteral("a"),
         {{1, QByteArray("\xa1")}, {3, QByteArray("\xb3")}}},
        {"a compound query",
         {QStringLiteral("CREATE TABLE a (id INTEGER PRIMARY KEY, photo BLOB)"),
          QStringLiteral("CREATE TABLE b (id INTEGER PRIMARY KEY, photo BLOB)"),
          QStringLiteral("INSERT INTO a VALUES (1, x'a1'), (3, x'a3')"),
          QStringLiteral("INSERT INTO b VALUES (3, x'b3')")},
         QStringLiteral("SELECT * FROM a WHERE id = 1 UNION ALL SELECT * FROM b"),
         QStringLiteral("a"),
         {{1, QByteArray("\xa1")}, {3, QByteArray("\xb3")}}},
        {"a view of one table",
         {QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, photo BLOB)"),
          QStringLiteral("INSERT INTO t VALUES (1, x'11'), (2, NULL)"),
          QStringLiteral("CREATE VIEW v AS SELECT id, photo FROM t")},
         QStringLiteral("SELECT * FROM v ORDER BY id"),
         QStringLiteral("t"),
         {{1, QByteArray("\x11")}, {2, rt::Null()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdoTestDatabase db(c.setup);
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(db.connect(), c.query, {}, c.table)) << rs.lastError().toStdString();
        const int photo = rs.fieldIndex(QStringLiteral("photo"));
        for (const auto& [id, expected] : c.photos) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(rs.moveFirst());
            while (!rs.isEOF() && rs.value(QStringLiteral("id")).toInt() != id)
                ASSERT_TRUE(rs.moveNext());
            ASSERT_FALSE(rs.isEOF());
            const QVariant v = rs.value(photo);
            if (rt::isNull(expected)) {
                EXPECT_TRUE(rt::isNull(v));
            } else {
                EXPECT_STREQ(v.typeName(), expected.typeName());
                EXPECT_EQ(v.toByteArray().toHex().toStdString(), expected.toByteArray().toHex().toStdString());
            }
        }
    }
}

// A row's pictures are read as the file holds them when asked for: a
// picture another connection changed (to another size, to NULL) is read
// as changed, and a row the query's condition no longer takes has none.
TEST(AdoRecordset, PicturesReadByKeyAreThoseTheFileHoldsAndNoneOfARowLeftOut)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, photo BLOB, back BLOB)"),
                        QStringLiteral("INSERT INTO t VALUES (1, 'a', x'11', x'91'), (2, 'b', x'22', x'92'), "
                                       "(3, 'c', x'33', x'93'), (4, 'd', x'44', x'94')")});
    auto other = db.connect();
    const auto run = [&other](const QString& sql) {
        ado::Command cmd(other, sql);
        ASSERT_TRUE(cmd.execute()) << cmd.lastError().toStdString();
    };
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(db.connect(), QStringLiteral("SELECT * FROM t WHERE name <> 'gone' ORDER BY id"), {},
                        QStringLiteral("t")));
    const int photo = rs.fieldIndex(QStringLiteral("photo")), back = rs.fieldIndex(QStringLiteral("back"));
    ASSERT_TRUE(rs.setAbsolutePosition(1));
    EXPECT_EQ(rs.value(photo).toByteArray(), QByteArray("\x11"));
    EXPECT_EQ(rs.value(back).toByteArray(), QByteArray("\x91"));
    run(QStringLiteral("UPDATE t SET photo = x'2222aa', back = NULL WHERE id = 2"));
    run(QStringLiteral("UPDATE t SET name = 'gone' WHERE id = 3"));
    run(QStringLiteral("UPDATE t SET photo = 'now a text' WHERE id = 4"));
    ASSERT_TRUE(rs.setAbsolutePosition(2));
    EXPECT_EQ(rs.value(photo).toByteArray(), QByteArray("\x22\x22\xaa"));
    EXPECT_TRUE(rt::isNull(rs.value(back)));
    ASSERT_TRUE(rs.setAbsolutePosition(3));
    EXPECT_TRUE(rt::isNull(rs.value(photo)));
    EXPECT_TRUE(rt::isNull(rs.value(back)));
    ASSERT_TRUE(rs.setAbsolutePosition(4));
    EXPECT_EQ(rs.value(photo).toString().toStdString(), "now a text");
    EXPECT_STREQ(rs.value(photo).typeName(), "QString");
    EXPECT_EQ(rs.value(back).toByteArray(), QByteArray("\x94"));
}

// A long walk keeps only the last pages and pictures it read: rows left
// behind are read again when visited again, with the same values, and an
// edit of such a row is still written and still meets a change made by
// someone else in between.
TEST(AdoRecordset, KeysetRowsLeftBehindAreReadAgain)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE crowd (id INTEGER PRIMARY KEY, name TEXT, photo BLOB)"),
                        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                                       "INSERT INTO crowd SELECT i, 'P' || i, randomblob(64) FROM n")});
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(db.connect(), QStringLiteral("SELECT * FROM crowd ORDER BY id"), {}, QStringLiteral("crowd")));
    ASSERT_TRUE(rs.isKeyset());
    const int photo = rs.fieldIndex(QStringLiteral("photo"));
    QList<QByteArray> photos;
    for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext())
        photos << rs.value(photo).toByteArray();
    ASSERT_EQ(photos.size(), 4000);
    EXPECT_EQ(photos.front(), db.scalar(QStringLiteral("SELECT photo FROM crowd WHERE id = 1")).toByteArray());
    int differing = 0;
    for (bool ok = rs.moveLast(); ok && !rs.isBOF(); ok = rs.movePrevious()) {
        const int id = rs.value(QStringLiteral("id")).toInt();
        differing += rs.value(photo).toByteArray() != photos.at(id - 1) ||
                     rs.value(QStringLiteral("name")).toString() != QStringLiteral("P%1").arg(id);
    }
    EXPECT_EQ(differing, 0);

    // Row 1 was left behind by the walk to the end and back again.
    ASSERT_TRUE(rs.moveLast());
    ASSERT_TRUE(rs.setAbsolutePosition(1));
    ASSERT_TRUE(rs.setValue(photo, QByteArray("mine")));
    EXPECT_TRUE(rs.update()) << rs.lastError().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT photo FROM crowd WHERE id = 1")).toByteArray(), QByteArray("mine"));
    ASSERT_TRUE(rs.setAbsolutePosition(2));
    EXPECT_EQ(rs.value(photo).toByteArray(), photos.at(1));
    ASSERT_TRUE(rs.moveLast());
    ado::Command theirs(db.connect(), QStringLiteral("UPDATE crowd SET photo = ? WHERE id = 2"));
    theirs.setParameters({QByteArray("theirs")});
    ASSERT_TRUE(theirs.execute());
    ASSERT_TRUE(rs.setAbsolutePosition(2));
    ASSERT_TRUE(rs.setValue(photo, QByteArray("late")));
    EXPECT_FALSE(rs.update()) << "a change made meanwhile is not overwritten";
    rs.cancelUpdate();
}

// Every row is named whatever the query: by its table's key, by the rowid
// of a table without one (also when the recordset only reads), and by its
// place where the rows have no table to name them.
TEST(AdoRecordset, EveryRowHasAnIdentity)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE keyed (code TEXT PRIMARY KEY, name TEXT)"),
                        QStringLiteral("INSERT INTO keyed VALUES ('k-c', 'Cy'), ('k-a', 'Ann'), ('k-b', 'Bob')"),
                        QStringLiteral("CREATE TABLE loose (name TEXT, n INTEGER)"),
                        QStringLiteral("INSERT INTO loose VALUES ('Ann', 1), ('Ann', 1), ('Bob', 2), ('Cy', 3)"),
                        QStringLiteral("DELETE FROM loose WHERE name = 'Bob'")});
    auto c = db.connect();
    struct Case {
        const char* sql;
        const char* updateTable;
        const char* identityTable;
        QList<QVariant> identities; // as text, in the rows' order
        bool named;                 // by the table rather than by place
        bool updatable;             // a key or rowid the query left out names rows only
    };
    const Case cases[] = {
        {"SELECT name FROM keyed ORDER BY name", "keyed", "", {"k-a", "k-b", "k-c"}, true, false},
        {"SELECT * FROM keyed ORDER BY name DESC", "", "keyed", {"k-c", "k-b", "k-a"}, true, false},
        {"SELECT * FROM keyed ORDER BY name DESC", "keyed", "", {"k-c", "k-b", "k-a"}, true, true},
        // Rowids 1, 2 and 4: the gap shows they are not places.
        {"SELECT * FROM loose ORDER BY n DESC, rowid", "loose", "", {4, 1, 2}, true, false},
        {"select name from \"loose\" where n < 5", "", "loose", {1, 2, 4}, true, false},
        {"SELECT DISTINCT name FROM loose ORDER BY name", "", "loose", {1, 2}, false, false},
        {"SELECT name, COUNT(*) FROM loose GROUP BY name", "loose", "", {1, 2}, false, false},
        {"SELECT name FROM loose l", "", "loose", {1, 2, 3}, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sql);
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, QString::fromLatin1(k.sql), {}, QString::fromLatin1(k.updateTable),
                            QString::fromLatin1(k.identityTable)))
            << rs.lastError().toStdString();
        ASSERT_EQ(rs.recordCount(), k.identities.size());
        EXPECT_EQ(rs.hasRowIdentity(), k.named);
        EXPECT_EQ(rs.isUpdatable(), k.updatable);
        for (int p = 1; p <= rs.recordCount(); ++p)
            EXPECT_EQ(rs.rowIdentity(p).toString(), k.identities[p - 1].toString()) << p;
        EXPECT_FALSE(rs.rowIdentity(0).isValid());
        EXPECT_FALSE(rs.rowIdentity(rs.recordCount() + 1).isValid());
        // The rowid is not one of the fields a query selected.
        EXPECT_FALSE(rs.fieldNames().contains(QStringLiteral("rowid"), Qt::CaseInsensitive));
    }
    // A read-only recordset names its rows but writes nothing.
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(c, QStringLiteral("SELECT * FROM loose"), {}, QString(), QStringLiteral("loose")));
    EXPECT_FALSE(rs.setValue(QStringLiteral("n"), 9));
    EXPECT_EQ(rs.lastErrorNumber(), ado::errNotUpdatable);
}

// A table without a key (a file source's copy, a user's own table) is read
// a page at a time by its rowid, not copied whole: the same rows in the
// same order as the engine reads them, each named by its rowid, which is
// no field, whether the rows are few, many, sorted or jumped to.
TEST(AdoRecordset, ATableWithoutAKeyIsReadByPagesInTheEnginesOrder)
{
    struct Case {
        const char* name;
        int rows;
        const char* query;
    };
    const Case cases[] = {
        {"a few rows", 700, "SELECT * FROM loose"},
        {"rows opened deferred", 30000, "SELECT * FROM loose"},
        {"rows opened deferred, sorted", 30000, "SELECT * FROM loose ORDER BY team DESC, name, rowid"},
        {"rows opened deferred, filtered", 30000, "SELECT name, team FROM loose WHERE team <> 3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString n = QString::number(k.rows);
        // Names repeat and rows are deleted, so neither a value nor a place
        // stands for the rowid; a column named rowid takes that name.
        AdoTestDatabase db({QStringLiteral("CREATE TABLE loose (rowid TEXT, name TEXT, team INTEGER, photo BLOB)"),
                            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") + n
                                + QStringLiteral(") INSERT INTO loose SELECT 'r' || i, 'P' || ((i * 7919) % 997), i % 7, "
                                                 "CASE WHEN i % 5 = 0 THEN x'0102' END FROM n"),
                            QStringLiteral("DELETE FROM loose WHERE _rowid_ % 11 = 4")});
        auto c = db.connect();
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, QString::fromLatin1(k.query), {}, QStringLiteral("loose")))
            << rs.lastError().toStdString();
        EXPECT_TRUE(rs.isKeyset());
        QSqlQuery q(c->database());
        ASSERT_TRUE(q.exec(QString::fromLatin1(k.query).replace(0, 7, QStringLiteral("SELECT _rowid_, "))));
        QStringList names;
        for (int f = 1; f < q.record().count(); ++f)
            names << q.record().fieldName(f);
        EXPECT_EQ(rs.fieldNames(), names);
        QList<QVariantList> expected;
        while (q.next()) {
            QVariantList row;
            for (int f = 0; f < q.record().count(); ++f)
                row << q.value(f);
            expected << row;
        }
        ASSERT_EQ(rs.recordCount(), expected.size());
        // Walked forward whole, then jumped to near the end and the middle.
        const auto rowAt = [&](int p) {
            QVariantList row{rs.rowIdentity(p)};
            for (int f = 0; f < rs.fieldCount(); ++f)
                row << rs.value(f);
            return row;
        };
        const auto same = [](const QVariantList& a, const QVariantList& b) {
            const auto none = [](const QVariant& v) { return rt::isNull(v) || v.isNull(); };
            if (a.size() != b.size())
                return false;
            for (qsizetype i = 0; i < a.size(); ++i)
                if (a[i].toString() != b[i].toString() || none(a[i]) != none(b[i]))
                    return false;
            return true;
        };
        int p = 1;
        for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext(), ++p)
            ASSERT_TRUE(same(rowAt(p), expected[p - 1])) << p;
        EXPECT_EQ(p - 1, expected.size());
        for (const int at : {int(expected.size()) - 3, int(expected.size()) / 2, 1}) {
            ASSERT_TRUE(rs.setAbsolutePosition(at));
            EXPECT_TRUE(same(rowAt(at), expected[at - 1])) << at;
            EXPECT_EQ(rs.positionOfIdentity(expected[at - 1].first()), at);
        }
        // Read only, as before: the rowid names the rows, it writes none.
        EXPECT_FALSE(rs.isUpdatable());
    }
}

namespace {

// A table large enough to open deferred: 30,000 rows whose names are
// unique but in an order unlike their keys'.
constexpr int kLarge = 30000;

QStringList largeTable(bool postgres)
{
    const QString n = QString::number(kLarge);
    const QString insert = QStringLiteral("INSERT INTO big SELECT i, 'P' || ((i * 7919) % ") + n
        + QStringLiteral("), i % 7 FROM ");
    return {QStringLiteral("CREATE TABLE big (id INTEGER PRIMARY KEY, name TEXT, team INTEGER)"),
            postgres ? insert + QStringLiteral("generate_series(1, ") + n + QStringLiteral(") AS n(i)")
                     : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") + n
                    + QStringLiteral(") ") + insert + QStringLiteral("n")};
}

// The (id, name) of every row as a whole read gives them.
QList<std::pair<qlonglong, QString>> wholeRows(const std::shared_ptr<ado::Connection>& c, const QString& sql,
                                               const QVariantList& values)
{
    ado::Recordset whole;
    EXPECT_TRUE(whole.open(c, sql, values)) << whole.lastError().toStdString();
    EXPECT_FALSE(whole.isKeyset());
    QList<std::pair<qlonglong, QString>> rows;
    for (bool ok = whole.moveFirst(); ok && !whole.isEOF(); ok = whole.moveNext())
        rows.append({whole.value(QStringLiteral("id")).toLongLong(), whole.value(QStringLiteral("name")).toString()});
    return rows;
}

// A large table's keyset, opened with the keys of its first page only,
// gives every row a whole read gives, at its place: jumps beyond the
// first page, the identities of rows never visited, a whole column and a
// walk to the end.
void checkDeferredRows(const std::shared_ptr<ado::Connection>& c)
{
    struct Case {
        const char* sql;
        QVariantList values;
    };
    const Case cases[] = {
        {"SELECT * FROM big", {}},
        {"SELECT * FROM big WHERE team <> ? ORDER BY name DESC", {3}},
        {"SELECT name, id FROM big WHERE team = ? ORDER BY name", {2}},
        // An order that takes a value of its own.
        {"SELECT * FROM big ORDER BY CASE WHEN team = ? THEN 0 ELSE 1 END, id DESC", {4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sql);
        const QString sql = QString::fromLatin1(k.sql);
        const auto expected = wholeRows(c, sql, k.values);
        ASSERT_GT(expected.size(), 1000);
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, sql, k.values, QStringLiteral("big"))) << rs.lastError().toStdString();
        ASSERT_TRUE(rs.isKeyset());
        ASSERT_EQ(rs.recordCount(), expected.size());
        const int n = int(expected.size());
        EXPECT_EQ(rs.rowIdentity(n - 2).toLongLong(), expected.at(n - 3).first);
        for (int p : {n, 1, n / 2, 501, 500, 250, 1000}) {
            SCOPED_TRACE(p);
            ASSERT_TRUE(rs.setAbsolutePosition(p)) << rs.lastError().toStdString();
            EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), expected.at(p - 1).first);
            EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), expected.at(p - 1).second);
            EXPECT_EQ(rs.rowIdentity(p).toLongLong(), expected.at(p - 1).first);
        }
        // A jump reads the rows around it alone: a walk on from there,
        // either way, reads the others.
        for (const int step : {-1, 1}) {
            const int from = step < 0 ? n / 3 : 2 * n / 3;
            ASSERT_TRUE(rs.setAbsolutePosition(from));
            int differing = 0;
            for (int p = from; p != from + 300 * step; p += step) {
                differing += rs.absolutePosition() != p || rs.value(QStringLiteral("name")).toString() != expected.at(p - 1).second;
                ASSERT_TRUE(step < 0 ? rs.movePrevious() : rs.moveNext()) << rs.lastError().toStdString();
            }
            EXPECT_EQ(differing, 0) << step;
        }
        // Moves just past the first page, before any other key is read.
        ado::Recordset stepped;
        ASSERT_TRUE(stepped.open(c, sql, k.values, QStringLiteral("big")));
        for (int p : {51, 52, 499, 50, 500, 501, 2}) {
            SCOPED_TRACE(p);
            ASSERT_TRUE(stepped.setAbsolutePosition(p)) << stepped.lastError().toStdString();
            EXPECT_EQ(stepped.value(QStringLiteral("id")).toLongLong(), expected.at(p - 1).first);
        }
        const QList<QVariant> names = rs.columnValues(rs.fieldIndex(QStringLiteral("name")));
        ASSERT_EQ(names.size(), n);
        EXPECT_EQ(names.at(n - 1).toString(), expected.at(n - 1).second);
        ado::Recordset walked;
        ASSERT_TRUE(walked.open(c, sql, k.values, QStringLiteral("big")));
        int differing = 0, count = 0;
        for (bool ok = walked.moveFirst(); ok && !walked.isEOF(); ok = walked.moveNext(), ++count)
            differing += count >= n || walked.value(QStringLiteral("id")).toLongLong() != expected.at(count).first;
        EXPECT_EQ(count, n);
        EXPECT_EQ(differing, 0);
    }
}

void checkWalkWhileChanged(const std::shared_ptr<ado::Connection>& mine, const std::shared_ptr<ado::Connection>& other);

} // namespace

TEST(AdoRecordset, DeferredKeysetGivesTheWholeReadsRowsAtTheirPlaces)
{
    AdoTestDatabase db(largeTable(false));
    checkDeferredRows(db.connect());
}

// A large table sorted by a column of few values (the ties in no order of
// their own): a walk from the first record past its first page and past
// the first page of keys meets every row once, in the order sorted, and
// its count is the table's.
TEST(AdoRecordset, ASortOfManyTiesWalksEveryRowOnceInItsOrder)
{
    AdoTestDatabase db(largeTable(false));
    auto c = db.connect();
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(c, QStringLiteral("SELECT * FROM big ORDER BY team DESC"), {}, QStringLiteral("big")));
    ASSERT_TRUE(rs.isKeyset());
    ASSERT_EQ(rs.recordCount(), kLarge);
    QSet<qlonglong> seen;
    int previousTeam = 7, disordered = 0, count = 0;
    for (bool ok = rs.moveFirst(); ok && !rs.isEOF() && count < 1200; ok = rs.moveNext(), ++count) {
        const int team = rs.value(QStringLiteral("team")).toInt();
        disordered += team > previousTeam;
        previousTeam = team;
        seen.insert(rs.value(QStringLiteral("id")).toLongLong());
    }
    EXPECT_EQ(count, 1200);
    EXPECT_EQ(seen.size(), count);
    EXPECT_EQ(disordered, 0);
    EXPECT_EQ(rs.recordCount(), kLarge);
}

// With an index the engine may read the keys through, in another order
// than the rows' own read: a walk from the first row to the last visits
// every row once, its first page at the places every key gives.
TEST(AdoRecordset, DeferredKeysetFirstPageKeepsItsPlacesOnATableWithAnotherIndex)
{
    AdoTestDatabase db(largeTable(false));
    auto c = db.connect();
    execAll(c, {QStringLiteral("CREATE INDEX byname ON big (name)")});
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(c, QStringLiteral("SELECT * FROM big"), {}, QStringLiteral("big")));
    ASSERT_TRUE(rs.isKeyset());
    const qlonglong firstId = rs.value(QStringLiteral("id")).toLongLong();
    ASSERT_TRUE(rs.setAbsolutePosition(kLarge));
    ASSERT_TRUE(rs.moveFirst());
    EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), firstId);
    QSet<qlonglong> seen;
    int count = 0;
    for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext(), ++count)
        seen.insert(rs.value(QStringLiteral("id")).toLongLong());
    EXPECT_EQ(count, kLarge);
    EXPECT_EQ(seen.size(), kLarge);
}

// A short result whose keys alone an index gives in another order than
// the rows' scan: each place holds the row its key names, whatever the
// order the rows came in, through walks, jumps, identities, a find, an
// edit and a delete.
TEST(AdoRecordset, ShortKeysetOnATableWithAnotherIndexKeepsEachRowWithItsKey)
{
    QStringList sql{QStringLiteral("CREATE TABLE few (id INTEGER PRIMARY KEY, name TEXT, qty INTEGER)"),
                    QStringLiteral("CREATE INDEX fewbyname ON few (name)")};
    for (int i = 1; i <= 40; ++i)
        sql << QStringLiteral("INSERT INTO few VALUES (%1, 'N%2', %3)").arg(i).arg(100 - i).arg(i * 10);
    AdoTestDatabase db(sql);
    auto c = db.connect();
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(c, QStringLiteral("SELECT * FROM few"), {}, QStringLiteral("few")));
    ASSERT_TRUE(rs.isKeyset());
    ASSERT_EQ(rs.recordCount(), 40);
    const auto rowAgrees = [&] {
        const qlonglong id = rs.value(QStringLiteral("id")).toLongLong();
        return rs.value(QStringLiteral("name")).toString() == QStringLiteral("N%1").arg(100 - id)
            && rs.value(QStringLiteral("qty")).toLongLong() == id * 10
            && rs.rowIdentity(rs.absolutePosition()).toLongLong() == id
            && rs.positionOfIdentity(id) == rs.absolutePosition();
    };
    QSet<qlonglong> seen;
    for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext()) {
        SCOPED_TRACE(rs.absolutePosition());
        ASSERT_TRUE(rowAgrees());
        seen.insert(rs.value(QStringLiteral("id")).toLongLong());
    }
    EXPECT_EQ(seen.size(), 40);
    const QList<QVariant> ids = rs.columnValues(rs.fieldIndex(QStringLiteral("id")));
    for (int p : {31, 2, 40, 17}) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(rs.setAbsolutePosition(p));
        EXPECT_TRUE(rowAgrees());
        EXPECT_EQ(rs.value(QStringLiteral("id")), ids.at(p - 1));
    }
    const auto found = rs.findText(rs.fieldIndex(QStringLiteral("name")), QStringLiteral("n75"), false, 1, true,
                                   [](const QVariant&) { return true; });
    ASSERT_TRUE(found.has_value());
    ASSERT_TRUE(rs.setAbsolutePosition(*found));
    EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), 25);

    ASSERT_TRUE(rs.setValue(QStringLiteral("qty"), 7));
    ASSERT_TRUE(rs.update());
    const int edited = rs.absolutePosition();
    ASSERT_TRUE(rs.setAbsolutePosition(edited + 1));
    ASSERT_TRUE(rs.deleteCurrent());
    EXPECT_EQ(rs.recordCount(), 39);
    ASSERT_TRUE(rs.setAbsolutePosition(edited));
    EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), 25);
    EXPECT_EQ(rs.value(QStringLiteral("qty")).toLongLong(), 7);
    ado::Recordset again;
    ASSERT_TRUE(again.open(c, QStringLiteral("SELECT qty FROM few WHERE id = 25"), {}));
    EXPECT_EQ(again.value(QStringLiteral("qty")).toLongLong(), 7);
}

TEST(AdoRecordset, DeferredKeysetGivesTheWholeReadsRowsAtTheirPlacesAndWalksChangedRowsOnPostgreSQL)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto c = openOn(pg.connectionString());
    execAll(c, largeTable(true));
    checkDeferredRows(c);
    checkWalkWhileChanged(c, openOn(pg.connectionString()));
}

// Finds on a large table's keyset opened with its first page's keys land
// where they land once every key is read (a twin recordset whose keys are
// all read first), with and without an index that gives the keys in
// another order; from the row found, jumps, walks, identities, a whole
// column and an edit find every row where the twin has it.
TEST(AdoRecordset, DeferredKeysetFindsLandWhereTheyDoWithEveryKeyRead)
{
    struct Case {
        const char* sql;
        QVariantList values;
        const char* before;   // run before the open
    };
    const Case cases[] = {
        {"SELECT * FROM big", {}, nullptr},
        {"SELECT * FROM big WHERE team <> ?", {3}, nullptr},
        // The engine may read the keys through the index, in the names' order.
        {"SELECT * FROM big", {}, "CREATE INDEX byname ON big (name)"},
    };
    AdoTestDatabase db(largeTable(false));
    auto c = db.connect();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sql);
        if (k.before)
            execAll(c, {QString::fromLatin1(k.before)});
        const QString sql = QString::fromLatin1(k.sql);
        ado::Recordset twin;
        ASSERT_TRUE(twin.open(c, sql, k.values, QStringLiteral("big")));
        const QList<QVariant> names = twin.columnValues(twin.fieldIndex(QStringLiteral("name")));
        const int n = twin.recordCount();
        ASSERT_EQ(names.size(), n);
        ASSERT_GT(n, 20000);
        QList<qlonglong> ids;
        for (int p = 1; p <= n; ++p)
            ids << twin.rowIdentity(p).toLongLong();
        const auto expectedFind = [&](const QString& text, bool contains, int from, bool forward) {
            for (int p = from; p >= 1 && p <= n; p += forward ? 1 : -1) {
                const QString name = names.at(p - 1).toString();
                if (contains ? name.contains(text, Qt::CaseInsensitive) : name.compare(text, Qt::CaseInsensitive) == 0)
                    return p;
            }
            return 0;
        };
        const auto accept = [](const QString& text, bool contains) {
            return [text, contains](const QVariant& cell) {
                const QString s = cell.toString();
                return contains ? s.contains(text, Qt::CaseInsensitive) : s.compare(text, Qt::CaseInsensitive) == 0;
            };
        };
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, sql, k.values, QStringLiteral("big")));
        ASSERT_TRUE(rs.isKeyset());
        ASSERT_FALSE(rs.keepsKeysInStore());
        struct Find {
            QString text;
            bool contains;
            int from;
            bool forward;
        };
        const QString deep = names.at(3 * n / 4).toString(), early = names.at(200).toString();
        const QList<Find> finds = {
            {deep.toLower(), false, 1, true},         // beyond the first page, another case
            {deep, false, 3 * n / 4 + 2, true},       // after it: none
            {deep.left(4), true, n / 2, true},        // the first of several from the middle on
            {deep.left(4), true, n / 3, false},       // the last of several before a place
            {early, false, n, false},                 // in the first page, from the end back
            {QStringLiteral("P1%"), true, 1, true},   // a wildcard is a character
            {QStringLiteral("nobody"), false, 1, true},
        };
        for (const Find& f : finds) {
            SCOPED_TRACE(f.text.toStdString() + " from " + std::to_string(f.from));
            const std::optional<int> found = rs.findText(rs.fieldIndex(QStringLiteral("name")), f.text, f.contains,
                                                         f.from, f.forward, accept(f.text, f.contains));
            ASSERT_TRUE(found.has_value());
            const int expected = expectedFind(f.text, f.contains, f.from, f.forward);
            ASSERT_EQ(*found, expected);
            if (expected == 0)
                continue;
            ASSERT_TRUE(rs.setAbsolutePosition(expected)) << rs.lastError().toStdString();
            EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), ids.at(expected - 1));
            for (int p : {expected - 3, expected + 3, 1, 500})
                if (p >= 1 && p <= n)
                    EXPECT_EQ(rs.rowIdentity(p).toLongLong(), ids.at(p - 1)) << p;
            const int away = expected > n / 2 ? expected - 7 : expected + 7;
            EXPECT_EQ(rs.positionOfIdentity(ids.at(away - 1)), away);
            // A walk on from the row found, beyond the rows read around it.
            int differing = 0;
            for (int p = expected; p < std::min(n, expected + 400); ++p) {
                ASSERT_TRUE(rs.moveNext()) << rs.lastError().toStdString();
                differing += rs.absolutePosition() != p + 1 || rs.value(QStringLiteral("name")) != names.at(p);
            }
            EXPECT_EQ(differing, 0);
        }
        // A row found and changed, then a jump far away and back.
        const QString last = names.at(n - 10).toString();
        const std::optional<int> found = rs.findText(rs.fieldIndex(QStringLiteral("name")), last, false, 1, true,
                                                     accept(last, false));
        ASSERT_EQ(found.value_or(-1), n - 9);
        ASSERT_TRUE(rs.setAbsolutePosition(*found));
        ASSERT_TRUE(rs.setValue(QStringLiteral("name"), QStringLiteral("renamed")));
        ASSERT_TRUE(rs.setAbsolutePosition(n / 2)) << rs.lastError().toStdString();
        EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), ids.at(n / 2 - 1));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT name FROM big WHERE id = ?"), {ids.at(n - 10)}).toString(),
                  QStringLiteral("renamed"));
        ASSERT_TRUE(rs.setAbsolutePosition(n - 9));
        EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("renamed"));
        ado::Command back(c, QStringLiteral("UPDATE big SET name = ? WHERE id = ?"));
        back.setParameters({last, ids.at(n - 10)});
        ASSERT_TRUE(back.execute());
        // Every key read after a find: the whole column in the twin's order.
        ado::Recordset column;
        ASSERT_TRUE(column.open(c, sql, k.values, QStringLiteral("big")));
        ASSERT_TRUE(column.findText(column.fieldIndex(QStringLiteral("name")), deep, false, 1, true, accept(deep, false))
                        .value_or(0) > 0);
        EXPECT_EQ(column.columnValues(column.fieldIndex(QStringLiteral("name"))), names);
    }
}

// A find after another desk deleted a row: it lands where the rows now
// are, the row found current.
TEST(AdoRecordset, DeferredKeysetFindAfterAChangeMeanwhileLandsWhereTheRowsNowAre)
{
    AdoTestDatabase db(largeTable(false));
    auto mine = db.connect();
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(mine, QStringLiteral("SELECT * FROM big"), {}, QStringLiteral("big")));
    const QString name = db.scalar(QStringLiteral("SELECT name FROM big WHERE id = 25000")).toString();
    execAll(db.connect(), {QStringLiteral("DELETE FROM big WHERE id IN (2, 20000)")});
    const auto same = [&](const QVariant& cell) { return cell.toString() == name; };
    const std::optional<int> found = rs.findText(rs.fieldIndex(QStringLiteral("name")), name, false, 1, true, same);
    ASSERT_EQ(found.value_or(-1), 24998);
    ASSERT_TRUE(rs.setAbsolutePosition(*found));
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 25000);
    EXPECT_EQ(rs.recordCount(), kLarge - 2);
}

// Rows another desk deletes or adds between the open and the reading of
// the other keys: the keys read then decide the places, the current record
// stays current, and edits on a keyset whose keys are not all read write
// the rows the user stands on.
TEST(AdoRecordset, DeferredKeysetPlacesRowsChangedMeanwhileByTheirKeys)
{
    AdoTestDatabase db(largeTable(false));
    auto mine = db.connect();
    const QString sql = QStringLiteral("SELECT * FROM big ORDER BY id");
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(mine, sql, {}, QStringLiteral("big")));
    ASSERT_TRUE(rs.isKeyset());
    ASSERT_TRUE(rs.setAbsolutePosition(3));
    const QString third = rs.value(QStringLiteral("name")).toString();
    execAll(db.connect(), {QStringLiteral("DELETE FROM big WHERE id IN (2, 10000)"),
                           QStringLiteral("INSERT INTO big VALUES (40000, 'late', 1)")});
    EXPECT_EQ(rs.recordCount(), kLarge);
    EXPECT_EQ(rs.rowIdentity(20000).toLongLong(), 20002);
    EXPECT_EQ(rs.recordCount(), kLarge - 1);
    EXPECT_EQ(rs.absolutePosition(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 3);
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), third);
    ASSERT_TRUE(rs.moveLast());
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("late"));

    // Deleting a row of the first page, the other keys not read yet.
    ado::Recordset del;
    ASSERT_TRUE(del.open(mine, sql, {}, QStringLiteral("big")));
    ASSERT_TRUE(del.setAbsolutePosition(4));
    ASSERT_EQ(del.value(QStringLiteral("id")).toInt(), 5);
    ASSERT_TRUE(del.deleteCurrent()) << del.lastError().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM big WHERE id = 5")).toInt(), 0);
    EXPECT_EQ(del.recordCount(), kLarge - 2);
    EXPECT_EQ(del.rowIdentity(4).toInt(), 6);
    EXPECT_EQ(del.rowIdentity(kLarge - 2).toInt(), 40000);

    // Adding one: it comes after every row.
    ado::Recordset add;
    ASSERT_TRUE(add.open(mine, sql, {}, QStringLiteral("big")));
    ASSERT_TRUE(add.addNew());
    ASSERT_TRUE(add.setValue(QStringLiteral("name"), QStringLiteral("newest")));
    ASSERT_TRUE(add.update()) << add.lastError().toStdString();
    EXPECT_EQ(add.recordCount(), kLarge - 1);
    EXPECT_EQ(add.absolutePosition(), kLarge - 1);
    EXPECT_EQ(add.rowIdentity(kLarge - 2).toInt(), 40000);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT name FROM big WHERE id = ?"), {add.value(QStringLiteral("id"))}).toString(),
              QStringLiteral("newest"));

    // A change pending on a row another desk deletes before the other keys
    // are read is never written into the row that then takes its place.
    ado::Recordset edit;
    ASSERT_TRUE(edit.open(mine, sql, {}, QStringLiteral("big")));
    ASSERT_TRUE(edit.setAbsolutePosition(10));
    const QVariant doomed = edit.value(QStringLiteral("id"));
    ASSERT_TRUE(edit.setValue(QStringLiteral("name"), QStringLiteral("changed")));
    ado::Command gone(db.connect(), QStringLiteral("DELETE FROM big WHERE id = ?"));
    gone.setParameters({doomed});
    ASSERT_TRUE(gone.execute());
    EXPECT_TRUE(edit.rowIdentity(20000).isValid());
    EXPECT_EQ(edit.editMode(), ado::EditMode::None);
    EXPECT_TRUE(edit.update());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM big WHERE name = 'changed'")).toInt(), 0);
}

// A key column that SQLite lets hold NULL: a NULL key met only when the
// other keys are read leaves the rows read whole, each at its place.
TEST(AdoRecordset, DeferredKeysetMeetingAnEmptyKeyReadsTheRowsWhole)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE loose (code PRIMARY KEY, label TEXT)"),
                        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "INSERT INTO loose SELECT CASE WHEN i = 24000 THEN NULL ELSE 'c' || i END, "
                                       "'L' || i FROM n")
                            .arg(kLarge)});
    auto c = db.connect();
    const QString sql = QStringLiteral("SELECT * FROM loose WHERE label <> ?");
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(c, sql, {QStringLiteral("none")}, QStringLiteral("loose")));
    ASSERT_TRUE(rs.isKeyset());
    ASSERT_TRUE(rs.setAbsolutePosition(7));
    ASSERT_TRUE(rs.setAbsolutePosition(24000)) << rs.lastError().toStdString();
    EXPECT_FALSE(rs.isKeyset());
    EXPECT_EQ(rs.recordCount(), kLarge);
    EXPECT_EQ(rs.value(QStringLiteral("label")).toString(), QStringLiteral("L24000"));
    EXPECT_TRUE(rt::isNull(rs.value(QStringLiteral("code"))));
    ASSERT_TRUE(rs.setAbsolutePosition(kLarge));
    EXPECT_EQ(rs.value(QStringLiteral("code")).toString(), QStringLiteral("c%1").arg(kLarge));
}

namespace {

// What names a row of the recordset's current record, as text: its key's
// columns joined.
QString currentKey(const ado::Recordset& rs, const QStringList& key)
{
    QStringList parts;
    for (const QString& k : key)
        parts << rs.value(k).toString();
    return parts.join(u'|');
}

} // namespace

namespace {

struct StoredCase {
    const char* sql;
    QVariantList values;
    const char* table;
    QStringList key;
};

// Every value of every row walked from the first is the plain query's, of
// the same type (a number, a text, a blob, a date, NULL) as the driver
// gives it; the keys walked are appended to walked.
void walkAsThePlainQuery(ado::Recordset& rs, const ado::QueryResult& result, const QStringList& key,
                         QStringList& walked)
{
    int differing = 0;
    for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext()) {
        if (walked.size() >= result.rows.size()) {
            ADD_FAILURE() << "more rows than the plain query's";
            return;
        }
        const QList<QVariant>& row = result.rows.at(walked.size());
        for (int f = 0; f < rs.fieldCount(); ++f) {
            const QVariant v = rs.value(f);
            if ((v.typeId() != row.at(f).typeId() || (!rt::isNull(v) && v != row.at(f))) && ++differing <= 5)
                ADD_FAILURE() << "row " << walked.size() << " field " << f << ": " << v.typeName() << " "
                              << v.toString().toStdString() << " for " << row.at(f).typeName() << " "
                              << row.at(f).toString().toStdString();
        }
        walked << currentKey(rs, key);
    }
    EXPECT_EQ(differing, 0);
}

// A large keyset whose keys are kept out of memory walks the rows the plain
// query gives, in its order, whether the walk wrote the keys (a walk
// forward) or a jump to the end did. Moves back beyond the rows held,
// bookmarks and places of keys find the same rows.
void checkStoredWalks(const std::shared_ptr<ado::Connection>& c, const QList<StoredCase>& cases)
{
    for (const StoredCase& k : cases) {
        SCOPED_TRACE(k.sql);
        const QString sql = QString::fromUtf8(k.sql);
        ado::Command plain(c, sql);
        plain.setParameters(k.values);
        ado::QueryResult result;
        ASSERT_TRUE(plain.executeQuery(result)) << plain.lastError().toStdString();
        QList<int> keyAt;
        for (const QString& name : k.key)
            for (int f = 0; f < result.fields.size(); ++f)
                if (result.fields[f].name == name)
                    keyAt << f;
        ASSERT_EQ(keyAt.size(), k.key.size());
        QStringList expected;
        for (const QList<QVariant>& row : std::as_const(result.rows)) {
            QStringList parts;
            for (int f : keyAt)
                parts << row.at(f).toString();
            expected << parts.join(u'|');
        }
        ASSERT_GT(expected.size(), 20000);

        // The keys stored for a jump to the end, then every page read by key.
        {
            ado::Recordset jumped;
            ASSERT_TRUE(jumped.open(c, sql, k.values, QString::fromLatin1(k.table))) << jumped.lastError().toStdString();
            ASSERT_TRUE(jumped.setAbsolutePosition(int(expected.size()))) << jumped.lastError().toStdString();
            EXPECT_TRUE(jumped.keepsKeysInStore());
            QStringList walked;
            walkAsThePlainQuery(jumped, result, k.key, walked);
            EXPECT_EQ(walked, expected);
        }

        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, sql, k.values, QString::fromLatin1(k.table))) << rs.lastError().toStdString();
        ASSERT_TRUE(rs.isKeyset());
        ASSERT_EQ(rs.fieldCount(), result.fields.size());
        QStringList walked;
        walkAsThePlainQuery(rs, result, k.key, walked);
        EXPECT_TRUE(rs.keepsKeysInStore());
        ASSERT_EQ(walked.size(), expected.size());
        EXPECT_EQ(walked, expected);
        // Back from the end, and back to places the walk left long ago.
        const int count = int(expected.size());
        ASSERT_TRUE(rs.moveLast());
        for (int p = count; p > count - 700; --p) {
            ASSERT_EQ(currentKey(rs, k.key), expected.at(p - 1)) << p;
            ASSERT_TRUE(rs.movePrevious());
        }
        for (int p : {1, count / 2, 2, count}) {
            ASSERT_TRUE(rs.setAbsolutePosition(p)) << rs.lastError().toStdString();
            EXPECT_EQ(currentKey(rs, k.key), expected.at(p - 1)) << p;
            EXPECT_EQ(rs.absolutePosition(), p);
        }
        // Back from a place reached by a jump, before the rows held.
        ASSERT_TRUE(rs.setAbsolutePosition(count / 2));
        for (int p = count / 2; p > count / 2 - 400; --p) {
            ASSERT_EQ(currentKey(rs, k.key), expected.at(p - 1)) << p;
            ASSERT_TRUE(rs.movePrevious());
        }
        for (int p : {3, count - 1, count / 3}) {
            const QVariant identity = rs.rowIdentity(p);
            const QString text = identity.typeId() == QMetaType::QVariantList
                ? QStringList{identity.toList().at(0).toString(), identity.toList().at(1).toString()}.join(u'|')
                : identity.toString();
            EXPECT_EQ(text, expected.at(p - 1)) << p;
            EXPECT_EQ(rs.positionOfIdentity(identity), p);
        }
        EXPECT_TRUE(rs.keepsKeysInStore());
        // What needs every key reads them into memory, at the same places.
        const QList<QVariant> column = rs.columnValues(rs.fieldIndex(k.key.first()));
        EXPECT_FALSE(rs.keepsKeysInStore());
        ASSERT_EQ(column.size(), count);
        EXPECT_EQ(column.at(count - 5).toString(), expected.at(count - 5).section(u'|', 0, 0));
        ASSERT_TRUE(rs.setAbsolutePosition(count / 2 + 1));
        EXPECT_EQ(currentKey(rs, k.key), expected.at(count / 2));
    }
}

} // namespace

// On SQLite: NULLs and repeated values in the sort column, a sort without
// regard to case, descending and mixed directions, no order at all, a key
// of whole numbers among which a few texts, and a key of two columns.
TEST(AdoRecordset, StoredKeysetWalksTheRowsOfThePlainQueryInItsOrder)
{
    const QString n = QString::number(kLarge);
    const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n);
    // A column of no declared type holds a value of every kind (a text
    // outside ASCII among them), a real column whole numbers (which the
    // engine keeps as integers and gives back as reals), and a picture
    // column is read when asked.
    AdoTestDatabase db({QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, grade INTEGER, extra, "
                                       "score REAL, photo BLOB)"),
                        rows + QStringLiteral("INSERT INTO people SELECT (i * 7919) % ") + n + QStringLiteral(" + 1, "
                               "CASE WHEN i % 17 = 0 THEN NULL WHEN i % 2 = 0 THEN 'n' || (i % 900) ELSE 'N' || (i % 900) END, "
                               "CASE WHEN i % 5 = 0 THEN NULL ELSE i % 4 END, "
                               "CASE i % 6 WHEN 0 THEN NULL WHEN 1 THEN i * 0.25 WHEN 2 THEN 'Z\u00fcrich ' || i "
                               "WHEN 3 THEN CAST('b' || i AS BLOB) WHEN 4 THEN 'x' || i ELSE i END, "
                               "CASE WHEN i % 4 = 0 THEN i * 0.5 ELSE i % 3 END, "
                               "CASE WHEN i % 3 = 0 THEN NULL ELSE CAST('p' || i AS BLOB) END FROM n"),
                        // A key of no declared type whose values are whole
                        // numbers but for a few texts, which sort last.
                        QStringLiteral("CREATE TABLE tags (k PRIMARY KEY, v TEXT)"),
                        rows + QStringLiteral("INSERT INTO tags SELECT CASE WHEN i % 1000 = 999 THEN 't' || i ELSE i END, "
                               "'v' || (i % 77) FROM n"),
                        QStringLiteral("CREATE TABLE visits (desk TEXT, day INTEGER, label TEXT, PRIMARY KEY (desk, day))"),
                        rows + QStringLiteral("INSERT INTO visits SELECT 'D' || (i % 7), i, "
                               "CASE WHEN i % 11 = 0 THEN NULL ELSE 'l' || (i % 300) END FROM n")});
    const QStringList id{QStringLiteral("id")}, deskDay{QStringLiteral("desk"), QStringLiteral("day")};
    checkStoredWalks(db.connect(),
                     {
                         {"SELECT * FROM people ORDER BY name", {}, "people", id},
                         {"SELECT * FROM people ORDER BY name COLLATE NOCASE DESC", {}, "people", id},
                         {"SELECT * FROM people WHERE grade IS NOT ? ORDER BY grade DESC, name COLLATE NOCASE", {3}, "people", id},
                         {"SELECT name, id FROM people", {}, "people", id},
                         {"SELECT * FROM tags ORDER BY k", {}, "tags", {QStringLiteral("k")}},
                         {"SELECT v, k FROM tags ORDER BY v DESC", {}, "tags", {QStringLiteral("k")}},
                         {"SELECT * FROM visits ORDER BY label, day DESC", {}, "visits", deskDay},
                         {"SELECT label, day, desk FROM visits WHERE day > ? ORDER BY label COLLATE NOCASE DESC", {5}, "visits", deskDay},
                     });
}

// A walk over a sorted result of fewer rows than are kept in a store
// reads the rows with the engine's sort, each row's key taken from among
// its columns wherever the key stands there (first, last, in another case,
// two columns in another order than the key's): every place names its own
// row (rowIdentity, positionOfIdentity), and an edit made during the walk
// is written to that row.
TEST(AdoRecordset, AShortSortedWalkNamesEachRowByItsOwnKey)
{
    const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) ");
    // A badge is as unique as the key but names no row.
    AdoTestDatabase db({QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, badge INTEGER UNIQUE, name TEXT, "
                                       "grade INTEGER)"),
                        rows + QStringLiteral("INSERT INTO people SELECT (i * 7919) % 3000 + 1, i + 100000, "
                                              "'n' || (i % 700), i % 9 FROM n"),
                        QStringLiteral("CREATE TABLE visits (desk TEXT, day INTEGER, label TEXT, PRIMARY KEY (desk, day))"),
                        rows + QStringLiteral("INSERT INTO visits SELECT 'D' || (i % 7), i, 'l' || (i % 300) FROM n")});
    struct Case {
        const char* sql;
        const char* table;
        QStringList key;
        const char* edited;
    };
    const Case cases[] = {
        {"SELECT * FROM people ORDER BY name DESC, id", "people", {"id"}, "grade"},
        {"SELECT badge, name, grade, ID FROM people ORDER BY grade, name DESC", "people", {"ID"}, "name"},
        {"SELECT label, day, desk FROM visits ORDER BY label DESC, day", "visits", {"desk", "day"}, "label"},
    };
    auto c = db.connect();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sql);
        const QString sql = QString::fromLatin1(k.sql);
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, sql, {}, QString::fromLatin1(k.table))) << rs.lastError().toStdString();
        ASSERT_TRUE(rs.isKeyset());
        const auto identityText = [&](int p) {
            const QVariant identity = rs.rowIdentity(p);
            if (identity.typeId() != QMetaType::QVariantList)
                return identity.toString();
            QStringList parts;
            for (const QVariant& part : identity.toList())
                parts << part.toString();
            return parts.join(u'|');
        };
        QStringList walked;
        int misnamed = 0;
        for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext()) {
            walked << currentKey(rs, k.key);
            misnamed += identityText(rs.absolutePosition()) != walked.last();
        }
        EXPECT_EQ(misnamed, 0);
        EXPECT_FALSE(rs.keepsKeysInStore());
        ado::Command plain(c, sql);
        ado::QueryResult result;
        ASSERT_TRUE(plain.executeQuery(result)) << plain.lastError().toStdString();
        ASSERT_EQ(walked.size(), result.rows.size());
        ASSERT_EQ(rs.recordCount(), 3000);
        for (int p : {1, 51, 1500, 3000}) {
            EXPECT_EQ(identityText(p), walked.at(p - 1)) << p;
            EXPECT_EQ(rs.positionOfIdentity(rs.rowIdentity(p)), p) << p;
        }
        // An edit at a place the walk passed, written to the row of its key.
        ASSERT_TRUE(rs.setAbsolutePosition(1500));
        const QString edited = QString::fromLatin1(k.edited);
        ASSERT_TRUE(rs.setValue(edited, 4242));
        ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
        QStringList where;
        QVariantList binds;
        for (const QString& column : k.key) {
            where << column + QStringLiteral(" = ?");
            binds << rs.value(column);
        }
        ado::Command read(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 4242 AND %3")
                                 .arg(QString::fromLatin1(k.table), edited, where.join(QStringLiteral(" AND "))));
        read.setParameters(binds);
        ado::QueryResult n;
        ASSERT_TRUE(read.executeQuery(n)) << read.lastError().toStdString();
        EXPECT_EQ(n.rows.value(0).value(0).toInt(), 1);
    }
}

// On PostgreSQL, over columns of every kind the server's driver gives
// (small, whole and big numbers, texts, fixed-length texts, reals,
// decimals, truth values, dates, times, dates with times, pictures,
// NULLs): text keys with quotes, backslashes, commas, braces, blanks,
// characters outside ASCII, the text NULL and the empty text, whole-number
// keys, and a key of two columns.
TEST(AdoRecordset, StoredKeysetWalksTheRowsOfThePlainQueryInItsOrderOnPostgreSQL)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto c = openOn(pg.connectionString());
    const QString n = QString::number(kLarge);
    execAll(c, {QStringLiteral("CREATE TABLE kinds (code TEXT PRIMARY KEY, n2 SMALLINT, n4 INTEGER, n8 BIGINT, t TEXT, "
                               "v VARCHAR(20), ch CHAR(4), f8 DOUBLE PRECISION, f4 REAL, num NUMERIC(12, 3), b BOOLEAN, "
                               "d DATE, tm TIME, ts TIMESTAMP, pic BYTEA)"),
                QStringLiteral("INSERT INTO kinds SELECT CASE i WHEN 1 THEN 'NULL' WHEN 2 THEN '' WHEN 3 THEN ' ' "
                               "WHEN 4 THEN '\\' WHEN 5 THEN '\"' WHEN 6 THEN '{}' ELSE 'k' || i || "
                               "(ARRAY['\"', '\\', ',', '{', '}', ' x', '\u00fc\u20ac', 'a\"b\\c,{d}'])[i % 8 + 1] END, "
                               "CASE WHEN i % 11 = 0 THEN NULL ELSE i % 300 - 150 END, i * 3, i::bigint * 100000000000, "
                               "CASE WHEN i % 13 = 0 THEN NULL WHEN i % 13 = 1 THEN '' ELSE 'Z\u00fcrich ' || i END, "
                               "'v' || (i % 900), CASE WHEN i % 2 = 0 THEN 'ab' END, "
                               "CASE WHEN i = 50 THEN 'Infinity'::float8 ELSE i * 0.1 END, i * 0.5, i * 1.125, "
                               "CASE WHEN i % 7 = 0 THEN NULL ELSE i % 2 = 0 END, DATE '2000-01-01' + i, "
                               "TIME '00:00' + i * INTERVAL '1.5 second', TIMESTAMP '2020-03-01' + i * INTERVAL '61.123 second', "
                               "CASE WHEN i % 3 = 0 THEN NULL ELSE decode(lpad(to_hex(i), 8, '0'), 'hex') END "
                               "FROM generate_series(1, ") + n + QStringLiteral(") AS g(i)"),
                // BIGINT keys, which the driver gives as unsigned numbers
                // where they are not negative.
                QStringLiteral("CREATE TABLE wide (id BIGINT PRIMARY KEY, name TEXT)"),
                QStringLiteral("INSERT INTO wide SELECT CASE WHEN i % 5 = 1 THEN -i ELSE i END * 100000000007, "
                               "'w' || (i % 700) FROM generate_series(1, ") + n + QStringLiteral(") AS g(i)"),
                QStringLiteral("CREATE TABLE visits (desk TEXT, day INTEGER, label TEXT, PRIMARY KEY (desk, day))"),
                QStringLiteral("INSERT INTO visits SELECT 'D' || (i % 7), i, CASE WHEN i % 11 = 0 THEN NULL "
                               "ELSE 'l' || (i % 300) END FROM generate_series(1, ") + n + QStringLiteral(") AS g(i)")});
    execAll(c, largeTable(true));
    const QStringList code{QStringLiteral("code")}, id{QStringLiteral("id")},
        deskDay{QStringLiteral("desk"), QStringLiteral("day")};
    checkStoredWalks(c, {
                            {"SELECT * FROM kinds ORDER BY v, code", {}, "kinds", code},
                            // Only kinds a walk reads through a cursor.
                            {"SELECT code, n2, n4, n8, t, v, ch, f8, f4, b, d, tm FROM kinds ORDER BY t DESC, code", {},
                             "kinds", code},
                            {"SELECT code, n4, d, ts FROM kinds WHERE n2 <> ? ORDER BY n8 DESC", {5}, "kinds", code},
                            {"SELECT * FROM big ORDER BY name DESC", {}, "big", id},
                            {"SELECT * FROM visits ORDER BY label, day DESC", {}, "visits", deskDay},
                            {"SELECT * FROM wide ORDER BY name, id DESC", {}, "wide", id},
                        });
}

namespace {

// Rows another desk changes while a walk is under way, after every key was
// read: a row deleted ahead keeps its place but no values and cannot be
// written, a row changed ahead shows the change, a row added is not among
// the rows walked; the count stays. The keys are kept in a store on SQLite
// and on PostgreSQL alike, and the walk sees the same whether they were
// read for a jump or for a walk forward (which keeps the rows' values with
// the stored keys until a change is committed, and reads the later pages
// by key). The other desk's writes succeed: nothing holds the file locked
// between moves.
void checkWalkAfterChanges(ado::Recordset& rs, const QList<std::pair<qlonglong, QString>>& expected,
                           const std::shared_ptr<ado::Connection>& other, int run)
{
    const qlonglong gone = expected.at(10000).first, changed = expected.at(20000).first;
    execAll(other, {QStringLiteral("DELETE FROM big WHERE id = %1").arg(gone),
                    QStringLiteral("UPDATE big SET name = 'renamed' WHERE id = %1").arg(changed),
                    QStringLiteral("INSERT INTO big VALUES (%1, 'ZZZ late', 1)").arg(kLarge + 5 + run)});
    int count = 600;
    for (bool ok = rs.moveNext(); ok && !rs.isEOF(); ok = rs.moveNext()) {
        ++count;
        const int at = rs.absolutePosition() - 1;
        if (at == 10000) {
            EXPECT_TRUE(rt::isNull(rs.value(QStringLiteral("id"))));
            EXPECT_FALSE(rs.setValue(QStringLiteral("name"), QStringLiteral("x")) && rs.update());
            rs.cancelUpdate();
        } else if (at == 20000) {
            EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), changed);
            EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("renamed"));
        } else if (at % 997 == 0) {
            EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), expected.at(at).first) << at;
        }
    }
    EXPECT_EQ(count, kLarge);
    EXPECT_EQ(rs.recordCount(), kLarge);
    EXPECT_EQ(rs.rowIdentity(10001).toLongLong(), gone);
    EXPECT_EQ(rs.positionOfIdentity(QVariant(changed)), 20001);
    EXPECT_TRUE(rs.keepsKeysInStore());
}

void checkWalkWhileChanged(const std::shared_ptr<ado::Connection>& mine, const std::shared_ptr<ado::Connection>& other)
{
    for (const bool walked : {false, true}) {
        SCOPED_TRACE(walked ? "walked to" : "jumped to");
        const QString sql = QStringLiteral("SELECT * FROM big ORDER BY name DESC");
        const auto expected = wholeRows(mine, sql, {});
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(mine, sql, {}, QStringLiteral("big")));
        ASSERT_TRUE(rs.moveFirst());
        while (walked && rs.absolutePosition() < 600)
            ASSERT_TRUE(rs.moveNext()) << rs.lastError().toStdString();
        ASSERT_TRUE(rs.setAbsolutePosition(600)) << rs.lastError().toStdString();
        checkWalkAfterChanges(rs, expected, other, walked ? 1 : 0);
    }
}

} // namespace

TEST(AdoRecordset, WalkOverRowsChangedMeanwhile)
{
    AdoTestDatabase db(largeTable(false));
    auto mine = db.connect();
    checkWalkWhileChanged(mine, db.connect());
    // Inside a transaction of the caller the keys stay in memory.
    ASSERT_TRUE(mine->beginTransaction());
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(mine, QStringLiteral("SELECT * FROM big ORDER BY name"), {}, QStringLiteral("big")));
    ASSERT_TRUE(rs.setAbsolutePosition(kLarge / 2));
    EXPECT_FALSE(rs.keepsKeysInStore());
    mine->commitTransaction();
}

namespace {

// The client connections the server has to the test's database, counted
// on c (one of them).
int backends(const std::shared_ptr<ado::Connection>& c)
{
    ado::Command cmd(c, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity "
                                       "WHERE datname = current_database() AND backend_type = 'client backend'"));
    ado::QueryResult r;
    EXPECT_TRUE(cmd.executeQuery(r)) << cmd.lastError().toStdString();
    return r.rows.isEmpty() ? -1 : r.rows.first().first().toInt();
}

// The count once it is n: a connection its client closed ends on the
// server a moment later. Gives up after a minute, with the last count.
int backendsOnceThere(const std::shared_ptr<ado::Connection>& c, int n)
{
    QElapsedTimer waited;
    waited.start();
    int now = backends(c);
    while (now != n && waited.elapsed() < 60000) {
        QThread::msleep(10);
        now = backends(c);
    }
    return now;
}

// The same while the program waits for the user (its timers run), as a
// walk left standing does; gives up after a minute.
int backendsOnceThereWhileIdle(const std::shared_ptr<ado::Connection>& c, int n)
{
    QElapsedTimer waited;
    waited.start();
    int now = backends(c);
    while (now != n && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
        now = backends(c);
    }
    return now;
}

// Walks on from the current row to the end, checking every row's id
// against the whole read's; the rows walked (the current one included).
int walkOnChecking(ado::Recordset& rs, const QList<std::pair<qlonglong, QString>>& expected, int& differing)
{
    int walked = 0;
    for (bool ok = !rs.isEOF(); ok && !rs.isEOF(); ok = rs.moveNext(), ++walked) {
        const int at = rs.absolutePosition() - 1;
        differing += at < 0 || at >= expected.size() || rs.value(QStringLiteral("id")).toLongLong() != expected.at(at).first;
    }
    return walked;
}

} // namespace

// A walk forward on PostgreSQL reads its rows from one forward-only query
// on a connection of its own while it walks: moves back, bookmarks, counts
// and jumps during the walk find the rows at their places, the stream's
// connection goes with the recordset, and a server that ends the stream
// fails the move with its error instead of ending the walk short.
TEST(AdoRecordset, WalkForwardOnPostgreSQLReadsTheRowsAsTheyCome)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto mine = openOn(pg.connectionString());
    auto other = openOn(pg.connectionString());
    execAll(mine, largeTable(true));
    const QString sql = QStringLiteral("SELECT * FROM big ORDER BY name DESC");
    const auto expected = wholeRows(mine, sql, {});
    ASSERT_EQ(expected.size(), kLarge);
    const int base = backends(other);
    const auto walkTo = [&](ado::Recordset& rs, const QString& query, int to) {
        ASSERT_TRUE(rs.open(mine, query, {}, QStringLiteral("big"))) << rs.lastError().toStdString();
        ASSERT_TRUE(rs.moveFirst());
        while (rs.absolutePosition() < to)
            ASSERT_TRUE(rs.moveNext()) << rs.lastError().toStdString();
    };
    const auto id = [](const ado::Recordset& rs) { return rs.value(QStringLiteral("id")).toLongLong(); };

    {
        SCOPED_TRACE("turning back half-way");
        ado::Recordset rs;
        walkTo(rs, sql, 3000);
        const QVariant bookmark = rs.rowIdentity(rs.absolutePosition());
        walkTo(rs, sql, 5000);
        EXPECT_EQ(backends(other), base + 1);
        // The walk's own server process reads a cursor, a batch at a time.
        ado::Command reading(other, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE query LIKE 'FETCH %'"));
        ado::QueryResult cursors;
        ASSERT_TRUE(reading.executeQuery(cursors)) << reading.lastError().toStdString();
        EXPECT_EQ(cursors.rows.first().first().toInt(), 1);
        EXPECT_EQ(rs.recordCount(), kLarge);
        EXPECT_EQ(rs.positionOfIdentity(QVariant(expected.at(4200).first)), 4201);
        for (int p = 5000; p > 2500; --p) {
            ASSERT_EQ(id(rs), expected.at(p - 1).first) << p;
            ASSERT_TRUE(rs.movePrevious()) << rs.lastError().toStdString();
        }
        EXPECT_EQ(rs.absolutePosition(), 2500);
        EXPECT_EQ(rs.positionOfIdentity(bookmark), 3000);
        // Back beyond the rows held: every key was read, and the stream
        // ended with them.
        EXPECT_EQ(backendsOnceThere(other, base), base);
        ASSERT_TRUE(rs.setAbsolutePosition(20000));
        EXPECT_EQ(id(rs), expected.at(19999).first);
        int differing = 0;
        EXPECT_EQ(walkOnChecking(rs, expected, differing), kLarge - 20000 + 1);
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(rs.keepsKeysInStore());
    }
    {
        SCOPED_TRACE("walked to the end");
        ado::Recordset rs;
        walkTo(rs, sql, 600);
        int differing = 0;
        EXPECT_EQ(walkOnChecking(rs, expected, differing), kLarge - 600 + 1);
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(rs.isEOF());
        EXPECT_EQ(rs.recordCount(), kLarge);
        EXPECT_EQ(backendsOnceThere(other, base), base);
        // Back over the whole walk, the rows read again by key.
        ASSERT_TRUE(rs.moveLast());
        EXPECT_EQ(id(rs), expected.last().first);
        ASSERT_TRUE(rs.setAbsolutePosition(7));
        EXPECT_EQ(id(rs), expected.at(6).first);
    }
    {
        SCOPED_TRACE("changed far ahead of a long walk");
        // The stream's pages grow as a walk goes on; a row another desk
        // changes well past the page being read shows the change when the
        // walk reaches it.
        ado::Recordset rs;
        walkTo(rs, sql, 16000);
        const int far = 29500;
        const auto [farId, farName] = expected.at(far - 1);
        execAll(other, {QStringLiteral("UPDATE big SET name = 'renamed' WHERE id = %1").arg(farId)});
        while (rs.absolutePosition() < far)
            ASSERT_TRUE(rs.moveNext()) << rs.lastError().toStdString();
        EXPECT_EQ(id(rs), farId);
        EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("renamed"));
        execAll(other, {QStringLiteral("UPDATE big SET name = '%1' WHERE id = %2").arg(farName).arg(farId)});
    }
    {
        SCOPED_TRACE("a transaction begun mid-walk");
        ado::Recordset rs;
        walkTo(rs, sql, 1500);
        ASSERT_TRUE(mine->beginTransaction());
        // Inside it the rows are read by key, the stream's other keys stored.
        int differing = 0;
        EXPECT_EQ(walkOnChecking(rs, expected, differing), kLarge - 1500 + 1);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(backendsOnceThere(other, base), base);
        ASSERT_TRUE(mine->commitTransaction());
    }
    {
        SCOPED_TRACE("left standing mid-walk");
        // A walk nobody moves on (a list the user stopped in) ends its
        // stream once its time is up, while the program waits for the user.
        ado::Recordset rs;
        walkTo(rs, sql, 1000);
        // And a list opened and never walked: its walk's cursor, made at
        // open, goes in the same time.
        ado::Recordset listed;
        ASSERT_TRUE(listed.open(mine, sql, {}, QStringLiteral("big"))) << listed.lastError().toStdString();
        EXPECT_EQ(backendsOnceThere(other, base + 2), base + 2);
        EXPECT_EQ(backendsOnceThereWhileIdle(other, base), base);
        int differing = 0;
        EXPECT_EQ(walkOnChecking(rs, expected, differing), kLarge - 1000 + 1);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(rs.recordCount(), kLarge);
        // The list walked later reads through a cursor made then.
        ASSERT_TRUE(listed.moveFirst());
        EXPECT_EQ(walkOnChecking(listed, expected, differing), kLarge);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(listed.recordCount(), kLarge);
    }
    {
        SCOPED_TRACE("closed mid-walk");
        ado::Recordset rs;
        walkTo(rs, sql, 1000);
        EXPECT_EQ(backends(other), base + 1);
        rs.close();
        EXPECT_EQ(backendsOnceThere(other, base), base);
        // Closed before a walk: the cursor made at open goes with it.
        ASSERT_TRUE(rs.open(mine, sql, {}, QStringLiteral("big"))) << rs.lastError().toStdString();
        EXPECT_EQ(backendsOnceThere(other, base + 1), base + 1);
        rs.close();
        EXPECT_EQ(backendsOnceThere(other, base), base);
    }
    {
        SCOPED_TRACE("the stream's server process ended");
        // Rows wide enough that the server cannot have sent them all ahead.
        ado::Recordset rs;
        walkTo(rs, QStringLiteral("SELECT *, repeat('x', 2000) AS pad FROM big ORDER BY name DESC"), 1000);
        ado::Command pid(mine, QStringLiteral("SELECT pg_backend_pid()"));
        ado::QueryResult own;
        ASSERT_TRUE(pid.executeQuery(own));
        ado::Command end(other, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = "
                                               "current_database() AND backend_type = 'client backend' "
                                               "AND pid <> pg_backend_pid() AND pid <> ?"));
        end.setParameters({own.rows.first().first()});
        ado::QueryResult ended;
        ASSERT_TRUE(end.executeQuery(ended)) << end.lastError().toStdString();
        ASSERT_EQ(ended.rows.size(), 1);
        ASSERT_EQ(backendsOnceThere(other, base), base);
        bool ok = true;
        while (ok && !rs.isEOF())
            ok = rs.moveNext();
        EXPECT_FALSE(ok);
        EXPECT_FALSE(rs.isEOF());
        EXPECT_FALSE(rs.lastError().isEmpty());
        EXPECT_EQ(rs.recordCount(), kLarge);
        // Moved again, the walk goes on from the row it stands on.
        const int stood = rs.absolutePosition();
        EXPECT_EQ(id(rs), expected.at(stood - 1).first);
        int differing = 0;
        EXPECT_EQ(walkOnChecking(rs, expected, differing), kLarge - stood + 1) << rs.lastError().toStdString();
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(rs.isEOF());
    }
}

// A table the server has analysed as large has its walk's cursor started
// as soon as its columns are known; one whose estimate is out of date
// (most of its rows deleted since) opens as the small table it is, and the
// cursor goes at once.
TEST(AdoRecordset, WalkOnPostgreSQLStartsItsCursorByTheServersEstimate)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto mine = openOn(pg.connectionString());
    auto other = openOn(pg.connectionString());
    execAll(mine, largeTable(true));
    execAll(mine, {QStringLiteral("ALTER TABLE big SET (autovacuum_enabled = false)"), QStringLiteral("ANALYZE big")});
    const QString sql = QStringLiteral("SELECT * FROM big ORDER BY name, id");
    const int base = backends(other);
    // The whole walk from the first row, every row where the plain query
    // has it.
    const auto walksAll = [](ado::Recordset& rs, const auto& expected) {
        ASSERT_TRUE(rs.moveFirst());
        int differing = 0;
        EXPECT_EQ(walkOnChecking(rs, expected, differing), int(expected.size()));
        EXPECT_EQ(differing, 0);
    };
    {
        SCOPED_TRACE("estimated large");
        const auto expected = wholeRows(mine, sql, {});
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(mine, sql, {}, QStringLiteral("big"))) << rs.lastError().toStdString();
        EXPECT_EQ(backendsOnceThere(other, base + 1), base + 1);
        ASSERT_EQ(expected.size(), kLarge);
        walksAll(rs, expected);
        EXPECT_EQ(rs.recordCount(), kLarge);
        EXPECT_EQ(backendsOnceThere(other, base), base);
    }
    {
        SCOPED_TRACE("filtered, many rows or few");
        for (const auto& [where, rows] : {std::pair{QStringLiteral("team <> 3"), kLarge - ((kLarge - 3) / 7 + 1)},
                                          std::pair{QStringLiteral("id <= 600"), 600}}) {
            SCOPED_TRACE(where.toStdString());
            const QString filtered = QStringLiteral("SELECT * FROM big WHERE %1 ORDER BY name, id").arg(where);
            const auto expected = wholeRows(mine, filtered, {});
            ASSERT_EQ(expected.size(), rows) << where.toStdString();
            ado::Recordset rs;
            ASSERT_TRUE(rs.open(mine, filtered, {}, QStringLiteral("big"))) << rs.lastError().toStdString();
            EXPECT_EQ(rs.recordCount(), rows);
            EXPECT_EQ(backendsOnceThere(other, rows < 20000 ? base : base + 1), rows < 20000 ? base : base + 1);
            walksAll(rs, expected);
        }
        EXPECT_EQ(backendsOnceThere(other, base), base);
    }
    execAll(mine, {QStringLiteral("DELETE FROM big WHERE id > 3000")});
    {
        // More rows than the first page holds, counted with it, fewer than
        // a walk streams: every key is read at open.
        SCOPED_TRACE("estimated large, now a few pages");
        const auto expected = wholeRows(mine, sql, {});
        ASSERT_EQ(expected.size(), 3000);
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(mine, sql, {}, QStringLiteral("big"))) << rs.lastError().toStdString();
        EXPECT_EQ(rs.recordCount(), 3000);
        EXPECT_EQ(backendsOnceThere(other, base), base);
        walksAll(rs, expected);
        ASSERT_TRUE(rs.setAbsolutePosition(2999));
        EXPECT_EQ(rs.value(QStringLiteral("id")).toLongLong(), expected.at(2998).first);
    }
    execAll(mine, {QStringLiteral("DELETE FROM big WHERE id > 300")});
    {
        SCOPED_TRACE("estimated large, now small");
        const auto expected = wholeRows(mine, sql, {});
        ASSERT_EQ(expected.size(), 300);
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(mine, sql, {}, QStringLiteral("big"))) << rs.lastError().toStdString();
        EXPECT_EQ(rs.recordCount(), 300);
        EXPECT_EQ(backendsOnceThere(other, base), base);
        walksAll(rs, expected);
    }
    execAll(mine, {QStringLiteral("ANALYZE big")});
    {
        // Opened as large before, the query has its walk's connection made
        // at the start of the open: the estimate, now small, lets it go.
        SCOPED_TRACE("estimated small once analysed");
        const auto expected = wholeRows(mine, sql, {});
        for (int again = 0; again < 2; ++again) {
            ado::Recordset rs;
            ASSERT_TRUE(rs.open(mine, sql, {}, QStringLiteral("big"))) << rs.lastError().toStdString();
            EXPECT_EQ(rs.recordCount(), 300);
            EXPECT_EQ(backendsOnceThere(other, base), base);
            walksAll(rs, expected);
        }
    }
}

// A connection opened with the parameters of one that went on to walk a
// query has that walk's cursor started while it connects: the records that
// open the same query walk their rows from it, those of another query let
// it go, and one nobody takes goes by itself; either way every row is read
// as the server has it when the records open.
TEST(AdoRecordset, WalkOnPostgreSQLForeseenAsItsConnectionOpens)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto mine = openOn(pg.connectionString());
    auto other = openOn(pg.connectionString());
    execAll(mine, largeTable(true));
    const QString sql = QStringLiteral("SELECT * FROM big ORDER BY name DESC");
    const int base = backends(other);
    // Every row of the records walked from the first, its id and name as
    // the whole read gives them at its place.
    const auto walksAll = [](const std::shared_ptr<ado::Connection>& on, const QString& query, const auto& expected) {
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(on, query, {}, QStringLiteral("big"))) << rs.lastError().toStdString();
        int walked = 0, differing = 0;
        for (bool ok = rs.moveFirst(); ok && !rs.isEOF(); ok = rs.moveNext(), ++walked)
            differing += walked >= expected.size()
                || rs.value(QStringLiteral("id")).toLongLong() != expected.at(walked).first
                || rs.value(QStringLiteral("name")).toString() != expected.at(walked).second;
        EXPECT_EQ(walked, int(expected.size())) << rs.lastError().toStdString();
        EXPECT_EQ(differing, 0);
    };
    walksAll(mine, sql, wholeRows(mine, sql, {}));
    EXPECT_EQ(backendsOnceThere(other, base), base);
    {
        SCOPED_TRACE("the same query, a row changed after the connection opened");
        auto again = openOn(pg.connectionString());
        EXPECT_EQ(backendsOnceThere(other, base + 2), base + 2);
        execAll(other, {QStringLiteral("UPDATE big SET name = 'ZZZ' WHERE id = 17")});
        const auto expected = wholeRows(other, sql, {});
        ASSERT_EQ(expected.first().first, 17);
        walksAll(again, sql, expected);
        EXPECT_EQ(backendsOnceThere(other, base + 1), base + 1);
    }
    const QString filtered = QStringLiteral("SELECT * FROM big WHERE team <> 3 ORDER BY name DESC");
    {
        SCOPED_TRACE("another query");
        auto again = openOn(pg.connectionString());
        EXPECT_EQ(backendsOnceThere(other, base + 2), base + 2);
        walksAll(again, filtered, wholeRows(other, filtered, {}));
        EXPECT_EQ(backendsOnceThere(other, base + 1), base + 1);
    }
    {
        SCOPED_TRACE("no records opened");
        auto idle = openOn(pg.connectionString());
        EXPECT_EQ(backendsOnceThere(other, base + 2), base + 2);
        EXPECT_EQ(backendsOnceThereWhileIdle(other, base + 1), base + 1);
        // The next connection opened so starts none.
        auto next = openOn(pg.connectionString());
        EXPECT_EQ(next->takeForeseenWalk(), nullptr);
        walksAll(next, filtered, wholeRows(other, filtered, {}));
    }
}

// A keyset counts its rows and holds each at its place whether it is
// shorter than a deferred one (its keys then read at open, with its
// count), just as long or longer (counted, its keys read later), with an
// integer key or a text one.
TEST(AdoRecordset, KeysetsAroundTheDeferredLengthCountTheirRowsAndHoldEachAtItsPlace)
{
    const QString rows = QStringLiteral("20001");
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)"),
                        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") + rows
                            + QStringLiteral(") INSERT INTO t SELECT i, 'N' || i FROM n"),
                        QStringLiteral("CREATE TABLE named (code TEXT PRIMARY KEY, name TEXT)"),
                        QStringLiteral("INSERT INTO named SELECT printf('K%05d', id), name FROM t WHERE id <= 600")});
    const struct {
        const char* sql;
        QVariantList values;
        int count;
        const char* key;
        QString first, last;
    } cases[] = {
        {"SELECT * FROM t WHERE id <= ?", {501}, 501, "id", "1", "501"},
        {"SELECT * FROM t WHERE id <= ?", {19999}, 19999, "id", "1", "19999"},
        {"SELECT * FROM t WHERE id <= ?", {20000}, 20000, "id", "1", "20000"},
        {"SELECT * FROM t", {}, 20001, "id", "1", "20001"},
        {"SELECT * FROM t WHERE id > ?", {2}, 19999, "id", "3", "20001"},
        {"SELECT * FROM named", {}, 600, "code", "K00001", "K00600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sql) + " " + std::to_string(c.count));
        ado::Recordset rs;
        const QString table = QString::fromLatin1(c.key) == u"id" ? QStringLiteral("t") : QStringLiteral("named");
        ASSERT_TRUE(rs.open(db.connect(), QString::fromLatin1(c.sql), c.values, table)) << rs.lastError().toStdString();
        ASSERT_TRUE(rs.isKeyset());
        EXPECT_EQ(rs.recordCount(), c.count);
        ASSERT_TRUE(rs.moveFirst());
        EXPECT_EQ(rs.value(QString::fromLatin1(c.key)).toString(), c.first);
        ASSERT_TRUE(rs.setAbsolutePosition(c.count / 2 + 1));
        const QString middle = rs.value(QString::fromLatin1(c.key)).toString();
        ASSERT_TRUE(rs.moveLast());
        EXPECT_EQ(rs.value(QString::fromLatin1(c.key)).toString(), c.last);
        EXPECT_EQ(rs.recordCount(), c.count);
        // The middle row is the one a whole read gives at that place.
        ado::Command cmd(db.connect(), QString::fromLatin1(c.sql) + QStringLiteral(" LIMIT 1 OFFSET ")
                                           + QString::number(c.count / 2));
        cmd.setParameters(c.values);
        ado::QueryResult whole;
        ASSERT_TRUE(cmd.executeQuery(whole));
        ASSERT_FALSE(whole.rows.isEmpty());
        EXPECT_EQ(middle, whole.rows.first().at(0).toString());
    }
}
