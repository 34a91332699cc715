// The data-source kinds: names, filters, predicates, versions and the exact
// connection strings, with pasted values kept as one value.
#include "data/sources/clsZDOAddress.h"
#include "data/sources/modZDODBTypeDbase.h"
#include "data/sources/modZDODBTypeExcel.h"
#include "data/sources/modZDODBTypeFoxpro.h"
#include "data/sources/modZDODBTypeText.h"
#include "data/sources/modZDODBTypes.h"
#include "platform/ado/adoConnectionString.h"

#include "core/collections/clsBoxList.h"
#include <gtest/gtest.h>

TEST(DataSourceTypes, NamesFiltersAndPredicates)
{
    EXPECT_EQ(modZDODBTypes::getDBTypeName(3), QStringLiteral("Text File (*.txt,*.csv,*.tab)"));
    EXPECT_EQ(modZDODBTypes::getDBTypeName(6), QString());
    EXPECT_EQ(modZDODBTypes::getFileFilter(1), QStringLiteral("Microsoft Access (*.mdb)|*.mdb"));
    EXPECT_EQ(modZDODBTypes::getFileFilter(3),
              QStringLiteral("Text File (*.txt,*.csv,*.tab)|*.txt;*.csv;*.tab|All files (*.*)|*.*"));
    EXPECT_EQ(modZDODBTypes::getFileFilter(8), QString());
    struct Case {
        int32_t type, fileType;
        bool fileBased, jet, flat, auth, categories, images, ole;
    };
    const Case cases[] = {
        {-1, 0, true, true, false, true, true, true, false},  {0, 0, true, true, false, false, true, true, true},
        {1, 0, true, true, false, true, true, true, true},    {2, 1, true, false, true, false, false, false, false},
        {2, 4, true, false, false, false, false, false, false}, {3, 0, true, false, true, false, false, false, false},
        {4, 0, true, false, true, false, false, true, false}, {5, 0, true, false, false, true, true, true, false},
        {5, 1, true, false, true, false, false, true, false}, {8, 0, false, false, false, true, true, true, false},
        {42, 0, true, false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.fileType));
        EXPECT_EQ(modZDODBTypes::isFileBased(c.type), c.fileBased);
        EXPECT_EQ(modZDODBTypes::isJetDatabase(c.type), c.jet);
        EXPECT_EQ(modZDODBTypes::isFlatFileDatabase(c.type, c.fileType), c.flat);
        EXPECT_EQ(modZDODBTypes::isAuthenticationRequired(c.type, c.fileType), c.auth);
        EXPECT_EQ(modZDODBTypes::hasTableTypeCategories(c.type, c.fileType), c.categories);
        EXPECT_EQ(modZDODBTypes::isImageStorageSupported(c.type), c.images);
        EXPECT_EQ(modZDODBTypes::isOLEImageFormatSupported(c.type), c.ole);
    }
    EXPECT_TRUE(modZDODBTypeText::isDataTypeSupported(200));
    EXPECT_TRUE(modZDODBTypeText::isDataTypeSupported(135));
    EXPECT_FALSE(modZDODBTypeText::isDataTypeSupported(202));
    EXPECT_FALSE(modZDODBTypeText::isDataTypeSupported(7));
}

