// Field types offered per kind of source, data-type names, and the column
// formats: their blocks, comparisons and the texts they show.
#include "data/catalog/clsZDOSchema.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/format/modZDOValueFormat.h"
#include "data/modDataRegistration.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/tests/dataTestPrint.h"
#include "data/types/modZDODataTypeFormatting.h"

#include <QDate>
#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>

using namespace modZDODataTypeFormatting;

TEST(FieldTypes, FormatsAndTypesPerKindOfSource)
{
    EXPECT_EQ(getDataFormatsForDBType(1).size(), 9);
    EXPECT_EQ(getDataTypesForDataFormat(1, QStringLiteral("Text")), (QStringList{"VarWChar", "LongVarWChar"}));
    EXPECT_EQ(getDataTypesForDataFormat(1, QStringLiteral("Number")),
              (QStringList{"Integer", "Currency", "SmallInt", "Single", "Double", "Numeric", "UnsignedTinyInt"}));
    EXPECT_EQ(getDataTypesForDataFormat(1, QStringLiteral("Barcode")),
              (QStringList{"VarWChar", "LongVarWChar", "Integer", "Currency", "Single", "Double", "Numeric"}));
    EXPECT_EQ(getDataFormatsForDBType(2),
              (QStringList{"Text", "Number", "Boolean", "Date/Time", "Image Path", "Barcode"}));
    EXPECT_EQ(getDataTypesForDataFormat(8, QStringLiteral("Number")).size(), 14);
    EXPECT_TRUE(getDataFormatsForDBType(11).isEmpty());
    EXPECT_EQ(getDataTypesForDataFormat(1, QStringLiteral("Currency")), (QStringList{"Unknown Format"}));
    EXPECT_TRUE(isAutoNumberDataFormat(QStringLiteral("AutoNumber")));
    EXPECT_FALSE(isAutoNumberDataFormat(QStringLiteral("autonumber")));
    EXPECT_TRUE(isImagePathDataFormat(QStringLiteral("Image Path")));
}

