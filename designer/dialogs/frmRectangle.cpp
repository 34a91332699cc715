/*
 * Puts a page for the corner width and height in front of the tabs that come from the base dialog,
 * and moves those two measures between the boxes and the rectangle's data. Filling takes them from
 * the edited object, reading puts them into the working copy. Both return early, common tabs
 * included, when the object's data is not a rectangle.
 */
#include "designer/dialogs/frmRectangle.h"

#include "objects/shapes/clsRectangle.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jSizes.h"

#include "widgets/controls/jTextbox.h"

#include <QGridLayout>
#include <QLabel>

frmRectangle::frmRectangle(QWidget* owner) : frmBoxShapeDialog(owner, infDesignObject::otRectangle, 51)
{
    using namespace modPropertyDialogs::key;
    setObjectName(QStringLiteral("frmRectangle"));
    setWindowTitle(modL10::getLocalizedString(rectangleTitle.toString()));
    jSizes1_Roundness = new jSizes(this);
    jSizes1_Roundness->setObjectName(QStringLiteral("jSizes1_Roundness"));
    for (jTextbox* box : {jSizes1_Roundness->txtWidth, jSizes1_Roundness->txtHeight}) {
        box->setMinValue(0);
        box->setMaxValue(50000);
    }
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* lblRDW = new QLabel(modL10::getLocalizedString(cornerWidth.toString()), page);
    lblRDW->setObjectName(QStringLiteral("lblRDW"));
    lblRDW->setBuddy(jSizes1_Roundness->txtWidth);
    auto* Label1 = new QLabel(modL10::getLocalizedString(cornerHeight.toString()), page);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(jSizes1_Roundness->txtHeight);
    grid->addWidget(lblRDW, 0, 0);
    grid->addWidget(Label1, 0, 1);
    grid->addWidget(jSizes1_Roundness, 1, 0, 1, 3);
    // Tabs stand in the order they are added: placed after addCommonTabs, this page would no
    // longer come first.
    addTab(page, roundnessTab);
    addCommonTabs();
    // The dialog opens in the corner width, the first box of its first
    // tab, where a user begins to type; not on the tab bar, from which
    // typing goes nowhere.
    jSizes1_Roundness->txtWidth->setFocus();
}

void frmRectangle::writeValuesToUI(const clsObject& object)
{
    auto* shape = dynamic_cast<const clsRectangle*>(object.getObjectData().get());
    if (!shape)
        return;
    // The sizes are shown in the unit known at this moment, so setDisplayUnit has to be called
    // before setOriginalObject.
    jSizes1_Roundness->setValues(displayUnit(), shape->getRDW(), shape->getRDH());
    writeCommonTabs(*shape);
}

void frmRectangle::readValuesFromUI(clsObject& object)
{
    auto* shape = dynamic_cast<clsRectangle*>(object.getObjectData().get());
    if (!shape)
        return;
    // Rounding comes before the cast, which alone would cut 99.75 down to 99.
    shape->setRDW(static_cast<int32_t>(rt::roundHalfEven(jSizes1_Roundness->getWidth())));
    shape->setRDH(static_cast<int32_t>(rt::roundHalfEven(jSizes1_Roundness->getHeight())));
    readCommonTabs(*shape);
}