TEST(DataSourceTypes, ConnectionStringsKeepTheirStoredText)
{
    struct Case {
        QString built;
        QString expected;
    };
    const Case cases[] = {
        {modZDODBTypes::getJetConnectionString(QStringLiteral("C:\\Data\\Cards.mdb")),
         QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source='C:\\Data\\Cards.mdb';Mode=ReadWrite;"
                        "Persist Security Info=False")},
        {modZDODBTypeExcel::getConnectionString(QStringLiteral("4\tC:\\Data\\Book.xls")),
         QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"DBQ=C:\\Data\\Book.xls;"
                        "DefaultDir=C:\\Data;Driver={Microsoft Excel Driver (*.xls)};DriverId=790;FIL=Excel 97;"
                        "MaxBufferSize=2048;MaxScanRows=0;PageTimeout=5;ReadOnly=0;SafeTransactions=0;Threads=3;"
                        "UID=admin;UserCommitSync=Yes;\"")},
        {modZDODBTypeDbase::getConnectionString(QStringLiteral("C:\\Data\\PEOPLE.DBF")),
         QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"DBQ=C:\\Data;"
                        "DefaultDir=C:\\Data;Driver={Microsoft dBase Driver (*.dbf)};DriverId=21;FIL=dBase III;"
                        "MaxBufferSize=2048;MaxScanRows=8;PageTimeout=600;ReadOnly=0;Deleted=1;"
                        "CollatingSequence=ASCII;SafeTransactions=0;Statistics=1;Threads=3;UID=admin;"
                        "UserCommitSync=Yes;\"")},
        {modZDODBTypeFoxpro::getConnectionString(QStringLiteral("C:\\Db\\Free.dbf")),
         QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"Driver={Microsoft "
                        "Visual FoxPro Driver};UID=;SourceDB=C:\\Db;SourceType=DBF;Exclusive=No;BackgroundFetch=Yes;"
                        "Collate=Machine;Null=Yes;Deleted=Yes;\"")},
        {modZDODBTypes::getTextConnectionString(QStringLiteral("C:\\Exports\\list.csv")),
         QStringLiteral("Provider=MSDASQL.1;Extended Properties=\"DBQ=C:\\Exports;DefaultDir=C:\\Exports;"
                        "Driver={Microsoft Text Driver (*.txt; *.csv)};DriverId=27;Extensions=*;FIL=text;"
                        "MaxBufferSize=2048;MaxScanRows=25;PageTimeout=5;SafeTransactions=0;Threads=3;UID=admin;"
                        "UserCommitSync=Yes;\"")},
        {modZDODBTypes::getDSNConnectionString(QStringLiteral("Payroll")),
         QStringLiteral("Provider=MSDASQL.1;Data Source=Payroll")},
        {modZDODBTypes::getFileDSNConnectionString(QStringLiteral("C:\\x.dsn")),
         QStringLiteral("Provider=MSDASQL.1;FILEDSN=C:\\x.dsn")},
        {modZDODBTypes::getDataLinkConnectionString(QStringLiteral("C:\\a.udl")), QStringLiteral("File Name=C:\\a.udl")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.built, c.expected);
    EXPECT_TRUE(modZDODBTypeExcel::getConnectionString(QStringLiteral("0\tC:\\Data\\Book.xls"))
                    .contains(QLatin1String("DefaultDir=C:\\Data\\Book.xls;Driver={Microsoft Excel Driver (*.xls)};DriverId=534;FIL=Excel 3.0;")));
    EXPECT_TRUE(modZDODBTypeFoxpro::getConnectionString(QStringLiteral("C:\\Db\\x.txt"))
                    .contains(QLatin1String("SourceDB=C:\\Db\\x.txt;SourceType=DBC;")));
    EXPECT_TRUE(modZDODBTypes::getTextConnectionString(QStringLiteral("list.csv")).contains(QLatin1String("DBQ=;DefaultDir=;")));
}

TEST(DataSourceTypes, PastedValuesStayOneValue)
{
    // A path or name holding the strings' own syntax cannot add keys.
    const QString dsn = modZDODBTypes::getDSNConnectionString(QStringLiteral("x;Provider=Evil"));
    ado::ConnectionString cs;
    ASSERT_TRUE(ado::ConnectionString::parse(dsn, cs));
    EXPECT_EQ(cs.value(QStringLiteral("Data Source")), QStringLiteral("x;Provider=Evil"));
    EXPECT_EQ(cs.value(QStringLiteral("Provider")), QStringLiteral("MSDASQL.1"));

    const QString text = modZDODBTypes::getTextConnectionString(QStringLiteral("/data/a;b\"c}/list.csv"));
    ASSERT_TRUE(ado::ConnectionString::parse(text, cs));
    ado::ConnectionString inner;
    ASSERT_TRUE(ado::ConnectionString::parse(cs.value(QStringLiteral("Extended Properties")), inner));
    EXPECT_EQ(inner.value(QStringLiteral("DBQ")), QStringLiteral("/data/a;b\"c}"));
    EXPECT_EQ(inner.value(QStringLiteral("DriverId")), QStringLiteral("27"));

    EXPECT_EQ(modZDODBTypes::getJetConnectionString(QStringLiteral("O'Brien.mdb")),
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source='O''Brien.mdb';Mode=ReadWrite;"
                             "Persist Security Info=False"));
}

