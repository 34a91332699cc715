/*
 * Builds the Boolean column dialog by handing the shared frame a Boolean auto-update editor and no
 * data format tab.
 */
#include "records/format/frmZDOColumnFormatBoolean.h"

#include "records/format/jAutoUpdateEditors.h"

frmZDOColumnFormatBoolean::frmZDOColumnFormatBoolean(QWidget* parent)
    : frmZDOColumnFormat({"frmZDOColumnFormatBoolean", "Boolean Field Format", false, true}, parent)
{
    jAUBoolean = new jAutoUpdateBoolean(this);
    jAUBoolean->setObjectName(QStringLiteral("jAUBoolean"));
    buildFrame(jAUBoolean, nullptr, QString());
}
