#pragma once
// A main window that can hold a company: the company commands ask it to
// hide, reload and save around a change of company, user or settings.
class jMessage;

class infCompanyForm {
public:
    virtual ~infCompanyForm() = default;
    // Hides everything that shows or edits company data.
    virtual void hideUI() = 0;
    // Rebuilds the window as when it was first loaded (after a new login).
    virtual void reloadForm() = 0;
    // Writes any pending edit back; false when the edit could not be kept
    // and the user chose to stay.
    virtual bool saveData() = 0;
    // Refreshes menus, panels and lists from the current company, user and
    // preferences (the status banner included).
    virtual void reloadUI() = 0;
    virtual void exitForm() = 0;
    virtual jMessage* getMessageX() = 0;
    virtual void showMessageUI(bool show) = 0;
};
