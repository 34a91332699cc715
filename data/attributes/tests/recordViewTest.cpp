// The record view and its column attributes list: synchronising with a
// table's columns, lookups by qualified names, reordering by column list and
// by form position, moves, the stored block read back as written, and a
// real session's view following its table.
#include "data/attributes/clsZDOColumnAttributesList.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/modDataRegistration.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/filter/clsZDOFilter.h"
#include "data/filter/clsZDOSort.h"
#include "data/filter/modZDOMatch.h"
#include "data/format/clsDBColumnFormatNumeric.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/infZDOConnectPrompt.h"
#include "data/types/modADODataTypes.h"
#include "data/sources/clsZDOAddress.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "testsupport/tempPostgres.h"
#include "texts/modServices.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Short form of a table column for the brace lists below. The default for the last member lets a
// test write just a name and a type.
struct Col {
    const char* name;
    int32_t type;
    bool autoNumber = false;
};

// Builds the kind of column list that a table would supply, in the order given. Each column object
// lives for one pass of the loop only, while the list is used long after that.
clsZDOXColumnList columns(std::initializer_list<Col> cols)
{
    clsZDOXColumnList list;
    for (const Col& c : cols) {
        clsZDOXColumn x;
        x.setColumnName(QString::fromLatin1(c.name));
        x.setColumnType(c.type);
        x.setIsAutoNumber(c.autoNumber);
        list.addColumn(&x);
    }
    return list;
}

// Every entry has the size 100 by 20, so form positions in these tests differ only by their left
// and top values.
clsZDOColumnAttributes attr(const QString& name, int32_t type = 202, int x = 0, int y = 0)
{
    clsZDOColumnAttributes a;
    a.setColumnInfo(name, QString::number(type), false);
    a.getColumnBounds().setBounds(x, y, 100, 20);
    return a;
}

QStringList names(const clsZDOColumnAttributesList& list)
{
    QStringList out;
    // Indexes run from 1 up to and including the number of items. The position returned by
    // getColumnAttributePosition() counts from 0 instead, so the two cannot be exchanged.
    for (int32_t i = 1; i <= list.getNumberOfItems(); ++i)
        out << list.getColumnAttriubtesAtIndex(i)->getColumnName();
    return out;
}

QStringList names(const clsZDOXColumnList* list) { return list->getColumnNames(); }

// Registration runs once for the whole suite, before its first test.
class RecordView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { modDataRegistration::registerClasses(); }
};

// Covers the three fates of an entry: C matches the table and keeps its caption, X is not in the
// table and goes, and A has changed its type from 3 to 202 and starts afresh without its caption.
// B is new and is added with the table's type.
TEST_F(RecordView, SynchronizeKeepsSettingsOfUnchangedColumnsOnly)
{
    clsZDOColumnAttributesList list;
    auto c = attr(QStringLiteral("C"));
    c.setCaption(QStringLiteral("Kept"));
    list.add(&c);
    auto x = attr(QStringLiteral("X"));
    list.add(&x);
    auto a = attr(QStringLiteral("A"), 3);
    a.setCaption(QStringLiteral("Lost"));
    list.add(&a);

    const auto cols = columns({{"A", 202}, {"B", 7}, {"C", 202}});
    EXPECT_TRUE(list.synchronize(&cols));
    // C stays in front although the table lists it last, so existing entries are not rearranged
    // into table order.
    EXPECT_EQ(names(list), (QStringList{"C", "A", "B"}));
    // The lookup ignores case: c finds the entry C.
    EXPECT_EQ(list.getColumnAttributes(QStringLiteral("c"))->getCaption(), "Kept");
    EXPECT_EQ(list.getColumnAttributes(QStringLiteral("A"))->getCaption(), "");
    EXPECT_EQ(list.getColumnAttributes(QStringLiteral("B"))->getColumnType(), 7);

    const clsZDOXColumnList none;
    // False does not mean that the list was left alone. Synchronising with an empty column list
    // returns false and also removes every entry.
    EXPECT_FALSE(list.synchronize(&none));
    EXPECT_EQ(list.getNumberOfItems(), 0);
}

