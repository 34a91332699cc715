#include "designer/dialogs/frmBarcode.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "designer/dialogs/jBarcodeColors.h"
#include "designer/dialogs/modDialogLists.h"
#include "graphics/clsDrawTarget.h"
#include "objects/text/clsCompositeField.h"
#include "widgets/textinput/jCompositeText.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jAngleBox.h"
#include "widgets/controls/jDimensions.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/jFontSize.h"
#include "widgets/controls/jTextbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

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

clsBarcode* barcodeOf(const clsObject& object)
{
    return dynamic_cast<clsBarcode*>(object.getObjectData().get());
}

// Wide-to-narrow ratios in tenths: 2.0 : 1 to 3.0 : 1.
QStringList ratioEntries()
{
    QStringList entries;
    for (int tenths = 20; tenths <= 30; ++tenths)
        entries << QStringLiteral("%1.%2 : 1").arg(tenths / 10).arg(tenths % 10);
    return entries;
}

} // namespace

frmBarcode::frmBarcode(QWidget* owner) : frmPropertyDialog(owner, infDesignObject::otBarcode, 53)
{
    setObjectName(QStringLiteral("frmBarcode"));
    setWindowTitle(text(modCaptionsCommon::key::captionBarcode));
    auto* dataPage = new QWidget(this);
    jCompositeText1 = new jCompositeText(dataPage);
    jCompositeText1->setObjectName(QStringLiteral("jCompositeText1"));
    modL10::localizeControls(jCompositeText1->getControls());
    picPreview = new QLabel(dataPage);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setAlignment(Qt::AlignCenter);
    picPreview->setMinimumSize(240, 100);
    modL10::setDoNotTranslate(picPreview); // the symbol's picture
    auto* dataForm = new QFormLayout(dataPage);
    auto* lblData = caption(modBarcodeTexts::key::labelBarcodeValue, jCompositeText1->getRtbBox(), dataPage);
    lblData->setObjectName(QStringLiteral("lblData"));
    dataForm->addRow(lblData, jCompositeText1);
    dataForm->addRow(picPreview);
    addTab(dataPage, modBarcodeTexts::key::labelData);

    // The symbologies' names are the same in every language.
    cboSymbology = new QComboBox(this);
    cboSymbology->setObjectName(QStringLiteral("cboSymbology"));
    cboSymbology->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    for (int32_t code = 0; code < modBarcodeAttributes::kSymbologyCount; ++code)
        cboSymbology->addItem(modBarcodeAttributes::getBarcodeIdentifier(code), code);
    addTab(cboSymbology, barcodeTypeTab);
    addTab(makeTextPage(), readableTextTab);
    addTab(makeBarPage(), barcodePropertiesTab);
    fraColor = new jBarcodeColors(this);
    addTab(fraColor, colorTab);

    jDimensions1 = new jDimensions(this);
    jDimensions1->setObjectName(QStringLiteral("jDimensions1"));
    jDimensions1->setLockWHVisible(false);
    addTab(jDimensions1, dimensionsTab);

    connect(jCompositeText1, &jCompositeText::eveTextChanged, this, &frmBarcode::refreshPreview);
    connect(jCompositeText1, &jCompositeText::eveEnterPressed, cmdOk, &QPushButton::click);
    connect(jDimensions1, &jDimensions::valuesChanged, this, &frmBarcode::updateBarHeightFromDimensions);
    connect(chkShowText, &QCheckBox::toggled, this, &frmBarcode::updateDimensionsFromBarHeight);
    connect(jFontName1, &jFontName::fontNameChanged, this, &frmBarcode::updateDimensionsFromBarHeight);
    connect(jFontSize1, &jFontSize::fontSizeChanged, this, &frmBarcode::updateDimensionsFromBarHeight);
    connect(cboSymbology, &QComboBox::currentIndexChanged, this, [this] {
        clsBarcode* barcode = barcodeOf(workingCopy());
        if (isFilling() || !barcode)
            return;
        // A new symbology brings its own appearance defaults; the typed data
        // stays, with its fields.
        std::shared_ptr<clsCompositeField> typed;
        jCompositeText1->readValues(typed);
        barcode->setSymbology(cboSymbology->currentData().toInt());
        clsObject shown;
        shown.assignObject(workingCopy());
        {
            clsEventLock lock(queue());
            writeValuesToUI(shown);
            jCompositeText1->initializeValues(typed.get(), getDocument());
        }
        refreshPreview();
    });
}

