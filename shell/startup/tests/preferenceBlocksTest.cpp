#include "core/container/modCompressedString.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/clsAdminDBIPrd.h"
#include "shell/startup/clsApp.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/tests/shellTestSupport.h"
#include "testsupport/builtLanguage.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <tuple>
#include <vector>

namespace {

// One workstation: an application object whose company database is the
// given file, each with its own connection.
struct Desk {
    std::shared_ptr<clsApp> app = std::make_shared<clsApp>();

    std::shared_ptr<clsDBSession> session = std::make_shared<clsDBSession>();

    explicit Desk(const QString& companyFile)
    {
        session->setFilePath(companyFile);
        EXPECT_TRUE(session->synchronize());
        app->getAppDatabases()->getAdminDB()->setZDOSession(session);
        EXPECT_TRUE(app->getAppDatabases()->getRegistryDB()->loadDB());
    }
    std::shared_ptr<clsAppPrds> prds() const { return app->getStoredPrds(); }
    std::shared_ptr<clsAdminDBIPrd> dbi() const
    {
        return app->getAppDatabases()->getAdminDB()->getDBIPrd();
    }
    void setLocation(int32_t id) const { app->getAppDatabases()->getRegistryDB()->getDBIApp()->writeLocationID(id); }
    void logIn(int32_t userID) const
    {
        auto user = std::make_shared<clsAdminAccUser>();
        user->setUserID(userID);
        user->setUserName(QStringLiteral("user") + QString::number(userID));
        app->getAppInfo()->setAdminAccUser(user);
    }
};

class PreferenceBlocks : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        company = appData() + QStringLiteral("/company.kvn");
        ASSERT_TRUE(modAppDataFiles::ensureSettingsDatabase());
        ASSERT_TRUE(modAppDataFiles::createCompanyFile(company));
    }
    void TearDown() override
    {
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
        FreshAppData::TearDown();
    }

    // (LocationID, UserID, Version) of every row, in key order.
    std::vector<std::tuple<int, int, int>> rows()
    {
        std::vector<std::tuple<int, int, int>> out;
        run(QStringLiteral("SELECT LocationID, UserID, Version FROM prdBlock ORDER BY BlockID"), [&](QSqlQuery& q) {
            while (q.next())
                out.emplace_back(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt());
        });
        return out;
    }
    void run(const QString& sql, const std::function<void(QSqlQuery&)>& read = {})
    {
        {
            auto db = QSqlDatabase::contains(QStringLiteral("peek")) ? QSqlDatabase::database(QStringLiteral("peek"))
                                                                     : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(company);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
            if (read)
                read(q);
            db.close();
        }
    }
    // The file change counter of the company file's header, which the
    // engine raises once for every transaction that writes.
    quint32 changeCounter() const
    {
        QFile file(company);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray header = file.read(28);
        if (header.size() < 28)
            return 0;
        return (quint32(quint8(header[24])) << 24) | (quint32(quint8(header[25])) << 16)
            | (quint32(quint8(header[26])) << 8) | quint32(quint8(header[27]));
    }
    QByteArray blobOf(int location, int user)
    {
        QByteArray blob;
        run(QStringLiteral("SELECT Blob FROM prdBlock WHERE LocationID = %1 AND UserID = %2").arg(location).arg(user),
            [&](QSqlQuery& q) {
                if (q.next())
                    blob = q.value(0).toByteArray();
            });
        return blob;
    }

    QString company;
};

using Rows = std::vector<std::tuple<int, int, int>>;

} // namespace

TEST_F(PreferenceBlocks, MissingRowsAreAddedOnceAndOnlyForValidIDs)
{
    Desk desk(company);
    const auto dbi = desk.dbi();
    const auto global = dbi->getPrdBlockForGlobal();
    ASSERT_TRUE(global);
    EXPECT_GT(global->getBlockID(), 0);
    EXPECT_EQ(dbi->getPrdBlockForGlobal()->getBlockID(), global->getBlockID());
    EXPECT_EQ(rows(), (Rows{{0, 0, 0}}));
    // The stored block is the packed new record.
    const auto record = std::make_shared<clsAdminPrdGlobal>();
    ASSERT_TRUE(modCompressedString::readObjectFromBytes(record, blobOf(0, 0)));
    EXPECT_EQ(record->writeObject(), clsAdminPrdGlobal().writeObject());

    EXPECT_FALSE(dbi->getPrdBlockForUserID(0));
    EXPECT_FALSE(dbi->getPrdBlockForUserID(-2));
    EXPECT_FALSE(dbi->getPrdBlockForLocationID(0));
    EXPECT_EQ(dbi->getPrdBlockForLocationAndUser(0, 0)->getBlockID(), global->getBlockID());
    EXPECT_FALSE(dbi->getPrdBlockForLocationAndUser(3, 0));
    EXPECT_FALSE(dbi->deletePrdBlock(0));
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(shown().empty());
}

