#pragma once
// "Security Log": the newest failed log-ons and cleared lock-outs of the
// company file, whichever desk they happened at, newest first. Read-only;
// only the members of "Administrators" may open it (checked by
// modVisitorWindows::showSecurityLog).
#include <QDialog>

class QPushButton;
class QTableWidget;

class frmSecurityLog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShownEntries = 1000;

    explicit frmSecurityLog(QWidget* parent = nullptr);
    // False (after saying why) when the log cannot be read.
    bool initializeUI();

    QTableWidget* msgSecurityLog = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;
};
