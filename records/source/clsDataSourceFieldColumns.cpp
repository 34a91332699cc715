#include "records/source/clsDataSourceFieldColumns.h"

#include "shell/startup/modApp.h"

#include "document/clsDocument.h"
#include "records/source/modDataSourceDialogs.h"

#include <memory>

bool clsDataSourceFieldColumns::maySetUpDataSource() const { return modDataSourceDialogs::maySetUpDataSource(); }

bool clsDataSourceFieldColumns::showDataSourceDialog(clsDocument& document, QWidget* parent) const
{
    // The caller owns the document for the whole call: a pointer that
    // shares no ownership.
    const std::shared_ptr<clsDocument> borrowed(std::shared_ptr<clsDocument>(), &document);
    return modDataSourceDialogs::showDatabaseSourceDialog(borrowed, parent);
}

bool clsDataSourceFieldColumns::isEquipmentLabelMode() const { return !modApp::isNotEquipmentLabelMode(); }
