// The type families, the SQL escapes and the conversion of a value for its
// column, with the refusals that keep a value from being cut or zeroed.
#include "data/types/modADO.h"
#include "data/types/modADODataTypes.h"
#include "platform/runtime/rtVariant.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace modADODataTypes;

TEST(DataTypePredicates, FamiliesByCode)
{
    struct Case {
        int32_t type;
        bool numeric, integer, fractional, isSigned, text, longText, binary, dateTime, sized, supported;
    };
    const Case cases[] = {
        {-1, false, false, false, false, false, false, false, false, false, false},
        {0, false, false, false, false, false, false, false, false, false, false},
        {1, false, false, false, false, false, false, false, false, false, false},
        {3, true, true, false, true, false, false, false, false, false, true},
        {5, true, false, true, true, false, false, false, false, false, true},
        {6, true, false, true, true, false, false, false, false, false, true},
        {14, true, false, false, false, false, false, false, false, false, true},
        {16, true, true, false, true, false, false, false, false, false, true},
        {17, true, true, false, false, false, false, false, false, false, true},
        {131, true, false, true, true, false, false, false, false, false, true},
        {139, true, false, true, false, false, false, false, false, false, true},
        {7, false, false, false, false, false, false, false, true, false, true},
        {72, false, false, false, false, false, false, false, false, false, false},
        {128, false, false, false, false, false, false, true, false, true, true},
        {202, false, false, false, false, true, false, false, false, true, true},
        {203, false, false, false, false, true, true, false, false, false, true},
        {205, false, false, false, false, false, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(isNumericDataType(c.type), c.numeric);
        EXPECT_EQ(isIntegerDataType(c.type), c.integer);
        EXPECT_EQ(isFractionalNumericDataType(c.type), c.fractional);
        EXPECT_EQ(isSignedNumericDataType(c.type), c.isSigned);
        EXPECT_EQ(isTextDataType(c.type), c.text);
        EXPECT_EQ(isLongTextDataType(c.type), c.longText);
        EXPECT_EQ(isBinaryDataType(c.type), c.binary);
        EXPECT_EQ(isDateTimeDataType(c.type), c.dateTime);
        EXPECT_EQ(isSizedDataType(c.type), c.sized);
        EXPECT_EQ(isSupportedDataType(c.type), c.supported);
    }
    EXPECT_TRUE(isShortTextDataType(202, 255));
    EXPECT_FALSE(isShortTextDataType(202, 256));
    EXPECT_FALSE(isShortTextDataType(203, 10));
}

TEST(DataTypeEscapes, LikeAndLiteral)
{
    EXPECT_EQ(modADO::escapeLikeWildcards(QStringLiteral("50%_[x]^")), QStringLiteral("50[%][_][[]x[]][^]"));
    EXPECT_EQ(modADO::escapeLikeWildcards(QStringLiteral("a[b]_c%d^e")), QStringLiteral("a[[]b[]][_]c[%]d[^]e"));
    EXPECT_EQ(modADO::escapeLikeWildcards(QStringLiteral("plain")), QStringLiteral("plain"));
    // The stored dialect's own wildcards stand for themselves too.
    EXPECT_EQ(modADO::escapeLikeWildcards(QStringLiteral("a*b?")), QStringLiteral("a[*]b[?]"));
    EXPECT_EQ(modADO::escapeSQLText(QStringLiteral("it's"), false, QStringLiteral("'")), QStringLiteral("it''s"));
    EXPECT_EQ(modADO::escapeSQLText(QStringLiteral("100%'s"), true, QStringLiteral("'")), QStringLiteral("100[%]''s"));
    EXPECT_EQ(modADO::escapeSQLText(QStringLiteral("a'b"), false, QString()), QStringLiteral("a'b"));
    EXPECT_EQ(modADO::getPlaceholderParameterValue(202).toString(), QStringLiteral(";"));
    EXPECT_EQ(modADO::getPlaceholderParameterValue(3).toInt(), 0);
}

TEST(DataFieldValues, ConvertedOrRefusedWithTheColumnsName)
{
    struct Case {
        int32_t type;
        int32_t size;
        bool nullable;
        QVariant in;
        bool ok;
        QVariant out;     // when ok
        const char* said; // a part of the refusal
    };
    const Case cases[] = {
        {202, 5, true, QStringLiteral("Recep"), true, QStringLiteral("Recep"), ""},
        {202, 5, true, QStringLiteral("Reception Desk"), false, {}, "at most 5"},
        {203, 5, true, QStringLiteral("Reception Desk"), true, QStringLiteral("Reception Desk"), ""},
        {5, 0, true, QStringLiteral("3,75"), true, 3.75, ""},
        {3, 0, true, QStringLiteral("3,75"), false, {}, "whole numbers"},
        {3, 0, true, QStringLiteral("3.5"), false, {}, "whole numbers"},
        {3, 0, true, QStringLiteral(" 42 "), true, 42, ""},
        {3, 0, true, QStringLiteral("12abc"), false, {}, "not a number"},
        {2, 0, true, QStringLiteral("70000"), false, {}, "outside the range"},
        {5, 0, true, QStringLiteral("&HFF"), false, {}, "not a number"},
        {133, 0, true, QStringLiteral("2024-03-05"), true, QDate(2024, 3, 5), ""},
        {133, 0, true, QStringLiteral("not a date"), false, {}, "not a date"},
        {11, 0, true, QStringLiteral("maybe"), false, {}, "cannot hold"},
        {11, 0, true, QStringLiteral("True"), true, true, ""},
        {205, 0, true, QStringLiteral("text"), false, {}, "cannot hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toString().toStdString() + " as " + std::to_string(c.type));
        modADO::FieldDesc f{QStringLiteral("Desk"), c.type, c.size, c.nullable, false};
        QVariant stored;
        QString error;
        EXPECT_EQ(modADO::convertFieldValue(f, c.in, &stored, &error), c.ok) << error.toStdString();
        if (c.ok) {
            EXPECT_EQ(stored, c.out);
        } else {
            EXPECT_TRUE(error.contains(QLatin1String("Desk"))) << error.toStdString();
            EXPECT_TRUE(error.contains(QLatin1String(c.said))) << error.toStdString();
        }
    }
}

TEST(DataFieldValues, BlankIsNullUnlessTheColumnRefusesNull)
{
    QVariant stored;
    modADO::FieldDesc nullable{QStringLiteral("Age"), 3, 0, true, false};
    ASSERT_TRUE(modADO::convertFieldValue(nullable, QString(), &stored, nullptr));
    EXPECT_TRUE(rt::isNull(stored));
    ASSERT_TRUE(modADO::convertFieldValue(nullable, rt::Null(), &stored, nullptr));
    EXPECT_TRUE(rt::isNull(stored));
    struct Case {
        int32_t type;
        QVariant expected;
    };
    for (const Case& c : {Case{3, 0}, Case{11, false}, Case{202, QString()}}) {
        modADO::FieldDesc required{QStringLiteral("X"), c.type, 10, false, false};
        ASSERT_TRUE(modADO::convertFieldValue(required, QVariant(), &stored, nullptr));
        EXPECT_EQ(stored, c.expected);
    }
    modADO::FieldDesc date{QStringLiteral("When"), 133, 0, false, false};
    ASSERT_TRUE(modADO::convertFieldValue(date, QString(), &stored, nullptr));
    EXPECT_EQ(stored.toDate(), QDate::currentDate());
}

TEST(DataFieldValues, ReadingNormalisesBlanksAndPadding)
{
    modADO::FieldDesc fixed{QStringLiteral("Code"), 129, 6, true, true};
    EXPECT_EQ(modADO::normaliseFieldValue(fixed, QStringLiteral("AB    ")).toString(), QStringLiteral("AB"));
    modADO::FieldDesc flag{QStringLiteral("Active"), 11, 0, true, false};
    EXPECT_EQ(modADO::normaliseFieldValue(flag, rt::Null()), QVariant(QString()));
    modADO::FieldDesc number{QStringLiteral("Age"), 3, 0, true, false};
    EXPECT_EQ(modADO::normaliseFieldValue(number, rt::Null()).toInt(), 0);
}
