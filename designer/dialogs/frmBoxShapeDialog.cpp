#include "designer/dialogs/frmBoxShapeDialog.h"

#include "texts/modPropertyDialogsKeys.h"

frmBoxShapeDialog::frmBoxShapeDialog(QWidget* owner, int32_t objectType, int32_t helpContextId)
    : frmPropertyDialog(owner, objectType, helpContextId)
{
}

void frmBoxShapeDialog::addCommonTabs()
{
    using namespace modPropertyDialogs::key;
    jDrawProperties1 = new jDrawProperties(this);
    jDrawProperties1->setObjectName(QStringLiteral("jDrawProperties1"));
    jFillProperties1 = new jFillProperties(this);
    jFillProperties1->setObjectName(QStringLiteral("jFillProperties1"));
    jDimensions1 = new jDimensions(this);
    jDimensions1->setObjectName(QStringLiteral("jDimensions1"));
    jDimensions1->setLockWHVisible(false);
    addTab(jDrawProperties1, borderTab);
    addTab(jFillProperties1, fillTab);
    addTab(jDimensions1, dimensionsTab);
}

void frmBoxShapeDialog::savePanelPreferences()
{
    jFillProperties1->savePreferences();
    jDrawProperties1->savePreferences();
}
