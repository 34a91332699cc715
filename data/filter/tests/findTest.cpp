// The record search on a SQLite session: the nearest match by value first,
// then the record-by-record scan with its patterns, wrapping round; the
// messages a step leaves; the end of a search back at its first match; the
// progress and criteria windows reached through their service.
#include "data/filter/clsZDOFind.h"
#include "data/filter/modZDOMatch.h"
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDOConnectPrompt.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Answers the connection questions without a window: no password is offered and each new source is
// approved, so a test never waits for a user.
struct ApprovingPrompt : infZDOConnectPrompt {
    std::optional<QString> askPassword(const clsZDOAddress&) override { return std::nullopt; }
    bool approveNewSource(const QString&) override { return true; }
};

// Collects what the search reports during a step. Despite its name, lastPosition is a counter: it
// holds how often setLastRecordPosition was called, not a record number. Tests clear it by
// assigning a new value to the same object, which keeps the pointer given to setEventSink good.
struct Events : infZDOFindEvents {
    QList<int32_t> found;
    int32_t lastPosition = 0;
    void matchFound(int32_t position) override { found << position; }
    void setLastRecordPosition() override { ++lastPosition; }
};

// Gives each test its own database file with five people. The expected numbers in the tests are
// record positions, and they follow the insert order: Adams 1, Baker 2, Clark 3, Davis 4, Evans 5.
// Adding or reordering rows shifts them.
class FindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDataRegistration::registerClasses();
        modServices::Service<infZDOConnectPrompt>::install(std::make_shared<ApprovingPrompt>());
        // A test that stops at a failed ASSERT never reaches its own clean-up, so windows it
        // installed are removed here before the next test starts.
        modServices::Service<infZDOFindDialogs>::install(nullptr);
        const QString path = dir.filePath(QStringLiteral("people.db"));
        auto c = std::make_shared<ado::Connection>();
        ASSERT_TRUE(c->open(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True")));
        for (const char* sql :
             {"CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Code TEXT, Num INTEGER, Photo BLOB)",
              "INSERT INTO People (Name, Code, Num) VALUES ('Adams', 'x', 5), ('Baker', 'A12B', 7), "
              "('Clark', 'zz', 112), ('Davis', 'a?c', 9), ('Evans', 'xabcx', 40)"}) {
            ado::Command cmd(c, QString::fromLatin1(sql));
            ASSERT_TRUE(cmd.execute()) << cmd.lastError().toStdString();
        }
        session = std::make_unique<clsZDOSession>();
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(path);
        ASSERT_TRUE(session->isConnected());
        session->getCommand()->setLinkedTable(QStringLiteral("People"));
        ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
        records = dynamic_cast<clsZDORecordset*>(session->getRecordset());
        ASSERT_NE(records, nullptr);
        find.setEventSink(&events);
        // Cleared as the last step, so that tests count only messages raised after the set-up.
        modMessageBox::recorder().clear();
    }

    // Match values as the case table shows them: 0 finds the text anywhere in a value, 1 wants the
    // whole value, 2 its beginning and 3 its end. An empty lookIn searches across the columns.
    void criteria(const QString& text, const QString& lookIn, int32_t match, bool matchCase)
    {
        clsZDOFindCriteria c;
        c.setFindWhat(text);
        c.setLookIn(lookIn);
        c.setMatchCriteria(match);
        c.setMatchCase(matchCase);
        find.setFindCriteria(&c);
    }

    // Declared before the session and therefore destroyed after it: the session is gone by the
    // time the directory with its database file is removed.
    QTemporaryDir dir;
    std::unique_ptr<clsZDOSession> session;
    clsZDORecordset* records = nullptr;
    clsZDOFind find;
    Events events;
};

} // namespace

