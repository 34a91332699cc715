#include "windows/admin/frmAdminResCardSourceList.h"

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
    const auto buttons = modAdminWindows::addButtonRow(this, layout, {{"cmdHelp", "Help"}, {"cmdClose", "Close"}});
    cmdHelp = buttons[0];
    cmdClose = buttons[1];
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { modAdminWindows::showHelp(this); });
    resize(560, 360);
    modL10::localizeForm(this);
}

void frmAdminResCardSourceList::initializeDialog(int32_t cardSourceID)
{
    jAdminResCardSourceList1->initializeUI(cardSourceID);
}

bool frmAdminResCardSourceList::isSetupChanged() const { return jAdminResCardSourceList1->isSetupChanged(); }