QWidget* frmBarcode::makeTextPage()
{
    auto* page = new QWidget(this);
    chkShowText = new QCheckBox(text(showReadableText), page);
    chkShowText->setObjectName(QStringLiteral("chkShowText"));
    chkShowCheckdigit = new QCheckBox(text(showCheckDigit), page);
    chkShowCheckdigit->setObjectName(QStringLiteral("chkShowCheckdigit"));
    chkShowStopBit = new QCheckBox(text(showStartStop), page);
    chkShowStopBit->setObjectName(QStringLiteral("chkShowStopBit"));
    jFontName1 = new jFontName(page);
    jFontName1->setObjectName(QStringLiteral("jFontName1"));
    jFontSize1 = new jFontSize(page);
    jFontSize1->setObjectName(QStringLiteral("jFontSize1"));
    ImageComboStyle = valueList(page, "ImageComboStyle",
                                {modL10::getLocalizedString(QStringLiteral("Standard")), text(extendedStyle)}, 0, true);
    cboPlacement = valueList(page, "cboPlacement", {text(alignTop), text(alignBottom)}, 0, true);
    cboAlignment = valueList(page, "cboAlignment",
                             {text(alignLeft), text(alignCenter), text(alignRight), text(alignJustified)}, 0, true);
    chkApplyTextFormat = new QCheckBox(text(applyTextFormat), page);
    chkApplyTextFormat->setObjectName(QStringLiteral("chkApplyTextFormat"));
    txtTextFormat = new QLineEdit(page);
    txtTextFormat->setObjectName(QStringLiteral("txtTextFormat"));
    modL10::setDoNotTranslate(txtTextFormat);
    auto* form = new QFormLayout(page);
    form->addRow(chkShowText);
    form->addRow(chkShowCheckdigit);
    form->addRow(chkShowStopBit);
    auto* font = new QHBoxLayout;
    font->addWidget(jFontName1, 1);
    font->addWidget(jFontSize1);
    form->addRow(caption(fontLabel, jFontName1, page), font);
    form->addRow(caption(modPanels::key::styleCaption, ImageComboStyle, page), ImageComboStyle);
    form->addRow(caption(vAlign, cboPlacement, page), cboPlacement);
    form->addRow(caption(hAlign, cboAlignment, page), cboAlignment);
    form->addRow(chkApplyTextFormat, txtTextFormat);
    form->addRow(new QLabel(text(textFormatDescription), page));
    connect(chkShowText, &QCheckBox::toggled, this, &frmBarcode::refreshEnabling);
    connect(chkApplyTextFormat, &QCheckBox::toggled, this, &frmBarcode::refreshEnabling);
    connect(ImageComboStyle, &QComboBox::currentIndexChanged, this, &frmBarcode::refreshEnabling);
    connect(jFontName1, &jFontName::fontNameChanged, this, [this] { m_fontEdited = true; });
    connect(jFontSize1, &jFontSize::fontSizeChanged, this, [this] { m_fontEdited = true; });
    return page;
}

QWidget* frmBarcode::makeBarPage()
{
    auto* page = new QWidget(this);
    jtfBarHeight = new jTextbox(page);
    jtfBarHeight->setObjectName(QStringLiteral("jtfBarHeight"));
    jtfBarHeight->setValues(10, 10000, 1, 0, true);
    cboBarWidthOption = valueList(page, "cboBarWidthOption",
                                  {modL10::getLocalizedString(QStringLiteral("Auto")),
                                   modL10::getLocalizedString(QStringLiteral("Fixed"))},
                                  0, true);
    jtfBarWidth = new jTextbox(page);
    jtfBarWidth->setObjectName(QStringLiteral("jtfBarWidth"));
    jtfBarWidth->setValues(1, 200, 1, 0, true);
    jtfBarWidth->setToolTipText(text(barWidthTip));
    cboBarRatio = valueList(page, "cboBarRatio", ratioEntries(), 20);
    cboBarRatio->setToolTip(text(barRatioTip));
    jtbBarReduction = new jTextbox(page);
    jtbBarReduction->setObjectName(QStringLiteral("jtbBarReduction"));
    jtbBarReduction->setValues(0, 100, 1, 0, true);
    jtbBarReduction->setToolTipText(text(barReductionTip));
    jAngleBox1 = new jAngleBox(page);
    jAngleBox1->setObjectName(QStringLiteral("jAngleBox1"));
    cboHAlignStraight = valueList(page, "cboHAlignStraight", {text(alignLeft), text(alignCenter), text(alignRight)}, 0,
                                  true);
    cboVAlignStraight = valueList(page, "cboVAlignStraight", {text(alignTop), text(alignMiddle), text(alignBottom)}, 0,
                                  true);
    auto* form = new QFormLayout(page);
    form->addRow(caption(barHeight, jtfBarHeight->txtNumber, page), jtfBarHeight);
    auto* width = new QHBoxLayout;
    width->addWidget(cboBarWidthOption);
    width->addWidget(jtfBarWidth, 1);
    form->addRow(caption(barWidth, cboBarWidthOption, page), width);
    form->addRow(caption(barRatio, cboBarRatio, page), cboBarRatio);
    form->addRow(caption(barReduction, jtbBarReduction->txtNumber, page), jtbBarReduction);
    form->addRow(caption(modPanels::key::imageAngle, jAngleBox1->imgCboAngle, page), jAngleBox1);
    form->addRow(caption(hAlign, cboHAlignStraight, page), cboHAlignStraight);
    form->addRow(caption(vAlign, cboVAlignStraight, page), cboVAlignStraight);
    connect(cboBarWidthOption, &QComboBox::currentIndexChanged, this, &frmBarcode::refreshEnabling);
    connect(jtfBarHeight, &jTextbox::change, this, &frmBarcode::updateDimensionsFromBarHeight);
    return page;
}

