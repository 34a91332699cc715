#include "widgets/controls/jMeasuringUnit.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/helpers/modMeasurements.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace {

QString defaultToolTip()
{
    return modL10::getLocalizedString(modControls::key::selectMeasuringUnit.toString());
}

} // namespace

jMeasuringUnit::jMeasuringUnit(QWidget* parent) : QWidget(parent)
{
    cboUnits = new QComboBox(this);
    cboUnits->setObjectName(QStringLiteral("cboUnits"));
    for (int32_t unit = 0; unit < kUnitsOffered; ++unit)
        cboUnits->addItem(modL10::getLocalizedString(modMeasurements::getUnitName(unit)));
    cboUnits->setToolTip(defaultToolTip());
    cboUnits->setCurrentIndex(modMeasurements::unitInches);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboUnits);
    setFocusProxy(cboUnits);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(cboUnits->focusPolicy());
    connect(cboUnits, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit measuringUnitChanged(index);
    });
}

void jMeasuringUnit::setMeasuringUnit(int32_t unit)
{
    if (unit >= -1 && unit < kUnitsOffered)
        cboUnits->setCurrentIndex(unit);
}

int32_t jMeasuringUnit::getMeasuringUnit() const
{
    return cboUnits->currentIndex();
}

void jMeasuringUnit::readProperties(const QVariantMap& bag)
{
    modPropertyBag::readBoxProperties(bag, cboUnits, defaultToolTip());
}

void jMeasuringUnit::writeProperties(QVariantMap& bag) const
{
    modPropertyBag::writeBoxProperties(bag, cboUnits, defaultToolTip());
}
