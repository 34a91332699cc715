// Tessary: starts, shows its main window and ends cleanly when it is closed.
// "--check" starts without a window and ends at once (used by the tests of
// the start-up scripts).
#include "texts/infMessageBox.h"
#include "shell/modProductBuildTessary.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setOrganizationName(QStringLiteral("Quillory"));
    modProductBuildTessary::registerBuild();

    if (QCoreApplication::arguments().contains(QStringLiteral("--check")))
        return 0;

    modMessageBox::useInteractiveBoxes();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tessary"));
    auto* label = new QLabel(QStringLiteral("Tessary"), &window);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSize(28);
    label->setFont(f);
    window.setCentralWidget(label);
    window.resize(800, 500);
    window.show();
    return app.exec();
}
