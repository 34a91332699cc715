/*
 * Shows one clsMaskProperties record in a group box and copies the controls back into that record
 * when the host asks for it. Values go in through setMaskProperties and writeValuesToUI and come
 * out through getMaskProperties and readValuesFromUI; between the two calls the user's edits live
 * only in the controls. m_events is locked while the controls are filled, which mutes the two
 * click slots, and applyEnablingRule then sets the enabled and visible states in one go.
 */
#include "designer/panels/jMaskProperties.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "texts/modL10.h"
#include "widgets/controls/jColorLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

jMaskProperties::jMaskProperties(QWidget* parent)
    : QWidget(parent), m_record(std::make_shared<clsMaskProperties>()), m_events(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("jMaskProperties"));
    fraMask = new QGroupBox(this);
    fraMask->setObjectName(QStringLiteral("fraMask"));
    chkApplyMaskColor = new QCheckBox(modL10::getLocalizedString(QStringLiteral("&Remove Background")), fraMask);
    chkApplyMaskColor->setObjectName(QStringLiteral("chkApplyMaskColor"));
    cboMaskColorOption = new QComboBox(fraMask);
    cboMaskColorOption->setObjectName(QStringLiteral("cboMaskColorOption"));
    cboMaskColorOption->addItems({modL10::getLocalizedString(QStringLiteral("Auto Detect")), modL10::getLocalizedString(QStringLiteral("Fixed"))});
    lblColor = new QLabel(modL10::getLocalizedString(QStringLiteral("Color")), fraMask);
    lblColor->setObjectName(QStringLiteral("lblColor"));
    jColorLabel_MaskColor = new jColorLabel(fraMask);
    jColorLabel_MaskColor->setObjectName(QStringLiteral("jColorLabel_MaskColor"));
    lblTolerance = new QLabel(modL10::getLocalizedString(QStringLiteral("Tolerance")), fraMask);
    lblTolerance->setObjectName(QStringLiteral("lblTolerance"));
    jSpinText_Tolerance = new QSpinBox(fraMask);
    jSpinText_Tolerance->setObjectName(QStringLiteral("jSpinText_Tolerance"));
    // The range also limits what a record can show: a stored tolerance of 150 appears as 100 and
    // is read back as 100.
    jSpinText_Tolerance->setRange(0, 100);
    jSpinText_Tolerance->setSingleStep(1);
    jSpinText_Tolerance->setWrapping(false);

    auto* grid = new QGridLayout(fraMask);
    grid->addWidget(chkApplyMaskColor, 0, 0, 1, 3);
    grid->addWidget(lblColor, 1, 0);
    grid->addWidget(cboMaskColorOption, 1, 1);
    grid->addWidget(jColorLabel_MaskColor, 1, 2);
    grid->addWidget(lblTolerance, 2, 0);
    grid->addWidget(jSpinText_Tolerance, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fraMask);

    connect(chkApplyMaskColor, &QCheckBox::toggled, this, &jMaskProperties::chkApplyMaskColor_Click);
    connect(cboMaskColorOption, &QComboBox::currentIndexChanged, this, &jMaskProperties::cboMaskColorOption_Click);

    cboMaskColorOption->setCurrentIndex(0);
    writeValuesToUI();
}

jMaskProperties::~jMaskProperties() = default;

void jMaskProperties::setMaskProperties(const MaskPropertiesPtr& record)
{
    // The record is stored first because writeValuesToUI reads it through m_record. With nullptr
    // the controls keep what they last showed.
    m_record = record;
    if (m_record)
        writeValuesToUI();
}

MaskPropertiesPtr jMaskProperties::getMaskProperties()
{
    if (m_record)
        readValuesFromUI();
    return m_record;
}

QList<QWidget*> jMaskProperties::getControls() const
{
    // The search is recursive, so the list also holds the group box and inner widgets such as the
    // spin box's line edit.
    return findChildren<QWidget*>();
}

void jMaskProperties::writeValuesToUI()
{
    clsEventLock lock(m_events);
    chkApplyMaskColor->setChecked(m_record->getApplyMaskColor());
    // A position outside the list shows no entry, as the list itself would.
    const int32_t option = m_record->getMaskColorOption();
    cboMaskColorOption->setCurrentIndex(option >= 0 && option < cboMaskColorOption->count() ? option : -1);
    jColorLabel_MaskColor->setBackColor(m_record->getMaskColor());
    jSpinText_Tolerance->setValue(m_record->getMaskTolerance());
    // setChecked and setCurrentIndex signal only on a real change, so the states are set by this
    // call and not left to the slots.
    applyEnablingRule();
}

void jMaskProperties::readValuesFromUI()
{
    m_record->setApplyMaskColor(chkApplyMaskColor->isChecked());
    // Index -1, shown for an option outside the list, is stored as 0, so no negative position
    // reaches the record.
    m_record->setMaskColorOption(qMax(cboMaskColorOption->currentIndex(), 0));
    m_record->setMaskColor(jColorLabel_MaskColor->getBackColor());
    m_record->setMaskTolerance(jSpinText_Tolerance->value());
}

void jMaskProperties::applyEnablingRule()
{
    chkApplyMaskColor->setEnabled(fraMask->isEnabled());
    // isEnabled also takes the parents into account, so a disabled panel greys the fields even
    // with the box ticked.
    const bool on = chkApplyMaskColor->isChecked() && chkApplyMaskColor->isEnabled();
    for (QWidget* w : {static_cast<QWidget*>(lblColor), static_cast<QWidget*>(cboMaskColorOption),
                       static_cast<QWidget*>(jColorLabel_MaskColor), static_cast<QWidget*>(lblTolerance),
                       static_cast<QWidget*>(jSpinText_Tolerance)})
        w->setEnabled(on);
    // Visibility depends on the choice alone: with the fixed colour chosen and the box unticked,
    // the swatch stays in view but disabled.
    jColorLabel_MaskColor->setVisible(cboMaskColorOption->currentIndex() == clsMaskProperties::kFixed);
}

void jMaskProperties::chkApplyMaskColor_Click()
{
    if (m_events->areEventsLocked())
        return;
    applyEnablingRule();
}

void jMaskProperties::cboMaskColorOption_Click()
{
    if (m_events->areEventsLocked() || cboMaskColorOption->currentIndex() < 0)
        return;
    jColorLabel_MaskColor->setVisible(cboMaskColorOption->currentIndex() == clsMaskProperties::kFixed);
}

void jMaskProperties::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The frame is disabled explicitly, and Qt does not re-enable such a child along with its
    // parent, so this handler has to work in both directions. fraMask is null until the
    // constructor has created it.
    if (event->type() == QEvent::EnabledChange && fraMask) {
        fraMask->setEnabled(isEnabled());
        applyEnablingRule();
    }
}
