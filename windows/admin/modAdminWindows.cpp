#include "windows/admin/modAdminWindows.h"

#include "shell/help/modHelp.h"
#include "shell/startup/modApp.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/rules/clsAdminDBIRes.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

namespace modAdminWindows {

std::shared_ptr<clsAdminDBIRes> resourceStore()
{
    const auto store = std::dynamic_pointer_cast<clsAdminDBIRes>(modApp::getDBIRes());
    return store && store->isConnected() ? store : nullptr;
}

std::shared_ptr<clsAdminDBIAcc> accountStore()
{
    const auto store = std::dynamic_pointer_cast<clsAdminDBIAcc>(modApp::getDBIAcc());
    return store && store->isConnected() ? store : nullptr;
}

bool mayChangeCompanySetup()
{
    if (modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup))
        return true;
    modCLShare::showMessage(modL10::tr(QStringLiteral("You are not allowed to change the company setup.")),
                            mb::OKOnly | mb::Exclamation, QString(), false);
    return false;
}

void showStoreError(const QString& text, const QString& fallback)
{
    modCaptionsCommon::showDataErrorText(text.isEmpty() ? fallback : text);
}

QList<QPushButton*> addButtonRow(QDialog* dialog, QBoxLayout* layout,
                                 const QList<std::pair<const char*, const char*>>& buttons)
{
    auto* line = new QFrame(dialog);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QList<QPushButton*> made;
    for (const auto& [name, text] : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(text), dialog);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        row->addWidget(button);
        made.append(button);
    }
    layout->addLayout(row);
    return made;
}

void showHelp(QWidget* form) { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(form)); }

bool removeFromStore(const std::function<bool(clsAdminDBIRes&)>& remove, const QString& fallback)
{
    if (!mayChangeCompanySetup())
        return false;
    const auto store = resourceStore();
    if (!store) {
        showStoreError(QString(), modL10::tr(QStringLiteral("No company file is open.")));
        return false;
    }
    if (!remove(*store)) {
        showStoreError(store->lastError(), fallback);
        return false;
    }
    return true;
}

} // namespace modAdminWindows