TEST_F(FindTest, OneStepFindsTheNextMatchOrSaysWhy)
{
    // One search step: start at record "from", go forwards (direction 0) or backwards (1), and end
    // on "expected" or leave "message".
    struct Case {
        const char* what;
        const char* lookIn;
        int32_t match;
        bool matchCase;
        int32_t direction;
        int32_t from;
        int32_t expected; // 0: no match
        const char* message;
    };
    // The start record comes last in its own search: "11" from 3 goes through 4, 5, 1 and 2 before
    // it finds the 112 on record 3 itself. Backwards wraps too, so "i" from 1 passes Evans and
    // stops at Davis, 4. With "a?c" the path decides: the first case finds the literal text on 4,
    // while the match-case one takes "?" as any character and finds "abc" inside "xabcx" on 5.
    const Case cases[] = {
        // The nearest match by value: a text holding 12 (not the number 112).
        {"12", "", 0, false, 0, 1, 2, ""},
        // Only the scan reads numbers as text, and it wraps round to find 112.
        {"11", "", 0, false, 0, 3, 3, ""},
        {"a?c", "", 1, false, 0, 1, 4, ""},
        // Pattern characters of the text work in the scan (match case).
        {"a?c", "Code", 0, true, 0, 4, 5, ""},
        {"Ev", "", 2, false, 0, 1, 5, ""},
        {"AMS", "Name", 3, false, 0, 2, 1, ""},
        {"a", "", 0, false, 1, 3, 2, ""},
        {"i", "Name", 0, false, 1, 1, 4, ""},
        {"baker", "", 1, true, 0, 1, 0, "Search text 'baker' was not found."},
        {"Baker", "Nope", 0, false, 0, 1, 0, "Search text 'Baker' was not found."},
        {"", "", 0, false, 0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what + std::string(" in ") + c.lookIn);
        criteria(QString::fromLatin1(c.what), QString::fromLatin1(c.lookIn), c.match, c.matchCase);
        // All cases share one find object. Without the reset, the first match of the previous case
        // would still count and could end this search early.
        find.resetSearch();
        events = Events();
        ASSERT_TRUE(records->setAbsolutePosition(c.from));
        // The last argument true keeps the step silent: its message waits for readMessage instead
        // of going to a message box.
        find.findRecord(records, c.direction, true);
        if (c.expected) {
            EXPECT_EQ(events.found, QList<int32_t>{c.expected});
            EXPECT_EQ(records->getAbsolutePosition(), c.expected);
        } else {
            EXPECT_TRUE(events.found.isEmpty());
            // The first character of an empty text is the terminating zero, so this expects no
            // last-position report when there is nothing to search for, and exactly one when a
            // real text is not found.
            EXPECT_EQ(events.lastPosition, *c.what ? 1 : 0);
        }
        EXPECT_EQ(find.readMessage(), QString::fromLatin1(c.message));
    }
}

TEST_F(FindTest, ASearchEndsWhenItComesBackToItsFirstMatch)
{
    criteria(QStringLiteral("a"), QStringLiteral("Name"), 0, false);
    ASSERT_TRUE(records->setAbsolutePosition(1));
    QList<int32_t> steps;
    for (int i = 0; i < 6; ++i) {
        events = Events();
        find.findRecord(records, 0, true);
        steps << (events.found.isEmpty() ? 0 : events.found.first());
    }
    // Adams, Baker, Clark, Davis, Evans all hold an "a"; the sixth step is back at Baker.
    EXPECT_EQ(steps, (QList<int32_t>{2, 3, 4, 5, 1, 0}));
    EXPECT_EQ(find.readMessage(), QStringLiteral("The records have been searched."));
    // Position 0 means that no search is under way. The end of a search clears it, so the next
    // step counts as a first one and its match becomes the new mark.
    EXPECT_EQ(find.getFirstMatchPosition(), 0);

    // Changing direction starts a new search.
    find.findRecord(records, 0, true);
    EXPECT_EQ(find.getFirstMatchPosition(), records->getAbsolutePosition());
    find.findRecord(records, 1, true);
    // The direction passed to findRecord is kept in the criteria, which is how a later step can
    // tell that it changed.
    EXPECT_EQ(find.getFindCriteria()->getSearchDirection(), 1);
    EXPECT_EQ(find.getFirstMatchPosition(), records->getAbsolutePosition());
}

TEST_F(FindTest, CriteriaCompareTheTextWithoutCaseAndTheColumnExactly)
{
    clsZDOFindCriteria a, b;
    a.setFindWhat(QStringLiteral("Smith"));
    b.setFindWhat(QStringLiteral("SMITH"));
    EXPECT_TRUE(a.isSameAs(&b));
    b.setLookIn(QStringLiteral("name"));
    // Now the columns differ only in case while the texts still match, so the column alone makes
    // the criteria unequal.
    a.setLookIn(QStringLiteral("Name"));
    EXPECT_FALSE(a.isSameAs(&b));
    EXPECT_FALSE(a.isSameAs(nullptr));
}

namespace {

// The windows as a user would answer them: the progress dialog runs the
// step and then ends; the criteria dialog picks one column.
struct ScriptedWindows : infZDOFindDialogs {
    int shownProgress = 0;
    bool confirm = true;
    bool showFindCriteriaDialog(clsZDOFind& find) override
    {
        // A cancelled dialog returns before it touches the criteria, so the earlier ones stay in
        // force.
        if (!confirm)
            return false;
        clsZDOFindCriteria c;
        c.setLookIn(QStringLiteral("Code"));
        c.setMatchCriteria(1);
        find.setFindCriteria(&c);
        return true;
    }
    bool showFindCriteriaDialog(clsZDOFindCriteria&, const QStringList&) override { return false; }
    void showProcessProgress(infZDOFindProcess& process, const QString&, const QString& message, const QString&) override
    {
        ++shownProgress;
        lastMessage = message;
        // The step runs inside this call, so it has finished when showProcessProgress returns, and
        // the test can check results directly after findRecord.
        process.startProcess();
        process.endProcess();
    }
    QString lastMessage;
};

} // namespace

