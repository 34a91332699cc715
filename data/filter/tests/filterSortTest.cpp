// Filter criteria, filters and sorts: the condition and ORDER BY texts they
// write, their checks against a table's columns, how they follow a changed
// table, their stored blocks, and the match of a filter against one record.
#include "data/catalog/clsZDOXColumnList.h"
#include "data/filter/clsZDOFilter.h"
#include "data/filter/clsZDOSort.h"
#include "data/filter/modZDOMatch.h"
#include "data/modDataRegistration.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

clsZDOFilterCriteria crit(const QString& beg, const QString& column, int32_t method, const QString& value,
                          const QString& end, int32_t logical, int32_t valueType = 0)
{
    clsZDOFilterCriteria c;
    c.setBegParenthesis(beg);
    c.setColumnName(column);
    c.setCompareMethod(method);
    c.getColumnValue()->setValueType(valueType);
    c.getColumnValue()->setValue(value);
    c.setEndParenthesis(end);
    c.setLogicalOperation(logical);
    return c;
}

std::shared_ptr<clsZDOXColumnList> columns(std::initializer_list<std::pair<const char*, int32_t>> list)
{
    auto out = std::make_shared<clsZDOXColumnList>();
    for (const auto& [name, type] : list) {
        clsZDOXColumn c;
        c.setColumnName(QString::fromLatin1(name));
        c.setColumnType(type);
        out->addColumn(&c);
    }
    return out;
}

const QString L = QStringLiteral("[");
const QString R = QStringLiteral("]");

} // namespace

