#pragma once
// Whether a main window opens the dialogs it offers when it is first shown
// (Tip of the Day, welcome screen, account setup invitation). The headless
// check of the main window turns them off: nobody is there to answer them.
namespace modFirstUseDialogs {

bool areWanted();
void setWanted(bool wanted);

} // namespace modFirstUseDialogs
