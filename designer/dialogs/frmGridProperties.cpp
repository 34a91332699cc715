/*
 * Builds the design grid dialog and moves a clsGridSettings through its controls. setUIData fills
 * the controls from the given settings, and getGridSettings makes a fresh object from whatever
 * they show, so the controls themselves hold the edited state. Apply passes that object to the
 * handler and leaves the dialog open. Ok does not call the handler: it stores the user's
 * preferences and sets the exit status, after which the settings can still be read from the
 * controls.
 */
#include "designer/dialogs/frmGridProperties.h"


#include "platform/runtime/rtVariant.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsGrid.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jSize.h"
#include "widgets/controls/jTextbox.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

// The caller gives the bare name, so "grid-dots" becomes Images/designer/grid-dots.svg under the
// resources folder.
QIcon stylePicture(const char* file)
{
    return QIcon(modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/designer/") +
                 QString::fromLatin1(file) + QStringLiteral(".svg"));
}

} // namespace

frmGridProperties::frmGridProperties(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGridProperties"));
    setModal(true);
    setWindowTitle(text(modPropertyDialogs::key::gridPropertiesTitle));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraGridProperties"));
    frame->setFrameShape(QFrame::StyledPanel);
    chkShowGrid = new QCheckBox(text(modPropertyDialogs::key::gridShow), frame);
    chkShowGrid->setObjectName(QStringLiteral("chkShowGrid"));
    imgCboGridStyle = new QComboBox(frame);
    imgCboGridStyle->setObjectName(QStringLiteral("imgCboGridStyle"));
    // The item's data is the stored style: 1 dots, 2 lines.
    imgCboGridStyle->addItem(stylePicture("grid-dots"), text(modPropertyDialogs::key::gridUseDots), 1);
    imgCboGridStyle->addItem(stylePicture("grid-lines"), text(modPropertyDialogs::key::gridUseLines), 2);
    Label2 = new QLabel(text(modPropertyDialogs::key::gridStyle), frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setBuddy(imgCboGridStyle);
    jclGridColor = new jColorLabel(frame);
    jclGridColor->setObjectName(QStringLiteral("jclGridColor"));
    // Reached by Tab and its access key; Space or Enter opens the colours.
    lblGrid = new QLabel(text(modPropertyDialogs::key::gridColor), frame);
    lblGrid->setObjectName(QStringLiteral("lblGrid"));
    lblGrid->setBuddy(jclGridColor);
    jSize1 = new jSize(frame);
    jSize1->setObjectName(QStringLiteral("jSize1"));
    lblGridSize = new QLabel(text(modPropertyDialogs::key::gridSize), frame);
    lblGridSize->setObjectName(QStringLiteral("lblGridSize"));
    // The buddy is the number box nested inside jSize1, so the label's access key lands where the
    // size is typed. The tab order below ends at the same box.
    lblGridSize->setBuddy(jSize1->txtSize->txtNumber);
    auto* form = new QFormLayout(frame);
    form->addRow(chkShowGrid);
    form->addRow(Label2, imgCboGridStyle);
    form->addRow(lblGrid, jclGridColor);
    form->addRow(lblGridSize, jSize1);

    clsDialogButtons kit(this, clsDialogButtons::Arrangement::Box);
    // okCancelHelp fills in the four button members through its arguments, so the connections
    // below must come after this call.
    QDialogButtonBox* buttons = kit.translateCaptions().windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp, &cmdApply).box();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);
    setTabOrder(chkShowGrid, imgCboGridStyle);
    setTabOrder(imgCboGridStyle, jclGridColor);
    setTabOrder(jclGridColor, jSize1->txtSize->txtNumber);

    connect(cmdOK, &QPushButton::clicked, this, &frmGridProperties::cmdOK_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmGridProperties::cmdApply_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGridProperties::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    // Gives the controls the values of a new grid from the start; a later call with real settings
    // replaces every one of them.
    setUIData(nullptr, 0);
}

// Copies the settings into a local object first, so a null pointer simply leaves the
// default-constructed values to show. The caller's object is only read and no pointer to it is
// kept.
void frmGridProperties::setUIData(const clsGridSettings* settings, int32_t displayUnit)
{
    clsGridSettings shown;
    if (settings)
        shown.assignObject(*settings);
    jSize1->setValues(displayUnit, shown.getGridSize());
    jclGridColor->setBackColor(shown.getGridColor());
    chkShowGrid->setChecked(shown.getGridVisibility());
    // A stored style outside the list selects nothing.
    imgCboGridStyle->setCurrentIndex(imgCboGridStyle->findData(shown.getGridStyle()));
}

// Reads the controls at the moment of the call, so it can be used before or after the dialog
// closes, as long as the dialog object exists.
clsGridSettings frmGridProperties::getGridSettings() const
{
    clsGridSettings settings;
    settings.setGridSize(rt::roundHalfEven(jSize1->getSize()));
    settings.setGridColor(jclGridColor->getBackColor());
    settings.setGridVisibility(chkShowGrid->isChecked());
    const QVariant style = imgCboGridStyle->currentData();
    // With no item selected currentData is an invalid QVariant and the style becomes 0, which is
    // neither dots (1) nor lines (2).
    settings.setGridStyle(style.isValid() ? style.toInt() : 0);
    return settings;
}

void frmGridProperties::cmdOK_Click()
{
    // A size of zero or less keeps the dialog open: the message comes first, then the number box
    // gets the focus with its text selected, ready to be typed over. Nothing has been stored at
    // this point.
    if (jSize1->getSize() <= 0) {
        modCaptionsCommon::showInvalidGridSizeMessage();
        jSize1->txtSize->txtNumber->setFocus();
        jSize1->txtSize->txtNumber->selectAll();
        return;
    }
    m_exitStatus = true;
    // New documents start with this grid.
    const auto user = modApp::getPrdUser();
    // Without a user, or without grid options for that user, the preferences are skipped and the
    // dialog still closes as accepted.
    if (const auto options = user ? user->getOptionsGrid() : nullptr) {
        const clsGridSettings chosen = getGridSettings();
        options->setGridSize(jSize1->getSize());
        options->setGridColor(chosen.getGridColor());
        options->setGridVisibility(chosen.getGridVisibility());
        options->setGridStyle(chosen.getGridStyle());
    }
    accept();
}

void frmGridProperties::cmdApply_Click()
{
    // The size is not checked here: a grid of no size is applied and then
    // not drawn.
    if (m_apply)
        m_apply(getGridSettings());
}

// Clears the exit status before closing. The preferences are untouched, since only Ok writes them.
void frmGridProperties::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}
