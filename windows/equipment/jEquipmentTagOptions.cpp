/*
 * Shows a tag generator's settings in two ticks and a sequence field, and builds a new generator
 * from them on request. The auto-generate tick governs the other two controls through
 * refreshEnabled, which runs on each toggle and after each load.
 */
#include "windows/equipment/jEquipmentTagOptions.h"

#include "widgets/fields/jVFSerialNumber.h"

#include <QCheckBox>
#include <QVBoxLayout>

jEquipmentTagOptions::jEquipmentTagOptions(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jEquipmentTagOptions"));
    // The page's note above the panel says what a tag is (Company Setup
    // heads each of its pages so): the panel holds the controls alone.
    chkUseAutoName = new QCheckBox(QStringLiteral("&Auto-generate ID tag"), this);
    chkUseAutoName->setObjectName(QStringLiteral("chkUseAutoName"));
    chkAllowOverwrite = new QCheckBox(QStringLiteral("Allow &user to override generated ID tag"), this);
    chkAllowOverwrite->setObjectName(QStringLiteral("chkAllowOverwrite"));
    jvfsnTagSequence = new jVFSerialNumber(this);
    jvfsnTagSequence->setObjectName(QStringLiteral("jvfsnTagSequence"));
    jvfsnTagSequence->initializeControl(false, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkUseAutoName);
    layout->addWidget(chkAllowOverwrite);
    layout->addWidget(jvfsnTagSequence);
    layout->addStretch(1);
    connect(chkUseAutoName, &QCheckBox::toggled, this, &jEquipmentTagOptions::refreshEnabled);
    initializeUI(nullptr);
}

void jEquipmentTagOptions::initializeUI(const clsSerialAssetTag* generator)
{
    const clsSerialAssetTag fresh;
    const clsSerialAssetTag& shown = generator ? *generator : fresh;
    jvfsnTagSequence->setVFSerialNumber(&shown.getSerialNumber());
    chkUseAutoName->setChecked(shown.getUseAutoTag());
    chkAllowOverwrite->setChecked(shown.getAllowOverwrite());
    // Called outright because toggled is not emitted when the tick keeps its state. A generator
    // with automatic tags off but overriding on is therefore shown with both ticks off.
    refreshEnabled();
}

// Switching automatic tags off also clears the override tick, and switching them on again does not
// bring it back.
void jEquipmentTagOptions::refreshEnabled()
{
    const bool on = chkUseAutoName->isChecked();
    if (!on)
        chkAllowOverwrite->setChecked(false);
    chkAllowOverwrite->setEnabled(on);
    jvfsnTagSequence->setEnabled(on);
}

// The sequence is read even while its field is disabled, so its values are carried over when
// automatic tags are off.
std::shared_ptr<clsSerialAssetTag> jEquipmentTagOptions::getSerialAssetTag()
{
    auto tags = std::make_shared<clsSerialAssetTag>();
    tags->setUseAutoTag(chkUseAutoName->isChecked());
    tags->setAllowOverwrite(chkAllowOverwrite->isChecked());
    const auto serial = jvfsnTagSequence->getVFSerialNumber();
    tags->setSerialNumber(serial.get());
    return tags;
}

bool jEquipmentTagOptions::isInputValid() { return jvfsnTagSequence->dataAccepted(); }
