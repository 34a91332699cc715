#include "windows/admin/frmAdminResCardSourceList.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "windows/admin/modAdminWindows.h"
#include "texts/modL10.h"

#include <QPushButton>
#include <QVBoxLayout>

frmAdminResCardSourceList::frmAdminResCardSourceList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminResCardSourceList"));
    setWindowTitle(QStringLiteral("Manage Cardholder Groups"));
    auto* layout = new QVBoxLayout(this);
    jAdminResCardSourceList1 = new jAdminResCardSourceList(this);
    jAdminResCardSourceList1->setObjectName(QStringLiteral("jAdminResCardSourceList1"));
    layout->addWidget(jAdminResCardSourceList1, 1);
    clsDialogButtons buttons(this);
    buttons.separateFrom(layout).plainButtons();
    cmdHelp = buttons.help();
    cmdClose = buttons.close();
    // Enter is Close wherever the focus is but on a button: with no default
    // of its own the window would take the group list's Add, and Enter in
    // the list would start a new group.
    cmdClose->setDefault(true);
    layout->addLayout(buttons.row());
    resize(560, 360);
    modL10::localizeForm(this);
}

void frmAdminResCardSourceList::initializeDialog(int32_t cardSourceID)
{
    jAdminResCardSourceList1->initializeUI(cardSourceID);
}

bool frmAdminResCardSourceList::isSetupChanged() const { return jAdminResCardSourceList1->isSetupChanged(); }

