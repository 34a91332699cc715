// Log definitions as the company record keeps them: every choice survives
// writing and reading, missing parts keep what they had, the lists give
// IDs and refuse taken names and built-in deletions, and the report
// fields keep their positions.
#include "core/collections/clsItemDescList.h"
#include "core/taggedtext/modClasses.h"
#include "visitor/company/modCompanyClasses.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "shell/preferences/clsReportFields.h"
#include "visitor/logs/modLogDefinitions.h"

#include "data/modDataRegistration.h"
#include "shell/startup/modShellClasses.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// The tests share this fixture so that the class registrations have run before the first of them
// starts.
class LogDefinitions : public ::testing::Test {
protected:
    // Runs once for the whole suite, not before each test.
    static void SetUpTestSuite()
    {
        modShellClasses::registerClasses();
        modDataRegistration::registerClasses();
        modCompanyClasses::registerClasses();
    }
};

// A definition with a value in every part, chosen to differ from what a new one holds, so a part
// lost in writing or reading shows up. The name has angle brackets, an ampersand and quotes, which
// clash with the tagged text unless they are escaped.
clsAdminLogDefinition everyChoiceSet()
{
    clsAdminLogDefinition d;
    d.setID(7);
    d.setName(QStringLiteral("Dock <night> & \"late\""));
    d.setDescription(QStringLiteral("Who came in after 20:00"));
    d.setIsBuiltIn(true);
    d.setLogType(1);
    d.getDateChoice().setDateOption(clsAdminLogChoiceDate::Custom);
    d.getDateChoice().setStartDate(QDateTime(QDate(2024, 2, 28), QTime(20, 0, 15)));
    d.getDateChoice().setEndDate(QDateTime(QDate(2024, 3, 1), QTime(6, 30, 0)));
    d.getDateChoice().setAllowOverride(true);
    d.getActionChoice().setActionChoice(1);
    // Two codes out of the equipment actions: 9 is check in, 10 is check out.
    d.getActionChoice().setActionList({9, 10});
    d.getActionChoice().setActionResult(2);
    d.getLocationChoice().setOption(clsAdminLogChoiceIDs::Selected);
    d.getLocationChoice().setList({4});
    d.getLocationChoice().setAllowOverride(true);
    d.getCardSourceChoice().setOption(clsAdminLogChoiceIDs::Current);
    d.getUserChoice().setOption(clsAdminLogChoiceIDs::Selected);
    d.getUserChoice().setList({2, 3});
    d.getDisplayColumnChoice().setColumnOption(clsAdminLogChoiceColumn::SelectedColumns);
    // Deliberately not in ascending order, so sorting the columns on the way would change the
    // written block.
    d.getDisplayColumnChoice().setColumnList({20, 1});
    d.getFlagChoice().setLogType(1);
    d.getFlagChoice().setFlagOption(clsAdminLogChoiceFlag::CompanyEquipmentOverdue);
    clsZDOFilterCriteria c;
    c.setColumnName(QStringLiteral("logPerson.RF2"));
    c.setCompareMethod(clsAdminLogChoiceRFFilters::NotContains);
    // The spaces around the x are part of the filter value and must survive.
    c.getColumnValue()->setValue(QStringLiteral(" x "));
    d.getReportFieldFilters().addFieldFilterCriteria(c);
    return d;
}

} // namespace

