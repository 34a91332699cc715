// Matching people against the watch list on a real SQLite file: each name
// is contained in the row's name, "%" and "_" in a name are letters, and a
// list that cannot be read says so instead of letting the person pass.
#include "data/modDataRegistration.h"
#include "data/session/clsZDOSession.h"
#include "visitor/company/clsWatchListSettings.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WatchList : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDataRegistration::registerClasses();
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("watch.db"));
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("watch"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Banned (Given TEXT, Family TEXT)")));
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Banned VALUES ('Anna', 'Leeds'), ('100%', 'Sure'), "
                                              "('A_B', 'Cee'), ('O''Hara', 'Kay')")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("watch"));
        bind(QStringLiteral("Banned"));
    }

    void bind(const QString& table)
    {
        settings.setEnableWatchList(true);
        ASSERT_TRUE(settings.getZDOSession()->readObject(
            QStringLiteral("<ZDOSession><Address><DBType>10</DBType>\r\n<ConnectionSettings>Provider=SQLite;Data "
                           "Source=%1</ConnectionSettings>\r\n</Address>\r\n<Command><CommandType>0</CommandType>\r\n"
                           "<CommandString>%2</CommandString>\r\n</Command>\r\n</ZDOSession>\r\n")
                .arg(file, table)));
        settings.getKeyFields().setKeyField(clsPGKeyFields::FirstName, QStringLiteral("Given"));
        settings.getKeyFields().setKeyField(clsPGKeyFields::LastName, QStringLiteral("Family"));
    }

    QTemporaryDir dir;
    QString file;
    clsWatchListSettings settings;
};

TEST_F(WatchList, ANameMatchesWhenEachPartIsContainedAndWildcardsAreLetters)
{
    using M = clsWatchListSettings::Match;
    struct Case {
        const char* first;
        const char* last;
        M expected;
    };
    const Case cases[] = {
        {"Ann", "Lee", M::Listed},      // Anna Leeds holds both
        {"Ann", "Smith", M::NotListed}, // the last name differs
        {"%", "%", M::NotListed},       // "%" is a letter, not "anything"
        {"100%", "Sure", M::Listed},
        {"_", "Cee", M::Listed},        // A_B holds "_"
        {"X", "Cee", M::NotListed},     // "_" would match any letter
        {"O'Hara", "Kay", M::Listed},
        {"", "Leeds", M::NotListed},    // no first name: never matched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        EXPECT_EQ(settings.isPersonOnWatchList(QString::fromUtf8(c.first), QString::fromUtf8(c.last)), c.expected);
    }
    settings.setEnableWatchList(false);
    EXPECT_EQ(settings.isPersonOnWatchList(QStringLiteral("Ann"), QStringLiteral("Lee")), M::NotListed);
}

TEST_F(WatchList, AListThatCannotBeReadIsAFailedCheckNotAPass)
{
    bind(QStringLiteral("Gone"));
    QString why;
    EXPECT_EQ(settings.isPersonOnWatchList(QStringLiteral("Ann"), QStringLiteral("Lee"), &why),
              clsWatchListSettings::Match::CheckFailed);
    EXPECT_FALSE(why.isEmpty());
}

TEST_F(WatchList, TheSettingsSurviveTheirBlock)
{
    clsWatchListSettings read;
    ASSERT_TRUE(read.readObject(settings.writeObject()));
    EXPECT_TRUE(read.getEnableWatchList());
    EXPECT_EQ(read.getKeyFields().getKeyField(clsPGKeyFields::LastName), QStringLiteral("Family"));
    EXPECT_EQ(read.isPersonOnWatchList(QStringLiteral("Ann"), QStringLiteral("Lee")),
              clsWatchListSettings::Match::Listed);
    // Read and written again, as every save of the company's record does,
    // the block stays as it was.
    EXPECT_EQ(read.writeObject(), settings.writeObject());
    clsWatchListSettings again;
    ASSERT_TRUE(again.readObject(read.writeObject()));
    EXPECT_EQ(again.writeObject(), settings.writeObject());
}

} // namespace
