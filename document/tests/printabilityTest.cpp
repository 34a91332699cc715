/*
 * Checks how a print condition decides whether something is printed. A condition is a list of
 * criteria or a typed text, and modConditionMatch evaluates either against one record to true,
 * false or no answer. clsPrintability combines a print criteria number with such a condition:
 * isRecordPrintable takes a record, while isObjectPrintable takes records and tests the one they
 * stand on. The last tests cover how conditions are copied, written and read.
 */
#include "document/clsPrintability.h"
#include "testsupport/fakeDocumentServices.h"
#include "testsupport/sqliteRecords.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Criterion = modConditionMatch::Criterion;

// The defaults make one complete criterion in its own parentheses. In logical, 2 joins the next
// criterion with AND, 3 with OR, and 1 means that none follows. A valueType of 1 makes value the
// name of another column.
Criterion criterion(const char* column, int method, const char* value, const char* beg = "(", const char* end = ")",
                    int logical = 1, int valueType = 0)
{
    Criterion c;
    c.columnName = QString::fromLatin1(column);
    c.compareMethod = method;
    c.value = QString::fromLatin1(value);
    c.begParenthesis = QString::fromLatin1(beg);
    c.endParenthesis = QString::fromLatin1(end);
    c.logicalOperation = logical;
    c.valueType = valueType;
    return c;
}

// Both matching tests use this record. LastName and Host differ only in case, Company holds a
// quote and an ampersand, Badge is null, and one column name contains a space.
clsCurrentRecord visitor()
{
    clsCurrentRecord r;
    r.addField(QStringLiteral("LastName"), QStringLiteral("Smith"));
    r.addField(QStringLiteral("Company"), QStringLiteral("O'Brien & Sons"));
    r.addField(QStringLiteral("Visits"), 12);
    r.addField(QStringLiteral("Active"), true);
    r.addField(QStringLiteral("Visit Date"), QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
    r.addField(QStringLiteral("Badge"), QVariant());
    r.addField(QStringLiteral("Host"), QStringLiteral("smith"));
    return r;
}

} // namespace

TEST(Printability, CriteriaDecideWithoutRecordsAsTheyMust)
{
    clsPrintability p;
    EXPECT_FALSE(p.getPrintInKPanel());
    struct Case {
        int32_t criteria;
        bool prints;
    };
    // Of these numbers only 0 prints without a record; the others, -1 and 5 included, answer no
    // instead of falling back to printing.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{5, false}, Case{-1, false}}) {
        p.setPrintCriteria(c.criteria);
        EXPECT_EQ(p.isObjectPrintable(nullptr), c.prints) << c.criteria;
        EXPECT_EQ(p.isRecordPrintable(nullptr), c.prints) << c.criteria;
    }
}

