#pragma once
// The "Database Options" dialog: read-only mode, optimised data access and
// the picture format of image columns. OK keeps every option of the holder
// that the dialog does not show.
#include "data/session/clsZDOOptions.h"

#include <QDialog>

class jDBOptions;
class QPushButton;

class frmZDOOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOOptions(QWidget* parent = nullptr);

    // Shows the holder's values; the data-source kind decides which
    // picture formats are offered. No holder leaves the controls as they are.
    void initializeZDOOptions(const clsZDOOptions* options, int32_t dbType);
    bool getExitStatus() const { return m_exitStatus; }
    // The holder given to initializeZDOOptions with the dialog's choices.
    std::shared_ptr<clsZDOOptions> getZDOOptions() const;
    void readValuesFromUI(std::shared_ptr<clsZDOOptions>& options) const;

    jDBOptions* jDBOptions1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    bool m_exitStatus = false;
    clsZDOOptions m_initial;
};

namespace modZDODialogs {
// Shows the dialog on the holder; true, with the holder changed, after OK.
bool showZDOOptionsDialog(clsZDOOptions* options, int32_t dbType, QWidget* parent = nullptr);
} // namespace modZDODialogs