// Names are compared without regard to case and without the table prefix. Both lastname and
// Visitors.LastName therefore count as the existing LastName and are refused, whether added at the
// end or at the top.
TEST_F(RecordView, NamesAreUniqueAndQualifiedNamesFindBareEntries)
{
    clsZDOColumnAttributesList list;
    auto last = attr(QStringLiteral("LastName"));
    EXPECT_TRUE(list.add(&last));
    auto lower = attr(QStringLiteral("lastname"));
    auto qualified = attr(QStringLiteral("Visitors.LastName"));
    EXPECT_FALSE(list.add(&lower));
    EXPECT_FALSE(list.add(&qualified));
    EXPECT_FALSE(list.addToTop(&lower).has_value());
    EXPECT_NE(list.getColumnAttributes(QStringLiteral("Visitors.LastName")), nullptr);
    // The sole entry has position 0, since these positions count from zero.
    EXPECT_EQ(list.getColumnAttributePosition(QStringLiteral("Visitors.LastName")), 0);
    // Lookups hand out the entry itself; adds stored a copy.
    list.getColumnAttributes(QStringLiteral("LASTNAME"))->setCaption(QStringLiteral("Surname"));
    EXPECT_EQ(list.getFirstColumnAttributes()->getCaption(), "Surname");
    EXPECT_EQ(last.getCaption(), "");
}

