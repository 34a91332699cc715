#pragma once
// What the label-stock tests share: a cut-out added to a template record,
// the seed catalogue made in a folder and opened.
#include "document/clsCollObj.h"
#include "document/clsObject.h"
#include "core/files/modFilePathsCommon.h"
#include "document/clsTemplateInfo.h"
#include "shell/databases/modSeedDatabase.h"
#include "templates/catalogue/clsTemplateDB.h"

#include <QDir>

#include <memory>

namespace templateTest {

// Adds an elliptic cut-out at (x, y) of w by h mils to the record's label.
inline void addEllipseCutout(clsTemplateInfo& record, double x, double y, double w, double h)
{
    auto cutout = std::make_shared<clsObject>();
    cutout->initializeForCutout(2);
    cutout->setLabelXPos(x);
    cutout->setLabelYpos(y);
    cutout->setLabelWidth(w);
    cutout->setLabelHeight(h);
    ObjectPtr added = cutout;
    record.getClipObjects()->addObjectToBottom(added);
}

// Makes the seed catalogue as catalogue.dat in the folder and opens it.
inline bool openSeedCatalogue(clsTemplateDB& catalogue, const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("catalogue.dat"));
    return modSeedDatabase::createDatabaseFromSeed(
               path, modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelLabelTemplates.sql")))
        && catalogue.openFile(path);
}

} // namespace templateTest
