#pragma once
// The "Print Condition" dialog: the printability editor with Ok, Cancel and
// Help. Only Ok hands the edited record back.
#include <QDialog>

class QPushButton;
class clsPrintability;
class clsZDOSession;
class jPrintability;

class frmPrintability : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintability(QWidget* parent = nullptr);
    // An empty or blank title keeps "Print Condition".
    void initializePrintability(const QString& title, const QString& appliesTo, clsZDOSession* session,
                                const clsPrintability* printability);
    bool getExitStatus() const { return m_exitStatus; }
    clsPrintability* getPrintability() const;


    jPrintability* jPrintability1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    bool m_exitStatus = false;
};