// Style 2 orders by rows, top first and then left; style 3 orders by columns, left first and then
// top. With A at (500,100), B at (100,100) and C at (100,400), this gives B, A, C and B, C, A. An
// unknown style returns false and leaves the order alone.
TEST_F(RecordView, OrderingByColumnsAndByFormPosition)
{
    struct Case {
        int32_t style;
        QStringList expected;
        bool ok;
    } cases[] = {
        {2, {"B", "A", "C"}, true},  // (100,100) (500,100) (100,400)
        {3, {"B", "C", "A"}, true},  // (100,100) (100,400) (500,100)
        {7, {"A", "B", "C"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.style);
        clsZDOColumnAttributesList list;
        for (auto a : {attr(QStringLiteral("A"), 202, 500, 100), attr(QStringLiteral("B"), 202, 100, 100),
                       attr(QStringLiteral("C"), 202, 100, 400)})
            list.add(&a);
        // These styles take the order from the entries' own bounds or fail, so no column list is
        // passed.
        EXPECT_EQ(list.OrderAttributesList(k.style, nullptr), k.ok);
        EXPECT_EQ(names(list), k.expected);
    }
    clsZDOColumnAttributesList list;
    for (auto a : {attr(QStringLiteral("A")), attr(QStringLiteral("B")), attr(QStringLiteral("C"))})
        list.add(&a);
    const auto three = columns({{"C", 202}, {"A", 202}, {"B", 202}});
    // Style 1 takes the order from the column list, which must match the entries. The shorter list
    // below leaves out C, so the call is refused and the order reached here stays.
    EXPECT_TRUE(list.OrderAttributesList(1, &three));
    EXPECT_EQ(names(list), (QStringList{"C", "A", "B"}));
    const auto two = columns({{"A", 202}, {"B", 202}});
    EXPECT_FALSE(list.OrderAttributesList(1, &two));
    EXPECT_EQ(names(list), (QStringList{"C", "A", "B"}));
}

TEST_F(RecordView, MovesAndColumnLists)
{
    clsZDOColumnAttributesList list;
    for (const char* n : {"A", "B", "C", "D", "E"}) {
        auto a = attr(QString::fromLatin1(n));
        list.add(&a);
    }
    // Positions count from 1, and the entry is taken out before it is put in again: A moves from 1
    // to 5 and the others each move up by one.
    EXPECT_TRUE(list.repositionColumn(1, 5));
    EXPECT_EQ(names(list), (QStringList{"B", "C", "D", "E", "A"}));
    // Moving an entry to its own place succeeds without changing anything, while position 0 lies
    // outside the range and is refused.
    EXPECT_TRUE(list.repositionColumn(2, 2));
    EXPECT_FALSE(list.repositionColumn(0, 1));
    // Only the two named entries trade places, here the first and the last. Those between them
    // stay where they are.
    EXPECT_TRUE(list.swapColumnPositions(QStringLiteral("B"), QStringLiteral("A")));
    EXPECT_EQ(names(list), (QStringList{"A", "C", "D", "E", "B"}));

    clsZDOColumnAttributesList two;
    auto b = attr(QStringLiteral("B"));
    auto a = attr(QStringLiteral("A"));
    // The second list has B visible, A hidden and no entry for C, so each result below shows how
    // hidden and unknown columns are treated.
    a.setIsVisible(false);
    two.add(&b);
    two.add(&a);
    const auto cols = columns({{"A", 202}, {"B", 202}, {"C", 202}});
    // Entries of the list come first, in their own order, then table columns that have no entry.
    // The temporary result lives until the end of the statement, and names() returns its own copy
    // of the names.
    EXPECT_EQ(names(two.getOrderedColumnList(&cols).get()), (QStringList{"B", "A", "C"}));
    // A column without an entry counts as visible, so C is included and only the hidden A is left
    // out.
    EXPECT_EQ(names(two.getVisibleColumnList(&cols).get()), (QStringList{"B", "C"}));
    // This call gets no table columns, so it knows just the list's own entries and C does not
    // appear.
    EXPECT_EQ(two.getVisibleColumnNameArray(), QStringList{"B"});
    EXPECT_EQ(two.getVisibleColumnTypeArray().size(), 1);
    // No caption was set for B, so the quoted text is the column's name.
    EXPECT_EQ(two.getDelimitedCaptions(QStringLiteral(","), QStringLiteral("\"")), "\"B\"");
}

TEST_F(RecordView, StoredBlockReadsBackAsWritten)
{
    clsZDORecordView fresh;
    // A view without entries still writes its flags and the drop-down lists element.
    const QString empty = fresh.writeObject();
    EXPECT_TRUE(empty.contains(QStringLiteral("<UseDefaultPositions>True</UseDefaultPositions>")));
    EXPECT_TRUE(empty.contains(QStringLiteral("<DropDownLists>")));

    clsZDORecordView view;
    auto a = attr(QStringLiteral("Photo"), 205);
    // The angle brackets check that captions are escaped: unescaped, they would look like markup
    // to the reader.
    a.setCaption(QStringLiteral("Picture <1>"));
    view.getColumnAttributesList().add(&a);
    auto b = attr(QStringLiteral("Name"));
    view.getColumnAttributesList().add(&b);
    // Default positions must be off here, because isSameAs() ignores the preview dimensions while
    // they are on and would not notice if those were lost.
    view.setUseDefaultPositions(false);
    view.setPreviewDimensions(10, 20, 300, 200);

    clsZDORecordView read;
    // readObject() is given the content of the RecordView element without its tags. The first cut
    // drops everything up to the opening tag, the second keeps what stands before the closing one.
    ASSERT_TRUE(read.readObject(view.writeObject().section(QStringLiteral("<RecordView>"), 1)
                                    .section(QStringLiteral("</RecordView>"), 0, 0)));
    EXPECT_TRUE(read.isSameAs(&view));
    EXPECT_EQ(read.writeObject().toStdString(), view.writeObject().toStdString());
    EXPECT_EQ(read.getColumnAttributes(QStringLiteral("photo"))->getCaption(), "Picture <1>");

    // "false" in any case and with blanks is False; anything else True.
    for (const auto& [text, expected] : {std::pair{" FALSE ", false}, {"0", true}, {"", true}}) {
        clsZDORecordView v;
        v.readObject(QStringLiteral("<UseDefaultPositions>%1</UseDefaultPositions>").arg(QString::fromLatin1(text)));
        EXPECT_EQ(v.getUseDefaultPositions(), expected) << text;
    }
    // Equal under default positions whatever the preview; not without them.
    clsZDORecordView p1, p2;
    p2.setPreviewDimensions(1, 2, 3, 4);
    EXPECT_TRUE(p1.isSameAs(&p2));
    p1.setUseDefaultPositions(false);
    p2.setUseDefaultPositions(false);
    EXPECT_FALSE(p1.isSameAs(&p2));
}

TEST_F(RecordView, SessionViewFollowsItsTable)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.db"));
    {
        // The handle and the query must be gone before removeDatabase() is called, as Qt warns
        // about a connection that is still in use. The inner scope ends both.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Photo BLOB)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));

    clsZDOSession session;
    session.getAddress()->setDBType(1);
    session.getAddress()->setConnectionSettings(file);
    ASSERT_TRUE(session.isConnected()) << session.peekErrorMessage().toStdString();
    session.getCommand()->setLinkedTable(QStringLiteral("People"));
    auto* view = dynamic_cast<clsZDORecordView*>(session.getRecordView());
    ASSERT_NE(view, nullptr);
    // The test makes no synchronize call: linking the command to the table is enough for the view
    // to show the table's columns in their declared order.
    EXPECT_EQ(names(view->getColumnAttributesList()), (QStringList{"ID", "Name", "Photo"}));

    // A copy does not follow the command.
    clsZDORecordView copy;
    // The copy takes over the content but not the link to the command. isSameAs() compares content
    // only, so the two still count as equal.
    copy.assignObject(*view);
    EXPECT_EQ(copy.getActiveCommand(), nullptr);
    EXPECT_TRUE(copy.isSameAs(view));
}

} // namespace

