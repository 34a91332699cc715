/*
 * Lets the user change the database options through an embedded control and hands them back as a
 * complete holder. The holder given at the start is copied and the control is filled from it; on
 * reading, the control's values are laid over that copy. The launcher at the end runs this
 * sequence and writes into the caller's holder only after OK.
 */
#include "records/source/frmZDOOptions.h"

#include "shell/help/modHelp.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "widgets/controls/jDBOptions.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

frmZDOOptions::frmZDOOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOOptions"));
    setWindowTitle(QStringLiteral("Database Options"));
    jDBOptions1 = new jDBOptions(this);
    jDBOptions1->setObjectName(QStringLiteral("jDBOptions1"));
    auto* fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp);

    QHBoxLayout* fraButtons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jDBOptions1);
    layout->addWidget(fraSeparator);
    layout->addLayout(fraButtons);

    connect(cmdOK, &QPushButton::clicked, this, &frmZDOOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZDOOptions::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmZDOOptions::cmdHelp_Click);
    modL10::localizeForm(this);
}

void frmZDOOptions::initializeZDOOptions(const clsZDOOptions* options, int32_t dbType)
{
    if (!options)
        return;
    // Must come before any reading of the result. With no holder given, m_initial keeps its
    // defaults and reading starts from those.
    m_initial.assignObject(options);
    jDBOptions1->initializeUI(options, dbType);
}

std::shared_ptr<clsZDOOptions> frmZDOOptions::getZDOOptions() const
{
    // Left empty here, since readValuesFromUI makes the holder when it gets none.
    std::shared_ptr<clsZDOOptions> out;
    readValuesFromUI(out);
    return out;
}

// A holder passed in is overwritten as a whole, not merged: its old values give way to m_initial
// and then to the controls.
void frmZDOOptions::readValuesFromUI(std::shared_ptr<clsZDOOptions>& options) const
{
    try {
        if (!options)
            options = std::make_shared<clsZDOOptions>();
        // The copy goes first and the controls second; the other way round, the copy would undo
        // the user's choices.
        options->assignObject(&m_initial);
        jDBOptions1->readValuesFromUI(options);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmZDOOptions.readValuesFromUI"), &e);
    }
}

void frmZDOOptions::cmdOK_Click()
{
    m_exitStatus = true;
    accept();
}

void frmZDOOptions::cmdCancel_Click()
{
    // Escape and the window's close button reach reject() without this slot. The status starts as
    // false, so they count as Cancel too.
    m_exitStatus = false;
    reject();
}

void frmZDOOptions::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }

namespace modZDODialogs {

bool showZDOOptionsDialog(clsZDOOptions* options, int32_t dbType, QWidget* parent)
{
    if (!options)
        return false;
    try {
        frmZDOOptions dialog(parent);
        dialog.initializeZDOOptions(options, dbType);
        dialog.exec();
        if (!dialog.getExitStatus())
            return false;
        // The dialog object outlives exec(), so its controls can still be read after the window
        // has closed.
        options->assignObject(dialog.getZDOOptions().get());
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("showZDOOptionsDialog"), &e);
    }
    return false;
}

} // namespace modZDODialogs