TEST(Printability, CriteriaListsAreTestedOnTheRecord)
{
    const clsCurrentRecord record = visitor();
    struct Case {
        QVector<Criterion> criteria;
        // An empty optional is kept apart from false: the criteria could not be evaluated, which
        // is not the same as a record that fails them.
        std::optional<bool> match;
    };
    // Text compares without regard to case, and a true boolean equals -1. In the first grouped row
    // Visits is 12, so false AND (false OR true) gives false; the second makes the first part true
    // and matches. The precedence row is true OR (false AND false), which is true, whereas
    // grouping from the left would give (true OR false) AND false. An empty list matches.
    const Case cases[] = {
        {{criterion("LastName", 15, "smith")}, true},
        {{criterion("LastName", 15, "Jones")}, false},
        {{criterion("LastName", 12, "Smi")}, true},
        {{criterion("LastName", 13, "mit")}, true},
        {{criterion("LastName", 14, "ith")}, true},
        {{criterion("LastName", 19, "Smi")}, false},
        // Wildcards and quotes in a typed value are plain characters.
        {{criterion("LastName", 12, "S%")}, false},
        {{criterion("Company", 15, "O'Brien & Sons")}, true},
        {{criterion("Visits", 4, "10")}, true},
        {{criterion("Visits", 0, "10")}, false},
        {{criterion("Visits", 2, "12.0")}, true},
        {{criterion("Active", 2, "-1")}, true},
        {{criterion("Active", 3, "True")}, false},
        {{criterion("Visit Date", 17, "01/31/2024")}, true},
        {{criterion("Visit Date", 16, "1/31/2024")}, false},
        {{criterion("Visit Date", 18, "12/31/2023")}, true},
        {{criterion("Badge", 15, "x")}, false},
        {{criterion("Badge", 26, "Null")}, true},
        {{criterion("Badge", 27, "Null")}, false},
        {{criterion("LastName", 15, "Host", "(", ")", 1, 1)}, true},
        {{criterion("Visits", 8, "(1, 12, 30)")}, true},
        // ([Visits] = 1) AND (([LastName] = 'x') OR ([Active] = -1))
        {{criterion("Visits", 2, "1", "(", ")", 2), criterion("LastName", 15, "x", "((", ")", 3),
          criterion("Active", 2, "-1", "(", "))", 1)},
         false},
        {{criterion("Visits", 2, "12", "(", ")", 2), criterion("LastName", 15, "x", "((", ")", 3),
          criterion("Active", 2, "-1", "(", "))", 1)},
         true},
        // AND binds tighter than OR.
        {{criterion("Visits", 2, "12", "(", ")", 3), criterion("LastName", 15, "x", "(", ")", 2),
          criterion("Active", 2, "0", "(", ")", 1)},
         true},
        {{}, true},
        // What cannot be evaluated gives no answer: an unknown column, an
        // unknown method, unbalanced parentheses, a missing operator, a
        // number compared with text.
        {{criterion("Nope", 15, "x")}, std::nullopt},
        {{criterion("LastName", -1, "x")}, std::nullopt},
        {{criterion("LastName", 15, "x", "((", ")")}, std::nullopt},
        {{criterion("LastName", 15, "x", "(", ")", 1), criterion("Visits", 2, "12")}, std::nullopt},
        {{criterion("Visits", 2, "twelve")}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<bool> got = modConditionMatch::matchCriteria(c.criteria, record);
        // The message tests for the empty list because first() must not be called on an empty
        // vector.
        EXPECT_EQ(got, c.match) << (c.criteria.isEmpty() ? QString() : c.criteria.first().columnName).toStdString()
                                << " " << (c.criteria.isEmpty() ? 0 : c.criteria.first().compareMethod);
    }
}

// A condition typed by the user is read by our own reader: text in it
// never reaches a database, and what it cannot read does not print.
TEST(Printability, ConditionTextsAreEvaluatedInProcess)
{
    const clsCurrentRecord record = visitor();
    struct Case {
        const char* text;
        std::optional<bool> match;
    };
    // Brackets around a one-word column name may be left out, a doubled quote stands for one,
    // dates go between # signs, and both % and * are wildcards after LIKE, unlike the % in a
    // criteria list. The row ending in OR 1=1 gives no answer although its first half is true, so
    // the whole text has to be readable before any part counts.
    const Case cases[] = {
        {"[LastName] = 'Smith'", true},
        {"LastName = 'smith' AND [Visits] > 10", true},
        {"([LastName] LIKE 'Sm%') AND NOT ([Visits] < 5)", true},
        {"[LastName] NOT LIKE '*th'", false},
        {"[Company] = 'O''Brien & Sons'", true},
        {"[Visit Date] >= #01/31/2024#", true},
        {"[Badge] IS NULL OR [Visits] = 0", true},
        {"[Badge] IS NOT NULL", false},
        {"[Visits] IN (1, 2, 12)", true},
        {"[LastName] = [Host]", true},
        {"   ", true},
        {"[LastName] = 'Smith'; DROP TABLE Visitors", std::nullopt},
        {"[LastName] = 'Smith' OR 1=1", std::nullopt},
        {"[LastName] = 'unterminated", std::nullopt},
        {"[Nope] = 1", std::nullopt},
        {"([Visits] = 12", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modConditionMatch::matchText(QString::fromLatin1(c.text), record), c.match) << c.text;
}

TEST(Printability, PrintsForTheRecordTheRecordsStandOn)
{
    clsPrintability p;
    // With criteria number 2 the attached condition decides, so Smith prints and Jones does not.
    p.setPrintCriteria(2);
    clsPrintCondition condition;
    condition.setFilterOption(1);
    condition.setCriteria({criterion("LastName", 15, "Smith")});
    p.setPrintCondition(&condition);

    const clsCurrentRecord smith = visitor();
    clsCurrentRecord jones;
    jones.addField(QStringLiteral("LastName"), QStringLiteral("Jones"));
    EXPECT_TRUE(p.isRecordPrintable(&smith));
    EXPECT_FALSE(p.isRecordPrintable(&jones));

    // The record the records stand on decides; off a record nothing prints.
    QTemporaryDir dir;
    const auto records = testrecords::recordsOf(
        dir.path(), QStringLiteral("Visitors"),
        {QStringLiteral("CREATE TABLE Visitors (ID INTEGER PRIMARY KEY, LastName TEXT)"),
         QStringLiteral("INSERT INTO Visitors VALUES (1, 'Smith'), (2, 'Jones')")});
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(records->setAbsolutePosition(1));
    EXPECT_TRUE(p.isObjectPrintable(records));
    ASSERT_TRUE(records->setAbsolutePosition(2));
    EXPECT_FALSE(p.isObjectPrintable(records));
    // Row 2 is the last, so this step leaves no current row for the condition to test, and the
    // answer is no.
    records->moveToNextRecord();
    EXPECT_FALSE(p.isObjectPrintable(records));
    EXPECT_FALSE(p.isObjectPrintable(nullptr));
}

TEST(Printability, BlocksReadTheirDefaultsAndCopiesStayApart)
{
    clsPrintability read;
    read.setPrintCriteria(1);
    read.setPrintInKPanel(true);
    // Other values were set first, so the checks show that reading resets what the block leaves
    // out: the criteria number goes from 1 to 0 and the K panel flag from true to false.
    read.readObject(QStringLiteral("<Printability><Filter><FilterOption>2</FilterOption>\r\n</Filter>\r\n"
                                   "</Printability>\r\n"));
    EXPECT_EQ(read.getPrintCriteria(), 0);
    EXPECT_FALSE(read.getPrintInKPanel());
    // A condition text that is missing switches the condition off.
    EXPECT_EQ(read.getPrintCondition().getFilterOption(), 0);

    clsPrintability source;
    source.getPrintCondition().setCriteria({criterion("A", 2, "1")});
    clsPrintability copy;
    copy.assignObject(source);
    // Emptying the source's list after the copy would empty the copy too if they shared it; the
    // copy still has its one criterion.
    source.getPrintCondition().setCriteria({});
    EXPECT_EQ(copy.getPrintCondition().getCriteria().size(), 1);

    // A condition made here reads back the same.
    source.setPrintCriteria(2);
    // The first value contains markup characters, so it comes back whole only if writing escapes
    // them and reading undoes that.
    source.getPrintCondition().setCriteria(
        {criterion("Company", 13, "<A&B>", "((", ")", 2), criterion("Visits", 5, "3", "", "))", 1)});
    clsPrintability back;
    back.readObject(source.writeObject());
    EXPECT_EQ(back.writeObject(), source.writeObject());
    ASSERT_EQ(back.getPrintCondition().getCriteria().size(), 2);
    EXPECT_EQ(back.getPrintCondition().getCriteria()[0].value, "<A&B>");
    EXPECT_EQ(back.getPrintCondition().getCriteria()[1].endParenthesis, "))");
    // The test gives the source no filter option itself, yet the condition reads back with option
    // 1.
    EXPECT_EQ(back.getPrintCondition().getFilterOption(), 1);
}

TEST(Printability, OlderCriterionKeysAreRead)
{
    clsPrintCondition condition;
    // FieldName fills columnName, FieldValue fills value, and the two keys for the parentheses are
    // accepted in this spelling and letter case. The text states no compare method or value type,
    // so both read as 0.
    condition.readObject(QStringLiteral(
        "<Filter><FilterOption>1</FilterOption>\r\n<FilterCriteriaList><ArrayList><NumberOfItems>1</NumberOfItems>\r\n"
        "<Item>\r\n<FilterCriteria><BEGPARANTHESIS>(</BEGPARANTHESIS>\r\n<FieldName>LastName</FieldName>\r\n"
        "<FieldValue>Smith</FieldValue>\r\n<EndParanthesis>)</EndParanthesis>\r\n</FilterCriteria>\r\n</Item>\r\n"
        "</ArrayList>\r\n</FilterCriteriaList>\r\n</Filter>\r\n"));
    ASSERT_EQ(condition.getCriteria().size(), 1);
    const Criterion& c = condition.getCriteria().first();
    EXPECT_EQ(c.columnName, "LastName");
    EXPECT_EQ(c.value, "Smith");
    EXPECT_EQ(c.valueType, 0);
    EXPECT_EQ(c.begParenthesis, "(");
    EXPECT_EQ(c.endParenthesis, ")");
    EXPECT_EQ(c.compareMethod, 0);
}
