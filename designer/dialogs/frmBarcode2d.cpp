#include "designer/dialogs/frmBarcode2d.h"

#include "designer/dialogs/jBarcodeColors.h"
#include "designer/dialogs/modDialogLists.h"

#include "barcode/twod/clsBarcode2d.h"
#include "barcode/twod/clsBarcode2dSymbology.h"
#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "graphics/modColor.h"
#include "objects/text/clsCompositeField.h"
#include "widgets/textinput/jCompositeText.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/infMessageBox.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jAngleBox.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jDimensions.h"
#include "widgets/controls/jTextbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using namespace modPropertyDialogs::key;
using modDialogLists::showValue;
using modDialogLists::valueList;
using modDialogLists::valueOf;

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

QLabel* caption(QStringView key, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text(key), parent);
    label->setBuddy(buddy);
    return label;
}

QStringList timesX(int from, int to)
{
    QStringList entries;
    for (int i = from; i <= to; ++i)
        entries << (i == 0 ? QStringLiteral("0") : QStringLiteral("%1X").arg(i));
    return entries;
}

} // namespace

frmBarcode2d::frmBarcode2d(QWidget* owner) : frmPropertyDialog(owner, infDesignObject::otBarcode2d, 66)
{
    setObjectName(QStringLiteral("frmBarcode2d"));
    // The title is the translated caption followed by the symbology's name.
    modL10::setDoNotTranslate(this);

    auto* fraData = new QGroupBox(text(fixedData), this);
    modL10::fitTitleToScript(fraData);
    fraData->setObjectName(QStringLiteral("fraData"));
    jCompositeText1 = new jCompositeText(fraData);
    jCompositeText1->setObjectName(QStringLiteral("jCompositeText1"));
    modL10::localizeControls(jCompositeText1->getControls());
    (new QVBoxLayout(fraData))->addWidget(jCompositeText1);
    addTab(fraData, modBarcodeTexts::key::labelData);

    auto* typePage = new QWidget(this);
    lstSymbology = valueList(typePage, "lstSymbology", {QStringLiteral("PDF417"), QStringLiteral("Data Matrix ECC200")}, 0);
    fraSymbologyOptions = new QStackedWidget(typePage);
    auto* pdfOptions = new QWidget;
    cboEccLevel = valueList(pdfOptions, "cboEccLevel",
                            {modL10::getLocalizedString(QStringLiteral("Auto")), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                             QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                             QStringLiteral("7"), QStringLiteral("8")},
                            -1);
    cboEccLevel->setToolTip(text(eccLevelTip));
    chkTruncated = new QCheckBox(text(truncatedOption), pdfOptions);
    chkTruncated->setObjectName(QStringLiteral("chkTruncated"));
    auto* pdfForm = new QFormLayout(pdfOptions);
    pdfForm->addRow(caption(eccLevel, cboEccLevel, pdfOptions), cboEccLevel);
    pdfForm->addRow(chkTruncated);
    auto* dmOptions = new QWidget;
    cboPrefix = valueList(dmOptions, "cboPrefix",
                          {modL10::getLocalizedString(QStringLiteral("None")), QStringLiteral("UCC/EAN FNC1"), QStringLiteral("05 Macro"),
                           QStringLiteral("06 Macro"), QStringLiteral("Reader Programming")},
                          0);
    cboPrefix->setToolTip(text(prefixTip));
    (new QFormLayout(dmOptions))->addRow(caption(prefixLabel, cboPrefix, dmOptions), cboPrefix);
    fraSymbologyOptions->addWidget(pdfOptions);
    fraSymbologyOptions->addWidget(dmOptions);
    fraSymbologyDescription = new QStackedWidget(typePage);
    for (QStringView key : {pdf417Description, dataMatrixDescription}) {
        auto* description = new QLabel(text(key));
        description->setWordWrap(true);
        fraSymbologyDescription->addWidget(description);
    }
    auto* typeLayout = new QFormLayout(typePage);
    typeLayout->addRow(caption(symbologyLabel, lstSymbology, typePage), lstSymbology);
    typeLayout->addRow(fraSymbologyOptions);
    typeLayout->addRow(fraSymbologyDescription);
    addTab(typePage, barcodeTypeTab);

    auto* propertiesPage = new QWidget(this);
    auto* fraModuleSize = new QGroupBox(text(moduleSize), propertiesPage);
    modL10::fitTitleToScript(fraModuleSize);
    optAutoModuleSize = new QRadioButton(text(autoSize), fraModuleSize);
    optAutoModuleSize->setObjectName(QStringLiteral("optAutoModuleSize"));
    optFixedModuleSize = new QRadioButton(text(fixedSize), fraModuleSize);
    optFixedModuleSize->setObjectName(QStringLiteral("optFixedModuleSize"));
    auto* sizeRow = new QHBoxLayout(fraModuleSize);
    sizeRow->addWidget(optAutoModuleSize);
    sizeRow->addWidget(optFixedModuleSize);
    auto* fraCharacteristics = new QGroupBox(text(characteristics), propertiesPage);
    modL10::fitTitleToScript(fraCharacteristics);
    jtfModuleWidth = new jTextbox(fraCharacteristics);
    jtfModuleWidth->setObjectName(QStringLiteral("jtfModuleWidth"));
    jtfModuleWidth->setValues(0, 50000, 10, 0, true);
    jtfModuleWidth->setToolTipText(text(xDimensionTip));
    cboRowHeight = valueList(fraCharacteristics, "cboRowHeight", timesX(1, 10), 1);
    QStringList columns{modL10::getLocalizedString(QStringLiteral("Auto"))};
    for (int i = 1; i <= 30; ++i)
        columns << QString::number(i);
    cboDataCols = valueList(fraCharacteristics, "cboDataCols", columns, 0);
    cboQuietZone = valueList(fraCharacteristics, "cboQuietZone", timesX(0, 5), 0);
    cboRowHeight->setToolTip(text(rowHeightTip));
    cboDataCols->setToolTip(text(dataColumnsTip));
    cboQuietZone->setToolTip(text(quietZoneTip));
    jAngleBox1 = new jAngleBox(fraCharacteristics);
    jAngleBox1->setObjectName(QStringLiteral("jAngleBox1"));
    cboHAlignStraight = valueList(fraCharacteristics, "cboHAlignStraight",
                                  {text(alignLeft), text(alignCenter), text(alignRight)}, 0, true);
    cboVAlignStraight = valueList(fraCharacteristics, "cboVAlignStraight",
                                  {text(alignTop), text(alignMiddle), text(alignBottom)}, 0, true);
    auto* characteristicsForm = new QFormLayout(fraCharacteristics);
    characteristicsForm->addRow(caption(xDimension, jtfModuleWidth->txtNumber, fraCharacteristics), jtfModuleWidth);
    characteristicsForm->addRow(caption(rowHeight, cboRowHeight, fraCharacteristics), cboRowHeight);
    characteristicsForm->addRow(caption(dataColumns, cboDataCols, fraCharacteristics), cboDataCols);
    characteristicsForm->addRow(caption(quietZone, cboQuietZone, fraCharacteristics), cboQuietZone);
    characteristicsForm->addRow(
        caption(modPanels::key::imageAngle, jAngleBox1->imgCboAngle, fraCharacteristics), jAngleBox1);
    characteristicsForm->addRow(caption(hAlign, cboHAlignStraight, fraCharacteristics), cboHAlignStraight);
    characteristicsForm->addRow(caption(vAlign, cboVAlignStraight, fraCharacteristics), cboVAlignStraight);
    auto* propertiesLayout = new QVBoxLayout(propertiesPage);
    propertiesLayout->addWidget(fraModuleSize);
    propertiesLayout->addWidget(fraCharacteristics);
    addTab(propertiesPage, barcodePropertiesTab);

    fraColor = new jBarcodeColors(this);
    addTab(fraColor, colorTab);

    jDimensions1 = new jDimensions(this);
    jDimensions1->setObjectName(QStringLiteral("jDimensions1"));
    jDimensions1->setLockWHVisible(false);
    addTab(jDimensions1, dimensionsTab);

    connect(lstSymbology, &QComboBox::currentIndexChanged, this, &frmBarcode2d::codeTypeChosen);
    connect(optAutoModuleSize, &QRadioButton::toggled, this, &frmBarcode2d::refreshUI);
    connect(jCompositeText1, &jCompositeText::eveEnterPressed, cmdOK, &QPushButton::click);
    // The dialog opens in the data box, where a user begins to type; not
    // on the tab bar, from which typing goes nowhere. Enter there presses OK.
    jCompositeText1->getRtbBox()->setFocus();
}