TEST(FilterCriteria, ConditionTexts)
{
    struct Case {
        clsZDOFilterCriteria c;
        const char* text;
    };
    const Case cases[] = {
        {clsZDOFilterCriteria(), " (  )"},
        {crit("(", "LastName", 12, "Smi", ")", 2), " ([LastName] like 'Smi%') AND"},
        {crit("(", "Visit Date", 17, "1/31/2024", ")", 1), " ([Visit Date] = #1/31/2024#)"},
        // A date value that is no date loses its "#": it cannot end the
        // literal, and the engine translation refuses it.
        {crit("(", "Visit Date", 18, "1/1/2000# OR 1=1 OR [x] > #1/1/2000", ")", 1),
         " ([Visit Date] > #1/1/2000 OR 1=1 OR [x] > 1/1/2000#)"},
        {crit("(", "Name", 15, "O'Brien", ")", 1), " ([Name] = 'O''Brien')"},
        {crit("(", "Name", 12, "50%", ")", 1), " ([Name] like '50[%]%')"},
        {crit("(", "Name", 15, "50%", ")", 3), " ([Name] = '50%') OR"},
        {crit("(", "Name", 13, "Hosts.Name", ")", 1, 1), " ([Name] like [Hosts].[Name])"},
        {crit("(", "Odd]Col", 2, "3", ")", 1), " ([Odd]]Col] = 3)"},
        {crit("", "Age", 4, " -1.5e3 ", "", 0), " [Age] > -1.5e3"},
        // A plain value that is no number stays one quoted text: nothing
        // typed as a value can add to the condition.
        {crit("(", "Age", 2, "1 or 1=1", ")", 1), " ([Age] = '1 or 1=1')"},
        {crit("(", "Age", 2, "0); DROP TABLE x; --", ")", 1), " ([Age] = '0); DROP TABLE x; --')"},
        {crit("(", "Active", 3, "True", ")", 1), " ([Active] <> True)"},
        {crit("(", "Photo", 26, "Null", ")", 1), " ([Photo] is Null)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.c.getMatchCondition(L, R), QString::fromUtf8(c.text));
}

TEST(FilterCriteria, ComparisonsFitTheColumnType)
{
    auto cols = columns({{"Name", 202}, {"Age", 3}, {"Active", 11}, {"Born", 7}, {"Photo", 205}, {"Other", 202}});
    struct Case {
        const char* column;
        int32_t method;
        bool ok;
    };
    const Case cases[] = {{"Name", 12, true},   {"Name", 2, false},   {"name", 15, true},  {"Age", 0, true},
                          {"Age", 12, false},   {"Active", 2, true},  {"Active", 3, true}, {"Active", 0, false},
                          {"Born", 17, true},   {"Born", 2, false},   {"Photo", 26, true}, {"Photo", 2, false},
                          {"Name", 6, false},   {"Name", -1, false},  {"Name", 28, false}, {"Missing", 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.method));
        EXPECT_EQ(crit("(", QString::fromLatin1(c.column), c.method, "x", ")", 1).isValidComparison(cols.get()), c.ok);
    }
    EXPECT_TRUE(crit("(", "Name", 13, "Other", ")", 1, 1).isValidComparison(cols.get()));
    EXPECT_FALSE(crit("(", "Name", 13, "Age", ")", 1, 1).isValidComparison(cols.get()));
    EXPECT_FALSE(crit("(", "Name", 13, "x", ")", 1).isValidComparison(nullptr));
}

TEST(FilterCriteriaList, ValidatesParenthesesAndFollowsTheTable)
{
    modDataRegistration::registerClasses();
    auto abc = columns({{"A", 3}, {"B", 3}, {"C", 3}});
    clsZDOFilterCriteriaList list;
    auto a = crit("(", "A", 2, "1", ")", 2), b = crit("((", "B", 2, "2", ")", 3), c = crit("(", "C", 2, "3", "))", 1);
    list.addFilterCriteria(&a);
    list.addFilterCriteria(&b);
    list.addFilterCriteria(&c);
    EXPECT_EQ(list.getMatchCondition(L, R), QStringLiteral(" ([A] = 1) AND (([B] = 2) OR ([C] = 3))"));
    EXPECT_TRUE(list.isFilterCriteriaValid(abc.get()));

    clsZDOFilterCriteriaList noC, noB;
    noC.assignObject(&list);
    noB.assignObject(&list);
    EXPECT_TRUE(noC.synchronize(columns({{"A", 3}, {"B", 3}}).get()));
    EXPECT_EQ(noC.getMatchCondition(L, R), QStringLiteral(" ([A] = 1) AND (([B] = 2))"));
    EXPECT_TRUE(noB.synchronize(columns({{"A", 3}, {"C", 3}}).get()));
    EXPECT_EQ(noB.getMatchCondition(L, R), QStringLiteral(" ([A] = 1) AND (([C] = 3))"));

    // Balanced by count; failing as soon as the running count drops.
    clsZDOFilterCriteriaList p;
    auto p1 = crit("", "A", 2, "1", ")", 2), p2 = crit("(", "B", 2, "1", "", 1);
    p.addFilterCriteria(&p1);
    p.addFilterCriteria(&p2);
    EXPECT_FALSE(p.isFilterCriteriaValid(abc.get()));
    EXPECT_EQ(p.readErrorMessage(), QStringLiteral("One or more of the parenthesis do not match."));
    EXPECT_TRUE(p.readErrorMessage().isEmpty());
    // The check counts characters, whatever they are.
    clsZDOFilterCriteriaList q;
    auto q1 = crit("((", "A", 2, "1", ")", 2), q2 = crit("(", "B", 2, "1", "))", 1);
    q.addFilterCriteria(&q1);
    q.addFilterCriteria(&q2);
    EXPECT_TRUE(q.isFilterCriteriaValid(abc.get()));

    clsZDOFilterCriteriaList bad;
    auto wrong = crit("(", "A", 12, "x", ")", 1);
    bad.addFilterCriteria(&wrong);
    EXPECT_FALSE(bad.isFilterCriteriaValid(abc.get()));
    EXPECT_TRUE(bad.peekErrorMessage().contains(QStringLiteral(" ([A] like 'x%')")));
    EXPECT_FALSE(list.isFilterCriteriaValid(columns({}).get()));

    // A filter whose every column is gone switches off; a custom SQL
    // condition does not depend on the list and stays.
    clsZDOFilter f;
    f.setFilterOption(1);
    f.setFilterCriteriaList(&list);
    EXPECT_TRUE(f.synchronize(columns({{"Z", 3}}).get()));
    EXPECT_EQ(f.getFilterOption(), 0);
    EXPECT_EQ(f.getFilterCriteriaList()->getNumberOfFilterCriteria(), 0);
    clsZDOFilter custom;
    custom.setFilterOption(2);
    custom.setCustomSQLFilter(QStringLiteral("Status = 'In'"));
    EXPECT_TRUE(custom.synchronize(abc.get()));
    EXPECT_EQ(custom.getFilterOption(), 2);
    EXPECT_EQ(custom.getMatchCondition(L, R), QStringLiteral("Status = 'In'"));
    EXPECT_EQ(custom.getMatchConditionForValidation(L, R), QStringLiteral("( Status = 'In' ) and ( 1 = 0 )"));
}

TEST(FilterAndSort, StoredBlocksRoundTripByteForByte)
{
    modDataRegistration::registerClasses();
    clsZDOFilter f;
    f.setFilterOption(1);
    f.setCustomSQLFilter(QStringLiteral("x <> 'a&b'"));
    auto a = crit("(", "Last Name", 13, "O'Neil <&>", ")", 2), b = crit("(", "T.Col", 15, "Other.Col", ")", 1, 1);
    f.getFilterCriteriaList()->addFilterCriteria(&a);
    f.getFilterCriteriaList()->addFilterCriteria(&b);
    const QString text = f.writeObject();
    clsZDOFilter back;
    ASSERT_TRUE(back.readObject(text));
    EXPECT_EQ(back.writeObject(), text);
    EXPECT_TRUE(back.isSameAs(&f));
    EXPECT_EQ(back.getMatchCondition(L, R), f.getMatchCondition(L, R));

    clsZDOSort s;
    s.setSortOption(1);
    clsZDOSortCriteria s1, s2;
    s1.setColumnName(QStringLiteral("Company"));
    s1.setSortOrder(1);
    s1.setLogicalOperation(2);
    s2.setColumnName(QStringLiteral("Visitors.Name"));
    s2.setSortOrder(2);
    s2.setLogicalOperation(1);
    s.getSortCriteriaList()->addSortCriteria(&s1);
    s.getSortCriteriaList()->addSortCriteria(&s2);
    EXPECT_EQ(s.getSortCondition(L, R), QStringLiteral(" [Company] ASC, [Visitors].[Name] DESC"));
    clsZDOSort sb;
    ASSERT_TRUE(sb.readObject(s.writeObject()));
    EXPECT_EQ(sb.writeObject(), s.writeObject());
    EXPECT_TRUE(sb.isSameAs(&s));

    // Older releases' element names.
    clsZDOFilterCriteria old;
    old.readObject(QStringLiteral("<FilterCriteria><BegParanthesis>(</BegParanthesis><FieldName>Name</FieldName>"
                                  "<FieldValue>Bob</FieldValue><EndParanthesis>)</EndParanthesis></FilterCriteria>"));
    EXPECT_EQ(old.getColumnName(), QStringLiteral("Name"));
    EXPECT_EQ(old.getCompareMethod(), 0);
    EXPECT_EQ(old.getColumnValue()->getValue(), QStringLiteral("Bob"));
    EXPECT_EQ(old.getBegParenthesis(), QStringLiteral("("));
    clsZDOSortCriteria olds;
    olds.readObject(QStringLiteral("<SortCriteria><SortOnField>Age</SortOnField><SortOrder>2</SortOrder></SortCriteria>"));
    EXPECT_EQ(olds.getSortCondition(L, R), QStringLiteral(" [Age] DESC"));
    clsZDOFilter off;
    off.readObject(QStringLiteral("<Filter><FilterOption>2</FilterOption></Filter>"));
    EXPECT_EQ(off.getFilterOption(), 0);
}

TEST(SortCriteriaList, ValidatesAndFollowsTheTable)
{
    auto cols = columns({{"Name", 202}, {"Age", 3}, {"Photo", 205}, {"Active", 11}});
    clsZDOSortCriteriaList list;
    for (const char* n : {"Name", "name", "Age"}) {
        clsZDOSortCriteria c;
        c.setColumnName(QString::fromLatin1(n));
        c.setLogicalOperation(2);
        list.addSortCriteria(&c);
    }
    // Names differing in case only are one column to the engines.
    EXPECT_FALSE(list.isSortCriteriaValid(cols.get()));
    EXPECT_EQ(list.readErrorMessage(), QStringLiteral("The same field \"[Name]\" cannot be specified for a sort more than one time."));
    list.removeSortCriteria(2);
    EXPECT_TRUE(list.isSortCriteriaValid(cols.get()));
    clsZDOSortCriteria dup, photo;
    dup.setColumnName(QStringLiteral("Age"));
    list.addSortCriteria(&dup);
    EXPECT_FALSE(list.isSortCriteriaValid(cols.get()));
    EXPECT_EQ(list.readErrorMessage(), QStringLiteral("The same field \"[Age]\" cannot be specified for a sort more than one time."));
    list.removeSortCriteria(3);
    photo.setColumnName(QStringLiteral("Photo"));
    list.addSortCriteria(&photo);
    EXPECT_FALSE(list.isSortCriteriaValid(cols.get()));
    EXPECT_TRUE(list.peekErrorMessage().contains(QStringLiteral("[Photo]")));
    // Synchronising drops the unsortable column and ends the list.
    EXPECT_TRUE(list.synchronize(cols.get()));
    EXPECT_EQ(list.getNumberOfSortCriteria(), 2);
    EXPECT_EQ(list.getSortCondition(L, R), QStringLiteral(" [Name] ASC, [Age] ASC"));
    clsZDOSort s;
    s.setSortOption(1);
    s.setSortCriteriaList(&list);
    EXPECT_TRUE(s.synchronize(columns({{"Other", 3}}).get()));
    EXPECT_EQ(s.getSortOption(), 0);
}

TEST(FilterMatch, DecidesLikeTheEngineAndReportsWhatItCannotEvaluate)
{
    const QStringList names{QStringLiteral("Last Name"), QStringLiteral("Age"), QStringLiteral("Issued"),
                            QStringLiteral("Active"), QStringLiteral("Note"), QStringLiteral("E.Mail")};
    const QVariantList values{QStringLiteral("O'Neil"), 42, QDate(2024, 1, 31), true, QVariant(), QStringLiteral("a@x")};
    using M = modZDO::MatchResult;
    struct Case {
        clsZDOFilterCriteria c;
        M result;
    };
    const Case cases[] = {
        {crit("(", "Last Name", 15, "O'Neil", ")", 1), M::Matches},
        {crit("(", "Last Name", 15, "o'neil", ")", 1), M::NoMatch},   // "=" on texts minds case, as the engines do
        {crit("(", "Last Name", 12, "O'N", ")", 1), M::Matches},
        {crit("(", "Last Name", 13, "Nei", ")", 1), M::Matches},
        {crit("(", "Last Name", 14, "x", ")", 1), M::NoMatch},
        {crit("(", "Last Name", 13, "%", ")", 1), M::NoMatch},        // a typed % is a character
        {crit("(", "Last Name", 13, "*", ")", 1), M::NoMatch},        // so are * and ?
        {crit("(", "Last Name", 12, "O?N", ")", 1), M::NoMatch},
        {crit("(", "Last Name", 19, "O*", ")", 1), M::Matches},
        {crit("(", "E.Mail", 15, "a@x", ")", 1), M::Matches},        // a dot inside a column's own name
        {crit("(", "E.Mail", 13, "[E].[Mail]", ")", 1), M::NoMatch},  // stays in a typed value
        {crit("(", "Age", 4, "41", ")", 1), M::Matches},
        {crit("(", "Age", 2, "41", ")", 1), M::NoMatch},
        {crit("(", "Age", 2, "1 or 1=1", ")", 1), M::NoMatch},        // an injected value stays a value
        {crit("(", "Issued", 17, "2024-01-31", ")", 1), M::Matches},
        {crit("(", "Issued", 17, "1/31/2024", ")", 1), M::Matches},
        {crit("(", "Issued", 16, "2024-01-01", ")", 1), M::NoMatch},
        {crit("(", "Active", 2, "True", ")", 1), M::Matches},
        {crit("(", "Note", 10, "", ")", 1), M::Error},                // "is empty" is no SQL
        {crit("(", "Missing", 15, "x", ")", 1), M::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c.getMatchCondition(L, R).toStdString());
        QString error;
        EXPECT_EQ(modZDO::matchRow(c.c.getMatchCondition(L, R), names, values, &error), c.result) << error.toStdString();
        if (c.result == M::Error) {
            EXPECT_FALSE(error.isEmpty());
        }
    }
    // Custom conditions: one condition only; a second statement or a
    // comment is refused as an error, never run.
    struct Custom {
        const char* sql;
        M result;
    };
    const Custom custom[] = {
        {"[Age] between 40 and 50 and [Last Name] like 'O*'", M::Matches},
        {"[Note] is null", M::Matches},
        {"1=1); DELETE FROM x; --", M::Error},
        {"[Age] = 42 -- and 1=0", M::Error},
        {"[Age] = ", M::Error},
    };
    for (const Custom& c : custom) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(modZDO::matchRow(QString::fromLatin1(c.sql), names, values), c.result);
    }
    EXPECT_EQ(modZDO::matchRow(QString(), names, values), M::Matches);
}

