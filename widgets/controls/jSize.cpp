#include "widgets/controls/jSize.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jTextbox.h"

#include <QComboBox>
#include <QHBoxLayout>

jSize::jSize(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    txtSize = new jTextbox(this);
    txtSize->setObjectName(QStringLiteral("txtSize"));
    jMeasuringUnit1 = new jMeasuringUnit(this);
    jMeasuringUnit1->setObjectName(QStringLiteral("jMeasuringUnit1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtSize, 1);
    layout->addWidget(jMeasuringUnit1);
    connect(txtSize, &jTextbox::change, this, &jSize::raiseValuesChanged);
    connect(jMeasuringUnit1, &jMeasuringUnit::measuringUnitChanged, this, [this](int32_t unit) {
        {
            clsEventLock lock(m_queue);
            txtSize->setDisplayUnit(unit);
        }
        raiseValuesChanged();
    });
}

jSize::~jSize() = default;

void jSize::setTextBoxEditable(bool editable)
{
    txtSize->setEnabled(editable);
}

void jSize::setValues(int32_t unit, double size)
{
    clsEventLock lock(m_queue);
    txtSize->setDisplayUnit(unit);
    txtSize->setValue(size);
    jMeasuringUnit1->setMeasuringUnit(txtSize->getDisplayUnit());
}

double jSize::getSize() const
{
    return txtSize->getValue();
}

int32_t jSize::getDisplayUnit() const
{
    return txtSize->getDisplayUnit();
}

void jSize::raiseValuesChanged()
{
    if (!m_queue->areEventsLocked())
        emit valuesChanged(getDisplayUnit(), getSize());
}

void jSize::readProperties(const QVariantMap& bag)
{
    jMeasuringUnit1->cboUnits->setEnabled(modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool());
    txtSize->setEnabled(jMeasuringUnit1->cboUnits->isEnabled());
}

void jSize::writeProperties(QVariantMap& bag) const
{
    modPropertyBag::write(bag, QStringLiteral("Enabled"), jMeasuringUnit1->cboUnits->isEnabled(), true);
}