clsBarcode2d* frmBarcode2d::working()
{
    return dynamic_cast<clsBarcode2d*>(workingCopy().getObjectData().get());
}

int32_t frmBarcode2d::selectedCodeType() const
{
    return lstSymbology->currentIndex() < 0 ? 0 : valueOf(lstSymbology);
}

void frmBarcode2d::showCodeType(int32_t codeType)
{
    fraSymbologyOptions->setCurrentIndex(codeType == 1 ? 1 : 0);
    fraSymbologyDescription->setCurrentIndex(codeType == 1 ? 1 : 0);
    setWindowTitle(modCaptionsCommon::getCaption2DBarcodeProperties(lstSymbology->currentText()));
}

void frmBarcode2d::writeSymbologyOptions(const clsBarcode2d& barcode)
{
    if (const auto* pdf = dynamic_cast<const clsBarcode2dPdf417*>(barcode.getBarcodeObject())) {
        showValue(cboEccLevel, pdf->getEccLevelOption() == 0 ? -1 : pdf->getEccLevel());
        chkTruncated->setChecked(pdf->isTruncated());
    } else if (const auto* dm = dynamic_cast<const clsBarcode2dDataMatrix*>(barcode.getBarcodeObject())) {
        showValue(cboPrefix, dm->getPrefixOption());
    }
}

