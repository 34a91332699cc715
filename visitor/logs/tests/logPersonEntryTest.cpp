// A person log entry as tagged text: every field comes back, the report
// fields keep their eight positions, and a partial block changes only
// what it holds.
#include "visitor/logs/clsAdminLogPerson.h"

#include <gtest/gtest.h>

TEST(LogPersonEntry, EveryFieldComesBackAndReportFieldsKeepTheirPositions)
{
    clsAdminLogPerson e;
    e.id = 41;
    e.action = LogAction::CheckInRepeated;
    e.flag = 1;
    e.result = LogResult::Failed;
    e.dateOfEvent = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59));
    e.userID = 3;
    e.locationID = 5;
    e.cardSourceID = 7;
    e.cardHolderID = QStringLiteral("<ID> & 9");
    e.comments = QStringLiteral("late");
    e.setReportFields({QStringLiteral("Ada"), QStringLiteral("<ID>1</ID>")});
    e.setReportField(0, QStringLiteral("never"));
    e.setReportField(9, QStringLiteral("never"));
    EXPECT_EQ(e.getReportField(9), QString());
    EXPECT_EQ(e.getReportFields().size(), 8);

    clsAdminLogPerson read;
    ASSERT_TRUE(read.readObject(e.writeObject()));
    EXPECT_EQ(read.writeObject(), e.writeObject());
    EXPECT_EQ(read.id, 41);
    EXPECT_EQ(read.cardHolderID, QStringLiteral("<ID> & 9"));
    EXPECT_EQ(read.getReportField(2), QStringLiteral("<ID>1</ID>"));
    EXPECT_EQ(read.dateOfEvent, e.dateOfEvent);

    // Three stored fields change fields 1 to 3 only; ten are cut to eight.
    clsAdminLogPerson partial;
    partial.setReportField(5, QStringLiteral("kept"));
    ASSERT_TRUE(partial.readObject(QStringLiteral(
        "<LogPerson><RF><Collection><Count>3</Count>\r\n<1>a</1>\r\n<2>b</2>\r\n<3>c</3>\r\n</Collection></RF>\r\n"
        "</LogPerson>")));
    EXPECT_EQ(partial.getReportFields(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("kept"),
                           QString(), QString(), QString()}));
    EXPECT_EQ(partial.id, 0);
    partial.setReportFields(QStringList(10, QStringLiteral("x")));
    EXPECT_EQ(partial.getReportFields(), QStringList(8, QStringLiteral("x")));
    EXPECT_FALSE(partial.readObject(QString()));
    EXPECT_EQ(partial.getReportField(1), QStringLiteral("x"));
}

// A stored number is rounded half to even; one that no 32-bit value holds
// (a damaged block) reads as 0, as a missing one does.
TEST(LogPersonEntry, StoredNumbersAreRoundedAndOutOfRangeOnesReadAsZero)
{
    struct Case {
        const char* stored;
        int32_t value;
    } cases[] = {{"4", 4}, {"4.5", 4}, {"3.5", 4}, {"3.6", 4}, {"1e300", 0}, {"-1e19", 0}, {"2147483648", 0}};
    for (const Case& c : cases) {
        QString block = QStringLiteral("<LogPerson>");
        for (const char* key : {"ID", "Action", "Flag", "Result", "UserID", "LocationID", "CardSourceID"})
            block += QStringLiteral("<%1>%2</%1>\r\n").arg(QLatin1String(key), QLatin1String(c.stored));
        block += QStringLiteral("</LogPerson>");
        clsAdminLogPerson e;
        e.id = e.flag = e.userID = e.locationID = e.cardSourceID = 9;
        e.action = LogAction::CheckInRepeated;
        e.result = LogResult::Failed;
        ASSERT_TRUE(e.readObject(block)) << c.stored;
        for (int32_t got : {e.id, static_cast<int32_t>(e.action), e.flag, static_cast<int32_t>(e.result), e.userID,
                            e.locationID, e.cardSourceID})
            EXPECT_EQ(got, c.value) << c.stored;
    }
}