void frmBarcode::refreshEnabling()
{
    const clsBarcode* barcode = barcodeOf(workingCopy());
    if (!barcode)
        return;
    using namespace modBarcodeAttributes;
    const int32_t code = barcode->getSymbology();
    const bool shown = chkShowText->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{jFontName1, jFontSize1})
        w->setEnabled(shown);
    chkShowCheckdigit->setEnabled(shown && barcode->isCheckDigitAvailable() &&
                                  getIsShowCheckDigitInHRTextAvailable(code));
    chkShowStopBit->setEnabled(shown && getIsShowStartStopBitInHRTextAvailable(code));
    ImageComboStyle->setEnabled(shown && getIsTextStyleAvailable(code));
    cboPlacement->setEnabled(shown && getIsTextPlacementAvailable(code));
    // The extended style places its digits itself, except where the
    // symbology lets them be aligned or an EAN add-on follows.
    const bool extended = valueOf(ImageComboStyle) == 1;
    cboAlignment->setEnabled(shown && (!extended || getIsTextAlignmentAvailableForExtendedStyle(code) ||
                                       (barcode->isEan13Type() && barcode->getBarcodeProperties()->getEan13Ext() != 0)));
    chkApplyTextFormat->setEnabled(shown && barcode->isTextFormatAvailable());
    txtTextFormat->setEnabled(chkApplyTextFormat->isEnabled() && chkApplyTextFormat->isChecked());
    cboBarRatio->setEnabled(barcode->isBarRatioAllowed());
    cboBarWidthOption->setEnabled(!barcode->isBarWidthConstant());
    jtfBarWidth->setVisible(cboBarWidthOption->isEnabled() && valueOf(cboBarWidthOption) == 1);
    jDimensions1->enableWidth(valueOf(cboBarWidthOption) == 0);
    jDimensions1->enableHeight(!barcode->isBarHeightConstant());
    jtfBarHeight->setEnabled(!barcode->isBarHeightConstant());
}

int32_t frmBarcode::readableTextAllowance() const
{
    if (!chkShowText->isChecked())
        return 0;
    return modBarcode::getFontTextHeight(jFontName1->getFontName(), jFontSize1->getFontSize()) + 10;
}

void frmBarcode::updateBarHeightFromDimensions()
{
    if (m_syncing || m_writing)
        return;
    m_syncing = true;
    jtfBarHeight->setValue(jDimensions1->getBounds().getHeight() - readableTextAllowance());
    m_syncing = false;
}

void frmBarcode::updateDimensionsFromBarHeight()
{
    if (m_syncing || m_writing)
        return;
    m_syncing = true;
    clsBoundingBox bounds = jDimensions1->getBounds();
    bounds.setHeight(static_cast<int32_t>(rt::roundHalfEven(jtfBarHeight->getValue())) + readableTextAllowance());
    jDimensions1->setValues(jDimensions1->getMeasuringUnit(), &bounds);
    m_syncing = false;
}

