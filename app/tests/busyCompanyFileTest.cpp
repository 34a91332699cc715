// A desk whose check-in meets a company file the other desks keep busy past
// the wait for them (their write transactions, one after another): the
// desk says the company file is busy and the check-in was not made, and
// that trying again will do, in the user's language; never that another
// program holds the file and should be closed. Tried again once the file
// is free, the check-in is made.
#include "app/tests/halvernTestSupport.h"
#include "texts/modL10.h"

#include <QDir>

#include <sqlite3.h>

namespace {

class BusyCompanyFile : public HalvernProgram {};

TEST_F(BusyCompanyFile, ACheckInMetByTheOtherDesksWritesIsToldAsBusyAndMadeWhenTriedAgain)
{
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                                    QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada')")},
                                   true);
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->cmdCheckIn->isDefault());
    // Another desk's write holds the file as the check-in is made.
    ::sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(company).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    modMessageBox::recorder().clear();
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    const QString told = modMessageBox::recorder().last().text;
    EXPECT_EQ(told.toStdString(),
              modL10::getLocalizedString(QStringLiteral("The company file {%s} is busy with the other desks' work, so "
                                                        "the check-in was not made. Try it again: it will go through."),
                                         {QDir::toNativeSeparators(company)})
                  .toStdString());
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), "");
    EXPECT_NE(w->lblScanMessage->text().toStdString(), "Access Granted");

    modMessageBox::recorder().clear();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text().toStdString(), "Access Granted");
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), "4|1|7");
}

} // namespace
