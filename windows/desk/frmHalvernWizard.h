#pragma once
// The welcome dialog of the visitor program: links to the common set-up
// tasks the logged-in user may run (company setup, local settings, user
// accounts) and to the Getting Started Guide, and whether it shows again at
// the next start. Tasks the user may not run are hidden; the rest close up.
#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class infCompanyForm;
class jHyperLabel;

class frmHalvernWizard : public QDialog {
    Q_OBJECT
public:
    explicit frmHalvernWizard(QWidget* parent = nullptr);

    void initializeDialog(infCompanyForm* companyForm);
    void refreshUI();

    QLabel* lblWelcomeTitle = nullptr;
    QLabel* lblWelcomeNote = nullptr;
    QFrame* fraSetup = nullptr;
    QFrame* fraLocal = nullptr;
    QFrame* fraAccounts = nullptr;
    QFrame* fraGettingStartedGuide = nullptr;
    jHyperLabel* jhlCompanySetup = nullptr;
    jHyperLabel* jhlLocalSettings = nullptr;
    jHyperLabel* jhlAccountSetup = nullptr;
    jHyperLabel* jhlGettingStartedGuide = nullptr;
    QCheckBox* chkShowAtStartup = nullptr;
    QPushButton* cmdContinue = nullptr;

public slots:
    void jhlCompanySetup_Click();
    void jhlLocalSettings_Click();
    void jhlAccountSetup_Click();
    void jhlGettingStartedGuide_Click();
    void cmdContinue_Click();

private:
    void takeBackTheKeys();
    QFrame* task(const QString& name, jHyperLabel*& link, const QString& linkText, const QString& note);

    infCompanyForm* m_companyForm = nullptr;
};

namespace modHalvernWizard {
// Shows the dialog over the main window without waiting for it, when a
// company is open and the workstation asks for it.
// Returns the dialog shown, nullptr when none.
frmHalvernWizard* showIfWanted(QWidget* mainWindow, infCompanyForm* companyForm);
} // namespace modHalvernWizard
