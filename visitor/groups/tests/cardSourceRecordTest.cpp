// The cardholder group record: its block and how each item reads back,
// what a copy shares, its row (the packed block, the design in its own
// column, older rows of plain text), the rule that recognises its IDs, and
// the groups the resource store reads through it on both engines.
#include "core/collections/clsArrayList.h"
#include "core/collections/clsTokenValuePairList.h"
#include "core/container/clsCompressedString.h"
#include "document/clsDocument.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "shell/preferences/clsOptionsPGAutoSelect.h"
#include "shell/preferences/clsOptionsPGLog.h"
#include "shell/preferences/clsReportFields.h"
#include "texts/clsRecordingMessageBox.h"
#include "visitor/company/clsLookupSettings.h"
#include "visitor/company/clsPGKeyFields.h"
#include "visitor/company/modCompanyClasses.h"
#include "visitor/groups/clsAdminResCardSource.h"
#include "visitor/store/tests/companyStoreFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

// A group with a value in every field and part.
clsAdminResCardSource filledGroup()
{
    clsAdminResCardSource g;
    g.setID(7);
    // The name holds angle brackets and an ampersand and the description a line break, the
    // characters that could upset a tagged block when it is read back.
    g.setName(QStringLiteral("Visitors <day> & night"));
    g.setDescription(QStringLiteral("Front desk\r\nguests"));
    g.setCardType(1);
    g.setFunctionalGroupOption(1);
    g.getLogOptions().setLogPrint(false);
    g.getLogOptions().setLogCheckOut(true);
    g.getAutoSelectOptions()->setAutoSelect(true);
    g.getAutoSelectOptions()->setCompareMethod(clsOptionsPGAutoSelect::StartsWith);
    g.getAutoSelectOptions()->setCompareValue(QStringLiteral("V-"));
    g.getKeyFields().setKeyField(clsPGKeyFields::ID, QStringLiteral("Badge No"));
    g.getKeyFields().setKeyField(clsPGKeyFields::LastName, QStringLiteral("Surname"));
    g.getReportFields().setField(2, QStringLiteral("Company"));
    g.getLookupSettings().setEnableLookup(true);
    g.getLookupSettings().getFieldMappings().addTokenValuePair(QStringLiteral("Company"), QStringLiteral("Employer"));
    return g;
}

// Uses EXPECT throughout, so one run reports every item that differs. The badge design is left
// out, and of the lookup settings only the switch and the field mappings are compared. Both
// records must hold an auto-select rule, as its pointer is followed unchecked.
void expectSameRecord(const clsAdminResCardSource& a, const clsAdminResCardSource& b)
{
    EXPECT_EQ(a.getID(), b.getID());
    EXPECT_EQ(a.getName(), b.getName());
    EXPECT_EQ(a.getDescription(), b.getDescription());
    EXPECT_EQ(a.getCardType(), b.getCardType());
    EXPECT_EQ(a.getFunctionalGroupOption(), b.getFunctionalGroupOption());
    EXPECT_EQ(a.getLogOptions().writeObject(), b.getLogOptions().writeObject());
    EXPECT_EQ(a.getAutoSelectOptions()->writeObject(), b.getAutoSelectOptions()->writeObject());
    EXPECT_EQ(a.getKeyFields().writeObject(), b.getKeyFields().writeObject());
    EXPECT_EQ(a.getReportFields().writeObject(), b.getReportFields().writeObject());
    EXPECT_EQ(a.getLookupSettings().getEnableLookup(), b.getLookupSettings().getEnableLookup());
    EXPECT_EQ(a.getLookupSettings().getFieldMappings().writeObject(), b.getLookupSettings().getFieldMappings().writeObject());
}

