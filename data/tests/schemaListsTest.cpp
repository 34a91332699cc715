// Column and table lists, stored column definitions, table-source names and
// the automatic mapping of person fields to cardholder columns.
#include "core/collections/clsTokenValuePair.h"
#include "core/collections/clsTokenValuePairList.h"
#include "data/catalog/clsField.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/catalog/clsZDOXTableList.h"
#include "data/catalog/modFieldMapping.h"
#include "data/catalog/modZDOTableSources.h"

#include "core/collections/clsBoxList.h"
#include <gtest/gtest.h>

namespace {

clsZDOXColumn col(const char* name, int32_t type, int32_t size = 0)
{
    clsZDOXColumn c;
    c.setColumnName(QString::fromLatin1(name));
    c.setColumnType(type);
    c.setColumnSize(size);
    return c;
}

clsZDOXColumnList listOf(std::initializer_list<clsZDOXColumn> cols)
{
    clsZDOXColumnList list;
    for (const clsZDOXColumn& c : cols)
        list.addColumn(&c);
    return list;
}

QStringList names(const ZDOXColumnListPtr& list)
{
    return list ? list->getColumnNames() : QStringList{QStringLiteral("<none>")};
}

clsZDOXTable table(const char* name, int32_t type)
{
    clsZDOXTable t;
    t.setTableName(QString::fromLatin1(name));
    t.setTableType(type);
    return t;
}

} // namespace

TEST(ColumnList, NamesAreUniqueAndCopiesAreIndependent)
{
    clsZDOXColumnList list = listOf({col("LastName", 202, 50)});
    clsZDOXColumn same = col("lastname", 3);
    EXPECT_FALSE(list.addColumn(&same));
    EXPECT_EQ(list.getColumnIndex(QStringLiteral("LASTNAME")), 1);

    clsZDOXColumn id = col("ID", 3);
    id.setIsAutoNumber(true);
    id.setCustomizeAutoNumber(true);
    id.setSeed(1000);
    id.setIncrement(10);
    ASSERT_TRUE(list.addColumn(&id));
    const clsZDOXColumn* stored = list.getColumn(QStringLiteral("id"));
    EXPECT_FALSE(stored->getCustomizeAutoNumber());
    EXPECT_EQ(stored->getSeed(), 1);
    EXPECT_EQ(stored->getIncrement(), 1);
    id.setColumnType(5);
    EXPECT_EQ(list.getColumn(QStringLiteral("ID"))->getColumnType(), 3);
    list.getColumn(QStringLiteral("ID"))->setColumnType(5);
    EXPECT_EQ(list.getColumn(QStringLiteral("ID"))->getColumnType(), 5);

    clsZDOXColumnList ab = listOf({col("A", 3), col("B", 3)});
    EXPECT_EQ(names(ab.getColumnListForColumnNames({"B", "A", "B", "X"})), (QStringList{"B", "A"}));
    EXPECT_TRUE(ab.removeColumn(QStringLiteral("a")));
    EXPECT_FALSE(ab.removeColumn(QStringLiteral("a")));
    EXPECT_FALSE(ab.removeColumnAtIndex(2));
}