namespace {

// Answers in place of a user, so that connecting never waits for input: no password is supplied,
// and every new source is approved.
class ApprovingPrompt : public infZDOConnectPrompt {
public:
    std::optional<QString> askPassword(const clsZDOAddress&) override { return std::nullopt; }
    bool approveNewSource(const QString&) override { return true; }
};

// Runs the statements in order over one connection and stops at the first that fails, reporting
// its SQL. A connection that cannot be opened only returns false, so callers assert the result.
// The connection is released on return, before a session opens the database.
bool execute(const QString& connectionString, const QStringList& statements)
{
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(connectionString))
        return false;
    for (const QString& sql : statements) {
        ado::Command cmd(c, sql);
        if (!cmd.execute()) {
            ADD_FAILURE() << cmd.lastError().toStdString() << " " << sql.toStdString();
            return false;
        }
    }
    return true;
}

// Gives every column of the view a caption, a printing rule and, for the
// numbers, a format; then checks that each still has them, in the same
// order.
void settle(clsZDORecordView& view, const QStringList& names)
{
    // The lookup returns the view's own entry, so the changes below take effect in the view
    // without being stored back.
    for (const QString& n : names) {
        const auto a = view.getColumnAttributes(n);
        ASSERT_NE(a, nullptr) << n.toStdString();
        a->setCaption(n + QStringLiteral(" shown"));
        a->getAutoFieldUpdate().setUpdateOnAction(clsZDOAutoFieldUpdate::Printed);
        a->getAutoFieldUpdate().setFormula(clsZDOAutoFieldUpdate::ClearText);
        // The cast yields null for text and date columns, so only numeric columns have their
        // format switched on.
        if (auto* f = dynamic_cast<clsDBColumnFormatNumeric*>(a->getColumnFormatObject()))
            f->setFormattingEnabled(true);
    }
}

