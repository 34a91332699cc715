#include "shell/modStartupMessages.h"

#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"

namespace modStartupMessages {

void showStartupErrorText(const QString& text)
{
    modCLShare::showMessage(text, mb::OKOnly | mb::Critical, QString(), false);
}

bool confirmRunAutoRepair(const QString& programName)
{
    const QString key = QStringLiteral(
        "A required database component (the SQLite driver of Qt SQL) is missing.\r\n\r\n"
        "It is part of the Qt SQL packages of your system (libqt6sql6-sqlite).\r\n\r\n"
        "{%s} will try to run an auto-repair to fix this problem.\r\n"
        "Please close all other applications and any anti-virus program before\r\n"
        "running auto-repair. If the auto-repair fails or the problem persists,\r\n"
        "contact our Technical Support Team.\r\n\r\n"
        "Run auto-repair?");
    return modCLShare::showMessage(key, mb::YesNo | mb::Critical, QStringLiteral("Problem With Installation"), true,
                                   {programName})
        == mb::Yes;
}

void showInvalidPasswordMessage()
{
    modCLShare::showMessage(QStringLiteral("The system could not log you on. Make sure that your user name is "
                                           "correct, then type your password again."),
                            mb::OKOnly, QStringLiteral("Invalid Password"), true);
}

void showAccountsUnreadableMessage(const QString& companyFilePath)
{
    modCLShare::showMessage(QStringLiteral("The user accounts of the company file {%s} could not be read.\r\n"
                                           "Nobody can log in until the company file is repaired."),
                            mb::OKOnly | mb::Critical, QStringLiteral("Invalid Company File"), true,
                            {companyFilePath});
}

} // namespace modStartupMessages
