// Tessary: starts as a user starts it (application data folder, company file,
// login), shows its main window and ends cleanly when that is closed.
#include "programs/common/programMain.h"
#include "shell/modMainTessarySuite.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runProgram(app, QStringLiteral("Tessary"), [] { modMainTessarySuite::registerProgram(); });
}