TEST_F(PreferenceBlocks, AddReplacesThePairAndModifyNeedsTheRow)
{
    Desk desk(company);
    const auto dbi = desk.dbi();
    const auto first = dbi->getPrdBlockForUserID(5);
    ASSERT_TRUE(first);

    // A block that has its row is not added again.
    EXPECT_FALSE(dbi->addPrdBlock(first));
    EXPECT_EQ(rows(), (Rows{{0, 5, 0}}));

    auto replacement = std::make_shared<clsAdminPrdBlock>();
    replacement->setUserID(5);
    replacement->setBlob(QByteArray("x"));
    ASSERT_TRUE(dbi->addPrdBlock(replacement));
    EXPECT_GT(replacement->getBlockID(), first->getBlockID());
    EXPECT_EQ(rows(), (Rows{{0, 5, 0}}));
    EXPECT_FALSE(dbi->isPrdBlockPresent(first->getBlockID()));

    // The row is gone: the rewrite reports no success.
    EXPECT_FALSE(dbi->modifyPrdBlock(first.get()));
    replacement->setBlob(QByteArray("y"));
    EXPECT_TRUE(dbi->modifyPrdBlock(replacement.get()));
    EXPECT_EQ(blobOf(0, 5), QByteArray("y"));
    EXPECT_EQ(rows(), (Rows{{0, 5, 1}}));
    EXPECT_TRUE(shown().empty());

    // A write the database refuses is shown, and the add leaves the old row.
    run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON prdBlock BEGIN SELECT RAISE(ABORT, 'refused here'); END"));
    auto another = std::make_shared<clsAdminPrdBlock>();
    another->setUserID(5);
    EXPECT_FALSE(dbi->addPrdBlock(another));
    EXPECT_EQ(rows(), (Rows{{0, 5, 1}}));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.contains(QStringLiteral("refused here")));
}

// A fresh company file gains the company's, the location's and the first
// user's rows when the application starts, in one transaction (one wait
// for the disk); a later start writes nothing; nothing is rewritten at
// shut-down when nothing changed, and a change is.
TEST_F(PreferenceBlocks, StartupAddsThreeRowsAndShutdownWritesOnlyChanges)
{
    {
        Desk desk(company);
        desk.setLocation(2);
        const quint32 made = changeCounter();
        ASSERT_TRUE(desk.prds()->loadPrds());
        EXPECT_EQ(rows(), (Rows{{0, 0, 0}, {2, 0, 0}, {0, 1, 0}}));
        EXPECT_EQ(changeCounter(), made + 1);
        EXPECT_TRUE(desk.prds()->savePrds());
        EXPECT_EQ(rows(), (Rows{{0, 0, 0}, {2, 0, 0}, {0, 1, 0}}));

        desk.prds()->getAdminPrdLocal()->setL10Language(2);
        EXPECT_TRUE(desk.prds()->savePrds());
        EXPECT_EQ(rows(), (Rows{{0, 0, 0}, {2, 0, 1}, {0, 1, 0}}));
    }
    Desk again(company);
    again.setLocation(2);
    const auto local = again.prds()->getAdminPrdLocal();
    const quint32 before = changeCounter();
    ASSERT_TRUE(again.prds()->loadPrds());
    EXPECT_EQ(changeCounter(), before);
    EXPECT_EQ(again.prds()->getAdminPrdLocal(), local);
    EXPECT_EQ(local->getL10Language(), 2);
    EXPECT_TRUE(shown().empty());
}