// A resCardSource table in memory, filled by hand so that a test can plant rows the store would
// not write. The random connection name keeps two instances apart in Qt's global list of
// connections.
struct SqliteRows {
    QString name = QUuid::createUuid().toString();
    QSqlDatabase db;
    SqliteRows()
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        // SQLite keeps a value in a BLOB column in the type it was given, so plain text or a
        // number can stand where the packed block belongs.
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE resCardSource (ID INTEGER, Name TEXT, Contents BLOB, Document BLOB)"));
    }
    ~SqliteRows()
    {
        // The handle must let go of the connection before removeDatabase, or Qt warns that it is
        // still in use. Queries must be gone too, so a test declares them after this object.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // The values are bound by position, in the column order of the CREATE TABLE. ASSERT_TRUE
    // leaves only this helper on a failure; the calling test runs on.
    void add(const QVariant& id, const QString& groupName, const QVariant& contents, const QVariant& document)
    {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO resCardSource VALUES (?, ?, ?, ?)"));
        for (const QVariant& v : {id, QVariant(groupName), contents, document})
            insert.addBindValue(v);
        ASSERT_TRUE(insert.exec());
    }
};

} // namespace

TEST(AdminResCardSource, ItsBlockReadsBackIntoAFreshRecordWithEveryFieldAndPart)
{
    const clsAdminResCardSource g = filledGroup();
    const QString block = g.writeObject();
    // Pins the head of the block: the ID comes first, and a CR LF parts it from the name.
    EXPECT_TRUE(block.startsWith(QStringLiteral("<CardSource><CardSourceID>7</CardSourceID>\r\n<Name>")))
        << block.toStdString();
    EXPECT_TRUE(block.endsWith(QStringLiteral("</CardSource>\r\n")));
    // The parts' blocks in their order, after the plain items.
    const QStringList order{QStringLiteral("<FunctionalGroupOption>"), QStringLiteral("<OptionsPGLog>"),
                            QStringLiteral("<OptionsPGAutoSelect>"), QStringLiteral("<PGKeyFields>"),
                            QStringLiteral("<ReportFields>"), QStringLiteral("<LookupSettings>")};
    // A part missing from the block gives index -1, which cannot be greater than the index before
    // it, so absence fails here as well as a wrong order.
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(block.indexOf(order[i - 1]), block.indexOf(order[i])) << order[i].toStdString();

    clsAdminResCardSource read;
    ASSERT_TRUE(read.readObject(block));
    expectSameRecord(read, g);
    // What was read once reads back as it is written.
    clsAdminResCardSource again;
    // The second round trip starts from the record that was read, so anything lost or altered in
    // reading and writing again shows up as a different text.
    ASSERT_TRUE(again.readObject(read.writeObject()));
    EXPECT_EQ(again.writeObject().toStdString(), read.writeObject().toStdString());
}

