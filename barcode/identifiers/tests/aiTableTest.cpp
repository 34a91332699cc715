// The application-identifier table written from the compiled table, the GS1 data
// routines and the refinement of UCC/EAN-128 elements by each AI's rules.
#include "barcode/encoders/modBarcodeUcc128.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "shell/databases/clsAppDatabases.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"
#include "barcode/modBarcodeRegistration.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>

class AITable : public BarcodeTest {};

TEST_F(AITable, LooksUpIdentifiersInTheirStoredForm)
{
    clsUccAIDB unlinked;
    EXPECT_FALSE(unlinked.getAISpec(QStringLiteral("00"))) << "nothing before the table is open";
    EXPECT_FALSE(unlinked.isAIPresent(QStringLiteral("00")));

    const auto table = seedTable();
    const UccAISpecPtr sscc = table->getAISpec(QStringLiteral("00"));
    ASSERT_TRUE(sscc);
    EXPECT_EQ(sscc->getMaxLen(), 18);
    EXPECT_TRUE(sscc->getUsesDataCheckDigit());
    // A typed 3102 is found under its family record 310y, in which y stands for the digit giving
    // the decimal places, so getAI returns the stored form and not the typed one.
    const UccAISpecPtr weight = table->getAISpec(QStringLiteral("3102"));
    ASSERT_TRUE(weight);
    EXPECT_EQ(weight->getAI(), QStringLiteral("310y"));
    EXPECT_TRUE(weight->containsDecimalInfo());
    const UccAISpecPtr lot = table->getAISpec(QStringLiteral("236"));
    ASSERT_TRUE(lot);
    EXPECT_TRUE(lot->containsLotNumber());
    // 235 has a record of its own, apart from the withdrawn lot-number family.
    const UccAISpecPtr tpx = table->getAISpec(QStringLiteral("235"));
    ASSERT_TRUE(tpx);
    EXPECT_EQ(tpx->getAI(), QStringLiteral("235"));
    EXPECT_EQ(tpx->getMaxLen(), 28);
    EXPECT_FALSE(table->isAIPresent(QString()));
    EXPECT_FALSE(table->getAISpec(QStringLiteral("88")));
    EXPECT_TRUE(table->isAIPresent(QStringLiteral("3901")));

    // stripLotOrDecimalNumber rewrites the string in place. 31 and 392 get a y for the missing
    // decimal digit, 23 and 2345 come down to 23x, and 3, 30 and 00 stay as they are.
    struct Strip {
        const char* ai;
        const char* stored;
    } strips[] = {{"3", "3"}, {"31", "31y"}, {"392", "392y"}, {"23", "23x"}, {"2345", "23x"}, {"30", "30"}, {"00", "00"}};
    for (const auto& s : strips) {
        QString ai = QString::fromLatin1(s.ai);
        clsUccAIDB::stripLotOrDecimalNumber(ai);
        EXPECT_EQ(ai, QString::fromLatin1(s.stored)) << s.ai;
    }
    // selected comes back as the position of the identifier asked for. It starts at -1, which is
    // no valid index for the lookup below.
    int32_t selected = -1;
    const auto all = table->getAllAIs(QStringLiteral("310y"), selected);
    ASSERT_GT(all.size(), 40);
    EXPECT_EQ(all.at(selected).first, QStringLiteral("310y"));
    EXPECT_EQ(all.first().first, QStringLiteral("00"));
}

TEST_F(AITable, FlatRulesAgreeWithTheStoredRulesOfEveryIdentifier)
{
    const auto table = seedTable();
    ASSERT_TRUE(table->hasFlatRules());
    int32_t selected = -1;
    QStringList typed;
    for (const auto& row : table->getAllAIs(QString(), selected))
        typed << row.first;
    // Typed forms of the families, and identifiers the table does not hold.
    typed << QStringLiteral("3102") << QStringLiteral("3925") << QStringLiteral("31") << QStringLiteral("235")
          << QStringLiteral("23") << QStringLiteral("88") << QStringLiteral("0") << QStringLiteral("0a")
          << QStringLiteral("12345") << QString();
    for (const QString& ai : typed) {
        const UccAISpecPtr spec = table->isAIPresent(ai) ? table->getAISpec(ai) : nullptr;
        const clsUccAIDB::FlatRules* flat = table->flatRules(ai);
        // Both lookups must agree on absence too. The assertion also guards the reads below, where
        // flat is dereferenced after a test of spec alone.
        ASSERT_EQ(flat != nullptr, spec != nullptr) << ai.toStdString();
        if (!spec)
            continue;
        // The length is that of the stored form: 4 for 3102, held as 310y.
        EXPECT_EQ(flat->aiLength, spec->getAI().size()) << ai.toStdString();
        EXPECT_EQ(flat->minLen, spec->getMinLen()) << ai.toStdString();
        EXPECT_EQ(flat->maxLen, spec->getMaxLen()) << ai.toStdString();
        EXPECT_EQ(flat->numeric, spec->getIsDataNumeric()) << ai.toStdString();
        EXPECT_EQ(flat->checkDigit, spec->getUsesDataCheckDigit()) << ai.toStdString();
        EXPECT_EQ(flat->predefined, spec->getHasPredefinedLength()) << ai.toStdString();
        EXPECT_EQ(flat->lotNumber, spec->containsLotNumber()) << ai.toStdString();
        EXPECT_EQ(flat->decimalInfo, spec->containsDecimalInfo()) << ai.toStdString();
        EXPECT_EQ(flat->format, spec->getFormat()) << ai.toStdString();
    }
    // A copy answers from its own rules.
    clsUccAIDB copy;
    copy.assignObject(table.get());
    ASSERT_TRUE(copy.flatRules(QStringLiteral("01")));
    EXPECT_EQ(copy.flatRules(QStringLiteral("01"))->maxLen, 14);
}

