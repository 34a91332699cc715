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

namespace modDialogs {

// Print Condition over the record (a layer's or an object's): the title (a
// blank one keeps the dialog's own), what the condition applies to, the
// data session whose fields it may test. Confirmed, the edited condition is
// copied into the record given, which keeps its identity, and the answer
// is true; a failure is reported.
bool showPrintabilityDialog(const QString& title, const QString& appliesTo, clsZDOSession* session,
                            clsPrintability& printability, QWidget* owner);

} // namespace modDialogs