// The first rows of a company file this run made from its seed are
// committed without the engine's waits for the disk, which the connection
// has again afterwards, as it had them before; a file the run did not make
// gets its rows with the connection's setting untouched.
TEST_F(PreferenceBlocks, FirstRowsOfAFileMadeThisRunLeaveTheConnectionsDiskWaitsAsTheyWere)
{
    const QString copied = appData() + QStringLiteral("/copied.kvn");
    ASSERT_TRUE(QFile::copy(company, copied));
    for (const QString& file : {company, copied}) {
        SCOPED_TRACE(file.toStdString());
        Desk desk(file);
        const auto setting = [&desk] {
            QSqlQuery q(desk.session->connection()->database());
            return q.exec(QStringLiteral("PRAGMA synchronous")) && q.next() ? q.value(0).toInt() : -1;
        };
        QSqlQuery normal(desk.session->connection()->database());
        ASSERT_TRUE(normal.exec(QStringLiteral("PRAGMA synchronous = NORMAL")));
        ASSERT_TRUE(desk.prds()->loadPrds());
        EXPECT_EQ(setting(), 1);
        company = file;
        EXPECT_EQ(rows(), (Rows{{0, 0, 0}, {0, 1, 0}}));
    }
    EXPECT_TRUE(shown().empty());
}

// Two desks on one company file: a change by one survives the other's
// shut-down, and changes of both to one record are both kept.
TEST_F(PreferenceBlocks, OneDesksChangeSurvivesTheOthersShutdown)
{
    Desk a(company);
    Desk b(company);
    a.setLocation(1);
    ASSERT_TRUE(a.prds()->loadPrds());
    ASSERT_TRUE(b.prds()->loadPrds());

    a.prds()->getAdminPrdUser()->getOptionsGrid()->setGridSize(250);
    a.prds()->getAdminPrdUser()->setTextStyle(0);
    a.prds()->getAdminPrdLocal()->setSaveAsDPI(300);
    ASSERT_TRUE(a.prds()->savePrds());

    // B changed nothing: its shut-down writes nothing.
    ASSERT_TRUE(b.prds()->savePrds());
    // B changed another field of the same nested block and another item.
    b.prds()->getAdminPrdUser()->getOptionsGrid()->setGridColor(0x123456);
    b.prds()->getAdminPrdUser()->setDrawMode(1);
    ASSERT_TRUE(b.prds()->savePrds());

    Desk c(company);
    ASSERT_TRUE(c.prds()->loadPrds());
    const auto user = c.prds()->getAdminPrdUser();
    EXPECT_EQ(user->getOptionsGrid()->getGridSize(), 250.0);
    EXPECT_EQ(user->getOptionsGrid()->getGridColor(), 0x123456);
    EXPECT_EQ(user->getTextStyle(), 0);
    EXPECT_EQ(user->getDrawMode(), 1);
    EXPECT_EQ(c.prds()->getAdminPrdLocal()->getSaveAsDPI(), 300);
    // B's held record took what A stored.
    EXPECT_EQ(b.prds()->getAdminPrdUser()->getTextStyle(), 0);

    // A saves again after B: B's changes stay.
    a.prds()->getAdminPrdUser()->setFitToBox(false);
    ASSERT_TRUE(a.prds()->savePrds());
    Desk d(company);
    ASSERT_TRUE(d.prds()->loadPrds());
    EXPECT_EQ(d.prds()->getAdminPrdUser()->getDrawMode(), 1);
    EXPECT_FALSE(d.prds()->getAdminPrdUser()->getFitToBox());
    EXPECT_TRUE(shown().empty());
}