void frmBarcode::writeValuesToUI(const clsObject& object)
{
    auto* barcode = barcodeOf(object);
    if (!barcode)
        return;
    m_writing = true;
    const clsBarcodeProperties* p = barcode->getBarcodeProperties();
    const clsHRTextProperties* t = p->getHRTextProperties();
    jCompositeText1->setKvqMultiLine(false);
    jCompositeText1->setKvqMaxLength(0);
    jCompositeText1->setKvqIsRTF(false);
    jCompositeText1->setKvqAllowSCTag(true);
    jCompositeText1->setKvqAllowVFTag(true);
    jCompositeText1->setKvqShowInsertSymbol(false);
    jCompositeText1->initializeValues(barcode->getCompositeField(), getDocument());
    cboSymbology->setCurrentIndex(cboSymbology->findData(barcode->getSymbology()));
    chkShowText->setChecked(t->isTextDisplayed());
    chkShowCheckdigit->setChecked(t->getShowCheckdigit());
    chkShowStopBit->setChecked(t->getShowStartStopBit());
    jFontName1->setFontName(t->getFontName());
    jFontSize1->setFontSize(static_cast<int32_t>(std::lround(t->getFontSize())));
    m_fontEdited = false;
    showValue(ImageComboStyle, t->getTextStyle());
    showValue(cboPlacement, t->getTextPlacement());
    showValue(cboAlignment, t->getTextAlignment());
    chkApplyTextFormat->setChecked(t->getApplyTextFormat());
    txtTextFormat->setText(t->getTextFormat());
    showValue(cboBarWidthOption, p->getBarWidthOption());
    jtfBarWidth->setValue(p->getBarWidth());
    showValue(cboBarRatio, static_cast<int32_t>(rt::roundHalfEven(p->getBarRatio() * 10)));
    jtbBarReduction->setValue(p->getBarReduction());
    jAngleBox1->setAngle(p->getAngle());
    showValue(cboHAlignStraight, p->getHAlign());
    showValue(cboVAlignStraight, p->getVAlign());
    fraColor->writeColors(p->getForeColor(), p->getBackColor());
    jDimensions1->setValues(displayUnit(), barcode->getPhysicalBoundingBox().get());
    refreshEnabling();
    m_writing = false;
    updateBarHeightFromDimensions();
    refreshPreview();
}

void frmBarcode::readValuesFromUI(clsObject& object)
{
    auto* barcode = barcodeOf(object);
    if (!barcode)
        return;
    const int32_t code = cboSymbology->currentData().toInt();
    if (code != barcode->getSymbology())
        barcode->setSymbology(code);
    std::shared_ptr<clsCompositeField> data;
    jCompositeText1->readValues(data);
    barcode->setCompositeField(data.get());
    clsBarcodeProperties* p = barcode->getBarcodeProperties();
    clsHRTextProperties* t = p->getHRTextProperties();
    t->setTextDisplayed(chkShowText->isChecked());
    t->setShowCheckdigit(chkShowCheckdigit->isChecked());
    t->setShowStartStopBit(chkShowStopBit->isChecked());
    // An unedited font is left as stored (a name the list lacks included).
    if (m_fontEdited) {
        t->setFontName(jFontName1->getFontName());
        t->setFontSize(static_cast<float>(jFontSize1->getFontSize()));
    }
    t->setTextStyle(valueOf(ImageComboStyle));
    t->setTextPlacement(valueOf(cboPlacement));
    t->setTextAlignment(valueOf(cboAlignment));
    t->setApplyTextFormat(chkApplyTextFormat->isChecked());
    t->setTextFormat(txtTextFormat->text());
    p->setBarWidthOption(valueOf(cboBarWidthOption));
    p->setBarWidth(jtfBarWidth->getValue());
    p->setBarRatio(valueOf(cboBarRatio) / 10.0);
    p->setBarReduction(jtbBarReduction->getValue());
    p->setAngle(jAngleBox1->getAngle());
    p->setHAlign(valueOf(cboHAlignStraight));
    p->setVAlign(valueOf(cboVAlignStraight));
    p->setForeColor(fraColor->foreColor());
    p->setBackColor(fraColor->backColor());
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

QImage frmBarcode::previewImage(double dpi)
{
    // Drawn from a copy: the working copy changes only when it is fetched.
    clsObject trial;
    trial.assignObject(workingCopy());
    readValuesFromUI(trial);
    auto* barcode = dynamic_cast<clsBarcode*>(trial.getObjectData().get());
    if (!barcode || barcode->validateData(barcode->getStaticData(), false) != 0)
        return {};
    // The symbol at its own size with a quarter inch of white around it.
    constexpr int32_t kMargin = 250;
    barcode->setLeft(kMargin);
    barcode->setTop(kMargin);
    const double widthMils = barcode->getWidth() + 2.0 * kMargin;
    const double heightMils = barcode->getHeight() + 2.0 * kMargin;
    QImage image(static_cast<int>(widthMils * dpi / 1000.0), static_cast<int>(heightMils * dpi / 1000.0),
                 QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    clsDrawTarget target(&image);
    target.setScaleMode(clsScaleSurface::smUser);
    target.setScaleLeft(0);
    target.setScaleTop(0);
    target.setScaleWidth(widthMils);
    target.setScaleHeight(heightMils);
    if (!barcode->renderSymbol(&target, barcode->getStaticData()))
        return {};
    return image;
}

void frmBarcode::refreshPreview()
{
    // Half-filled controls would draw a symbol nobody asked for.
    if (m_writing)
        return;
    const QImage image = previewImage(150);
    picPreview->setPixmap(image.isNull() ? QPixmap()
                                         : QPixmap::fromImage(image.scaled(picPreview->minimumSize(),
                                                                           Qt::KeepAspectRatio,
                                                                           Qt::SmoothTransformation)));
}
