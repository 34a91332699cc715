// Feeds the database files both programs keep in the application data
// folder to their readers: the settings store, the language strings, the
// label-stock catalogue and the barcode application-identifier table.
// The first byte picks the file (its value modulo 4) and the input's kind
// (even: the rest is the whole file, as a damaged or foreign file would
// be; odd: the rest is a list of edits made to a current file of that
// kind, see fuzzSqliteEdits.h). Each reader then does what the programs do
// with it: the settings store reads and writes settings, the language
// strings are loaded for a translation, the catalogue is walked product by
// product with each page's preview, the barcode table looks up its
// identifiers. Beyond the sanitizers it checks that a setting the store
// took reads back as written.
#include "barcode/identifiers/clsUccAIDB.h"
#include "core/files/modFilePathsCommon.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "document/clsTemplateInfo.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/modSeedDatabase.h"
#include "shell/startup/modAppDataFiles.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/fuzz/templateReaders.h"
#include "testsupport/fuzzMessageBoxes.h"
#include "testsupport/fuzzSqliteEdits.h"
#include "testsupport/fuzzSupport.h"
#include "texts/modL10.h"
#include "texts/modLanguageDatabase.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <array>
#include <cstdint>
#include <memory>

using fuzzsupport::check;
using fuzzsupport::scratchPath;
using fuzzsupport::SqliteEdits;

