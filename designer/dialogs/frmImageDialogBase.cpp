/*
 * Makes, fills and reads the three tabs that the image dialogs have in common. A derived dialog
 * calls addImageTabs once in its constructor, after adding its own tab, since the write and read
 * methods use the panels without testing for null.
 */
#include "designer/dialogs/frmImageDialogBase.h"

#include "designer/panels/jDrawProperties.h"
#include "designer/panels/jImageProperties.h"
#include "objects/images/clsImage.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jDimensions.h"

frmImageDialogBase::frmImageDialogBase(QWidget* owner, int32_t objectType, int32_t helpContextId)
    : frmPropertyDialog(owner, objectType, helpContextId)
{
}

void frmImageDialogBase::addImageTabs(const QString& aspectCaption)
{
    using namespace modPropertyDialogs::key;
    jImageProperties1 = new jImageProperties(this);
    jImageProperties1->setObjectName(QStringLiteral("jImageProperties1"));
    jImageProperties1->setAspectCaption(aspectCaption);
    jDrawProperties1 = new jDrawProperties(this);
    jDrawProperties1->setObjectName(QStringLiteral("jDrawProperties1"));
    jDimensions1 = new jDimensions(this);
    jDimensions1->setObjectName(QStringLiteral("jDimensions1"));
    jDimensions1->setLockWHVisible(false);
    addTab(jImageProperties1, propertiesTab);
    addTab(jDrawProperties1, borderTab);
    addTab(jDimensions1, dimensionsTab);
}

void frmImageDialogBase::writeImageTabs(const clsImage& image)
{
    jImageProperties1->writeImagePropertiesToUI(image);
    jDrawProperties1->writeValuesToUI(image.getDrawProperties());
    // Starts the boxes in the dialog's display unit; the bounds are passed as stored.
    jDimensions1->setValues(displayUnit(), image.getPhysicalBoundingBox().get());
}

void frmImageDialogBase::readImageTabs(clsImage& image)
{
    jImageProperties1->readImagePropertiesFromUI(image);
    // The position and size are set after the image properties, so the boxes have the last word
    // over any bounds that step may have changed.
    const clsBoundingBox& box = jDimensions1->getBounds();
    image.setLeft(box.getX());
    image.setTop(box.getY());
    image.setWidth(box.getWidth());
    image.setHeight(box.getHeight());
    jDrawProperties1->readValuesFromUI(image.getDrawProperties());
}
