// A message for a cardholder: the days it may be shown, counted in whole
// calendar days whatever its flags say, and its block.
#include "core/taggedtext/modClasses.h"
#include "visitor/company/modCompanyClasses.h"
#include "visitor/rules/clsAdminResLocation.h"
#include "visitor/rules/clsAdminResMessage.h"

#include <gtest/gtest.h>

namespace {

// Builds a date with a time of day, seconds at zero, so the cases can place a moment close to
// either side of midnight.
rt::OleDate at(const QDate& day, int hour, int minute)
{
    return rt::OleDate::fromDateTime(QDateTime(day, QTime(hour, minute)));
}

} // namespace

TEST(VisitorMessage, IsShownFromItsFirstToItsLastDayBothIncluded)
{
    // A fixed day handed to canMessageBeShown, so the results don't depend on the clock.
    const QDate today(2026, 12, 18);
    struct Case {
        const char* name;
        rt::OleDate enable;
        rt::OleDate expire;
        bool expireOnReceipt;
        bool shown;
        bool expected;
    };
    // The times are chosen to mislead a comparison of moments. An expiry of today at 0:00 still
    // covers all of today, while one of yesterday at 23:59 is over. The flags vary to show that
    // they don't change the answer.
    const Case cases[] = {
        {"enabled late yesterday, expires early tomorrow", at(today.addDays(-1), 23, 59), at(today.addDays(1), 0, 1),
         false, false, true},
        {"enabled tomorrow", at(today.addDays(1), 0, 0), at(today.addDays(30), 0, 0), false, false, false},
        {"last day is today at midnight", at(today.addDays(-5), 12, 0), at(today, 0, 0), false, false, true},
        {"last day was yesterday", at(today.addDays(-5), 12, 0), at(today.addDays(-1), 23, 59), false, false, false},
        {"shown, but it does not expire on receipt", at(today, 8, 0), at(today, 9, 0), false, true, true},
        {"expires on receipt, not received yet", at(today, 8, 0), at(today, 9, 0), true, false, true},
        {"expires on receipt and was shown: the dates alone decide", at(today, 8, 0), at(today.addDays(9), 9, 0),
         true, true, true},
        {"expires on receipt and was shown, last day yesterday", at(today.addDays(-3), 8, 0),
         at(today.addDays(-1), 9, 0), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsAdminResMessage message;
        message.setEnableMessageOn(c.enable);
        message.setExpireMessageAfter(c.expire);
        message.setExpireMessageOnReceipt(c.expireOnReceipt);
        message.setIsMessageShown(c.shown);
        EXPECT_EQ(message.canMessageBeShown(today), c.expected);
    }

    // A new message: from the day it is made through the 364th day after.
    const clsAdminResMessage fresh;
    const QDate made = QDate::currentDate();
    EXPECT_TRUE(fresh.canMessageBeShown(made));
    // Both ends count, which makes 365 days: a message made on 1 January 2026 is last shown on 31
    // December 2026.
    EXPECT_TRUE(fresh.canMessageBeShown(made.addDays(364)));
    EXPECT_FALSE(fresh.canMessageBeShown(made.addDays(365)));
}

TEST(VisitorMessage, TheBlockKeepsEveryFieldAndMissingItemsTakeTheReadersDefaults)
{
    clsAdminResMessage message;
    message.setMessageID(41);
    message.setMessageName(QStringLiteral("Parking"));
    message.setCardSourceID(3);
    message.setCardHolderID(QStringLiteral("A-17"));
    message.setShowAtCheckOut(true);
    message.setShowToAttendant(true);
    message.setNotifyByEmailTo(QStringLiteral("desk@example.org"));
    message.setRequiresAcknowledgement(true);
    message.setEnableMessageOn(at(QDate(2026, 3, 4), 10, 11));
    message.setExpireMessageAfter(at(QDate(2026, 5, 6), 7, 8));
    message.setMessageText(QStringLiteral("Use gate <B> & ask for \"Sam\"\r\nthanks"));

    clsAdminResMessage read;
    // The written message leaves this switch off, so it must be off again after reading. A reader
    // that only turned switches on would fail here.
    read.setShowAtCheckIn(true);
    ASSERT_TRUE(read.readObject(message.writeObject()));
    // Comparing the two blocks covers the written fields that have no check of their own below.
    EXPECT_EQ(read.writeObject(), message.writeObject());
    EXPECT_EQ(read.getMessageText(), message.getMessageText());
    EXPECT_FALSE(read.getShowAtCheckIn());
    // The text puts the month first: 6 May 2026, 07:08.
    EXPECT_EQ(read.getExpireMessageAfter().toText(), QStringLiteral("05/06/2026 07:08:00"));

    // Nothing stored: no IDs or texts, and a message that counts as shown,
    // expiring on receipt, with both dates at day 0: never shown.
    read.readObject(QStringLiteral("<LogMessage></LogMessage>"));
    // The same object held 41, "A-17" and a required acknowledgement a moment ago, so the values
    // here come from reading the empty block, not from a new message.
    EXPECT_EQ(read.getMessageID(), 0);
    EXPECT_TRUE(read.getCardHolderID().isEmpty());
    EXPECT_FALSE(read.getRequiresAcknowledgement());
    EXPECT_TRUE(read.getExpireMessageOnReceipt());
    EXPECT_TRUE(read.getIsMessageShown());
    // Day 0 of an OLE date is 30 December 1899, so the last day is long past when the check below
    // asks.
    EXPECT_EQ(read.getEnableMessageOn().serial(), 0.0);
    EXPECT_FALSE(read.canMessageBeShown());

    // A number too large for 32 bits leaves its field as it was.
    read.setMessageID(5);
    // 99999999999 is above the 32-bit limit of 2147483647. Unlike a missing item, which gives 0,
    // an item that doesn't fit keeps the 5.
    read.readObject(QStringLiteral("<LogMessage><MessageID>99999999999</MessageID></LogMessage>"));
    EXPECT_EQ(read.getMessageID(), 5);
}

// Registration has to come before a class can be made by its name. The message made this way has
// the values of a new one and so can be shown, unlike one read from an empty block.
TEST(VisitorMessage, TheClassFactoryMakesOneByItsName)
{
    modCompanyClasses::registerClasses();
    const auto made = modClasses::kvqCreateObjectAs<clsAdminResMessage>(QStringLiteral("clsAdminResMessage"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getMessageID(), 0);
    EXPECT_TRUE(made->canMessageBeShown());
    const auto location = modClasses::kvqCreateObjectAs<clsAdminResLocation>(QStringLiteral("clsAdminResLocation"));
    EXPECT_TRUE(location);
}