TEST_F(AITable, Gs1DataRoutines)
{
    const auto table = seedTable();
    // The result starts with FNC1. 01 has a predefined length and is followed directly by 10,
    // whose data may vary in length and so needs an FNC1 before 21.
    QString data = QStringLiteral("(01)12345678901231(10)ABC(21)XYZ");
    modBarcodeUcc128::insertFNC1CharsAndRemoveBrackets(data, table.get());
    EXPECT_EQ(data, QStringLiteral("[[FNC1]]011234567890123110ABC[[FNC1]]21XYZ"));
    // Text before the first bracket stays in front of the first FNC1, a doubled bracket yields no
    // FNC1 at all, and the unknown identifier 88 passes through without a separator after its
    // data.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"(00)123456789012345675", "[[FNC1]]00123456789012345675"},
                 {"ABC(10)12", "ABC[[FNC1]]1012"},
                 {"((10)12", "1012"},
                 {"(88)1(10)2", "[[FNC1]]881102"}};
    for (const auto& c : cases) {
        QString d = QString::fromLatin1(c.in);
        modBarcodeUcc128::insertFNC1CharsAndRemoveBrackets(d, table.get());
        EXPECT_EQ(d, QString::fromLatin1(c.out)) << c.in;
    }
    EXPECT_TRUE(modBarcodeUcc128::needsFNC1Separator(QStringLiteral("10)ABC"), table.get()));
    EXPECT_FALSE(modBarcodeUcc128::needsFNC1Separator(QStringLiteral("3102)001234"), table.get()));
    // From the right the weights are 3, 1, 3, 1: 12 + 3 + 6 + 1 = 22, and 8 brings it to 30.
    EXPECT_EQ(modBarcodeUcc128::getDataCheckCharacter(QStringLiteral("1234")), QStringLiteral("8"));
    EXPECT_EQ(modBarcodeUcc128::getLotNumberLengthDigit(QString()), QStringLiteral("1"));
    EXPECT_EQ(modBarcodeUcc128::getLotNumberLengthDigit(QStringLiteral("12345")), QStringLiteral("2"));
}

TEST_F(AITable, ElementsAreRefinedByTheirIdentifiersRules)
{
    // Short SSCC data is padded to 17 digits and gets its check digit, here 7, and data without
    // brackets is taken as 00. In code set 3 the odd run of digits under 10 gains a leading zero.
    // 236 with four digits becomes 232 with five, as the last digit of the identifier follows from
    // the data's length. The 13 digits under 01 gain the check digit 2 before the next element
    // starts.
    struct Case {
        const char* raw;
        int32_t codeSet;
        const char* refined;
    } cases[] = {
        {"(00)12345", 2, "(00)000000000000123457"},
        {"12345", 2, "(00)000000000000123457"},
        {"(10)123", 3, "(10)0123"},
        {"(3109)123456", 2, "(3109)123456"}, // no such identifier: refused as typed
        {"(3900)125", 2, "(3900)125"},
        {"(3102)123456", 2, "(3102)123456"},
        {"(236)1234", 2, "(232)01234"},
        {"(235)Ab-1", 2, "(235)Ab-1"},
        {"(88)ABC", 2, "(88)ABC"},
        {"(01)0950600013435(10)123", 3, "(01)09506000134352(10)0123"},
    };
    const auto table = seedTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        clsBarcodeUcc128 ucc;
        ucc.setAITable(table);
        ucc.setCode128CodeSet(c.codeSet);
        EXPECT_EQ(ucc.getRefinedData(QString::fromLatin1(c.raw), nullptr), QString::fromLatin1(c.refined));
    }
    clsBarcodeUcc128 ucc;
    ucc.setAITable(table);
    // In Code 128, 105 starts code set C, 102 is FNC1 and 0 is the digit pair 00, here the
    // identifier itself.
    const QString values = modBarcodeUcc128::getUcc128SymbolValues(
        ucc.getRefinedData(QStringLiteral("(00)123456789012345675"), nullptr), 0, table.get());
    EXPECT_TRUE(values.startsWith(QStringLiteral("105 102 0"))) << values.toStdString();
}