TEST_F(LogDefinitions, EveryPartSurvivesWritingAndReading)
{
    clsAdminLogDefinition stored = everyChoiceSet();
    const QString block = stored.writeObject();
    // The column choice is stored under a tag with the class prefix, while the date, action,
    // location and flag choices have tags without it. Stored records depend on that spelling.
    EXPECT_TRUE(block.contains(QStringLiteral("<clsAdminLogChoiceColumn>")));
    clsAdminLogDefinition read;
    ASSERT_TRUE(read.readObject(block));
    // Writing the read object again and comparing the whole block also covers the parts that are
    // not checked one by one below.
    EXPECT_EQ(read.writeObject(), block);
    EXPECT_EQ(read.getName(), stored.getName());
    EXPECT_EQ(read.getID(), 7);
    // The location choice is Selected with only 4 in its list, so the log is local to location 4
    // and not to 5.
    EXPECT_TRUE(read.isLocalLog(4));
    EXPECT_FALSE(read.isLocalLog(5));
    EXPECT_EQ(read.getDateChoice().getStartDate(), QDateTime(QDate(2024, 2, 28), QTime(20, 0, 15)));
    EXPECT_EQ(read.getUserChoice().getList(), (QList<int32_t>{2, 3}));
    // Filter criteria are counted from 1, so index 1 is the only one added.
    EXPECT_EQ(read.getReportFieldFilters().getFieldFilterCriteriaByIndex(1)->getColumnValue()->getValue(),
              QStringLiteral(" x "));

    // A copy is the definition's own: changing it leaves the source.
    clsAdminLogDefinition copy;
    copy.assignObject(read);
    // Empties the list in the copy; the source must still have 9 and 10, which fails if the two
    // share their action choice.
    copy.getActionChoice().setActionList({});
    EXPECT_EQ(read.getActionChoice().getActionList(), (QList<int32_t>{9, 10}));
}

TEST_F(LogDefinitions, MissingPartsKeepWhatTheyHad)
{
    clsAdminLogDefinition d = everyChoiceSet();
    const QString before = d.writeObject();
    // Empty text is refused, and the refusal must not have reset anything: the object still writes
    // the same block as before.
    EXPECT_FALSE(d.readObject(QString()));
    EXPECT_EQ(d.writeObject(), before);

    // Only the definition's own keys: every choice stays, IDs inside the
    // record view or the choices are never taken for the definition's.
    clsAdminLogDefinition fresh;
    // A block with nothing but a name is accepted, and the values checked next are those of a
    // newly built definition.
    ASSERT_TRUE(fresh.readObject(QStringLiteral("<AdminLogDefinition><Name>Bare</Name>\r\n</AdminLogDefinition>")));
    EXPECT_EQ(fresh.getID(), -1);
    EXPECT_EQ(fresh.getDateChoice().getDateOption(), clsAdminLogChoiceDate::Today);
    EXPECT_EQ(fresh.getFlagChoice().getFlagOption(), clsAdminLogChoiceFlag::None);
    EXPECT_EQ(fresh.getLocationChoice().getOption(), clsAdminLogChoiceIDs::All);

    // A stored date choice without its option is "All", not "Today"; an
    // ID list item that is not a number is dropped.
    clsAdminLogChoiceDate date;
    // Here the date block is present but lacks its option, unlike the bare definition above, where
    // the whole block is absent and Today stays.
    date.readObject(QStringLiteral("<AdminLogChoiceDate><AllowOverride>True</AllowOverride>\r\n</AdminLogChoiceDate>"));
    EXPECT_EQ(date.getDateOption(), clsAdminLogChoiceDate::All);
    clsAdminLogChoiceLocation location;
    // Item 1 starts with a digit but is not a whole number, so it must be dropped entirely, not
    // cut down to 1. Item 2 still has to be read after it.
    location.readObject(QStringLiteral("<AdminLogChoiceLocation><LocationOption>2</LocationOption>\r\n<LocationList>"
                                       "<Collection><Count>2</Count>\r\n<1>1) OR (1=1</1>\r\n<2>12</2>\r\n</Collection>"
                                       "</LocationList>\r\n</AdminLogChoiceLocation>"));
    EXPECT_EQ(location.getList(), QList<int32_t>{12});
}

