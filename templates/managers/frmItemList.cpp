/*
 * Shows the catalogue's product names in a modal list and hands the chosen one back by name.
 * showTemplateListDialog fills the list before showing it and reads the choice only when the exit
 * status is true.
 */
#include "templates/managers/frmItemList.h"

#include "shell/launch/modLaunch.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmItemList::frmItemList(std::shared_ptr<clsTemplateDB> catalogue, QWidget* parent)
    : QDialog(parent), m_catalogue(std::move(catalogue))
{
    setObjectName(QStringLiteral("frmItemList"));
    lstList = new QListWidget(this);
    lstList->setObjectName(QStringLiteral("lstList"));
    lstList->setMinimumSize(260, 280);
    modL10::setDoNotTranslate(lstList);
    clsDialogButtons buttons(this);
    cmdOK = buttons.ok();
    buttons.plainButtons();
    cmdCancel = buttons.cancel();
    cmdHelp = buttons.help();
    // Shared by OK and a double-click. With no current item the dialog still closes, but the exit
    // status stays false, so the caller sees the same as after a cancel.
    auto accept = [this] {
        m_exitStatus = !getListItemName().isEmpty();
        QDialog::accept();
    };
    connect(cmdOK, &QPushButton::clicked, this, accept);
    connect(lstList, &QListWidget::itemDoubleClicked, this, accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstList, 1);
    layout->addLayout(buttons.row());
    modL10::localizeForm(this);
}

void frmItemList::initializeUIForProducts(const QString& caption)
{
    setWindowTitle(caption);
    lstList->clear();
    if (m_catalogue)
        lstList->addItems(m_catalogue->getAllProducts());
    // An empty list gets row -1, no current item, for which getListItemName returns an empty text.
    lstList->setCurrentRow(lstList->count() ? 0 : -1);
}

QString frmItemList::getListItemName() const
{
    const QListWidgetItem* item = lstList->currentItem();
    return item ? item->text() : QString();
}

namespace modDialogs {

bool showTemplateListDialog(const std::shared_ptr<clsTemplateDB>& catalogue, QString& productName, QWidget* owner)
{
    return launch("showTemplateListDialog", false, [&] {
        frmItemList dialog(catalogue, owner);
        dialog.initializeUIForProducts(modL10::tr(QStringLiteral("Copy Data From...")));
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        // Written only after a choice, so a cancel leaves the caller's text as it was.
        productName = dialog.getListItemName();
        return !productName.isEmpty();
    });
}

} // namespace modDialogs
