#pragma once
// Runs the welcome screen and the new-document wizard for the designer's
// main window: File New opens the wizard and shows the document it built;
// the start-up run offers create, open and recent documents until the user
// goes ahead or cancels.
class frmMain;

namespace modWelcomeLauncher {

// True when the wizard built a document and it is shown in a new window.
bool showNewDocumentDialog(frmMain* main);
// True when the user went ahead (a document was built or opened).
bool showWelcomeDialog(frmMain* main, bool offerStartUpOption);

} // namespace modWelcomeLauncher
