#include "app/modProgramMain.h"

#include "app/modAppRoot.h"
#include "app/modMainCommon.h"
#include "core/files/modBasicFileOperations.h"
#include "texts/infMessageBox.h"

#include <QApplication>

namespace modProgramMain {

int runProgram(QApplication& app, const QString& name, const std::function<void()>& registerProgram)
{
    QApplication::setApplicationName(name);
    QApplication::setOrganizationName(QStringLiteral("Quillory"));
    // A write past the file-size limit fails and is reported instead of
    // ending the program (the settings store and company file included).
    modBasicFileOperations::ignoreFileSizeSignal();
    registerProgram();
    modAppRoot::assemble(modMainCommon::mainWindow);

    if (QCoreApplication::arguments().contains(QStringLiteral("--check"))) {
        modAppRoot::useHeadlessChoices();
        modMainCommon::ShellServices services;
        services.showLoginDialog = [] { return false; };
        services.showSplashScreen = [] {};
        modMainCommon::setShellServices(std::move(services));
        if (!modMainCommon::startup())
            return 1;
        modMainCommon::shutdown(QString());
        return 0;
    }

    modMessageBox::useInteractiveBoxes();
    if (!modMainCommon::Main())
        return 1;
    return app.exec();
}

} // namespace modProgramMain