TEST(ColumnList, CategoriesPicturesAndMatchSizes)
{
    const clsZDOXColumnList people = listOf({col("Photo", 205), col("PhotoPath", 202, 255), col("Age", 3)});
    EXPECT_EQ(names(people.getPictureColumnList()), (QStringList{"PhotoPath", "Photo"}));
    EXPECT_TRUE(people.arePictureFieldsPresent());
    const clsZDOXColumnList pathsOnly = listOf({col("PhotoPath", 202, 255), col("Age", 3)});
    EXPECT_EQ(names(pathsOnly.getPictureColumnList()), QStringList{"PhotoPath"});
    EXPECT_FALSE(pathsOnly.arePictureFieldsPresent());

    const clsZDOXColumnList mixed = listOf({col("Short", 202, 255), col("Long", 202, 256), col("Int", 3),
                                            col("Dbl", 5), col("Sng", 4), col("Cur", 6), col("When", 7),
                                            col("Odd", -1), col("Blob", 205)});
    // A column of a type the data layer does not support (-1) is offered
    // nowhere: it is no number to filter, find, sort or match by.
    EXPECT_EQ(names(mixed.getMatchColumnList()), (QStringList{"Short", "Int", "Dbl"}));
    struct Case {
        const char* what;
        ZDOXColumnListPtr list;
        bool holdsOdd;
        bool holdsBlob;
    };
    const Case cases[] = {
        {"filter", mixed.getFilterColumnList(), false, true},
        {"find", mixed.getFindColumnList(), false, false},
        {"sort", mixed.getSortColumnList(), false, false},
        {"text", mixed.getTextColumnList(), false, false},
        {"ascii", mixed.getAsciiColumnList(), false, false},
        {"character", mixed.getCharacterColumnList(), false, false},
        {"binary", mixed.getBinaryColumnList(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.list, nullptr);
        EXPECT_EQ(c.list->doesColumnExist(QStringLiteral("Odd")), c.holdsOdd);
        EXPECT_EQ(c.list->doesColumnExist(QStringLiteral("Blob")), c.holdsBlob);
    }
    const clsZDOXColumnList empty;
    EXPECT_NE(empty.getBinaryColumnList(), nullptr);
    EXPECT_EQ(empty.getSQLString(QStringLiteral("["), QStringLiteral("]")), QString());
}

TEST(ColumnList, NamesQuotingRenamesMovesAndComparison)
{
    const clsZDOXColumn a = col("A", 3);
    EXPECT_EQ(a.getColumnWithTableNamePrefixed(QStringLiteral("T"))->getColumnName(), QStringLiteral("T.A"));
    EXPECT_EQ(col("S.A", 3).getColumnWithTableNamePrefixed(QStringLiteral("T"))->getColumnName(),
              QStringLiteral("T.S.A"));
    EXPECT_EQ(col("T.A", 3).getSQLString(QStringLiteral("["), QStringLiteral("]")), QStringLiteral("[T].[A]"));
    EXPECT_FALSE(col("   ", 3).isValid());

    clsZDOXColumnList list = listOf({col("cards.Name", 202, 20), col("Name", 202, 20), col("Visits.Name", 202, 20)});
    list.renameTable(QStringLiteral("Cards"), QStringLiteral("Badges"));
    EXPECT_EQ(list.getColumnNames(), (QStringList{"Badges.Name", "Name", "Visits.Name"}));
    list.renameColumn(QStringLiteral("Visits"), QStringLiteral("name"), QStringLiteral("Guest"));
    EXPECT_EQ(list.getColumnNames(), (QStringList{"Badges.Name", "Guest", "Visits.Guest"}));

    EXPECT_TRUE(list.repositionColumn(2, 2));
    EXPECT_TRUE(list.repositionColumn(1, 3));
    EXPECT_EQ(list.getColumnNames(), (QStringList{"Guest", "Visits.Guest", "Badges.Name"}));
    EXPECT_FALSE(list.raisePosition(1));
    EXPECT_FALSE(list.lowerPosition(3));
    EXPECT_TRUE(list.raisePosition(3));
    EXPECT_EQ(list.getColumnNames(), (QStringList{"Guest", "Badges.Name", "Visits.Guest"}));
    EXPECT_FALSE(list.repositionColumn(0, 1));

    const clsZDOXColumnList one = listOf({col("A", 3), col("B", 202, 5)});
    const clsZDOXColumnList other = listOf({col("b", 202, 5), col("a", 3)});
    const clsZDOXColumnList more = listOf({col("A", 3), col("B", 202, 5), col("C", 3)});
    EXPECT_TRUE(one.isSameAs(&other));
    EXPECT_FALSE(one.isSameAs(&more));
    EXPECT_FALSE(more.isSameAs(&one));
    EXPECT_FALSE(one.isSameAs(nullptr));
    EXPECT_EQ(one.getSQLString(QStringLiteral("["), QStringLiteral("]")), QStringLiteral("[A], [B]"));
}

TEST(TableList, LookupsSubsetsAndFromList)
{
    clsZDOXTableList list;
    for (const clsZDOXTable& t : {table("View1", 1), table("Cards", 0), table("Visits", 0), table("Sites", 0)})
        ASSERT_TRUE(list.addTable(&t));
    const clsZDOXTable dup = table("cards", 0);
    EXPECT_FALSE(list.addTable(&dup));
    EXPECT_EQ(list.getFirstTableName(), QStringLiteral("Cards"));
    EXPECT_EQ(list.getZDOXTableListForTableNames({"visits", "Cards", ""})->getTableNames(),
              (QStringList{"Cards", "Visits"}));
    EXPECT_EQ(list.getZDOXTableListForTableType(0)->getSQLString(QStringLiteral("["), QStringLiteral("]")),
              QStringLiteral("[Cards], [Visits], [Sites]"));
    EXPECT_EQ(list.getParameterList()->getNumberOfParameters(), 0);
    EXPECT_TRUE(list.containsTableOfType(1));
    EXPECT_FALSE(list.containsTableOfType(2));

    clsZDOXTableList viewsOnly;
    viewsOnly.appendTables(list.getZDOXTableListForTableType(1).get());
    EXPECT_EQ(viewsOnly.getFirstTableName(), QString());
    bool prefix = false;
    EXPECT_EQ(viewsOnly.getZDOXColumnList(nullptr, prefix), nullptr);
    clsZDOXTableList empty;
    EXPECT_EQ(empty.getSQLString(QStringLiteral("["), QStringLiteral("]")), QString());

    clsZDOXTableList reordered;
    for (const clsZDOXTable& t : {table("Sites", 0), table("visits", 0), table("Cards", 0), table("View1", 1)})
        reordered.addTable(&t);
    EXPECT_TRUE(list.isSameAs(&reordered));
    EXPECT_TRUE(reordered.removeTable(QStringLiteral("SITES")));
    EXPECT_FALSE(list.isSameAs(&reordered));
    EXPECT_FALSE(reordered.removeTableAtIndex(9));
}

TEST(ColumnDefinition, StoredBlockAndComparison)
{
    clsField f;
    f.setFieldName(QStringLiteral("Last<Name>"));
    f.setFieldType(202);
    f.setFieldSize(40);
    f.setCustomizeAutoNumber(true);
    f.setSeed(100);
    f.setIncrement(5);
    const QString block = f.writeObject();
    EXPECT_EQ(block, QStringLiteral("<ColumnInfo><ColumnName>Last&LT;Name&GT;</ColumnName>\r\n<ColumnType>202</ColumnType>"
                                    "\r\n<ColumnSize>40</ColumnSize>\r\n<IsAutoNumber>False</IsAutoNumber>\r\n"
                                    "</ColumnInfo>\r\n"));
    clsField back;
    ASSERT_TRUE(back.readObject(block));
    EXPECT_EQ(back.getFieldName(), QStringLiteral("Last<Name>"));
    EXPECT_TRUE(back.isSameAs(&f));
    EXPECT_FALSE(back.getCustomizeAutoNumber());
    EXPECT_EQ(back.getSeed(), 1);
    EXPECT_EQ(back.getIncrement(), 1);

    clsField partial;
    partial.setFieldType(7);
    partial.setIsAutoNumber(true);
    partial.readObject(QStringLiteral("<ColumnInfo><ColumnName>X</ColumnName>\r\n<ColumnSize>9</ColumnSize>\r\n"
                                      "</ColumnInfo>\r\n"));
    EXPECT_EQ(partial.getFieldType(), 0);
    EXPECT_FALSE(partial.getIsAutoNumber());
    EXPECT_EQ(partial.getFieldSize(), 9);

    clsField lower;
    lower.assignObject(&f);
    lower.setFieldName(QStringLiteral("last<name>"));
    EXPECT_FALSE(lower.isSameAs(&f));
    lower.setFieldName(QStringLiteral("   "));
    EXPECT_FALSE(lower.isValid());
    lower.setFieldName(QStringLiteral("T.A]"));
    EXPECT_EQ(lower.getSQLString(QStringLiteral("["), QStringLiteral("]")), QStringLiteral("[T.A]]]"));
}

TEST(TableSources, JoinNamesLabelsAndKindChooser)
{
    using namespace modZDOTableSources;
    EXPECT_EQ(getJoinSourceName(QStringLiteral("Visits")), QStringLiteral("$Visits"));
    EXPECT_EQ(getJoinSourceName(QStringLiteral("$Visits")), QStringLiteral("$Visits"));
    EXPECT_FALSE(isJoinSourceName(QStringLiteral("$")));
    EXPECT_TRUE(isJoinSourceName(QStringLiteral("$A")));
    EXPECT_FALSE(isJoinSourceName(QStringLiteral("A$")));
    EXPECT_EQ(getJoinBaseName(), QStringLiteral("$Join"));
    EXPECT_EQ(getTableNameWithCategory(QStringLiteral("Staff"), 1), QStringLiteral("View: Staff"));
    EXPECT_EQ(getTableNameWithoutCategory(QStringLiteral("View: Staff"), 1), QStringLiteral("Staff"));
    EXPECT_EQ(getTableTypeCategory(5), 0);
    EXPECT_EQ(getTableTypeFromCategory(2), 2);
    EXPECT_TRUE(isTableTypeListed(1));
    EXPECT_FALSE(isTableTypeListed(2));
    EXPECT_FALSE(isTableTypeTable(1));

    clsBoxList box = listTableTypeCategories(2);
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.entries()[0].text, QStringLiteral("<All Table Types>"));
    EXPECT_EQ(box.entries()[3].text, QStringLiteral("Custom Joins"));
    EXPECT_EQ(box.currentIndex(), 0);
    box = listTableTypeCategories(3);
    EXPECT_EQ(box.currentIndex(), 3);
    EXPECT_EQ(box.entries()[box.currentIndex()].data.toInt(), 3);
}

