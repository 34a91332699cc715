// Feeds arbitrary text (UTF-8) to the making of the label-stock catalogue
// from its seed script: the script is split into statements and run into a
// new catalogue file, which the catalogue then opens and reads product by
// product with their regions, each drawn as the product chooser's page
// preview. The seed is the head of the shipped script
// (its tables and a few products, one with a cut-out). Beyond the
// sanitizers it checks the promise of the seed reader: the catalogue file
// appears only when the whole script ran, and no temporary file is left
// behind either way.
#include "document/clsTemplateInfo.h"
#include "shell/databases/modSeedDatabase.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/fuzz/templateReaders.h"
#include "testsupport/fuzzMessageBoxes.h"
#include "testsupport/fuzzSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <cstdint>

using fuzzsupport::check;
using fuzzsupport::scratchPath;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    templateFuzz::installReaders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzsupport::RunMessageBoxes boxes;
    const QString seedPath = scratchPath(QStringLiteral("seed.sql"));
    {
        QFile seed(seedPath);
        if (!seed.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        seed.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QString folder = scratchPath(QStringLiteral("catalogue"));
    QDir(folder).removeRecursively();
    const QString target = folder + QStringLiteral("/labels.dat");
    const bool made = modSeedDatabase::createDatabaseFromSeed(target, seedPath);
    check(made == QFileInfo::exists(target));
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    check(left == (made ? QStringList{QStringLiteral("labels.dat")} : QStringList{}));
    if (!made)
        return 0;
    clsTemplateDB catalogue;
    if (!catalogue.openFile(target))
        return 0;
    for (const QString& group : catalogue.getAllGroups())
        catalogue.getCategoriesInGroup(group);
    const QStringList products = catalogue.getAllProducts();
    for (qsizetype i = 0; i < products.size() && i < 64; ++i) {
        // The page preview of the product chooser walks its rows and columns.
        if (const auto info = catalogue.getLabelData(products[i]))
            info->generatePagePreview(false, 0, 0, false, false, 64, 64);
    }
    return 0;
}