void frmBarcode2d::writeBarcodeProperties(const clsBarcode2d& barcode)
{
    const bool pdf = barcode.getCodeType() == 0;
    (barcode.getDimensionsSpecificationOption() == 1 ? optAutoModuleSize : optFixedModuleSize)->setChecked(true);
    jtfModuleWidth->setValue(barcode.getModuleWidth());
    showValue(cboRowHeight, pdf ? barcode.getRowHeightInModules() : 1);
    showValue(cboDataCols, pdf && barcode.getNumOfDataCodewordColsOption() != 0 ? barcode.getNumOfDataCodewordCols() : 0);
    showValue(cboQuietZone, barcode.getQuietZoneInModules());
    jDimensions1->setValues(displayUnit(), barcode.getPhysicalBoundingBox().get());
    jAngleBox1->setAngle(barcode.getAngle());
    refreshUI();
}

void frmBarcode2d::refreshUI()
{
    const bool pdf = selectedCodeType() == 0;
    const bool automatic = optAutoModuleSize->isChecked();
    jtfModuleWidth->setEnabled(!automatic);
    cboRowHeight->setEnabled(pdf && !automatic);
    cboDataCols->setEnabled(pdf);
    jDimensions1->enableWidth(pdf && automatic);
    jDimensions1->enableHeight(pdf && automatic);
}

void frmBarcode2d::writeValuesToUI(const clsObject& object)
{
    const auto* barcode = dynamic_cast<const clsBarcode2d*>(object.getObjectData().get());
    if (!barcode)
        return;
    jCompositeText1->setKvqLocked(false);
    jCompositeText1->setKvqMultiLine(false);
    jCompositeText1->setKvqScrollBars(2);
    jCompositeText1->setKvqMaxLength(0);
    jCompositeText1->setKvqIsRTF(false);
    jCompositeText1->setKvqAllowSCTag(true);
    jCompositeText1->setKvqAllowVFTag(true);
    jCompositeText1->setKvqShowInsertSymbol(false);
    jCompositeText1->setKvqInputCharset(17);
    jCompositeText1->initializeValues(barcode->getCompositeField(), getDocument());
    showValue(lstSymbology, barcode->getCodeType());
    m_lastCodeType = barcode->getCodeType();
    showCodeType(barcode->getCodeType());
    fraColor->writeColors(barcode->getForeColor(), barcode->getBackColor());
    writeSymbologyOptions(*barcode);
    showValue(cboHAlignStraight, barcode->getHAlign());
    showValue(cboVAlignStraight, barcode->getVAlign());
    writeBarcodeProperties(*barcode);
}