// Counterpart of settle(). A column that was dropped and added again would have lost its caption
// and rule, so these reveal a replacement even where name and order are right.
void expectSettled(const clsZDORecordView& view, const QStringList& names)
{
    // The parameter hides the helper function of the same name, hence the scope operator. Joining
    // the names lets a failure print both orders as plain text.
    EXPECT_EQ(::names(view.getColumnAttributesList()).join(u',').toStdString(), names.join(u',').toStdString());
    for (const QString& n : names) {
        SCOPED_TRACE(n.toStdString());
        const auto a = view.getColumnAttributes(n);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getCaption(), n + QStringLiteral(" shown"));
        EXPECT_EQ(a->getAutoFieldUpdate().getFormula(), clsZDOAutoFieldUpdate::ClearText);
        if (dynamic_cast<clsDBColumnFormatNumeric*>(a->getColumnFormatObject())) {
            // Formatting is off in a newly made format, so a numeric column that lost its settings
            // fails here.
            EXPECT_TRUE(a->isFormattingEnabled());
        }
    }
}

// The view is synchronised with the table's declared columns (the
// command) and with the fetched ones (the recordset); both must see the
// same type and key flag for every column, or the column's settings are
// dropped as if the column had changed. Also after the session is stored
// and read again, as a program started afresh reads its design.
void keepsSettingsThroughSynchronisation(int32_t dbType, const QString& connectionString)
{
    modDataRegistration::registerClasses();
    // Installed before the session connects, so that a question about the new source is already
    // answered.
    modServices::Service<infZDOConnectPrompt>::install(std::make_shared<ApprovingPrompt>());
    const QStringList all{"ID", "Visits", "Amount", "Name", "Since", "Stamp"};
    clsZDOSession session;
    session.getAddress()->setDBType(dbType);
    session.getAddress()->setConnectionSettings(connectionString);
    ASSERT_TRUE(session.isConnected()) << session.peekErrorMessage().toStdString();
    session.getCommand()->setLinkedTable(QStringLiteral("People"));
    auto* view = dynamic_cast<clsZDORecordView*>(session.getRecordView());
    ASSERT_NE(view, nullptr);
    // The first synchronisation brings the view into line with the table before any settings are
    // made. The later ones are the real test: they must find every column unchanged.
    ASSERT_TRUE(session.synchronize(true)) << session.peekErrorMessage().toStdString();
    settle(*view, all);
    ASSERT_TRUE(session.synchronize(true));
    // The return value is not asserted here. What counts is the state of the view after this call
    // and the requery.
    session.synchronize(false);
    ASSERT_TRUE(session.getRecordset()->requeryRecordset());
    expectSettled(*view, all);
    // The fetched columns read as declared.
    const auto fetched = session.getRecordset()->getDeclaredColumnList();
    ASSERT_NE(fetched, nullptr);
    for (const QString& n : all)
        EXPECT_TRUE(view->getColumnAttributes(n)->synchronize(session.getRecordset())) << n.toStdString();

    clsZDOSession reopened;
    reopened.readObject(session.writeObject());
    // Set after the design is read, so the session connects with the current connection string
    // whatever the design contained.
    reopened.getAddress()->setConnectionSettings(connectionString);
    ASSERT_TRUE(reopened.isConnected()) << reopened.peekErrorMessage().toStdString();
    ASSERT_TRUE(reopened.synchronize(true)) << reopened.peekErrorMessage().toStdString();
    auto* read = dynamic_cast<clsZDORecordView*>(reopened.getRecordView());
    ASSERT_NE(read, nullptr);
    expectSettled(*read, all);
}