// After a log-out whose login was cancelled, or an opened company the user
// may not enter, nobody is logged in: the account held is the blank one,
// which reads the row of UserID 1. The record held is still the last user's
// until a login reads another: saving it then (at the shut-down that
// follows, or when the company is closed) must not put that user's choices
// into the row of UserID 1, the built-in administrator's.
TEST_F(PreferenceBlocks, TheLastUsersRecordStaysOutOfTheRowTheBlankAccountReads)
{
    Desk desk(company);
    desk.logIn(5);
    ASSERT_TRUE(desk.prds()->loadPrds());
    desk.prds()->getAdminPrdUser()->getOptionsGrid()->setGridSize(250);
    ASSERT_TRUE(desk.prds()->savePrds());
    Desk administrator(company);
    administrator.logIn(1);
    ASSERT_TRUE(administrator.prds()->loadPrds());
    const QByteArray first = blobOf(0, 1);
    ASSERT_FALSE(first.isEmpty());

    AdminAccUserPtr nobody;
    desk.app->getAppInfo()->setAdminAccUser(nobody);
    desk.prds()->getAdminPrdUser()->setTextStyle(0);
    desk.prds()->savePrds();
    EXPECT_EQ(blobOf(0, 1), first);

    // The next login reads its own row, and its saves go there.
    desk.logIn(1);
    ASSERT_TRUE(desk.prds()->loadPrdUser());
    EXPECT_EQ(desk.prds()->getAdminPrdUser()->getOptionsGrid()->getGridSize(), 100.0);
    desk.prds()->getAdminPrdUser()->setDrawMode(1);
    ASSERT_TRUE(desk.prds()->savePrds());
    Desk later(company);
    later.logIn(1);
    ASSERT_TRUE(later.prds()->loadPrds());
    EXPECT_EQ(later.prds()->getAdminPrdUser()->getDrawMode(), 1);
    EXPECT_EQ(later.prds()->getAdminPrdUser()->getTextStyle(), 2);
    EXPECT_TRUE(shown().empty());
}

// A record whose row holds a damaged container is reported once (by the
// container) and replaced at the next save; one whose row could not be
// reached is never written back as initial values.
TEST_F(PreferenceBlocks, ADamagedRecordIsReplacedAndAnUnreachableOneIsNotOverwritten)
{
    {
        Desk setup(company);
        ASSERT_TRUE(setup.dbi()->getPrdBlockForUserID(1));
    }
    // A container cut short.
    run(QStringLiteral("UPDATE prdBlock SET Blob = substr(Blob, 1, 12) WHERE UserID = 1"));
    const QByteArray damaged = blobOf(0, 1);

    Desk desk(company);
    ASSERT_TRUE(desk.prds()->loadPrds());
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_FALSE(desk.prds()->isPrdUserUnread());
    EXPECT_FALSE(desk.prds()->isPrdGlobalUnread());
    desk.prds()->getAdminPrdUser()->setDrawMode(1);
    EXPECT_TRUE(desk.prds()->savePrds());
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_NE(blobOf(0, 1), damaged);
    {
        Desk reread(company);
        ASSERT_TRUE(reread.prds()->loadPrds());
        EXPECT_EQ(reread.prds()->getAdminPrdUser()->getDrawMode(), 1);
    }

    // Without a company file the records stay initial and unread, and a
    // later save into the file writes only what this session changed.
    Desk offline(company);
    offline.app->getAppDatabases()->getAdminDB()->getZDOSession()->setFilePath(appData() + QStringLiteral("/none.kvn"));
    offline.app->getAppDatabases()->getAdminDB()->getZDOSession()->close();
    offline.logIn(7);
    ASSERT_TRUE(offline.prds()->loadPrds());
    EXPECT_TRUE(offline.prds()->isPrdUserUnread());
    {
        Desk other(company);
        other.logIn(7);
        ASSERT_TRUE(other.prds()->loadPrds());
        other.prds()->getAdminPrdUser()->setTextStyle(1);
        ASSERT_TRUE(other.prds()->savePrds());
    }
    offline.app->getAppDatabases()->getAdminDB()->getZDOSession()->setFilePath(company);
    offline.prds()->getAdminPrdUser()->setImageSourceChoice(4);
    ASSERT_TRUE(offline.prds()->savePrdUser());
    Desk check(company);
    check.logIn(7);
    ASSERT_TRUE(check.prds()->loadPrds());
    EXPECT_EQ(check.prds()->getAdminPrdUser()->getTextStyle(), 1);
    EXPECT_EQ(check.prds()->getAdminPrdUser()->getImageSourceChoice(), 4);
}

