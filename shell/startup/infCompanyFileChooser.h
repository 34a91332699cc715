#pragma once
// Asks the user for a company file when the stored one does not open. The
// programs install the Open dialog (clsDialogCompanyFileChooser); headless
// runs and tests install their own answer, since nobody is there to pick.
#include <QString>

class infCompanyFileChooser {
public:
    static constexpr const char* serviceName = "infCompanyFileChooser";
    virtual ~infCompanyFileChooser() = default;
    // The chosen file's path, or an empty text when the user cancelled.
    // startPath is the company file that did not open.
    virtual QString chooseCompanyFile(const QString& startPath) = 0;
    // False where nobody is at the screen to choose (a headless run): the
    // start then ends instead of asking again.
    virtual bool canAsk() const { return true; }
};

// The Open dialog over company files (*.kvn).
class clsDialogCompanyFileChooser : public infCompanyFileChooser {
public:
    QString chooseCompanyFile(const QString& startPath) override;
};
