#include "designer/dialogs/frmTextField.h"
#include "widgets/textinput/jCompositeText.h"

#include "core/helpers/modString.h"
#include "designer/panels/jDrawProperties.h"
#include "designer/panels/jRTF.h"
#include "designer/panels/jTextTransformation.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsText.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFList.h"
#include "objects/text/modCompositeText.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jDimensions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

bool blank(const QString& plain)
{
    return modString::trimWhiteSpace(plain).isEmpty();
}

// The text field the object holds; nullptr when it holds another kind.
std::shared_ptr<clsTextField> textFieldOf(const clsObject& object)
{
    return std::dynamic_pointer_cast<clsTextField>(object.getObjectData());
}

} // namespace

frmTextField::frmTextField(QWidget* owner) : frmPropertyDialog(owner, infDesignObject::otTextField, 54)
{
    using namespace modPropertyDialogs::key;
    setObjectName(QStringLiteral("frmTextField"));
    setWindowTitle(text(textFieldTitle));
    auto* page = new QWidget(this);
    jRTF1 = new jRTF(page);
    jRTF1->setObjectName(QStringLiteral("jRTF1"));
    chkDiscardBlankLines = new QCheckBox(text(discardBlankLines), page);
    chkDiscardBlankLines->setObjectName(QStringLiteral("chkDiscardBlankLines"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(jRTF1, 1);
    layout->addWidget(chkDiscardBlankLines);
    addTab(page, textTab);
    jTextTransformation1 = new jTextTransformation(this);
    jTextTransformation1->setObjectName(QStringLiteral("jTextTransformation1"));
    jTextTransformation1->setShowFitToBox(true);
    addTab(jTextTransformation1, propertiesTab);
    jDrawProperties1 = new jDrawProperties(this);
    jDrawProperties1->setObjectName(QStringLiteral("jDrawProperties1"));
    addTab(jDrawProperties1, borderTab);
    jDimensions1 = new jDimensions(this);
    jDimensions1->setObjectName(QStringLiteral("jDimensions1"));
    jDimensions1->setLockWHVisible(false);
    addTab(jDimensions1, dimensionsTab);
    connect(jRTF1, &jRTF::textChange, this, &frmTextField::jRTF1_textChange);
}

void frmTextField::writeValuesToUI(const clsObject& object)
{
    auto field = textFieldOf(object);
    if (!field)
        return;
    clsText& properties = field->getTextProperties();
    cmdOK->setEnabled(!blank(properties.getTextStr()));
    jRTF1->initializeValues(*field, getDocument());
    jDrawProperties1->writeValuesToUI(properties.getDrawProperties());
    jTextTransformation1->writeValuesToUI(properties);
    chkDiscardBlankLines->setChecked(field->getCompositeField().getDiscardBlankLines());
    jDimensions1->setValues(displayUnit(), field->getBoundingBox().get());
    // A flexible text takes its size from its content.
    jDimensions1->enableSize(properties.getTextStyle() != 0);
    // The dialog opens on its text, ready for typing.
    jRTF1->jCompositeText1->getRtbBox()->setFocus();
}

void frmTextField::readValuesFromUI(clsObject& object)
{
    auto field = textFieldOf(object);
    if (!field)
        return;
    clsText& properties = field->getTextProperties();
    jRTF1->readValues(*field);
    field->getCompositeField().setCompositeText(properties.getTextRTF());
    jDrawProperties1->readValuesFromUI(properties.getDrawProperties());
    jTextTransformation1->readValuesFromUI(properties);
    field->getCompositeField().setDiscardBlankLines(chkDiscardBlankLines->isChecked());
    const clsBoundingBox& box = jDimensions1->getBounds();
    if (properties.getTextStyle() == 0)
        properties.setCoordinates(box.getXMin(), box.getYMin(), properties.getWidth(), properties.getHeight());
    else
        properties.setCoordinates(box.getXMin(), box.getYMin(), box.getWidth(), box.getHeight());
    // The text box is laid out for the typed box at once: the refit after
    // Ok keeps the layout's middle where it stands, and a layout still sized
    // for the former box would move the typed top and left by half the
    // change of size.
    if (properties.getTextStyle() == clsText::tsTextBox) {
        clsBoundingBox typed(box.getXMin(), box.getYMin(), box.getWidth(), box.getHeight());
        properties.getTextBoxProperties().computeCoordinates(properties.getTextRTF(), typed);
    }
}

void frmTextField::jRTF1_textChange(const QString& plain)
{
    if (blank(plain)) {
        cmdOK->setEnabled(false);
        return;
    }
    // Field descriptors whose tag left the text are dropped.
    auto field = textFieldOf(workingCopy());
    if (field && field->getCompositeField().getVFList())
        field->getCompositeField().getVFList()->synchronize(modCompositeText::getVFNames(plain));
    cmdOK->setEnabled(true);
}

bool frmTextField::valuesAreValid()
{
    if (jRTF1->isBlank()) {
        modCaptionsCommon::showEnterTextMessage();
        jRTF1->setFocus();
        return false;
    }
    // A tag typed by hand prints its column's value, or is refused here.
    return jRTF1->jCompositeText1->acceptTypedTags(windowTitle());
}

void frmTextField::savePanelPreferences()
{
    jRTF1->savePreferences();
    jTextTransformation1->savePreferences();
    jDrawProperties1->savePreferences();
}
