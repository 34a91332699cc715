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
// Installs the dialogs of the company commands (Company Setup, Local
// Settings, User Accounts, Change Password, Manage Cardholder Groups) over
// the main window that owner gives; the
// ID-card program's operator window uses the same ones.
void installCompanyDialogs(QWidget* (*owner)());

} // namespace modMainHalvern