namespace {

enum Kind { Settings, Language, Catalogue, BarcodeTable };

QString masterPath(int kind)
{
    return scratchPath(QStringLiteral("master%1.dat").arg(kind));
}

// The shipped catalogue holds well over a thousand products, and every run
// read each of them several times over (and copied the whole file first).
// The readers treat every row alike, so the master keeps every group and
// category with its first three products, one product of each shape and
// combine mode and of each region count up to three, and one product in no
// category; the rest goes.
void trimCatalogue(const QString& path)
{
    auto c = std::make_shared<ado::Connection>();
    check(c->open(QStringLiteral("Data Source=") + path));
    for (const char* sql : {
             "CREATE TEMP TABLE Kept AS"
             " SELECT ProductId FROM CategorizedProducts AS c WHERE (SELECT count(*) FROM CategorizedProducts AS d"
             "  WHERE d.CategoryId = c.CategoryId AND d.ProductId < c.ProductId) < 3"
             " UNION SELECT min(ProductId) FROM Region GROUP BY ShapeType, CombineMode"
             " UNION SELECT min(ProductId) FROM (SELECT ProductId, min(count(*), 3) AS n FROM Region GROUP BY ProductId)"
             "  GROUP BY n"
             " UNION SELECT min(ProductId) FROM Product WHERE ProductId NOT IN (SELECT ProductId FROM CategorizedProducts)",
             "DELETE FROM CategorizedProducts WHERE ProductId NOT IN (SELECT ProductId FROM Kept WHERE ProductId IS NOT NULL)",
             "DELETE FROM Region WHERE ProductId NOT IN (SELECT ProductId FROM Kept WHERE ProductId IS NOT NULL)",
             "DELETE FROM Product WHERE ProductId NOT IN (SELECT ProductId FROM Kept WHERE ProductId IS NOT NULL)",
             "DROP TABLE Kept",
             "VACUUM",
         })
        check(ado::Command(c, QString::fromLatin1(sql)).execute());
    ado::QueryResult count;
    check(ado::Command(c, QStringLiteral("SELECT count(*) FROM Product")).executeQuery(count));
    check(!count.rows.isEmpty() && count.rows.first().value(0).toInt() >= 32);
}

// Current files of each kind, made as the programs make them.
const std::array<std::unique_ptr<SqliteEdits>, 4>& masters()
{
    static const std::array<std::unique_ptr<SqliteEdits>, 4> files = [] {
        std::array<std::unique_ptr<SqliteEdits>, 4> made;
        check(modAppDataFiles::ensureSettingsDatabase());
        check(QFile::copy(modFilePathsCommon::getRegistryDBPath(), masterPath(Settings)));
        check(modLanguageDatabase::createLanguageDatabase(masterPath(Language)));
        check(modSeedDatabase::createDatabaseFromSeed(
            masterPath(Catalogue), modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelLabelTemplates.sql"))));
        trimCatalogue(masterPath(Catalogue));
        check(clsUccAIDB::createDatabaseFile(masterPath(BarcodeTable)));
        for (int kind = 0; kind < 4; ++kind)
            made[kind] = std::make_unique<SqliteEdits>(masterPath(kind));
        return made;
    }();
    return files;
}

void readSettings()
{
    clsRegistryDB store;
    if (!store.loadDB() || !store.isLinked())
        return;
    for (const char* key : {"Language", "MeasurementUnits", "AdminDBPath", "LastLoginID", "StartupTab"})
        store.getValue(QString::fromLatin1(key));
    const QString value = QStringLiteral("fuzz \u00e9 value");
    if (store.setValue(QStringLiteral("FuzzKey"), value))
        check(store.getValue(QStringLiteral("FuzzKey")) == value);
}

void readLanguage(const QString& path)
{
    for (int32_t code : {1, 4}) {
        modL10::openLanguageDatabaseAt(path, code);
        modL10::getLocalizedString(QStringLiteral("&File"));
        modL10::getLocalizedString(QStringLiteral("The file {%s} cannot be opened."), {QStringLiteral("x")});
    }
    modL10::openLanguageDatabaseAt(QString(), 0);
}

// Every product's label data is read; drawing a page preview costs a
// hundred times as much, so each input draws those of one eighth of the
// products (which eighth follows from the input), and over the runs every
// product is drawn.
void readCatalogue(const QString& path, unsigned eighth)
{
    clsTemplateDB catalogue;
    if (!catalogue.openFile(path))
        return;
    for (const QString& group : catalogue.getAllGroups())
        catalogue.getCategoriesInGroup(group);
    for (const QString& category : catalogue.getAllCategories())
        catalogue.getProductsInCategory(category);
    const QStringList products = catalogue.getAllProducts();
    for (qsizetype i = 0; i < products.size() && i < 256; ++i)
        if (const auto info = catalogue.getLabelData(products[i]); info && unsigned(i) % 8 == eighth % 8)
            info->generatePagePreview(false, 0, 0, false, false, 48, 48);
}

void readBarcodeTable(const QString& path)
{
    clsUccAIDB table;
    if (!table.openFile(path))
        return;
    for (const char* ai : {"00", "01", "10", "17", "21", "235", "3103", "392", "8020", "99"}) {
        const QString id = QString::fromLatin1(ai);
        table.isAIPresent(id);
        table.storedForm(id);
        table.getAISpec(id);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILLORY_APPDATA", QFile::encodeName(scratchPath(QStringLiteral("appdata"))));
    QDir().mkpath(scratchPath(QStringLiteral("appdata")));
    static QGuiApplication app(*argc, *argv);
    templateFuzz::installReaders();
    masters();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const fuzzsupport::RunMessageBoxes boxes;
    clsTemplateDB::forgetReportedFailure();
    clsUccAIDB::forgetReportedFailure();
    const int kind = data[0] % 4;
    const QString path = kind == Settings ? modFilePathsCommon::getRegistryDBPath()
                                          : scratchPath(QStringLiteral("file.dat"));
    const bool written = (data[0] / 4) % 2 == 0
        ? SqliteEdits::writeBytes(path, QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)))
        : masters()[kind]->write(path, data + 1, size - 1);
    if (!written)
        return 0;
    switch (kind) {
    case Settings: readSettings(); break;
    case Language: readLanguage(path); break;
    case Catalogue: readCatalogue(path, size > 1 ? data[size - 1] : 0); break;
    default: readBarcodeTable(path); break;
    }
    return 0;
}