TEST(FieldTypes, NamesAndDescriptions)
{
    EXPECT_EQ(getDataTypeName(0), QStringLiteral("Empty"));
    EXPECT_EQ(getDataTypeName(15), QStringLiteral("Unknown Format"));
    EXPECT_EQ(getDataTypeName(-1), QStringLiteral("Unknown Format"));
    EXPECT_EQ(getDataTypeFromName(QStringLiteral("VarChar")), 200);
    EXPECT_EQ(getDataTypeFromName(QStringLiteral("varchar")), 0);
    for (int32_t code : {2, 3, 7, 72, 131, 135, 202, 205})
        EXPECT_EQ(getDataTypeFromName(getDataTypeName(code)), code);
    EXPECT_EQ(getDataTypeDescription(QStringLiteral("Variant")), QStringLiteral("Variant is not supported."));
    EXPECT_EQ(getDataTypeDescription(QStringLiteral("Date")),
              QStringLiteral("A date value such as %1.").arg(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"))));
    EXPECT_EQ(getDataFormatDescription(QStringLiteral("Currency")), QStringLiteral("Currency is not supported."));
    EXPECT_EQ(getDataFormatDescription(QStringLiteral("Boolean")), QStringLiteral("A true or false value."));
}

TEST(ColumnFormats, BlocksKeepTheirValuesAndDefaults)
{
    clsDBColumnFormatNumeric numeric;
    EXPECT_TRUE(numeric.writeObject().contains(QLatin1String("<NumDecimalPlaces>2</NumDecimalPlaces>")));
    clsDBColumnFormatNumeric absent;
    absent.readObject(QStringLiteral("<NumericColumnFormat>\r\n</NumericColumnFormat>\r\n"));
    EXPECT_EQ(absent.getNumDecimalPlaces(), 0);

    clsDBColumnFormatText text;
    text.setFormattingEnabled(true);
    text.setTextFormat(4);
    text.setCustomFormatString(QStringLiteral("<a> & \"b\""));
    text.setImageFileType(2);
    text.setAutonameFormat(QStringLiteral("C:\\Photos\\<<ID>>.jpg"));
    text.getNumericFormatting()->setFormattingEnabled(false);
    text.getNumericFormatting()->setNumDecimalPlaces(4);
    text.getDateTimeFormatting()->setDateTimeOption(2);
    const QString block = text.writeObject();
    EXPECT_LT(block.indexOf(QLatin1String("<DropDownListName>")), block.indexOf(QLatin1String("<NumericColumnFormat>")));
    clsDBColumnFormatText back;
    back.readObject(block);
    EXPECT_TRUE(back.isSameAs(&text));
    EXPECT_TRUE(back.getFormattingEnabled());
    EXPECT_FALSE(back.getNumericFormatting()->getFormattingEnabled());
    EXPECT_EQ(back.getImageFileType(), QStringLiteral("2"));

    clsDBColumnFormatText ownOnly;
    ownOnly.readObject(QStringLiteral("<TextColumnFormat>\r\n<FormattingEnabled>True</FormattingEnabled>\r\n</TextColumnFormat>\r\n"));
    EXPECT_TRUE(ownOnly.getFormattingEnabled());
    EXPECT_FALSE(ownOnly.getNumericFormatting()->getFormattingEnabled());
    EXPECT_EQ(ownOnly.getNumericFormatting()->getNumDecimalPlaces(), 0);

    clsDBColumnFormatBinary binary;
    EXPECT_EQ(binary.getActionAfterCapture(), 1);
    binary.setDefaultImage(std::make_shared<QImage>(4, 4, QImage::Format_RGB32));
    binary.setImageAttributes(QStringLiteral("<ImageAttributes>\r\n<Angle>90</Angle>\r\n</ImageAttributes>\r\n"));
    clsDBColumnFormatBinary readBack;
    readBack.readObject(binary.writeObject());
    EXPECT_TRUE(readBack.isSameAs(&binary)) << binary.writeObject().toStdString() << "\n---\n"
                                            << readBack.writeObject().toStdString();
    ASSERT_TRUE(readBack.getDefaultImage());
    EXPECT_EQ(readBack.getDefaultImage()->size(), QSize(4, 4));
    clsDBColumnFormatBinary other;
    other.assignObject(binary);
    other.setDefaultImage(nullptr);
    EXPECT_TRUE(other.isSameAs(&binary));
    clsDBColumnFormatBinary missing;
    missing.readObject(QStringLiteral("<BinaryColumnFormat>\r\n</BinaryColumnFormat>"));
    EXPECT_EQ(missing.getActionAfterCapture(), 0);
}

TEST(ColumnFormats, ShownTexts)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    clsDBColumnFormatText text;
    text.setFormattingEnabled(true);
    struct Case {
        int32_t format;
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{1, "jOHN  smith o'neil", "JOHN  Smith O'neil"}, Case{1, "", ""},
                          Case{2, "Ana", "ANA"}, Case{3, "Ana", "ana"}, Case{5, "Ana", "Ana"}}) {
        text.setTextFormat(c.format);
        EXPECT_EQ(text.getFormattedData(QString::fromUtf8(c.in), 0), QString::fromUtf8(c.out));
    }
    text.setTextFormat(4);
    text.setCustomFormatString(QStringLiteral("(@@@) @@@-@@@@"));
    EXPECT_EQ(text.getFormattedData(QStringLiteral("5551234567"), 0), QStringLiteral("(555) 123-4567"));
    EXPECT_EQ(text.getSampleData(3), QStringLiteral("John Smith"));
    EXPECT_EQ(text.getFormattedData(QStringLiteral("x"), 4), QStringLiteral("x"));

    clsDBColumnFormatNumeric n;
    n.setFormattingEnabled(true);
    n.setNumDecimalPlaces(2);
    n.setUseParenthesis(true);
    n.setGroupDigits(true);
    EXPECT_EQ(n.getSampleData(), QStringLiteral("(1,234.56)"));
    EXPECT_EQ(n.getFormattedData(QStringLiteral("abc")), QString());
    n.setIncludeLeadingZero(false);
    EXPECT_EQ(n.getFormattedData(QStringLiteral("0.5")), QStringLiteral(".50"));
    n.setCustomFormatString(QStringLiteral("#,##0.00;(#,##0.00);\"zero\""));
    EXPECT_EQ(n.getFormattedData(QStringLiteral("-1234.5")), QStringLiteral("(1,234.50)"));
    EXPECT_EQ(n.getFormattedData(QStringLiteral("0")), QStringLiteral("zero"));
    EXPECT_EQ(modZDOValueFormat::formatNumberPattern(QStringLiteral("0.256"), QStringLiteral("0.0%")), QStringLiteral("25.6%"));
    n.setFormattingEnabled(false);
    EXPECT_EQ(n.getFormattedData(QStringLiteral("abc")), QStringLiteral("abc"));

    clsDBColumnFormatDateTime d;
    EXPECT_EQ(d.getFormattedData(QStringLiteral("whatever")), QStringLiteral("whatever"));
    d.setFormattingEnabled(true);
    d.setDateTimeOption(1);
    // A short date shows the year in four digits, whatever the locale's pattern.
    EXPECT_EQ(d.getFormattedData(QStringLiteral("2024-03-05T14:30:00")), QStringLiteral("3/5/2024"));
    EXPECT_EQ(d.getFormattedData(QStringLiteral("3/5/2024")), QStringLiteral("3/5/2024")) << "read back as shown";
    d.setDateTimeOption(2);
    // Times show in the locale's long form without its time zone: a time of
    // day stored in a column belongs to no zone, and "UTC" or "CET" on a
    // card or the record form would be wrong for the visitor's.
    const auto plain = [](QString shown) { return shown.replace(QChar(0x202F), u' '); };
    EXPECT_EQ(plain(d.getDateTimePreview()), QStringLiteral("2:00:00 PM"));
    EXPECT_EQ(plain(d.getFormattedData(QStringLiteral("1899-12-30T09:05:07"))), QStringLiteral("9:05:07 AM"));
    d.setDateTimeOption(0);
    const QString both = d.getFormattedData(QStringLiteral("2024-03-05T14:30:00"));
    EXPECT_EQ(plain(both), QStringLiteral("3/5/2024 2:30:00 PM"));
    EXPECT_EQ(d.getFormattedData(both), both) << "read back as shown";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(d.getFormattedData(QStringLiteral("2024-03-05T14:30:00")), QStringLiteral("05.03.2024 14:30:00"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    d.setDateTimeOption(2);
    EXPECT_EQ(d.getFormattedData(QStringLiteral("not a date")), QString());
    QLocale::setDefault(QLocale::system());
}

TEST(SchemaBlock, StoredCustomJoinsWriteBackUnchanged)
{
    // A schema holding a custom join, written, read into a new schema and
    // written again, gives the same text.
    modDataRegistration::registerClasses();
    clsZDOSchema schema;
    auto* joins = dynamic_cast<clsZDOSchemaJoinList*>(schema.getJoinSources());
    ASSERT_NE(joins, nullptr);
    clsZDOSchemaJoin join;
    join.setLHSTableName(QStringLiteral("Cardholders"));
    join.setRHSTableName(QStringLiteral("Departments"));
    join.getFilter()->setOption(2);
    join.getFilter()->setCustomSQL(QStringLiteral("[Cardholders].[DeptID] = [Departments].[DeptID]"));
    ASSERT_TRUE(joins->addJoin(QStringLiteral("$Staff"), &join));
    const QString stored = schema.writeObject();
    ASSERT_TRUE(stored.contains(QStringLiteral("clsZDOSchemaJoin")));

    clsZDOSchema again;
    ASSERT_TRUE(again.readObject(stored));
    EXPECT_EQ(again.writeObject(), stored);
    auto* read = dynamic_cast<clsZDOSchemaJoinList*>(again.getJoinSources());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getNumberOfJoins(), 1);
}