// The People table with one row, on SQLite or on the PostgreSQL server.
QStringList peopleTable(bool server)
{
    // The insert leaves out the ID, and both databases number the first row 1, which the badge row
    // in the join test refers to.
    if (!server)
        return {QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Visits INTEGER, Amount REAL, "
                              "Name TEXT, Since DATE, Stamp DATETIME)"),
                QStringLiteral("INSERT INTO People (Visits, Amount, Name, Since, Stamp) "
                              "VALUES (3, 1234.5, 'Ann', '2024-03-05', '2024-03-05 10:00:00')")};
    // PostgreSQL folds unquoted names to lower case. The quotes keep People, ID and the rest
    // spelled as the tests expect them.
    return {QStringLiteral("CREATE TABLE \"People\" (\"ID\" SERIAL PRIMARY KEY, \"Visits\" SMALLINT, "
                          "\"Amount\" REAL, \"Name\" TEXT, \"Since\" DATE, \"Stamp\" TIMESTAMP)"),
            QStringLiteral("INSERT INTO \"People\" (\"Visits\", \"Amount\", \"Name\", \"Since\", \"Stamp\") "
                          "VALUES (3, 1234.5, 'Ann', '2024-03-05', '2024-03-05 10:00:00')")};
}

// A design bound to a custom join of People and Badges: the command lists
// the columns qualified by their tables, the fetched result names them
// bare. The view keeps the bare names and every setting through both
// synchronisations and a reopen; a design stored with qualified names
// finds its settings too.
void joinedViewKeepsSettings(int32_t dbType, const QString& connectionString)
{
    modDataRegistration::registerClasses();
    modServices::Service<infZDOConnectPrompt>::install(std::make_shared<ApprovingPrompt>());
    // The columns of People come first, then those of Badges. No name occurs in both tables, so
    // the bare names stay unique within the view.
    const QStringList all{"ID", "Visits", "Amount", "Name", "Since", "Stamp", "BadgeNo", "PersonID", "Colour"};
    clsZDOSession session;
    session.getAddress()->setDBType(dbType);
    session.getAddress()->setConnectionSettings(connectionString);
    ASSERT_TRUE(session.isConnected()) << session.peekErrorMessage().toStdString();
    auto* joins = dynamic_cast<clsZDOSchemaJoinList*>(session.getSchema()->getJoinSources());
    ASSERT_NE(joins, nullptr);
    clsZDOSchemaJoin join;
    join.setLHSTableName(QStringLiteral("People"));
    join.setRHSTableName(QStringLiteral("Badges"));
    join.getFilter()->setOption(2);
    // The same condition text is used for both databases, although square brackets are not
    // PostgreSQL's own way of quoting names.
    join.getFilter()->setCustomSQL(QStringLiteral("[People].[ID] = [Badges].[PersonID]"));
    // The join has to be known to the schema before the command is linked to it by name in the
    // next line.
    ASSERT_TRUE(joins->addJoin(QStringLiteral("$Badged"), &join));
    session.getCommand()->setLinkedTable(QStringLiteral("$Badged"));
    ASSERT_EQ(session.getCommand()->getSelectStatement()->getSelectTableChoice()->getTableChoice(), 1);
    auto* view = dynamic_cast<clsZDORecordView*>(session.getRecordView());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(session.synchronize(true)) << session.peekErrorMessage().toStdString();
    // The one person has ID 1 and the one badge has PersonID 1, so the join yields a single row.
    EXPECT_EQ(session.getRecordset()->getRecordCount(), 1);
    settle(*view, all);
    ASSERT_TRUE(session.synchronize(true));
    session.synchronize(false);
    ASSERT_TRUE(session.getRecordset()->requeryRecordset());
    expectSettled(*view, all);
    // The qualified names of the command find the same records.
    EXPECT_EQ(view->getColumnAttributes(QStringLiteral("Badges.Colour"))->getCaption(), QStringLiteral("Colour shown"));
    // The fetched columns carry the declared types of the joined tables.
    const auto fetched = session.getRecordset()->getDeclaredColumnList();
    const auto declared = session.getCommand()->getZDOXColumnList();
    ASSERT_NE(declared, nullptr);
    // One column from each table is compared. The fetched list is asked for the part after the
    // dot, such as Stamp, and the declared list for the full People.Stamp.
    for (const QString& n : {QStringLiteral("People.Stamp"), QStringLiteral("Badges.BadgeNo")})
        EXPECT_EQ(fetched->getColumn(n.section(u'.', 1))->getColumnType(), declared->getColumn(n)->getColumnType())
            << n.toStdString();

    const QString stored = session.writeObject();
    // The same design as an older program stored it, under qualified names.
    QString qualified = stored;
    // Turns the element holding Name into one holding People.Name, and Colour into Badges.Colour.
    // Matching the whole element leaves the same word alone elsewhere in the design, and the
    // assertion makes sure that there is something to replace; otherwise the second pass below
    // would just repeat the first.
    for (const char* n : {"People.Name", "Badges.Colour"}) {
        const QString bare = QString::fromLatin1(n).section(u'.', 1);
        ASSERT_TRUE(qualified.contains(QStringLiteral("<ColumnName>%1</ColumnName>").arg(bare)));
        qualified.replace(QStringLiteral("<ColumnName>%1</ColumnName>").arg(bare),
                          QStringLiteral("<ColumnName>%1</ColumnName>").arg(QString::fromLatin1(n)));
    }
    // Both designs must lead to the same result. expectSettled() compares against bare names, so
    // the qualified entries have to be matched to the table's columns and end up under their bare
    // names.
    for (const QString& text : {stored, qualified}) {
        clsZDOSession reopened;
        reopened.readObject(text);
        reopened.getAddress()->setConnectionSettings(connectionString);
        ASSERT_TRUE(reopened.isConnected()) << reopened.peekErrorMessage().toStdString();
        ASSERT_TRUE(reopened.synchronize(true)) << reopened.peekErrorMessage().toStdString();
        reopened.synchronize(false);
        auto* read = dynamic_cast<clsZDORecordView*>(reopened.getRecordView());
        ASSERT_NE(read, nullptr);
        expectSettled(*read, all);
    }
}

} // namespace

