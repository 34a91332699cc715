#pragma once
// Letting the ID-card program edit a design while this program waits. The
// start-up record goes to the child as the path of a private file (never on
// the command line); the caller reads the edited design back only when this
// returns true, that is after the child ended normally with exit code 0.
#include <QString>
#include <QStringList>
#include <functional>

class clsAppStartup;

namespace modLaunchProcess {

// The ID-card program's executable: beside this program, or in the build
// tree's sibling folder. A provider replaces the search (tests).
void setCardProgramPathProvider(std::function<QString()> provider);
QString getCardProgramPath();

// The arguments the child gets: the start-up file option, then the design.
QStringList buildEditDesignArguments(const QString& startupFilePath, const QString& designPath);

// Starts the ID-card program on the design and waits for it in the wait
// window. A start-up file the child did not take (it failed to start or
// ended before reading it) is deleted here.
bool editDesign(const clsAppStartup& record, const QString& designPath);

} // namespace modLaunchProcess