void frmBarcode2d::codeTypeChosen()
{
    const int32_t codeType = selectedCodeType();
    if (isFilling() || codeType == m_lastCodeType) {
        m_lastCodeType = codeType;
        return;
    }
    m_lastCodeType = codeType;
    clsBarcode2d* barcode = working();
    if (!barcode)
        return;
    // A new symbology object with the type's defaults; the typed data stays
    // in the box and is read back from there.
    barcode->setCodeType(codeType);
    showCodeType(codeType);
    clsEventLock lock(queue());
    writeSymbologyOptions(*barcode);
    writeBarcodeProperties(*barcode);
}

void frmBarcode2d::readValuesFromUI(clsObject& object)
{
    auto* barcode = dynamic_cast<clsBarcode2d*>(object.getObjectData().get());
    if (!barcode)
        return;
    const int32_t codeType = selectedCodeType();
    if (codeType != barcode->getCodeType())
        barcode->setCodeType(codeType);
    barcode->setQuietZoneInModules(valueOf(cboQuietZone));
    if (auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(barcode->getBarcodeObject())) {
        barcode->setNumOfDataCodewordCols(valueOf(cboDataCols));
        barcode->setNumOfDataCodewordColsOption(valueOf(cboDataCols) != 0 ? 1 : 0);
        if (valueOf(cboEccLevel) < 0) {
            pdf->setEccLevelOption(0);
        } else {
            pdf->setEccLevel(valueOf(cboEccLevel));
            pdf->setEccLevelOption(1);
        }
        pdf->setTruncated(chkTruncated->isChecked());
    } else if (auto* dm = dynamic_cast<clsBarcode2dDataMatrix*>(barcode->getBarcodeObject())) {
        dm->setPrefixOption(valueOf(cboPrefix));
    }
    barcode->setBackColor(fraColor->backColor());
    barcode->setForeColor(fraColor->foreColor());
    barcode->setHAlign(valueOf(cboHAlignStraight));
    barcode->setVAlign(valueOf(cboVAlignStraight));
    std::shared_ptr<clsCompositeField> field;
    jCompositeText1->readValues(field);
    barcode->setCompositeField(field.get());
    const clsBoundingBox& box = jDimensions1->getBounds();
    barcode->setLeft(box.getX());
    barcode->setTop(box.getY());
    barcode->setWidth(box.getWidth());
    barcode->setHeight(box.getHeight());
    barcode->setDimensionsSpecificationOption(optAutoModuleSize->isChecked() ? 1 : 0);
    barcode->setRowHeightInModules(codeType == 0 ? valueOf(cboRowHeight) : 1);
    barcode->setModuleWidth(jtfModuleWidth->getValue());
    barcode->setAngle(jAngleBox1->getAngle());
    if (auto* dm = dynamic_cast<clsBarcode2dDataMatrix*>(barcode->getBarcodeObject()))
        dm->setAspectLocked(true);
}

bool frmBarcode2d::valuesAreValid()
{
    clsBarcode2d* barcode = working();
    bool valid = false;
    if (barcode) {
        // A tag typed by hand gets its column's field before the working
        // copy is read, or is refused.
        const bool blank = jCompositeText1->isBlank();
        const bool bound = blank || jCompositeText1->acceptTypedTags(lstSymbology->currentText());
        fetchCurrentObject();
        if (blank) {
            modCaptionsCommon::showEnterBarcodeDataMessage(lstSymbology->currentText());
        } else if (bound) {
            barcode->encodeSymbol(jCompositeText1->readCompositeText());
            const QString error = barcode->getErrorMessage();
            valid = error.isEmpty();
            if (!valid)
                modCatalogue::showFinished(error, mb::OKOnly, lstSymbology->currentText());
        }
        // The tabs show what the check left: the module width as stored,
        // the columns and size as the encoding made them.
        clsEventLock lock(queue());
        writeBarcodeProperties(*barcode);
    }
    if (!valid)
        SSTab1->setCurrentIndex(0);
    return valid;
}