// The SQLite half runs first and needs no server. If PostgreSQL cannot be started, the rest is
// skipped, but failures already recorded in the first half still count.
TEST_F(RecordView, JoinedSessionViewKeepsColumnSettings)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.db"));
    // The file does not exist yet, so this connection asks for it to be created. The session is
    // later given the plain path.
    ASSERT_TRUE(execute(QStringLiteral("Data Source=") + file + QStringLiteral(";Create=True"),
                        peopleTable(false) + QStringList{
                            QStringLiteral("CREATE TABLE Badges (BadgeNo INTEGER PRIMARY KEY, PersonID INTEGER, Colour TEXT)"),
                            QStringLiteral("INSERT INTO Badges (PersonID, Colour) VALUES (1, 'Red')")}));
    joinedViewKeepsSettings(1, file);

    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(execute(pg.connectionString(),
                        peopleTable(true) + QStringList{
                            QStringLiteral("CREATE TABLE \"Badges\" (\"BadgeNo\" SERIAL PRIMARY KEY, "
                                           "\"PersonID\" INTEGER, \"Colour\" TEXT)"),
                            QStringLiteral("INSERT INTO \"Badges\" (\"PersonID\", \"Colour\") VALUES (1, 'Red')")}));
    joinedViewKeepsSettings(10, pg.connectionString());
}

// Runs the shared check on a new SQLite file, independently of whether a PostgreSQL server can be
// started.
TEST_F(RecordView, SessionViewKeepsColumnSettingsOnSQLite)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.db"));
    ASSERT_TRUE(execute(QStringLiteral("Data Source=") + file + QStringLiteral(";Create=True"),
                        peopleTable(false)));
    keepsSettingsThroughSynchronisation(1, file);
}

