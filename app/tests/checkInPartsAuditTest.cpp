// The desk's check-in as a receptionist meets it: the card's state read
// from the cardholder's record (its 'Is Active' and 'Expires On' columns)
// and the lent equipment looked for, each with what the person log keeps.
#include "app/tests/halvernTestSupport.h"

#include "visitor/store/modVisitorStores.h"

namespace {

class CheckInAtTheDesk : public HalvernProgram {
protected:
    // The Lobby desk over Visitors, whose Active and Expires columns are the
    // group's 'Is Active' and 'Expires On' fields; the desk's clock stands
    // at 10:00:00 of 18 December 2026.
    frmHalvern* openDesk(const QStringList& rows)
    {
        frmHalvern* w = start();
        if (!w)
            return nullptr;
        QStringList sql{QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT, Active BOOLEAN, Expires TEXT)")};
        for (const QString& row : rows)
            sql << QStringLiteral("INSERT INTO Visitors VALUES (%1)").arg(row);
        setUpLobbyDesk(w, sql, true);
        company = modFilePathsCommon::getAdminDBPath();
        runSql(company, {QStringLiteral("UPDATE resCardSource SET Contents = ? WHERE ID = 3")},
               {{clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QStringLiteral("Active"),
                                                           QStringLiteral("Expires"))
                     .toUtf8()}});
        w->reloadUI();
        w->selectTab(frmHalvern::PersonInOut);
        w->setClock([this] { return now; });
        return w;
    }

    // Scans the card, types the remark and presses Check In; a refusal's
    // notice is acknowledged. Returns the scan screen's outcome and, in
    // refusal, the notice's text.
    std::pair<QString, QString> checkIn(frmHalvern* w, const QString& card, const QString& remark)
    {
        scan(w, card);
        QTest::keyClicks(w->txtComments, remark);
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        QString notice;
        if (w->jHVMessenger1->isNoticeWaiting()) {
            notice = w->jHVMessenger1->lblMessages->text();
            QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
        }
        return {w->lblScanMessage->text(), notice};
    }

    QString company;
    QDateTime now{QDate(2026, 12, 18), QTime(10, 0)};
};

// Only the word false (any case, blanks around it) marks a card inactive;
// the card expires once its moment has passed, to the whole second. Each
// attempt is one log entry, a refusal with "Access Denied", a blank and
// the remark.
TEST_F(CheckInAtTheDesk, TheCardsStateComesFromItsRecord)
{
    frmHalvern* w = openDesk({QStringLiteral("'1', 'Ann', 'No', ''"), QStringLiteral("'2', 'Ben', 'FALSE ', ''"),
                              QStringLiteral("'3', 'Cy', 'yes', '12/18/2026 10:00:00'"),
                              QStringLiteral("'4', 'Di', '', '12/18/2026 09:59:59'"),
                              QStringLiteral("'5', 'Ed', 'false', '01/01/2020 10:00:00'")});
    ASSERT_TRUE(w);
    // The desk's clock is within the second the card of Cy expires at.
    now = now.addMSecs(700);
    struct Case {
        const char* card;
        const char* outcome;
        const char* notice;
    } cases[] = {
        {"1", "Access Granted", ""},
        {"2", "Access Denied", "Group Access Rule: Card is not active."},
        {"3", "Access Granted", ""},
        {"4", "Access Denied", "Group Access Rule: Card is expired."},
        // Inactive and expired: the first test to fail names it.
        {"5", "Access Denied", "Group Access Rule: Card is not active."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        const auto [outcome, notice] = checkIn(w, QString::fromLatin1(c.card), QStringLiteral("desk 2"));
        EXPECT_EQ(outcome.toStdString(), c.outcome);
        EXPECT_EQ(notice.toStdString(), c.notice);
    }
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID, Comments")),
              std::string("4|1|1|desk 2\n4|2|2|Access Denied desk 2\n4|1|3|desk 2\n4|2|4|Access Denied desk 2\n"
                          "4|2|5|Access Denied desk 2"));
}

// Lent equipment is looked for by a card number: an overdue loan logged
// against a card ID with letters in it raises no alert, and the check-in
// goes through at once.
TEST_F(CheckInAtTheDesk, ACardIDWithLettersHasNoOverdueEquipmentAlert)
{
    frmHalvern* w = openDesk({QStringLiteral("'A7', 'Ann', '', ''"), QStringLiteral("'7', 'Ben', '', ''")});
    ASSERT_TRUE(w);
    runSql(company,
           {QStringLiteral("INSERT INTO resEquipment (ID, AssetID, Name) VALUES (1, 'L3', 'Laptop 3')"),
            QStringLiteral("INSERT INTO logPerson (ID, ActionID, ResultID, DateOfEvent, CardSourceID, CardHolderID) "
                           "VALUES (100, 10, 1, ?, 3, 'A7'), (101, 10, 1, ?, 3, '7')"),
            QStringLiteral("INSERT INTO logEquipment (PersonLogID, EquipmentID, DueDate, Name, FlagID) VALUES "
                           "(100, 1, ?, 'Laptop 3', 2), (101, 1, ?, 'Laptop 3', 2)")},
           {{}, {now.addDays(-5), now.addDays(-5)}, {now.addDays(-2), now.addDays(-2)}});

    scan(w, QStringLiteral("A7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_FALSE(w->jHVMessenger1->isWaiting());
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));

    // A numeric card ID still has its overdue loan shown.
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_TRUE(w->jHVMessenger1->isWaiting());
    EXPECT_EQ(w->jHVMessenger1->lblMessages->text(), QStringLiteral("The following items are overdue: Laptop 3"));
    QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")),
              std::string("10|1|A7\n10|1|7\n4|1|A7\n4|1|7"));
}

// A check-out needs no check-in before it and keeps the remark as typed;
// one whose alert is cancelled is logged once, failed, with "Check Out
// Failed", a blank and the remark. Neither marks anybody in.
TEST_F(CheckInAtTheDesk, ACheckOutIsLoggedWithItsRemarkAndACancelledOneAsFailed)
{
    frmHalvern* w = openDesk({QStringLiteral("'1', 'Ann', '', ''")});
    ASSERT_TRUE(w);
    scan(w, QStringLiteral("1"));
    QTest::keyClicks(w->txtComments, QStringLiteral("left early "));
    QTest::mouseClick(w->cmdCheckOut, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Check Out Successful"));

    const auto res = modVisitorStores::resources();
    ASSERT_TRUE(res);
    clsAdminResAlert badge;
    badge.name = QStringLiteral("Badge back");
    badge.header = badge.name;
    badge.message = QStringLiteral("Take the badge back.");
    badge.showOnAction = 5;
    clsAdminResScope scope;
    scope.setCardSourceID(3);
    ASSERT_TRUE(res->addAlert(badge, {scope})) << res->lastError().toStdString();
    scan(w, QStringLiteral("1"));
    QTest::keyClicks(w->txtComments, QStringLiteral("no badge"));
    QTest::mouseClick(w->cmdCheckOut, Qt::LeftButton);
    ASSERT_TRUE(w->jHVMessenger1->isWaiting());
    EXPECT_EQ(w->jHVMessenger1->lblAccessStatus->text(), QStringLiteral("Badge back"));
    QTest::mouseClick(w->jHVMessenger1->cmdCancel, Qt::LeftButton);
    expectStopped(w, "Check Out Cancelled", "Check Out Failed");
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, Comments, FlagID")),
              std::string("5|1|left early |0\n5|2|Check Out Failed no badge|0"));
}

} // namespace
