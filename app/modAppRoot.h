#pragma once
// The composition root: the one place above every layer that assembles the
// programs. It registers every layer's persistent classes and installs the
// implementation of every service a lower layer asks of a higher one.
// Both programs start through it (modProgramMain), and so do the tests that
// need the whole system.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace modAppRoot {

// Registers the classes every layer stores in documents and records.
void registerClasses();
// Installs every service; mainWindow answers the program's main window.
void installServices(std::function<QWidget*()> mainWindow);
// Both of the above.
void assemble(std::function<QWidget*()> mainWindow);
// For runs with nobody at the screen (the --check run, tests): a company
// file that does not open is not replaced by another, the start ends.
void useHeadlessChoices();

struct ServiceCheck {
    QString name;
    bool installed = false;
};
// Every service the layers declare, and whether one is installed.
std::vector<ServiceCheck> serviceChecks();
// The stored class names the programs read and must be able to create.
QStringList storedClassNames();

} // namespace modAppRoot
