// Tessary: starts as a user starts it (application data folder, company file,
// login), shows its main window and ends cleanly when that is closed.
#include "app/modProgramMain.h"
#include <QApplication>
#include "app/modMainTessarySuite.h"

int main(int argc, char** argv)
{
    // Before the application object: the font configuration is read meanwhile.
    modProgramMain::beforeApplication(argc, argv);
    QApplication app(argc, argv);
    return modProgramMain::runProgram(app, QStringLiteral("Tessary"), [] { modMainTessarySuite::registerProgram(); });
}
