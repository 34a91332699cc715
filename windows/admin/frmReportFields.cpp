/*
 * Wraps the jReportFields panel in a dialog with Ok, Close and Help and keeps no data of its own.
 * The record, the places in use, the changed flag and the result pass straight through to the
 * panel, so the exit status is simply the panel's changed flag. Ok leaves that flag as it stands,
 * while a rejection clears it.
 */
#include "windows/admin/frmReportFields.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/admin/jReportFields.h"
#include "windows/admin/modAdminWindows.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"

#include <QPushButton>
#include <QVBoxLayout>

frmReportFields::frmReportFields(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReportFields"));
    setWindowTitle(QStringLiteral("Report Fields"));
    auto* layout = new QVBoxLayout(this);
    jReportFields1 = new jReportFields(this);
    jReportFields1->setObjectName(QStringLiteral("jReportFields1"));
    layout->addWidget(jReportFields1, 1);
    clsDialogButtons buttons(this);
    buttons.separateFrom(layout).plainButtons().windowHandlesButtons();
    cmdClose = buttons.add("cmdClose", u"Close", clsDialogButtons::Role::Reject);
    cmdOK = buttons.add("cmdOK", u"Ok", clsDialogButtons::Role::Accept);
    cmdHelp = buttons.add("cmdHelp", u"Help", clsDialogButtons::Role::Help);
    layout->addLayout(buttons.row());
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmReportFields::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmReportFields::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmReportFields::cmdHelp_Click);
    modL10::localizeForm(this);
}

void frmReportFields::initializeReportFields(const clsReportFields* fields)
{
    jReportFields1->initializeReportFields(fields);
}

void frmReportFields::setFieldsInUse(const QList<int32_t>& places) { jReportFields1->setFieldsInUse(places); }

// False after Ok too if the panel reports no change: it tells whether there is something to keep,
// not which button was pressed.
bool frmReportFields::getExitStatus() const { return jReportFields1->isSetupChanged(); }

ReportFieldsPtr frmReportFields::getReportFields() const { return jReportFields1->getReportFields(); }

void frmReportFields::cmdOK_Click() { accept(); }

void frmReportFields::cmdClose_Click() { reject(); }

void frmReportFields::cmdHelp_Click() { clsDialogButtons::showHelp(this); }

void frmReportFields::reject()
{
    // Cleared before the base call, because that call ends the dialog and a caller may read the
    // exit status at once. Only the flag is dropped; getReportFields() still returns what the
    // panel gives it, so check getExitStatus() first.
    jReportFields1->clearSetupChangedFlag();
    QDialog::reject();
}

