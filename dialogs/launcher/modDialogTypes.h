#pragma once
// What the launchers of the dialog launcher take and
// hand back: the types their arguments name.
#include "core/collections/clsItemDescList.h"
#include "data/session/modZDOExport.h"
#include "images/idscan/infScanner.h"
#include "designer/main/infPrintDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>

class QDialog;
class QWidget;
class clsAdminAccUser;
class clsAdminLogDefinition;
class clsAdminResAccessRule;
class clsAdminResAlert;
class clsAdminResEquipment;
class clsAdminResLocation;
class clsDocument;
class clsTemplateInfo;
class clsZDORecordView;
class clsZDOSession;

namespace ado {
class Recordset;
}