// Every number of a stored definition is rounded half to even; one that no
// 32-bit value holds (a damaged record) reads as a missing one does, never
// as whatever the conversion happens to give.
TEST_F(LogDefinitions, StoredNumbersAreRoundedAndOutOfRangeOnesReadAsMissing)
{
    // 2.5 giving 2 rules out rounding halves up, and 1.5 giving 2 rules out cutting off the
    // fraction. 2147483648 is one above the highest 32-bit value and counts as missing, while
    // -2147483648 is the lowest one and must be kept. 1e300 and -1e19 lie outside the 64-bit range
    // too.
    struct Case {
        const char* stored;
        std::optional<int32_t> value; // nothing: the item's missing value
    } cases[] = {{"2", 2}, {"2.5", 2}, {"1.5", 2}, {"1.6", 2}, {"-1.6", -2}, {"1e300", std::nullopt},
                 {"-1e19", std::nullopt}, {"2147483648", std::nullopt}, {"-2147483648", INT32_MIN}};
    for (const Case& c : cases) {
        const QString v = QString::fromLatin1(c.stored);
        // A single arg call replaces every %1, so the same text lands in all the numeric items and
        // each is checked with the same case.
        const QString block =
            QStringLiteral("<AdminLogDefinition><ID>%1</ID>\r\n<LogType>%1</LogType>\r\n"
                           "<AdminLogChoiceDate><DateOption>%1</DateOption>\r\n</AdminLogChoiceDate>\r\n"
                           "<AdminLogChoiceAction><ActionChoice>%1</ActionChoice>\r\n<ActionResult>%1</ActionResult>"
                           "\r\n</AdminLogChoiceAction>\r\n"
                           "<AdminLogChoiceLocation><LocationOption>%1</LocationOption>\r\n</AdminLogChoiceLocation>"
                           "\r\n<clsAdminLogChoiceColumn><ColumnOption>%1</ColumnOption>\r\n"
                           "</clsAdminLogChoiceColumn>\r\n<AdminLogChoiceFlag><FlagOption>%1</FlagOption>\r\n"
                           "<LogType>%1</LogType>\r\n</AdminLogChoiceFlag>\r\n</AdminLogDefinition>")
                .arg(v);
        // Set apart from every missing value, so a value kept from before
        // shows too.
        clsAdminLogDefinition d = everyChoiceSet();
        ASSERT_TRUE(d.readObject(block)) << c.stored;
        // The expected number for this case, or the item's own missing value when the case has
        // none: for "1e300" the ID must be -1 and the log type 0, for "2.5" both must be 2.
        const auto expect = [&](int32_t missing) { return c.value.value_or(missing); };
        EXPECT_EQ(d.getID(), expect(-1)) << c.stored;
        EXPECT_EQ(d.getLogType(), expect(0)) << c.stored;
        // The date block is present, so the missing value is All and not the Today of a new
        // definition.
        EXPECT_EQ(d.getDateChoice().getDateOption(), expect(clsAdminLogChoiceDate::All)) << c.stored;
        EXPECT_EQ(d.getActionChoice().getActionChoice(), expect(0)) << c.stored;
        EXPECT_EQ(d.getActionChoice().getActionResult(), expect(0)) << c.stored;
        EXPECT_EQ(d.getLocationChoice().getOption(), expect(clsAdminLogChoiceIDs::All)) << c.stored;
        EXPECT_EQ(d.getDisplayColumnChoice().getColumnOption(), expect(clsAdminLogChoiceColumn::AllColumns))
            << c.stored;
        EXPECT_EQ(d.getFlagChoice().getFlagOption(), expect(clsAdminLogChoiceFlag::None)) << c.stored;
        EXPECT_EQ(d.getFlagChoice().getLogType(), expect(0)) << c.stored;
    }
}

