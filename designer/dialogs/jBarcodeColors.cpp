/*
 * Shows a bar colour and an optional background colour, and turns the tick box into the reserved
 * colour and back. writeColors fills the controls from stored values, and the two getters read
 * them again. The tick alone decides whether a background is reported, whatever the hidden swatch
 * holds.
 */
#include "designer/dialogs/jBarcodeColors.h"

#include "graphics/modColor.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jColorLabel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

jBarcodeColors::jBarcodeColors(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraColor"));
    jBarcodeColorLabel = new jColorLabel(this);
    jBarcodeColorLabel->setObjectName(QStringLiteral("jBarcodeColorLabel"));
    chkBackColor =
        new QCheckBox(modL10::getLocalizedString(modPanels::key::backColorCaption.toString()), this);
    chkBackColor->setObjectName(QStringLiteral("chkBackColor"));
    jBarcodeBackColorLabel = new jColorLabel(this);
    jBarcodeBackColorLabel->setObjectName(QStringLiteral("jBarcodeBackColorLabel"));
    auto* form = new QFormLayout(this);
    auto* lblBarcodeColorCaption =
        new QLabel(modL10::getLocalizedString(modPropertyDialogs::key::barcodeColor.toString()), this);
    lblBarcodeColorCaption->setObjectName(QStringLiteral("lblBarcodeColorCaption"));
    form->addRow(lblBarcodeColorCaption, jBarcodeColorLabel);
    form->addRow(chkBackColor, jBarcodeBackColorLabel);
    // Follows only a change of the tick; writeColors sets the visibility for the first filling.
    connect(chkBackColor, &QCheckBox::toggled, jBarcodeBackColorLabel, &QWidget::setVisible);
}

void jBarcodeColors::writeColors(int32_t fore, int32_t back)
{
    jBarcodeColorLabel->setBackColor(fore);
    const bool ownBack = static_cast<gdi::ColorRef>(back) != modColor::reservedColor;
    chkBackColor->setChecked(ownBack);
    // The reserved colour is a marker and is not put on the swatch, which keeps its former colour.
    if (ownBack)
        jBarcodeBackColorLabel->setBackColor(back);
    // Needed beside the connection: writing the reserved colour to a box already unticked emits no
    // toggled, and the swatch would stay in view.
    jBarcodeBackColorLabel->setVisible(ownBack);
}

int32_t jBarcodeColors::foreColor() const
{
    return jBarcodeColorLabel->getBackColor();
}

int32_t jBarcodeColors::backColor() const
{
    return chkBackColor->isChecked() ? jBarcodeBackColorLabel->getBackColor()
                                     : static_cast<int32_t>(modColor::reservedColor);
}