TEST_F(FindTest, InteractiveStepsShowProgressAndTheirMessage)
{
    // The test keeps its own share of the windows so that it can read the counters and switch
    // confirm while the service uses the same object.
    auto windows = std::make_shared<ScriptedWindows>();
    modServices::Service<infZDOFindDialogs>::install(windows);
    criteria(QStringLiteral("nobody"), QString(), 0, false);
    // With false the step goes through the progress window, and its message is shown in a message
    // box.
    find.findRecord(records, 0, false);
    EXPECT_EQ(windows->shownProgress, 1);
    EXPECT_EQ(windows->lastMessage, QStringLiteral("Searching database for 'nobody'."));
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Search text 'nobody' was not found."));
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Find"));
    // Showing the message also uses it up; nothing is left for readMessage.
    EXPECT_FALSE(find.hasMessage());

    EXPECT_TRUE(find.showDialog(records));
    EXPECT_EQ(find.getFindCriteria()->getLookIn(), QStringLiteral("Code"));
    windows->confirm = false;
    EXPECT_FALSE(find.showDialog(records));
    EXPECT_FALSE(find.showDialog(nullptr));
    modServices::Service<infZDOFindDialogs>::install(nullptr);
}

TEST_F(FindTest, QuantityBoxListsNumberAndTextColumnsAndSelectsTheQuantityColumn)
{
    session->getDBQuantity()->setQuantityColumn(QStringLiteral("Num"));
    std::optional<clsBoxList> box = modZDO::listQuantityColumns(session.get());
    ASSERT_TRUE(box);
    // The picture column is not a quantity choice.
    EXPECT_EQ(box->texts(), (QStringList{"ID", "Name", "Code", "Num"}));
    EXPECT_EQ(box->currentText(), QStringLiteral("Num"));
    // The selected entry carries a number above zero as its data, beside the column name it
    // displays.
    EXPECT_GT(box->entries()[box->currentIndex()].data.toInt(), 0);
    // A quantity column the source lacks selects the first entry.
    session->getDBQuantity()->setQuantityColumn(QStringLiteral("Gone"));
    box = modZDO::listQuantityColumns(session.get());
    ASSERT_TRUE(box);
    // Index 0 is the ID column here, so the box still has a selection, although not the column
    // that was asked for.
    EXPECT_EQ(box->currentIndex(), 0);
    // No session: no list, and the box is left as it is.
    EXPECT_FALSE(modZDO::listQuantityColumns(nullptr));
}

TEST_F(FindTest, SearchableRecordsetsAndOptionRanges)
{
    EXPECT_TRUE(modZDO::isRecordsetSearchable(records));
    EXPECT_FALSE(modZDO::isRecordsetSearchable(nullptr));
    clsZDORecordset closed;
    EXPECT_FALSE(modZDO::isRecordsetSearchable(&closed));
    // A missing or closed recordset is refused silently; only an open one without records, tested
    // next, brings up a message.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    clsSelectionList all;
    // The range covers all five records, so the recordset stays open but becomes empty.
    all.addRange(1, 5);
    ASSERT_TRUE(records->deleteRecords(&all)) << records->peekErrorMessage().toStdString();
    EXPECT_FALSE(modZDO::isRecordsetSearchable(records));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("There are no records present for the search."));
    EXPECT_FALSE(modZDO::areRecordsPresent(session.get()));
    // Only the beginning is compared, because the text goes on after these words.
    EXPECT_TRUE(modMessageBox::recorder().last().text.startsWith(QStringLiteral("There are no records present in the table")));

    struct Range {
        int32_t (*clamp)(int32_t);
        int32_t in, out;
    };
    // The cache size is held between 1 and 100. For the connection timeout 0 gives the default of
    // 15, whereas 5 is raised to the minimum of 10 and 900 lowered to 600. A command timeout of -3
    // becomes 30, and 42 lies in range and passes unchanged.
    const Range ranges[] = {{modZDO::getValidCacheSize, 0, 1},          {modZDO::getValidCacheSize, 250, 100},
                            {modZDO::getValidConnectionTimeout, 0, 15}, {modZDO::getValidConnectionTimeout, 5, 10},
                            {modZDO::getValidConnectionTimeout, 900, 600}, {modZDO::getValidCommandTimeout, -3, 30},
                            {modZDO::getValidTimeout, 42, 42}};
    for (const Range& r : ranges)
        EXPECT_EQ(r.clamp(r.in), r.out) << r.in;
}