TEST_F(AITable, TheProgramWritesItsTableWhenMissingOrDamagedAndSaysOnceWhenItCannot)
{
    // The class names have to be registered before initApp, because the shell makes the barcode
    // database by the name clsUccAIDB.
    modBarcodeRegistration::registerClasses();
    ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
    ASSERT_TRUE(modApp::initApp());
    const auto table = clsUccAIDB::getApplicationTable();
    ASSERT_TRUE(table) << "the program's barcode database is the identifier table";
    EXPECT_TRUE(table->isLinked());
    EXPECT_TRUE(QFileInfo(modFilePathsCommon::getBarcodeTablesDBPath()).isFile());
#ifdef QUILLORY_BUILT_BARCODE_DATABASE
    // The first run's file is a copy of the table the build wrote, and it
    // holds the compiled table.
    {
        QFile made(modFilePathsCommon::getBarcodeTablesDBPath());
        QFile built(QStringLiteral(QUILLORY_BUILT_BARCODE_DATABASE));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly) && built.open(QIODevice::ReadOnly));
        EXPECT_TRUE(made.readAll() == built.readAll());
        clsUccAIDB copy;
        ASSERT_TRUE(copy.openFile(modFilePathsCommon::getBarcodeTablesDBPath()));
        EXPECT_TRUE(copy.holdsCompiledTable());
    }
#endif
    // The program is shut down before its database file is deleted and overwritten below.
    modApp::terminateApp(false);

    // A file of an older program, with fewer identifiers, and a damaged
    // file are written afresh from the compiled table.
    modMessageBox::recorder().clear();
    // A failure is told once, so this call and the cleared recorder start the count from nothing.
    clsUccAIDB::forgetReportedFailure();
    const QString path = modFilePathsCommon::getBarcodeTablesDBPath();
    // Besides holding a single row, this table lacks the Format and MaxDecimal columns that the
    // statements in modUccAIQueries.h read.
    const auto older = [&] {
        QFile::remove(path);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("olderTable"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE ApplicationIdentifiers (\"AI\" TEXT, \"Description\" TEXT,"
                                          " \"IsDataNumeric\" INTEGER, \"MinLen\" INTEGER, \"MaxLen\" INTEGER,"
                                          " \"UsesDataCheckDigit\" INTEGER, \"HasPredefinedLength\" INTEGER,"
                                          " \"SortOrder\" INTEGER)")));
        EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO ApplicationIdentifiers VALUES ('00', 'SSCC', 1, 18, 18, 1, 1, 1)")));
    };
    // These bytes are no SQLite file at all, so this case fails on the file itself rather than on
    // missing rows or columns.
    const auto damaged = [&] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a database");
    };
    for (const auto& spoil : {std::function<void()>(older), std::function<void()>(damaged)}) {
        spoil();
        // The connection can be removed here because the QSqlDatabase and QSqlQuery that used it
        // ended with the lambda; Qt warns when one is still alive. After the damaged case the name
        // is unknown and the call does nothing.
        QSqlDatabase::removeDatabase(QStringLiteral("olderTable"));
        clsUccAIDB repaired;
        EXPECT_TRUE(repaired.loadDB());
        // 8020 is absent from both spoiled files, so finding it shows that the table was written
        // again.
        EXPECT_TRUE(repaired.isAIPresent(QStringLiteral("8020")));
    }
    EXPECT_TRUE(shown().empty());

    // One that cannot be written: the user is told once, and GS1-128 is refused.
    ASSERT_TRUE(QFile::remove(modFilePathsCommon::getBarcodeTablesDBPath()));
    // A directory at the file's path can be neither opened as a database nor overwritten by one.
    ASSERT_TRUE(QDir().mkpath(modFilePathsCommon::getBarcodeTablesDBPath()));
    clsUccAIDB broken;
    // loadDB returns true even here; isLinked is what tells whether the table can be used.
    EXPECT_TRUE(broken.loadDB());
    EXPECT_FALSE(broken.isLinked());
    clsUccAIDB again;
    again.loadDB();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.startsWith(QStringLiteral("The application identifier table")));
}
