/*
 * Wraps the watch list settings control in a dialog with OK and Cancel. initializeDialog fills the
 * control from the company's settings and must run before the dialog is shown; OK copies the
 * control's values back into them.
 */
#include "desk/frmWatchListSettings.h"

#include "desk/frmManageWatchList.h"
#include "desk/jWatchListSettings.h"
#include "texts/modL10.h"
#include "visitor/company/clsWatchListSettings.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmWatchListSettings::frmWatchListSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWatchListSettings"));
    setWindowTitle(QStringLiteral("Watch List Settings"));
    auto* layout = new QVBoxLayout(this);
    jWatchListSettings1 = new jWatchListSettings(this);
    layout->addWidget(jWatchListSettings1, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmWatchListSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    modL10::localizeForm(this);
}

void frmWatchListSettings::initializeDialog()
{
    // The pointer is null when no company is open.
    jWatchListSettings1->intializeControl(modManageWatchList::companyWatchList().get());
    // Opened from the watch list's records themselves.
    jWatchListSettings1->setManageButtonVisibility(false);
}

void frmWatchListSettings::cmdOK_Click()
{
    // Fetched anew instead of being kept from initializeDialog. When there are none, OK does
    // nothing and the dialog stays open.
    const auto settings = modManageWatchList::companyWatchList();
    if (!settings)
        return;
    // Copies from the control into the company's own settings object, which is passed by
    // reference.
    jWatchListSettings1->getWatchListSettings(*settings);
    // Set on this path alone, before the dialog closes; Cancel goes to reject and leaves it as it
    // was.
    m_exitStatus = true;
    accept();
}
