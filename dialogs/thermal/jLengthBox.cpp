#include "dialogs/thermal/jLengthBox.h"

#include "core/helpers/modMeasurements.h"
#include "texts/modL10.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

jLengthBox::jLengthBox(QWidget* parent) : QWidget(parent)
{
    m_spin = new QDoubleSpinBox(this);
    m_spin->setObjectName(QStringLiteral("spnValue"));
    m_unitLabel = new QLabel(this);
    m_unitLabel->setObjectName(QStringLiteral("lblUnit"));
    // The abbreviation is looked up when it is set.
    modL10::setDoNotTranslate(m_unitLabel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_spin, 1);
    layout->addWidget(m_unitLabel);
    // A caption's access key and the tab key reach the number.
    setFocusProxy(m_spin);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(m_spin->focusPolicy());
    connect(m_spin, &QDoubleSpinBox::valueChanged, this, &jLengthBox::fromSpin);
    refresh();
}

void jLengthBox::setValues(double minMils, double maxMils, double stepMils, int32_t unit)
{
    m_min = minMils;
    m_max = std::max(minMils, maxMils);
    m_step = stepMils;
    m_unit = unit;
    m_mils = std::clamp(m_mils, m_min, m_max);
    refresh();
}

void jLengthBox::setDisplayUnit(int32_t unit)
{
    m_unit = unit;
    refresh();
}

void jLengthBox::setValue(double mils)
{
    m_mils = std::clamp(mils, m_min, m_max);
    refresh();
}

void jLengthBox::refresh()
{
    m_showing = true;
    const int decimals = m_unit == modMeasurements::unitMils ? 0 : 4;
    m_spin->setDecimals(decimals);
    m_spin->setRange(modMeasurements::convertFromMils(m_min, m_unit), modMeasurements::convertFromMils(m_max, m_unit));
    m_spin->setSingleStep(modMeasurements::convertFromMils(m_step, m_unit));
    m_spin->setValue(modMeasurements::convertFromMils(m_mils, m_unit));
    m_unitLabel->setText(modMeasurements::getUnitAbbreviation(m_unit));
    m_showing = false;
}

void jLengthBox::fromSpin(double shown)
{
    if (m_showing)
        return;
    m_mils = std::clamp(modMeasurements::convertToMils(m_unit, shown), m_min, m_max);
}
