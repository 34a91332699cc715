/*
 * Applies one of three treatments to the items handed to initializeDialog, which has to run before
 * the dialog is shown. The Close button and reject both lead to cmdClose_Click, which calls the
 * method for the checked option and accepts the dialog only if that method returns true. The items
 * go to the store one by one with no undo, so those treated before a refusal stay treated.
 */
#include "windows/equipment/frmEquipmentMigrator.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/equipment/modEquipmentDesk.h"
#include "shell/help/modHelp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/rules/modAdminDBIRes.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmEquipmentMigrator::frmEquipmentMigrator(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEquipmentMigrator"));
    setWindowTitle(QStringLiteral("Relocate Equipment?"));
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    // The three radio buttons have the dialog as their common parent, which makes Qt treat them as
    // one exclusive group although they stand in different layouts.
    optRelocateEquipment = new QRadioButton(QStringLiteral("&Move Equipment To Location:"), this);
    optRelocateEquipment->setObjectName(QStringLiteral("optRelocateEquipment"));
    cboNewLocations = new QComboBox(this);
    cboNewLocations->setObjectName(QStringLiteral("cboNewLocations"));
    optDeleteEquipment = new QRadioButton(QStringLiteral("&Delete All Equipment From The Location"), this);
    optDeleteEquipment->setObjectName(QStringLiteral("optDeleteEquipment"));
    optDoNothing = new QRadioButton(QStringLiteral("Do &Nothing (equipment can still be edited within the Equipment Tab)"), this);
    optDoNothing->setObjectName(QStringLiteral("optDoNothing"));
    optDoNothing->setChecked(true);
    auto* fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdHelp = dialogButtons.help();
    cmdClose = dialogButtons.close();
    // Enter presses Close, which with the opening choice leaves the equipment as it is.
    cmdClose->setDefault(true);

    auto* relocate = new QHBoxLayout;
    relocate->addWidget(optRelocateEquipment);
    relocate->addWidget(cboNewLocations, 1);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDescription);
    layout->addLayout(relocate);
    layout->addWidget(optDeleteEquipment);
    layout->addWidget(optDoNothing);
    layout->addWidget(fraSeparator);
    layout->addLayout(buttons);

    // toggled is emitted by the button going off as well as by the one going on, so the slot can
    // run twice for one choice; it reads the state afresh each time.
    for (QRadioButton* option : {optRelocateEquipment, optDeleteEquipment, optDoNothing})
        connect(option, &QRadioButton::toggled, this, &frmEquipmentMigrator::updateLocationBoxState);
    connect(cmdClose, &QPushButton::clicked, this, &frmEquipmentMigrator::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    setMinimumWidth(480);
    modL10::localizeForm(this);
    // optDoNothing was checked before the signals were connected, so the location box has to be
    // brought into line here.
    updateLocationBoxState();
}

// The list is copied, but its pointers lead to the caller's items, so a move changes those items
// too.
void frmEquipmentMigrator::initializeDialog(const QString& oldLocationName, const QList<AdminResEquipmentPtr>& equipment)
{
    m_equipment = equipment;
    lblDescription->setText(modCaptionsCommon::getMessageDeletedLocationHasEquipment(oldLocationName));
    optRelocateEquipment->setText(modCaptionsCommon::getCaptionTransferEquipmentToLocation());
    optDeleteEquipment->setText(modCaptionsCommon::getCaptionDeleteAllEquipmentFromLocation());
    optDoNothing->setText(modCaptionsCommon::getCaptionLeaveEquipmentInPlace());
    modAdminDBIRes::fillBoxWithResLocationsForLoggedInUser(cboNewLocations, false);
    cboNewLocations->setCurrentIndex(cboNewLocations->count() > 0 ? 0 : -1);
    // Without a location to move to, only delete and leave are offered.
    optRelocateEquipment->setEnabled(cboNewLocations->count() > 0);
}

void frmEquipmentMigrator::updateLocationBoxState()
{
    cboNewLocations->setEnabled(optRelocateEquipment->isChecked());
}

// Deleting and moving report success by their result; leaving the equipment in place counts as
// done at once.
void frmEquipmentMigrator::cmdClose_Click()
{
    const bool done = optDeleteEquipment->isChecked() ? deleteEquipment()
        : optRelocateEquipment->isChecked()           ? moveEquipment()
                                                      : true;
    // A treatment the store refused stays open for another choice; the
    // refusal has been shown.
    if (done)
        accept();
}

// QDialog calls this for Escape and the close box. The base method is not called, so a refused
// treatment keeps the dialog open here as well.
void frmEquipmentMigrator::reject() { cmdClose_Click(); }

// Goes on past a refusal and shows a message for each: if the second of three items is refused,
// the first and third are still deleted and the result is false.
bool frmEquipmentMigrator::deleteEquipment()
{
    const auto store = modEquipmentDesk::resources();
    if (!store)
        return false;
    // An item out on loan or on site is refused by the store and stays.
    bool all = true;
    for (const auto& item : m_equipment)
        if (item && !store->deleteEquipment(item->id)) {
            modEquipmentDesk::showStoreError(store.get());
            all = false;
        }
    return all;
}

// Stops at the first refusal, unlike deleteEquipment: if the second of three items is refused, the
// first has moved and the third is not tried.
bool frmEquipmentMigrator::moveEquipment()
{
    const auto store = modEquipmentDesk::resources();
    if (!store || cboNewLocations->currentIndex() < 0)
        return false;
    const int32_t target = cboNewLocations->currentData().toInt();
    for (const auto& item : m_equipment) {
        if (!item)
            continue;
        // The store gets a changed copy. The shared item takes the new location only after the
        // store accepted it, so a refused item still shows its old one.
        clsAdminResEquipment moved = *item;
        moved.locationID = target;
        if (!store->modifyEquipment(moved)) {
            modEquipmentDesk::showStoreError(store.get());
            return false;
        }
        item->locationID = target;
    }
    return true;
}
