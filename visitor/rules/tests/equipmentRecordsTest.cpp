// The equipment record, its log entry and the ID tag generator as tagged
// text, and the due date an equipment log entry is given.
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/rules/clsAdminResEquipment.h"
#include "visitor/settings/clsSerialAssetTag.h"

#include <gtest/gtest.h>

namespace {

// The texts hold angle brackets, an ampersand and an apostrophe, which would break a tagged block
// if they were written as they are. The three flags are the opposite of a new item's, so one that
// gets lost on the way shows.
clsAdminResEquipment sample()
{
    clsAdminResEquipment e;
    e.id = 12;
    e.name = QStringLiteral("Drill <big>");
    e.description = QStringLiteral("Case & bits > 3");
    e.locationID = 4;
    e.assetID = QStringLiteral("<D-1>");
    e.isInternal = false;
    e.loanPeriod = 9;
    e.allowCheckOut = false;
    e.owner = QStringLiteral("O'Brien <ext>");
    e.deleteOnCheckOut = true;
    return e;
}

// Compares field by field. A field added to the record has to be added here and to sample() too,
// or the round trip no longer covers it.
bool same(const clsAdminResEquipment& a, const clsAdminResEquipment& b)
{
    return a.id == b.id && a.name == b.name && a.description == b.description && a.locationID == b.locationID
        && a.assetID == b.assetID && a.isInternal == b.isInternal && a.loanPeriod == b.loanPeriod
        && a.allowCheckOut == b.allowCheckOut && a.owner == b.owner && a.deleteOnCheckOut == b.deleteOnCheckOut;
}

} // namespace

TEST(EquipmentRecords, AnItemComesBackFromItsBlockAndAMissingItemGivesANewItemsValue)
{
    const clsAdminResEquipment original = sample();
    clsAdminResEquipment read;
    ASSERT_TRUE(read.readObject(original.writeObject()));
    EXPECT_TRUE(same(read, original));

    // A block without items resets every field, also on a filled record.
    clsAdminResEquipment filled = sample();
    filled.readObject(QStringLiteral("<HVEquipment>\r\n</HVEquipment>\r\n"));
    // Compared with a freshly built item, so the reset has to give the same defaults as the
    // constructor.
    EXPECT_TRUE(same(filled, clsAdminResEquipment()));
    // Spelled out because the comparison above would still hold if the defaults themselves were
    // changed.
    EXPECT_TRUE(filled.isInternal && filled.allowCheckOut && !filled.deleteOnCheckOut);
}

TEST(EquipmentRecords, ALogEntryKeepsItsDueDateAndLosesItWhenTheItemIsMissing)
{
    clsAdminLogEquipment entry;
    entry.id = 3;
    entry.personLogID = 8;
    entry.equipmentID = 12;
    entry.dueDate = QDateTime(QDate(2026, 12, 21), QTime(0, 0));
    entry.assetID = QStringLiteral("<D-1>");
    entry.name = QStringLiteral("Drill");
    entry.owner = QStringLiteral("IT");
    entry.comments = QStringLiteral("bits > 3");
    clsAdminLogEquipment read;
    read.readObject(entry.writeObject());
    EXPECT_EQ(read.dueDate, entry.dueDate);
    EXPECT_EQ(read.assetID, entry.assetID);
    EXPECT_EQ(read.comments, entry.comments);
    EXPECT_EQ(read.personLogID, 8);
    EXPECT_EQ(read.equipmentID, 12);

    // The same object was filled by the read before, so the empty values below prove that missing
    // items are reset and not left over.
    read.readObject(QStringLiteral("<EquipmentLog><EquipmentID>5</EquipmentID></EquipmentLog>"));
    EXPECT_FALSE(read.dueDate.isValid());
    EXPECT_EQ(read.equipmentID, 5);
    EXPECT_EQ(read.id, 0);
    EXPECT_TRUE(read.assetID.isEmpty());
}

// The loan period is added only when a company item is checked out: 30 December plus 9 days is 8
// January of the next year. The three other combinations keep the day of the event as their due
// date.
TEST(EquipmentRecords, OnlyALoanOfACompanyItemIsDueAfterItsLoanPeriod)
{
    const QDate today(2026, 12, 30);
    struct Case {
        const char* name;
        bool internal;
        LogAction action;
        QDate due;
    } cases[] = {
        {"company item lent", true, LogAction::CheckOutEquipment, QDate(2027, 1, 8)},
        {"company item returned", true, LogAction::CheckInEquipment, today},
        {"cardholder's item leaving", false, LogAction::CheckOutEquipment, today},
        {"cardholder's item arriving", false, LogAction::CheckInEquipment, today},
    };
    clsAdminResEquipment e = sample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Overrides the sample's flag for each row; the loan period of 9 stays the same
        // throughout.
        e.isInternal = c.internal;
        const clsAdminLogEquipment entry = modAdminDBILog::buildEquipmentLogEntry(e, c.action, today);
        // The due date is stored as midnight at the start of that day.
        EXPECT_EQ(entry.dueDate, QDateTime(c.due, QTime(0, 0)));
        EXPECT_EQ(entry.assetID, e.assetID);
        EXPECT_EQ(entry.owner, e.owner);
        EXPECT_EQ(entry.internal, c.internal);
    }
}

TEST(EquipmentRecords, TheTagGeneratorProposesItsStartAndStepsOnlyWhenAdvanced)
{
    clsSerialAssetTag fresh;
    EXPECT_FALSE(fresh.getUseAutoTag());
    EXPECT_FALSE(fresh.getAllowOverwrite());
    EXPECT_EQ(fresh.getAssetTag(), QStringLiteral("1"));

    clsSerialAssetTag tags;
    tags.setUseAutoTag(true);
    tags.setAllowOverwrite(true);
    tags.getSerialNumber().setPrefix(QStringLiteral("T<"));
    // The length covers the number alone, not the prefix: "T<01" has two digits after a prefix of
    // two characters.
    tags.getSerialNumber().setFixedLength(2);
    tags.getSerialNumber().setPaddingOption(0);
    // Starting one below the maximum leaves a single step before the sequence has to roll over.
    tags.getSerialNumber().setStart(QStringLiteral("98"));
    tags.getSerialNumber().setMax(QStringLiteral("99"));
    // Asking for the current tag twice must give the same one, so a dialog may show it without
    // using up a number.
    EXPECT_EQ(tags.getAssetTag(), tags.getAssetTag());
    EXPECT_EQ(tags.getNextAssetTag(), QStringLiteral("T<99"));
    EXPECT_EQ(tags.getAssetTag(), QStringLiteral("T<99"));

    clsSerialAssetTag read;
    // The block carries the position reached, not the original start: after reading, the generator
    // stands at 99 and not at 98.
    read.readObject(tags.writeObject());
    EXPECT_TRUE(read.getUseAutoTag() && read.getAllowOverwrite());
    EXPECT_EQ(read.getAssetTag(), QStringLiteral("T<99"));
    // At the end of the sequence the serial number's rollover applies.
    EXPECT_EQ(read.getNextAssetTag(), QStringLiteral("T<01"));

    read.readObject(QStringLiteral("<SerialAssetTag></SerialAssetTag>"));
    EXPECT_FALSE(read.getUseAutoTag() || read.getAllowOverwrite());
    // The nested serial number is reset along with the flags, so prefix and length are gone too.
    EXPECT_EQ(read.getAssetTag(), QStringLiteral("1"));
}