TEST_F(LogDefinitions, ListsGiveTheNextIDAndRefuseTakenNamesAndBuiltInDeletions)
{
    clsItemDescList list;
    QString error;
    clsAdminLogDefinition a;
    // The spaces must be gone afterwards in the caller's object too, since addTo writes the
    // trimmed name and the new ID back into it.
    a.setName(QStringLiteral(" Lobby "));
    ASSERT_TRUE(modLogDefinitions::addTo(list, a, &error)) << error.toStdString();
    EXPECT_EQ(a.getID(), 1);
    EXPECT_EQ(a.getName(), QStringLiteral("Lobby"));
    // Comes with ID 7 and the built-in mark. addTo replaces the ID with 2, one above the highest
    // held, and keeps the mark, which the refused deletion below relies on.
    clsAdminLogDefinition b = everyChoiceSet();
    b.setName(QStringLiteral("Built in"));
    ASSERT_TRUE(modLogDefinitions::addTo(list, b, &error));
    EXPECT_EQ(b.getID(), 2);

    clsAdminLogDefinition taken;
    // Differs from the stored "Lobby" only in letter case, which counts as the same name. The
    // message quotes the name as it was entered.
    taken.setName(QStringLiteral("LOBBY"));
    EXPECT_FALSE(modLogDefinitions::addTo(list, taken, &error));
    EXPECT_EQ(error, QStringLiteral("A log named \"LOBBY\" already exists."));
    // Has the ID of b, so modifyIn looks up entry 2 and finds the wanted name on entry 1.
    clsAdminLogDefinition renamed = b;
    renamed.setName(QStringLiteral("lobby"));
    EXPECT_FALSE(modLogDefinitions::modifyIn(list, renamed, &error));
    // Entry 2 is left out of the name check by its ID, so only the other entries could refuse
    // this.
    renamed.setName(QStringLiteral("BUILT IN"));
    EXPECT_TRUE(modLogDefinitions::modifyIn(list, renamed, &error)) << "its own name in another case";

    EXPECT_FALSE(modLogDefinitions::deleteFrom(list, 2, &error));
    EXPECT_EQ(error, QStringLiteral("A built-in log cannot be deleted."));
    // No entry has ID 9, so this is refused as a log that no longer exists.
    EXPECT_FALSE(modLogDefinitions::deleteFrom(list, 9, &error));
    EXPECT_TRUE(modLogDefinitions::deleteFrom(list, 1, &error));
    clsAdminLogDefinition next;
    next.setName(QStringLiteral("Next"));
    ASSERT_TRUE(modLogDefinitions::addTo(list, next, &error));
    // Entry 2 is still held after entry 1 was deleted, so the highest ID plus one is 3 and the gap
    // at 1 is not filled.
    EXPECT_EQ(next.getID(), 3) << "IDs are not reused";
}

TEST_F(LogDefinitions, ReportFieldsKeepTheirPositions)
{
    clsReportFields fields;
    EXPECT_EQ(fields.getNumOfFields(), 8);
    // The eight positions exist from the start but have no names, and the extracted list is empty
    // rather than eight empty texts.
    EXPECT_TRUE(fields.extractCollection().isEmpty());
    fields.setDefaultReportFields();
    // Positions run from 1 to 8. Setting 9 is ignored, as the four default names below show, and
    // asking for 0 gives an empty text.
    fields.setField(9, QStringLiteral("Nine"));
    EXPECT_EQ(fields.getField(0), QString());
    EXPECT_EQ(fields.extractCollection(),
              (QStringList{QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("Company"),
                           QStringLiteral("Department")}));
    // Loading replaces all the positions: two names fill 1 and 2, and position 3, which had a
    // default name, becomes empty.
    fields.loadFromCollection({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(fields.getField(2), QStringLiteral("B"));
    EXPECT_EQ(fields.getField(3), QString());
    // Positions 3 to 5 are empty here, so the name must come back at 6 and not move up to 3. Its
    // angle brackets must survive the tagged text as well.
    fields.setField(6, QStringLiteral("Badge <no>"));
    clsReportFields read;
    ASSERT_TRUE(read.readObject(fields.writeObject()));
    EXPECT_EQ(read.getField(6), QStringLiteral("Badge <no>"));
    EXPECT_EQ(read.getNumOfFields(), 8);
}
