/*
 * Edits a private copy of a serial number field, so the caller's field, taken as const, is never
 * changed here. initializeUI fills the copy and the panel, and OK writes the panel back into the
 * copy. The caller then reads getExitStatus and takes the copy from getVFSerialNumber.
 */
#include "dialogs/fields/frmSerialNumberOptions.h"

#include "widgets/fields/jSerialNumberOptions.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "shell/help/modHelp.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modFieldsKeys.h"
#include "texts/modTextsDialogsKeys.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmSerialNumberOptions::frmSerialNumberOptions(QWidget* parent)
    : QDialog(parent), m_field(std::make_shared<clsVFSerialNumber>())
{
    setObjectName(QStringLiteral("frmSerialNumberOptions"));
    setWindowTitle(modFields::key::serialNumberOptions.toString());
    jSerialNumberOptions1 = new jSerialNumberOptions(this);
    jSerialNumberOptions1->setObjectName(QStringLiteral("jSerialNumberOptions1"));
    // okCancelHelp fills the three button pointers, so the connects below must come after it.
    QHBoxLayout* buttons =
        clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jSerialNumberOptions1);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmSerialNumberOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSerialNumberOptions::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSerialNumberOptions::cmdHelp_Click);
}

void frmSerialNumberOptions::initializeUI(const clsVFSerialNumber* field, bool showSubsequentTermOptions)
{
    if (!field)
        return;
    // The copy is filled first because the panel is set up from it.
    m_field->assignObject(*field);
    jSerialNumberOptions1->initializeControl(m_field.get(), showSubsequentTermOptions);
    adjustSize();
}

void frmSerialNumberOptions::cmdOK_Click()
{
    // Invalid options keep the dialog open and the copy untouched.
    if (!jSerialNumberOptions1->isDataValid())
        return;
    jSerialNumberOptions1->getSerialNumberOptions(m_field);
    m_exitStatus = true;
    // hide() ends a modal run without setting an accepted result, so m_exitStatus carries the
    // outcome.
    hide();
}

void frmSerialNumberOptions::cmdCancel_Click()
{
    m_exitStatus = false;
    hide();
}

void frmSerialNumberOptions::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }
