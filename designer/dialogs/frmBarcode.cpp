#include "designer/dialogs/frmBarcode.h"

#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jDimensions.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

} // namespace

frmBarcode::frmBarcode(QWidget* owner) : frmPropertyDialog(owner, infDesignObject::otBarcode, 53)
{
    using namespace modPropertyDialogs::key;
    setObjectName(QStringLiteral("frmBarcode"));
    setWindowTitle(text(modCaptionsCommon::key::captionBarcode));
    auto* dataPage = new QWidget(this);
    txtData = new QLineEdit(dataPage);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    auto* dataForm = new QFormLayout(dataPage);
    auto* lblData = new QLabel(text(modBarcodeTexts::key::labelData), dataPage);
    lblData->setObjectName(QStringLiteral("lblData"));
    lblData->setBuddy(txtData);
    dataForm->addRow(lblData, txtData);
    addTab(dataPage, modBarcodeTexts::key::labelData);

    // The symbologies' names are the same in every language.
    cboSymbology = new QComboBox(this);
    cboSymbology->setObjectName(QStringLiteral("cboSymbology"));
    cboSymbology->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    for (int32_t code = 0; code < modBarcodeAttributes::kSymbologyCount; ++code)
        cboSymbology->addItem(modBarcodeAttributes::getBarcodeIdentifier(code), code);
    addTab(cboSymbology, barcodeTypeTab);

    jDimensions1 = new jDimensions(this);
    jDimensions1->setObjectName(QStringLiteral("jDimensions1"));
    jDimensions1->setLockWHVisible(false);
    addTab(jDimensions1, dimensionsTab);
}

void frmBarcode::writeValuesToUI(const clsObject& object)
{
    auto* barcode = dynamic_cast<const clsBarcode*>(object.getObjectData().get());
    if (!barcode)
        return;
    txtData->setText(barcode->getStaticData());
    cboSymbology->setCurrentIndex(cboSymbology->findData(barcode->getSymbology()));
    jDimensions1->setValues(displayUnit(), barcode->getPhysicalBoundingBox().get());
}

void frmBarcode::readValuesFromUI(clsObject& object)
{
    auto* barcode = dynamic_cast<clsBarcode*>(object.getObjectData().get());
    if (!barcode)
        return;
    const int32_t code = cboSymbology->currentData().toInt();
    if (code != barcode->getSymbology())
        barcode->setSymbology(code);
    barcode->setStaticData(txtData->text());
    const clsBoundingBox& box = jDimensions1->getBounds();
    barcode->setLeft(box.getXMin());
    barcode->setTop(box.getYMin());
    barcode->setWidth(box.getWidth());
    barcode->setHeight(box.getHeight());
}

bool frmBarcode::valuesAreValid()
{
    // The encoder's own check, on what Ok or Apply would hand back.
    clsObject trial;
    trial.assignObject(fetchCurrentObject());
    auto* barcode = dynamic_cast<clsBarcode*>(trial.getObjectData().get());
    return !barcode || barcode->validateData(barcode->getStaticData(), true) == 0;
}
