#include "designer/layers/frmPrintability.h"

#include "document/clsPrintability.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/printability/jPrintability.h"
#include "shell/help/modHelp.h"
#include "shell/launch/modLaunch.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmPrintability::frmPrintability(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintability"));
    setWindowTitle(QStringLiteral("Print Condition"));
    jPrintability1 = new jPrintability(this);
    clsDialogButtons buttons(this);
    cmdOK = buttons.ok();
    buttons.plainButtons();
    cmdCancel = buttons.cancel();
    cmdHelp = buttons.help();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jPrintability1);
    layout->addLayout(buttons.row());
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_exitStatus = true;
        accept();
    });
    modL10::localizeForm(this);
}

void frmPrintability::initializePrintability(const QString& title, const QString& appliesTo, clsZDOSession* session,
                                             const clsPrintability* printability)
{
    if (!title.trimmed().isEmpty())
        setWindowTitle(title);
    if (!appliesTo.isEmpty())
        jPrintability1->setAppliesToCaption(appliesTo);
    jPrintability1->initializePrintability(session, printability);
}

clsPrintability* frmPrintability::getPrintability() const { return jPrintability1->getPrintability(); }

namespace modDialogs {

bool showPrintabilityDialog(const QString& title, const QString& appliesTo, clsZDOSession* session,
                            clsPrintability& printability, QWidget* owner)
{
    return launch("modDialogs.showPrintabilityDialog", false, [&] {
        frmPrintability dialog(owner);
        dialog.initializePrintability(title, appliesTo, session, &printability);
        showModal(dialog);
        if (!dialog.getExitStatus() || !dialog.getPrintability())
            return false;
        printability.assignObject(*dialog.getPrintability());
        return true;
    });
}

} // namespace modDialogs