// What each item reads as when the block lacks it or holds no number.
TEST(AdminResCardSource, AMissingItemReadsAsItsDefaultAndAMissingPartStaysAsItWas)
{
    // Each block is read over a filled record with ID 7, card type 1 and lookup on, so the
    // expected values tell an item that was kept from one that was reset.
    struct Case {
        const char* what;
        QString block;
        // 7 means the ID the record had before was kept.
        int32_t id;
        QString name;
        int32_t cardType;
        bool lookupOn;
    };
    const auto wrap = [](const QString& inner) { return QStringLiteral("<CardSource>%1</CardSource>").arg(inner); };
    // A missing or unreadable ID leaves 7 in place, while a missing name or card type falls back
    // to empty or 0. Spaces around 12 are ignored, and 0.6 is rounded to 1, not cut to 0. Lookup
    // stays on unless the block brings its own LookupSettings.
    const Case cases[] = {
        {"no ID", wrap(QStringLiteral("<Name>B</Name>")), 7, QStringLiteral("B"), 0, true},
        {"an ID that is no number", wrap(QStringLiteral("<CardSourceID>x2</CardSourceID><CardType>1</CardType>")), 7,
         QString(), 1, true},
        {"an ID", wrap(QStringLiteral("<CardSourceID> 12 </CardSourceID>")), 12, QString(), 0, true},
        {"a lookup switched off", wrap(QStringLiteral("<LookupSettings><EnableLookup>False</EnableLookup></LookupSettings>")),
         7, QString(), 0, false},
        {"a card type with a fraction", wrap(QStringLiteral("<CardType>0.6</CardType>")), 7, QString(), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so nothing read by one case carries over to the next.
        clsAdminResCardSource g = filledGroup();
        ASSERT_TRUE(g.readObject(c.block));
        EXPECT_EQ(g.getID(), c.id);
        EXPECT_EQ(g.getName(), c.name);
        // No case supplies a description or a functional group option, so both must lose the
        // values filledGroup gave them.
        EXPECT_TRUE(g.getDescription().isEmpty());
        EXPECT_EQ(g.getCardType(), c.cardType);
        EXPECT_EQ(g.getFunctionalGroupOption(), 0);
        EXPECT_EQ(g.getLookupSettings().getEnableLookup(), c.lookupOn);
        // Parts without their block keep what they held.
        EXPECT_EQ(g.getKeyFields().getIDField(), QStringLiteral("Badge No"));
        EXPECT_EQ(g.getReportFields().getField(2), QStringLiteral("Company"));
        EXPECT_EQ(g.getAutoSelectOptions()->getCompareValue(), QStringLiteral("V-"));
    }
    // An empty text changes nothing at all.
    clsAdminResCardSource g = filledGroup();
    // The result of the call is not tested, only that the record is left as it was.
    g.readObject(QString());
    expectSameRecord(g, filledGroup());
}

// The block older company files hold: the parts and the card type, no ID,
// name or description of its own.
TEST(AdminResCardSource, TheBlockOfAnOlderCompanyFileReadsAsItWasWritten)
{
    clsLookupSettings lookup;
    lookup.setEnableLookup(true);
    clsPGKeyFields keys;
    keys.setKeyField(clsPGKeyFields::ID, QStringLiteral("CardID"));
    clsOptionsPGAutoSelect rule;
    rule.setAutoSelect(true);
    rule.setCompareMethod(clsOptionsPGAutoSelect::EndsWith);
    rule.setCompareValue(QStringLiteral("9"));
    const QString lineEnd = QStringLiteral("\r\n");
    // The parts stand in another order than writeObject gives them, and the card type comes last,
    // so this reads only if items are found by their tags and not by their place.
    const QString older = QStringLiteral("<CardSource>") + keys.writeObject() + lineEnd + lookup.writeObject() + lineEnd
                          + rule.writeObject() + lineEnd + QStringLiteral("<CardType>1</CardType>") +
                          QStringLiteral("</CardSource>");
    clsAdminResCardSource g;
    ASSERT_TRUE(g.readObject(older));
    EXPECT_TRUE(g.getName().isEmpty());
    EXPECT_EQ(g.getKeyFields().getIDField(), QStringLiteral("CardID"));
    EXPECT_TRUE(g.getLookupSettings().getEnableLookup());
    EXPECT_EQ(g.getCardType(), 1);
    // The rule came in with the block: it accepts an ID ending in 9, so "A-19" belongs and "A-18"
    // does not.
    EXPECT_TRUE(g.doesIDBelongToThisCardSource(QStringLiteral("A-19")));
    EXPECT_FALSE(g.doesIDBelongToThisCardSource(QStringLiteral("A-18")));
}

TEST(AdminResCardSource, ACopySharesTheAutoSelectRuleAndCopiesEveryOtherPart)
{
    // The document classes are registered before the record's design is touched; the tests that
    // leave the design alone do without them.
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    clsAdminResCardSource a = filledGroup();
    a.getDocument()->setCaption(QStringLiteral("Badge"));
    clsAdminResCardSource b;
    // The cast picks the overload that takes any persistent object; the call with a null pointer
    // further down goes to the one for this class.
    ASSERT_TRUE(b.assignObject(static_cast<const infPersistent&>(a)));
    expectSameRecord(b, a);
    EXPECT_EQ(b.getDocument()->getCaption(), QStringLiteral("Badge"));
    // The caption is equal but the object is not: the copy has a design of its own.
    EXPECT_NE(b.getDocument(), a.getDocument());

    b.getKeyFields().setKeyField(clsPGKeyFields::ID, QStringLiteral("Other"));
    EXPECT_EQ(a.getKeyFields().getIDField(), QStringLiteral("Badge No"));
    // Both records hold the same rule object, so a change made through the copy shows in the
    // source, unlike the key field changed just before.
    b.getAutoSelectOptions()->setCompareValue(QStringLiteral("W-"));
    EXPECT_EQ(a.getAutoSelectOptions()->getCompareValue(), QStringLiteral("W-"));

    // Nothing given: the design empties, the key fields stay, no rule.
    b.setDocument(nullptr);
    // Setting no design still leaves a document to ask, only an empty one, so getDocument can be
    // followed here without a null test.
    EXPECT_TRUE(b.getDocument()->getCaption().isEmpty());
    b.setKeyFields(nullptr);
    EXPECT_EQ(b.getKeyFields().getIDField(), QStringLiteral("Other"));
    b.setAutoSelectOptions(nullptr);
    // "W-1" fits the value the shared rule still holds, so the refusal comes from this record
    // having no rule any more.
    EXPECT_FALSE(b.doesIDBelongToThisCardSource(QStringLiteral("W-1")));
    b.assignObject(static_cast<const clsAdminResCardSource*>(nullptr));
    // Assigning from a null record changes nothing: the ID is still the 7 it got from the first
    // copy.
    EXPECT_EQ(b.getID(), 7);

    // Kept in a list, it reads back through the factory as a group.
    modCompanyClasses::registerClasses();
    // Emptied first, so that the check at the end of the test sees only messages raised while the
    // list is read back.
    modMessageBox::recorder().clear();
    clsArrayList list;
    list.add(std::make_shared<clsAdminResCardSource>(filledGroup()));
    clsArrayList back;
    ASSERT_TRUE(back.readObject(list.writeObject()));
    // The list counts from 1, so this is its only item. The typed read gives null if the factory
    // made something else.
    const auto item = back.getItemAs<clsAdminResCardSource>(1);
    ASSERT_TRUE(item);
    expectSameRecord(*item, filledGroup());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
}

// Runs each compare method against one or more IDs, then the two blanks, an unknown method and a
// rule that is switched off.
TEST(AdminResCardSource, AnIDBelongsToTheGroupWhenItsRuleAcceptsIt)
{
    struct Case {
        int32_t method;
        const char* value;
        const char* id;
        bool belongs;
    };
    // "v-" accepting "V-100" shows that letter case does not count. A blank ID and a blank compare
    // value both refuse, as does 99, which is none of the methods. The Not forms turn the answer
    // round: "X-1" does not start with "V-", so it belongs.
    const Case cases[] = {
        {clsOptionsPGAutoSelect::StartsWith, "v-", "V-100", true},
        {clsOptionsPGAutoSelect::StartsWith, "V-", "X-100", false},
        {clsOptionsPGAutoSelect::Contains, "00", "V-100", true},
        {clsOptionsPGAutoSelect::EndsWith, "9", "A9", true},
        {clsOptionsPGAutoSelect::NotStartsWith, "V-", "X-1", true},
        {clsOptionsPGAutoSelect::NotContains, "1", "X-1", false},
        {clsOptionsPGAutoSelect::NotEndsWith, "1", "X-2", true},
        {clsOptionsPGAutoSelect::StartsWith, "V-", "   ", false},
        {clsOptionsPGAutoSelect::StartsWith, "   ", "V-1", false},
        {99, "V", "V-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.id);
        clsAdminResCardSource g;
        g.getAutoSelectOptions()->setAutoSelect(true);
        g.getAutoSelectOptions()->setCompareMethod(c.method);
        g.getAutoSelectOptions()->setCompareValue(QString::fromLatin1(c.value));
        EXPECT_EQ(g.doesIDBelongToThisCardSource(QString::fromLatin1(c.id)), c.belongs);
    }
    // setAutoSelect is not called on this record: a compare value alone selects nothing, even for
    // an ID that begins with it.
    clsAdminResCardSource off;
    off.getAutoSelectOptions()->setCompareValue(QStringLiteral("V"));
    EXPECT_FALSE(off.doesIDBelongToThisCardSource(QStringLiteral("V-1")));
}

// Writes a record to its column values, plants them beside an older and a damaged row, and loads
// the three in ID order into one record, so each step also shows what survives from the row
// before.
TEST(AdminResCardSource, ItsRowHoldsThePackedBlockAndTheDesignAndItsColumnsWin)
{
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    clsAdminResCardSource g = filledGroup();
    const auto pairs = g.infTable_getColumnValuePairs();
    // The ID is not among the three values; a row carries it in a column of its own, which the
    // caller fills.
    ASSERT_EQ(pairs->getNumberOfTokenValuePairs(), 3);
    EXPECT_EQ(pairs->getTokenAtIndex(1), QStringLiteral("Name"));
    EXPECT_EQ(pairs->getTokenAtIndex(2), QStringLiteral("Contents"));
    EXPECT_EQ(pairs->getTokenAtIndex(3), QStringLiteral("Document"));
    const QByteArray contents = pairs->getValueAtIndex(2).toByteArray();
    bool ok = false;
    EXPECT_EQ(clsAdminResCardSource::contentsText(contents, &ok), g.writeObject());
    EXPECT_TRUE(ok);
    // Plain text would begin with the bracket of the CardSource tag, as the older row planted
    // below does.
    EXPECT_NE(contents.left(1), QByteArray("<")) << "the block is packed";
    const QByteArray document = pairs->getValueAtIndex(3).toByteArray();
    // filledGroup sets no design, yet the record still writes one of its own.
    ASSERT_FALSE(document.isEmpty());

    SqliteRows rows;
    // The ID and name columns differ from the block's.
    rows.add(40, QStringLiteral("Guests"), contents, document);
    // A row of an older company file: plain text, no design.
    rows.add(41, QStringLiteral("Staff"),
             QStringLiteral("<CardSource><CardType>1</CardType><PGKeyFields><IDField>Nº</IDField></PGKeyFields>"
                            "</CardSource>")
                 .toUtf8(),
             QVariant(QMetaType(QMetaType::QByteArray)));
    // A number is neither a packed block nor text, so this row stands for damaged contents.
    rows.add(42, QStringLiteral("Damaged"), 12345, QVariant(QMetaType(QMetaType::QByteArray)));
    QSqlQuery query(rows.db);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT * FROM resCardSource ORDER BY ID")));

    clsAdminResCardSource read;
    read.getDocument()->setCaption(QStringLiteral("Kept"));
    // The query has run but next has not been called, so it stands on no row, and the load refuses
    // just as it does for a null query.
    EXPECT_FALSE(read.infTable_loadFromRS(&query, true)) << "before the first row";
    EXPECT_FALSE(read.infTable_loadFromRS(nullptr, true));
    ASSERT_TRUE(query.next());
    ASSERT_TRUE(read.infTable_loadFromRS(&query, false));
    // The block says 7 and "Visitors <day> & night"; the columns say 40 and "Guests", and the
    // columns win. The description has no column, so it still comes from the block.
    EXPECT_EQ(read.getID(), 40);
    EXPECT_EQ(read.getName(), QStringLiteral("Guests"));
    EXPECT_EQ(read.getDescription(), g.getDescription());
    EXPECT_EQ(read.getKeyFields().getIDField(), QStringLiteral("Badge No"));
    EXPECT_EQ(read.getDocument()->getCaption(), QStringLiteral("Kept")) << "the design is not read without the flag";
    // Holds the old design so the pointers can be compared after the load; a new object could
    // otherwise not be told from a changed one.
    const auto before = read.getDocument();
    ASSERT_TRUE(read.infTable_loadFromRS(&query, true));
    EXPECT_NE(read.getDocument(), before) << "the stored design replaces the record's";
    // The caption follows the Name column of the row, not the name the group had when its design
    // was written.
    EXPECT_EQ(read.getDocument()->getCaption(), QStringLiteral("Guests"));

    // The older row reads; its design column holds nothing, so the record
    // keeps the design it has.
    ASSERT_TRUE(query.next());
    // Cleared once for the next two loads: the single message counted at the end must come from
    // the damaged row, so the older row has to load without one.
    modMessageBox::recorder().clear();
    const auto stored = read.getDocument();
    ASSERT_TRUE(read.infTable_loadFromRS(&query, true));
    EXPECT_EQ(read.getID(), 41);
    EXPECT_EQ(read.getName(), QStringLiteral("Staff"));
    // The letter outside ASCII shows that the plain text bytes are read as UTF-8.
    EXPECT_EQ(read.getKeyFields().getIDField(), QStringLiteral("Nº"));
    EXPECT_EQ(read.getCardType(), 1);
    // The flag asks for the design, but a null column leaves even the object in place.
    EXPECT_EQ(read.getDocument(), stored);
    // A damaged row: a number where the block belongs is told by the group's
    // name, the load refused and what was read before kept.
    ASSERT_TRUE(query.next());
    EXPECT_FALSE(read.infTable_loadFromRS(&query, false));
    // Still the ID of the row before: nothing of row 42 reached the record, not even its ID
    // column.
    EXPECT_EQ(read.getID(), 41);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().text.toStdString(),
              "The cardholder group \"Damaged\" is damaged and cannot be read.");
}

// Each TEST_P on this fixture runs once for every engine, against a company store the fixture sets
// up.
class CardSourceStore : public storetest::CompanyStoreTest {};
STORE_TEST_ENGINES(CardSourceStore);

// The store reads a group's row into its record, with its design or
// without, and every group for the lists.
TEST_P(CardSourceStore, AGroupIsReadAsItsRecordWithItsDesignOnlyWhenAsked)
{
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    clsAdminDBIRes& res = *desk->res;
    clsAdminResCardSource g = filledGroup();
    // Written into the block as 0, as for a group not stored yet, so the ID checked later can only
    // come from the row.
    g.setID(0);
    g.setName(QStringLiteral("Visitors"));
    const auto pairs = g.infTable_getColumnValuePairs();
    int32_t id = 0;
    // {-1} opens the group to every user group, and id receives the number of the new row.
    ASSERT_TRUE(res.addCardSource(pairs->getValueForToken(QStringLiteral("Name")).toString(),
                                  pairs->getValueForToken(QStringLiteral("Contents")).toByteArray(),
                                  pairs->getValueForToken(QStringLiteral("Document")).toByteArray(), {-1}, id))
        << res.lastError().toStdString();

    EXPECT_EQ(res.getCardSourceFromID(0, true), nullptr);
    // The table holds a single group, so an ID 100 above it has no row and gives nullptr, as 0
    // does.
    EXPECT_EQ(res.getCardSourceFromID(id + 100, true), nullptr);
    QByteArray stored;
    // The way readGroup calls the store: a record without its design, and the design's bytes
    // beside it, which must equal those handed in.
    const auto lean = res.getCardSourceFromID(id, false, &stored);
    ASSERT_TRUE(lean) << res.lastError().toStdString();
    EXPECT_EQ(lean->getID(), id) << "the ID column wins over the 0 written in the block";
    EXPECT_EQ(lean->getDescription(), g.getDescription());
    EXPECT_EQ(stored, pairs->getValueForToken(QStringLiteral("Document")).toByteArray());
    const auto full = res.getCardSourceFromID(id, true);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->getDocument()->getCaption(), QStringLiteral("Visitors"));
    const auto all = res.getAllCardSourceRecords();
    // Must hold before the list is opened, since nullopt stands for groups that could not be read
    // and not for an empty list.
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 1);
    EXPECT_EQ(all->first()->getKeyFields().getIDField(), QStringLiteral("Badge No"));
}
