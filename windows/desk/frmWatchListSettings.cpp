/*
 * Puts the watch-list settings control in a dialog and writes its settings to the company-wide
 * object on OK. initializeDialog has to run before the dialog is shown, as the constructor only
 * builds the controls. The company object is fetched anew at OK and not kept in between, and
 * getExitStatus tells the caller afterwards whether anything was written.
 */
#include "windows/desk/frmWatchListSettings.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/desk/frmManageWatchList.h"
#include "windows/desk/jWatchListSettings.h"
#include "shell/help/modHelp.h"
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
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdOK = dialogButtons.ok(u"OK");
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    QHBoxLayout* buttons = dialogButtons.row();
    layout->addLayout(buttons);
    // OK goes to the form's own slot and not straight to accept(), because the settings must be
    // written before the dialog closes.
    connect(cmdOK, &QPushButton::clicked, this, &frmWatchListSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    modL10::localizeForm(this);
}

void frmWatchListSettings::initializeDialog()
{
    if (auto settings = modManageWatchList::companyWatchList())
        jWatchListSettings1->intializeControl(settings);
    // Opened from the watch list's records themselves.
    jWatchListSettings1->setManageButtonVisibility(false);
}

void frmWatchListSettings::cmdOK_Click()
{
    const auto settings = modManageWatchList::companyWatchList();
    // Without company settings there is nothing to write to: the dialog stays open and the exit
    // status remains false.
    if (!settings)
        return;
    // Assigns into the existing object instead of replacing it, so other holders of the shared
    // pointer see the new settings.
    settings->assignObject(*jWatchListSettings1->getWatchListSettings());
    m_exitStatus = true;
    accept();
}