TEST(DataSourceTypes, VersionedSettingsAndAddress)
{
    EXPECT_EQ(modZDODBTypeExcel::getFileType(QStringLiteral("4\tC:\\b.xls")), 4);
    EXPECT_EQ(modZDODBTypeExcel::getFileType(QStringLiteral("C:\\b.xls")), 0);
    EXPECT_EQ(modZDODBTypeExcel::getFileType(QStringLiteral("x\tC:\\b.xls")), 0);
    EXPECT_EQ(modZDODBTypeDbase::getTableName(QStringLiteral("C:\\Data\\PEOPLE.DBF")), QStringLiteral("PEOPLE"));
    EXPECT_EQ(modZDODBTypeExcel::getDriverId(9), 0);
    EXPECT_EQ(modZDODBTypeFoxpro::getSourceTypeName(2), QString());

    clsZDOAddress a;
    a.setDBType(2);
    a.setConnectionSettings(QStringLiteral("3\tC:\\old.xls"));
    a.setFilePath(QStringLiteral("C:\\new.xls"));
    EXPECT_EQ(a.getConnectionSettings(), QStringLiteral("3\tC:\\new.xls"));
    EXPECT_EQ(a.getFileType(), 3);
    EXPECT_EQ(a.getFilePath(), QStringLiteral("C:\\new.xls"));
    a.setDBType(5);
    a.setConnectionSettings(QStringLiteral("C:\\Db\\Free.DBF"));
    EXPECT_EQ(a.getFileType(), 1);
    EXPECT_EQ(a.getTableNameFromFileName(), QStringLiteral("Free"));
    // The table a one-table file gives: the text driver's keeps the
    // extension; a workbook is one table only before Excel 5.0.
    const struct {
        int32_t type;
        const char* settings;
        const char* table;
    } tables[] = {
        {3, "C:\\Data\\visitors.csv", "visitors.csv"}, {3, "/data/visitors.csv", "visitors.csv"},
        {2, "1\tC:\\Data\\Staff.xls", "Staff"},     {2, "4\tC:\\Data\\Staff.xls", ""},
        {4, "2\tC:\\Data\\people.dbf", "people"},   {5, "C:\\Db\\Main.dbc", ""},
        {1, "C:\\Data\\Cards.mdb", ""},
    };
    for (const auto& t : tables) {
        a.setDBType(t.type);
        a.setConnectionSettings(QString::fromLatin1(t.settings));
        EXPECT_EQ(a.getTableNameFromFileName(), QString::fromLatin1(t.table)) << t.settings;
    }
    a.setDBType(8);
    EXPECT_EQ(a.getFilePath(), QString());
    EXPECT_FALSE(a.isFileBased());
    // A new file path leaves the source of a kind that names no file alone.
    for (const int32_t type : {7, 8, 9, 10}) {
        a.setDBType(type);
        a.setConnectionSettings(QStringLiteral("DSN=Payroll;UID=ana"));
        a.setFilePath(QStringLiteral("C:\\Data\\other.mdb"));
        EXPECT_EQ(a.getConnectionSettings(), QStringLiteral("DSN=Payroll;UID=ana")) << type;
    }
    a.setDBType(8);

    clsZDOAddress copy;
    copy.readObject(a.writeObject());
    EXPECT_EQ(copy.getDBType(), 8);
    EXPECT_EQ(copy.getConnectionSettings(), a.getConnectionSettings());
}

TEST(DataSourceTypes, VersionBoxesAndCurrencySamples)
{
    clsBoxList box = modZDODBTypeExcel::listFileTypes();
    EXPECT_EQ(box.count(), 6);
    EXPECT_EQ(box.currentText(), QStringLiteral("Excel 2000"));
    box = modZDODBTypeDbase::listFileTypes();
    EXPECT_EQ(box.currentText(), QStringLiteral("dBASE 5.0"));
    box = modZDODBTypeFoxpro::listFileTypes();
    EXPECT_EQ(box.currentText(), QStringLiteral("Database (*.dbc)"));

    box = modZDODBTypeText::listPositiveCurrencyFormats(QStringLiteral(" EUR "), 7);
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.entries()[0].text, QStringLiteral("EUR1"));
    EXPECT_EQ(box.entries()[3].text, QStringLiteral("1 EUR"));
    EXPECT_EQ(box.currentIndex(), 0);
    box = modZDODBTypeText::listNegativeCurrencyFormats(QStringLiteral("EUR"), 15);
    ASSERT_EQ(box.count(), 16);
    EXPECT_EQ(box.entries()[0].text, QStringLiteral("(EUR1)"));
    EXPECT_EQ(box.currentText(), QStringLiteral("(1 EUR)"));
    EXPECT_EQ(modZDODBTypeText::getPositiveCurrencyFormatSample(4, QStringLiteral("$")), QString());
    EXPECT_EQ(modZDODBTypeText::getNegativeCurrencyFormatSample(1, QStringLiteral("   ")), QString());
    box = modZDODBTypeText::listColumnTypeNames();
    EXPECT_EQ(box.count(), 10);
    EXPECT_EQ(box.currentText(), QStringLiteral("Text"));
}
