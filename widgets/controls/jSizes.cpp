#include "widgets/controls/jSizes.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modMeasurements.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jTextbox.h"

#include <QComboBox>
#include <QHBoxLayout>

jSizes::jSizes(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    txtWidth = new jTextbox(this);
    txtWidth->setObjectName(QStringLiteral("txtWidth"));
    txtHeight = new jTextbox(this);
    txtHeight->setObjectName(QStringLiteral("txtHeight"));
    jMeasuringUnit1 = new jMeasuringUnit(this);
    jMeasuringUnit1->setObjectName(QStringLiteral("jMeasuringUnit1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtWidth, 1);
    layout->addWidget(txtHeight, 1);
    layout->addWidget(jMeasuringUnit1);
    for (jTextbox* box : {txtWidth, txtHeight}) {
        box->setDisplayUnit(modMeasurements::unitInches);
        box->setValue(1);
        connect(box, &jTextbox::change, this, &jSizes::raiseValuesChanged);
    }
    connect(jMeasuringUnit1, &jMeasuringUnit::measuringUnitChanged, this, [this](int32_t unit) {
        {
            clsEventLock lock(m_queue);
            txtWidth->setDisplayUnit(unit);
            txtHeight->setDisplayUnit(unit);
        }
        raiseValuesChanged();
    });
}

jSizes::~jSizes() = default;

void jSizes::setTextBoxEditable(bool editable)
{
    txtWidth->setEnabled(editable);
    txtHeight->setEnabled(editable);
}

void jSizes::showWidthBox(bool show)
{
    txtWidth->setVisible(show);
}

void jSizes::showHeightBox(bool show)
{
    txtHeight->setVisible(show);
}

void jSizes::setValues(int32_t unit, double width, double height)
{
    clsEventLock lock(m_queue);
    txtWidth->setDisplayUnit(unit);
    txtHeight->setDisplayUnit(unit);
    txtWidth->setValue(width);
    txtHeight->setValue(height);
    jMeasuringUnit1->setMeasuringUnit(getDisplayUnit());
}

double jSizes::getWidth() const
{
    return txtWidth->getValue();
}

double jSizes::getHeight() const
{
    return txtHeight->getValue();
}

int32_t jSizes::getDisplayUnit() const
{
    return txtWidth->getDisplayUnit();
}

void jSizes::raiseValuesChanged()
{
    if (!m_queue->areEventsLocked())
        emit valuesChanged(getDisplayUnit(), getWidth(), getHeight());
}

void jSizes::readProperties(const QVariantMap& bag)
{
    jMeasuringUnit1->cboUnits->setEnabled(modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool());
    txtWidth->setEnabled(jMeasuringUnit1->cboUnits->isEnabled());
    txtHeight->setEnabled(jMeasuringUnit1->cboUnits->isEnabled());
}

void jSizes::writeProperties(QVariantMap& bag) const
{
    modPropertyBag::write(bag, QStringLiteral("Enabled"), jMeasuringUnit1->cboUnits->isEnabled(), true);
}