// A row whose key no 32-bit value holds (a damaged company file) reads
// with the key 0, as a missing one does, never as the key of another row
// that the number cut to 32 bits would name.
TEST_F(PreferenceBlocks, ARowKeyBeyond32BitsReadsAsMissing)
{
    Desk desk(company);
    const auto dbi = desk.dbi();
    const auto global = dbi->getPrdBlockForGlobal();
    ASSERT_TRUE(global && dbi->getPrdBlockForUserID(5));
    const qint64 wrapsToGlobal = (qint64(1) << 32) + global->getBlockID();
    struct Case {
        qint64 stored;
        int32_t read;
    } cases[] = {{40, 40}, {2147483647, 2147483647}, {wrapsToGlobal, 0}, {2147483648LL, 0}, {-2147483649LL, 0}};
    for (const Case& c : cases) {
        run(QStringLiteral("UPDATE prdBlock SET BlockID = %1 WHERE UserID = 5").arg(c.stored));
        const auto block = dbi->getPrdBlockForUserID(5);
        ASSERT_TRUE(block) << c.stored;
        EXPECT_EQ(block->getBlockID(), c.read) << c.stored;
        EXPECT_EQ(block->getUserID(), 5);
    }
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_TRUE(shown().empty());
}

// A second read of a row (the log-in reads the user's row the start-up has
// just read) gives the row's record whatever changed in between: the row,
// rewritten by another desk, or the held record, changed only in memory.
TEST_F(PreferenceBlocks, ARowReadAgainGivesTheRowsRecordWhateverChangedSince)
{
    Desk a(company);
    Desk b(company);
    ASSERT_TRUE(a.prds()->loadPrds());
    const auto user = a.prds()->getAdminPrdUser();
    const int32_t style = user->getTextStyle();
    const int32_t mode = user->getDrawMode();
    ASSERT_TRUE(a.prds()->loadPrdUser());
    EXPECT_EQ(a.prds()->getAdminPrdUser(), user);
    EXPECT_EQ(user->getTextStyle(), style);

    ASSERT_TRUE(b.prds()->loadPrds());
    b.prds()->getAdminPrdUser()->setDrawMode(mode + 1);
    ASSERT_TRUE(b.prds()->savePrds());
    ASSERT_TRUE(a.prds()->loadPrdUser());
    EXPECT_EQ(user->getDrawMode(), mode + 1) << "the other desk's change is read";

    user->setTextStyle(style + 1);
    ASSERT_TRUE(a.prds()->loadPrdUser());
    EXPECT_EQ(user->getTextStyle(), style) << "a change held only in memory gives way to the row";
    EXPECT_EQ(user->getDrawMode(), mode + 1);

    // After a save of its own, the next read takes the row as it now is.
    user->setTextStyle(style + 1);
    ASSERT_TRUE(a.prds()->savePrds());
    b.prds()->getAdminPrdUser()->setTextStyle(style + 2);
    ASSERT_TRUE(b.prds()->savePrds());
    ASSERT_TRUE(a.prds()->loadPrdUser());
    EXPECT_EQ(user->getTextStyle(), style + 2);
    EXPECT_TRUE(shown().empty());
}

// The box that says the preferences were not saved gives its reason in the
// user's language, as the rest of the box.
TEST_F(PreferenceBlocks, AFailedSaveSaysWhyInTheUsersLanguage)
{
    Desk desk(company);
    ASSERT_TRUE(desk.prds()->loadPrds());
    // A workstation without a location keeps its record in the settings
    // store, which is out of reach now.
    desk.prds()->getAdminPrdLocal()->setUndoRedoLevel(17);
    desk.app->getAppDatabases()->getRegistryDB()->setZDOSession(std::make_shared<clsDBSession>());
    modMessageBox::recorder().clear();
    {
        const testfakes::BuiltLanguage french(1);
        EXPECT_FALSE(desk.prds()->savePrdLocal());
    }
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text.toStdString(), "Vos préférences n'ont pas pu être enregistrées dans le fichier "
                                             "d'entreprise : Le fichier de paramètres n'a pas pu être écrit.");
}

// Rows added together at a first start whose company file is lost before
// they are committed: the box says so in the user's language.
TEST_F(PreferenceBlocks, RowsAddedTogetherThatCannotBeCommittedAreReportedInTheUsersLanguage)
{
    Desk desk(company);
    const auto dbi = desk.dbi();
    dbi->beginAddingTogether();
    ASSERT_TRUE(dbi->getPrdBlockForUserID(5));
    desk.app->getAppDatabases()->getAdminDB()->getZDOSession()->close();
    modMessageBox::recorder().clear();
    {
        const testfakes::BuiltLanguage french(1);
        EXPECT_FALSE(dbi->endAddingTogether());
    }
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text.toStdString(), "Les modifications n'ont pas pu être enregistrées.");
}
