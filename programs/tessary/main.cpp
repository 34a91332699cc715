// Tessary: starts as a user starts it (application data folder, company file,
// login), shows its main window and ends cleanly when that is closed.
// "--check" runs the start-up and the shut-down without a window and
// without asking anything (used by the tests of the start-up scripts); it
// fails when the start-up does.
#include "shell/modMainTessarySuite.h"
#include "shell/modMainCommon.h"
#include "shell/modOptionsCommon.h"
#include "graphics/modColor.h"
#include "texts/infMessageBox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setOrganizationName(QStringLiteral("Quillory"));
    // Colours entering option records never take the reserved transparency colour.
    modOptionsCommon::setUnreservedColorHook(
        [](int32_t color) { return static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(color))); });
    modMainTessarySuite::registerProgram();

    if (QCoreApplication::arguments().contains(QStringLiteral("--check"))) {
        // Headless: boxes are recorded, no login dialog is shown.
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
