/*
 * Edits an image's rotation, aspect setting and mask. writeImagePropertiesToUI loads them and
 * readImagePropertiesFromUI stores them: aspect and mask each time, the angle only after an edit.
 * The property bag methods separately load and save the enabled state and the checkbox caption.
 */
#include "designer/panels/jImageProperties.h"

#include "designer/panels/jMaskProperties.h"

#include "objects/images/clsImage.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "widgets/controls/jAngleBox.h"
#include "widgets/controls/modPropertyBag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

jImageProperties::jImageProperties(QWidget* parent) : QWidget(parent)
{
    using namespace modPanels::key;
    setObjectName(QStringLiteral("jImageProperties"));
    jAngleBox1 = new jAngleBox(this);
    jAngleBox1->setObjectName(QStringLiteral("jAngleBox1"));
    auto* angleLabel = new QLabel(modL10::getLocalizedString(imageAngle.toString()), this);
    angleLabel->setObjectName(QStringLiteral("lblRotation"));
    angleLabel->setBuddy(jAngleBox1->imgCboAngle);
    chkAspect = new QCheckBox(this);
    chkAspect->setObjectName(QStringLiteral("chkAspect"));
    setAspectCaption(QString());
    jMaskProperties1 = new jMaskProperties(this);
    jMaskProperties1->setObjectName(QStringLiteral("jMaskProperties1"));
    // The panel's own mask object, which exists before any image is loaded and is refilled for
    // each image.
    m_mask = std::make_shared<clsMaskProperties>();
    jMaskProperties1->setMaskProperties(m_mask);
    auto* form = new QFormLayout(this);
    form->addRow(angleLabel, jAngleBox1);
    form->addRow(chkAspect);
    form->addRow(jMaskProperties1);
    connect(jAngleBox1, &jAngleBox::angleChanged, this, [this] { m_angleEdited = true; });
    jAngleBox1->setAngle(0);
}

void jImageProperties::setAspectCaption(const QString& caption)
{
    // Keeps the caption as given, even when blank. The localized default goes only to the
    // checkbox, so writeProperties does not save it as a custom caption.
    m_aspectCaption = caption;
    chkAspect->setText(caption.trimmed().isEmpty()
                           ? modL10::getLocalizedString(modPanels::key::maintainAspectRatio.toString())
                           : caption);
}

void jImageProperties::writeImagePropertiesToUI(const clsImage& image)
{
    chkAspect->setChecked(image.getMaintainAspect());
    jAngleBox1->setAngle(image.getAngle());
    // Cleared after setAngle, since that call may raise angleChanged and look like an edit.
    m_angleEdited = false;
    m_mask->assignObject(&image.getMaskProperties());
    // Passed again after the refill so that the mask panel takes up the new values.
    jMaskProperties1->setMaskProperties(m_mask);
}

void jImageProperties::readImagePropertiesFromUI(clsImage& image) const
{
    image.setMaintainAspect(chkAspect->checkState() == Qt::Checked);
    // An untouched angle is not written, so the image keeps its exact value even if the box shows
    // it differently.
    if (m_angleEdited)
        image.setAngle(jAngleBox1->getAngle());
    image.setMaskProperties(jMaskProperties1->getMaskProperties().get());
}

void jImageProperties::readProperties(const QVariantMap& bag)
{
    const bool enabled = modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool();
    chkAspect->setEnabled(enabled);
    jAngleBox1->setEnabled(enabled);
    setAspectCaption(modPropertyBag::read(bag, QStringLiteral("kvqAspectCaption"), QString()).toString());
}

void jImageProperties::writeProperties(QVariantMap& bag) const
{
    // The checkbox answers for the angle box too, as readProperties sets both alike. The defaults
    // here must match those used there.
    modPropertyBag::write(bag, QStringLiteral("Enabled"), chkAspect->isEnabled(), true);
    modPropertyBag::write(bag, QStringLiteral("kvqAspectCaption"), m_aspectCaption, QString());
}
