/*
 * Describes a Visual FoxPro source from its path alone: the extension decides between container
 * and free table, and that kind then selects the source, the SourceType word and the table name.
 * No version index is stored, so the settings and the path are the same text.
 */
#include "data/sources/modZDODBTypeFoxpro.h"

#include "data/sources/modZDODBTypes.h"
#include "data/sources/modZDODBTypesTable.h"
#include "data/sources/modZDOVersionedSettings.h"

#include <algorithm>
#include <iterator>

namespace modZDODBTypeFoxpro {

QString getDescription() { return QStringLiteral("Visual FoxPro File (*.dbc, *.dbf)"); }

QString getFileFilter()
{
    return QStringLiteral("All Visual FoxPro File Types (*.dbc,*.dbf)|*.dbc;*.dbf|Visual FoxPro Database (*.dbc)|"
                          "*.dbc|Visual FoxPro Free Table (*.dbf)|*.dbf");
}

clsBoxList listFileTypes()
{
    clsBoxList box;
    for (const char* k : modZDODBTypesTable::kFoxproKinds)
        box.addItem(QString::fromLatin1(k));
    // The items follow the order of kFoxproKinds, so an item's position is the kind number; the
    // container comes first and is selected.
    box.selectIndex(0);
    return box;
}

QString getConnectionString(const QString& path)
{
    const int32_t kind = getFileType(path);
    // A container is itself the database, but a free table is reached through its folder, as the
    // driver takes the folder as the database.
    const QString source = kind == 0 ? path : modZDODBTypes::folderOf(path);
    return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;")
        + modZDODBTypes::extendedProperties(QStringLiteral("Driver={Microsoft Visual FoxPro Driver};UID=;SourceDB=")
                                            + modZDODBTypes::odbcValue(source) + QStringLiteral(";SourceType=")
                                            + getSourceTypeName(kind)
                                            + QStringLiteral(";Exclusive=No;BackgroundFetch=Yes;Collate=Machine;"
                                                             "Null=Yes;Deleted=Yes;"));
}

QString getSourceTypeName(int32_t kind)
{
    // Keeps the index within the two source types; another kind gives an empty word instead of a
    // read outside the array.
    if (kind < 0 || kind > 1)
        return QString();
    return QString::fromLatin1(modZDODBTypesTable::kFoxproSourceTypes[kind]);
}

int32_t getFileType(const QString& path)
{
    const QString p = path.trimmed();
    const qsizetype dot = p.lastIndexOf(u'.');
    // Only the text after the last dot counts, in any case: Orders.DBF gives 1, orders.dbf.bak
    // gives 0, and so does a path without a dot.
    return dot >= 0 && p.mid(dot + 1).toLower() == QLatin1String("dbf") ? 1 : 0;
}

QString getFilePath(const QString& settings) { return settings; }
QString getTableName(const QString& settings) { return modZDOVersionedSettings::baseName(settings); }

bool isDataTypeSupported(int32_t adoType)
{
    using modZDODBTypesTable::kFoxproTypes;
    return std::find(std::begin(kFoxproTypes), std::end(kFoxproTypes), adoType) != std::end(kFoxproTypes);
}

} // namespace modZDODBTypeFoxpro