TEST(FieldMapping, ExactNormalisedAndSynonymPasses)
{
    struct Case {
        const char* what;
        QStringList tokens;
        QStringList preset;   // a value given before the mapping ("" for none)
        QStringList columns;
        QStringList expected;
    };
    const Case cases[] = {
        {"synonyms in turn", {"FirstName", "LastName"}, {"", ""}, {"ID", "FNAME", "LNAME"}, {"FNAME", "LNAME"}},
        {"normalised keeps the column's form", {"Last Name"}, {""}, {"last_name"}, {"last_name"}},
        {"expiry synonym", {"ExpiresOn"}, {""}, {"Valid Till"}, {"Valid Till"}},
        {"state is not street", {"State"}, {""}, {"Street", "ST"}, {"ST"}},
        {"a set value stays and its column stays free", {"Company", "Organization"}, {"Firm", ""},
         {"Firm", "Company"}, {"Firm", "Company"}},
        {"department takes purpose first", {"Department", "Purpose"}, {"", ""}, {"Purpose"}, {"Purpose", ""}},
        {"no group, no column", {"Badge Colour"}, {""}, {"Colour"}, {""}},
        {"no columns", {"FirstName"}, {""}, {}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsTokenValuePairList list;
        for (int i = 0; i < c.tokens.size(); ++i)
            list.addTokenValuePair(c.tokens[i], c.preset[i]);
        const QStringList columns = c.columns;
        ASSERT_TRUE(modFieldMapping::autoMapFields(&list, &columns));
        EXPECT_EQ(columns, c.columns);
        QStringList got;
        for (int32_t i = 1; i <= list.getNumberOfTokenValuePairs(); ++i)
            got << list.getValueAtIndex(i).toString();
        EXPECT_EQ(got, c.expected);
    }
    clsTokenValuePairList list;
    const QStringList none;
    EXPECT_FALSE(modFieldMapping::autoMapFields(nullptr, &none));
    EXPECT_FALSE(modFieldMapping::autoMapFields(&list, nullptr));
}
