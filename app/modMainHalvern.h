#pragma once
// The visitor program's start-up module: its build hooks.
class QWidget;

namespace modMainHalvern {

// Registers the build and its start-up hooks (first thing in main).
void registerProgram();
bool initializeAppSpecific();
void terminateAppSpecific();
void runStartupHook();
void loadAppSpecificComponents();
// Opens the visitor main window; on failure reports it and shuts down.
void showHalvernDialog();
QWidget* getMainWindow();

} // namespace modMainHalvern
