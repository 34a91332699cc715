#pragma once
// The ID-card program's start-up module: its build hooks. Its command line
// may name a start-up record handed over by the visitor program:
//   --startup <path of the private start-up file>
// The file is read into the application's record and deleted.
#include "shell/startup/modAppStartupFile.h"

#include <QStringList>

class QWidget;

namespace modMainTessarySuite {

inline const QString kStartupOption = modAppStartupFile::kStartupOption;

void registerProgram();
bool initializeAppSpecific();
void terminateAppSpecific();
// Reads the command line (QCoreApplication::arguments, or those set below).
void runStartupHook();
void processCommandLine(const QStringList& arguments);
// Tests: the arguments the start-up hook reads instead of the process's.
void setCommandLine(const QStringList& arguments);
void loadAppSpecificComponents();
// Opens the operator or the design window; false when it could not.
bool showAppropriateInterface();
// The operator window, whatever the user's design right.
bool showOperatorInterface();
// The designer, for a user who may design; others are told and refused.
bool showDesignInterface();
QWidget* getMainWindow();
QStringList getAppSpecificRequiredFiles();

} // namespace modMainTessarySuite