TEST_F(RecordView, SessionViewKeepsColumnSettingsOnPostgreSQL)
{
    TempPostgres pg;
    QString why;
    // Without a server there is nothing to test, so the reason is reported and the test is skipped
    // instead of failing.
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(execute(pg.connectionString(),
                        peopleTable(true)));
    keepsSettingsThroughSynchronisation(10, pg.connectionString());
}



// A uuid column is a type the data layer does not support: it is no
// number to the view, the sorts, the filters, the match or the grid.
TEST_F(RecordView, AnUnsupportedColumnIsNoNumber)
{
    // SQLite has no uuid type of its own, so this case needs a PostgreSQL server.
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(execute(pg.connectionString(),
                        {QStringLiteral("CREATE TABLE \"Tokens\" (\"ID\" SERIAL PRIMARY KEY, \"Token\" UUID)"),
                         QStringLiteral("INSERT INTO \"Tokens\" (\"Token\") VALUES "
                                        "('a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11')")}));
    modDataRegistration::registerClasses();
    modServices::Service<infZDOConnectPrompt>::install(std::make_shared<ApprovingPrompt>());
    clsZDOSession session;
    session.getAddress()->setDBType(10);
    session.getAddress()->setConnectionSettings(pg.connectionString());
    ASSERT_TRUE(session.isConnected()) << session.peekErrorMessage().toStdString();
    session.getCommand()->setLinkedTable(QStringLiteral("Tokens"));
    ASSERT_TRUE(session.synchronize(true)) << session.peekErrorMessage().toStdString();
    // Within this test the name hides the columns() helper. The variable keeps the list alive for
    // the raw pointers passed to the sort checks below.
    const auto columns = session.getRecordset()->getDeclaredColumnList();
    ASSERT_NE(columns, nullptr);
    ASSERT_NE(columns->getColumn(QStringLiteral("Token")), nullptr);
    const int32_t type = columns->getColumn(QStringLiteral("Token"))->getColumnType();
    // An unsupported type is reported as -1. The checks that follow pass this value on, so each
    // part has to refuse it by itself.
    EXPECT_EQ(type, -1);
    EXPECT_FALSE(modADODataTypes::isSupportedDataType(type));

    auto* view = dynamic_cast<clsZDORecordView*>(session.getRecordView());
    ASSERT_NE(view, nullptr);
    const auto token = view->getColumnAttributes(QStringLiteral("Token"));
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->getColumnFormatObject(), nullptr);
    // The ID column of the same view does have a format, which shows that the missing one above is
    // due to the type and not to the view.
    EXPECT_NE(view->getColumnAttributes(QStringLiteral("ID"))->getColumnFormatObject(), nullptr);

    clsZDOSortCriteria sort;
    sort.setColumnName(QStringLiteral("Token"));
    // The same criteria object is refused for Token and accepted for ID, so the column's type
    // alone makes the difference.
    EXPECT_FALSE(sort.isValidSortField(columns.get()));
    sort.setColumnName(QStringLiteral("ID"));
    EXPECT_TRUE(sort.isValidSortField(columns.get()));
    for (int32_t method : {0, 2, 4}) {
        SCOPED_TRACE(method);
        EXPECT_FALSE(clsZDOFilterCriteria::acceptsType(method, type));
    }
    for (int32_t category : {0, 5, 6})
        EXPECT_FALSE(modZDO::isDataTypeInColumnCategory(type, 0, category)) << category;
    // The recordset must stand on a record before a field value can be read.
    ASSERT_TRUE(session.getRecordset()->moveToFirstRecord());
    auto* rows = dynamic_cast<clsZDORecordset*>(session.getRecordset());
    ASSERT_NE(rows, nullptr);
    // The grid gets a fixed text in place of the stored uuid, so the user sees that the column
    // cannot be shown.
    EXPECT_EQ(rows->getFieldValueForRecordGrid(type, QStringLiteral("Token")),
              QStringLiteral("Unsupported Data"));
}
