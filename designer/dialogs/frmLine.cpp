/*
 * Edits a line through two tabs, one for its outline and one for its end points. The base dialog
 * calls writeValuesToUI with its working copy when an object is set, and readValuesFromUI when the
 * values are handed back. The unit selector only changes how the four coordinate boxes display
 * their values; reading and writing them involves no conversion here.
 */
#include "designer/dialogs/frmLine.h"

#include "designer/panels/jDrawProperties.h"
#include "objects/shapes/clsLine.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jDrawWidth.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jTextbox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

frmLine::frmLine(QWidget* owner) : frmPropertyDialog(owner, infDesignObject::otLine, 50)
{
    using namespace modPropertyDialogs::key;
    setObjectName(QStringLiteral("frmLine"));
    setWindowTitle(modL10::getLocalizedString(lineTitle.toString()));
    jDrawProperties1 = new jDrawProperties(this);
    jDrawProperties1->setObjectName(QStringLiteral("jDrawProperties1"));
    addTab(jDrawProperties1, generalTab);

    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each row carries the address of a member pointer, so the loop can create a box and store it
    // in the right field. The table's order is also the order on the page, from row 0 for X1 to
    // row 3 for Y2.
    struct Row {
        jTextbox** box;
        const char* name;
        const char* label;
        QStringView caption;
    };
    const Row rows[] = {
        {&jX1Box, "jX1Box", "lblX1", pointX1},
        {&jY1Box, "jY1Box", "lblY1", pointY1},
        {&jX2Box, "jX2Box", "lblX2", pointX2},
        {&jY2Box, "jY2Box", "lblY2", pointY2},
    };
    int row = 0;
    for (const Row& r : rows) {
        auto* box = new jTextbox(page);
        box->setObjectName(QString::fromLatin1(r.name));
        // The limits are symmetric, so an end point may have negative coordinates.
        box->setMinValue(-50000);
        box->setMaxValue(50000);
        auto* label = new QLabel(modL10::getLocalizedString(r.caption.toString()), page);
        label->setObjectName(QString::fromLatin1(r.label));
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        *r.box = box;
        ++row;
    }
    jMeasuringUnit1 = new jMeasuringUnit(page);
    jMeasuringUnit1->setObjectName(QStringLiteral("jMeasuringUnit1"));
    // The selector shares row 0 with the X1 box, in the third column, but applies to all four
    // boxes.
    grid->addWidget(jMeasuringUnit1, 0, 2);
    addTab(page, dimensionsTab);
    connect(jMeasuringUnit1, &jMeasuringUnit::measuringUnitChanged, this, &frmLine::setEndPointDisplayUnit);
    // The dialog opens in the line's width, the box to type in of its first
    // tab; not on the tab bar, from which typing goes nowhere.
    jDrawProperties1->jDrawWidth1->cboDrawWidth->setFocus();
}

void frmLine::setEndPointDisplayUnit(int32_t unit)
{
    for (jTextbox* box : {jX1Box, jY1Box, jX2Box, jY2Box})
        box->setDisplayUnit(unit);
}

void frmLine::writeValuesToUI(const clsObject& object)
{
    auto* line = dynamic_cast<const clsLine*>(object.getObjectData().get());
    if (!line)
        return;
    jDrawProperties1->writeValuesToUI(line->getDrawProperties());
    jX1Box->setValue(line->getX1());
    jY1Box->setValue(line->getY1());
    jX2Box->setValue(line->getX2());
    jY2Box->setValue(line->getY2());
    jMeasuringUnit1->setMeasuringUnit(displayUnit());
    // Called directly as well as through the signal, so the boxes get the unit even if the
    // selector already had it and reports no change.
    setEndPointDisplayUnit(displayUnit());
}

void frmLine::readValuesFromUI(clsObject& object)
{
    auto* line = dynamic_cast<clsLine*>(object.getObjectData().get());
    if (!line)
        return;
    jDrawProperties1->readValuesFromUI(line->getDrawProperties());
    // A box can hold a fraction while the line stores whole numbers. Halves go to the even
    // neighbour: 1000.5 gives 1000 and 1001.5 gives 1002.
    auto mils = [](const jTextbox* box) { return static_cast<int32_t>(rt::roundHalfEven(box->getValue())); };
    line->setX1(mils(jX1Box));
    line->setY1(mils(jY1Box));
    line->setX2(mils(jX2Box));
    line->setY2(mils(jY2Box));
}

// The base calls this from handBack once the values have passed its check, so both Ok and Apply
// keep the outline preferences.
void frmLine::savePanelPreferences()
{
    jDrawProperties1->savePreferences();
}