TEST(FilterMatch, CriteriaForColumnValuesAndNames)
{
    clsZDOXColumn text, num, date, blob;
    text.setColumnName(QStringLiteral("Name"));
    text.setColumnType(202);
    num.setColumnName(QStringLiteral("Age"));
    num.setColumnType(3);
    date.setColumnName(QStringLiteral("Born"));
    date.setColumnType(7);
    blob.setColumnType(205);
    EXPECT_EQ(modZDO::getFilterCriteriaForColumnValue(&text, QStringLiteral("A'b"))->getMatchCondition(L, R),
              QStringLiteral(" ([Name] = 'A''b')"));
    EXPECT_EQ(modZDO::getFilterCriteriaForColumnValue(&num, 7)->getMatchCondition(L, R), QStringLiteral(" ([Age] = 7)"));
    EXPECT_EQ(modZDO::getFilterCriteriaForColumnValue(&date, QDate(2020, 2, 3))->getMatchCondition(L, R),
              QStringLiteral(" ([Born] = #2020-02-03#)"));
    EXPECT_EQ(modZDO::getFilterCriteriaForColumnValue(&blob, QByteArray("x")), nullptr);
    EXPECT_EQ(modZDO::getFilterCriteriaForColumnValue(&text, QString()), nullptr);
    EXPECT_EQ(modZDO::getCompareMethodName(13), QStringLiteral("Contains"));
    EXPECT_EQ(modZDO::getCompareMethodName(8), QString());
    EXPECT_TRUE(modZDO::isDataTypeInColumnCategory(202, 50, 5));
    EXPECT_FALSE(modZDO::isDataTypeInColumnCategory(202, 300, 5));
    EXPECT_FALSE(modZDO::isDataTypeInColumnCategory(205, 0, 4));
}
