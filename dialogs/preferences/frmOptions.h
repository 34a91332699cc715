#pragma once
// The designer's Options dialog: the workstation's language and undo/redo
// levels (local record), WYSIWYG text and two printing defaults of the
// logged-in user (user record and its printer options). OK stores the
// controls into the records in memory; Cancel stores nothing. Reset puts
// the built-in defaults in place at once, whatever button closes the
// dialog afterwards.
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class clsEventQueue;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    // Whether the logged-in user may configure the workstation's local
    // settings; registered by the account subsystem. Unregistered: no, so a

    explicit frmOptions(QWidget* parent = nullptr);
    ~frmOptions() override;

    // Fills the controls from the preference records (both must be there).
    void intializeDialog();
    bool getExitStatus() const { return m_exitStatus; }

    QGroupBox* fraGeneral = nullptr;
    QLabel* lblGeneralOptions = nullptr;
    QLabel* lblLanguage = nullptr;
    QComboBox* cboLanguage = nullptr;
    QLabel* lblDesign = nullptr;
    QCheckBox* chkUseWYSIWYG = nullptr;
    QLabel* lblUndoRedoLevel = nullptr;
    QSpinBox* jstUndoRedoLevel = nullptr;
    QLabel* lblPrintingDefaults = nullptr;
    QCheckBox* chkSpoolEachPage = nullptr;
    QCheckBox* chkPrintAsGraphics = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdReset_Click();
    void cmdHelp_Click();
    void reject() override;

private:
    std::shared_ptr<clsEventQueue> m_events;
    bool m_exitStatus = false;
};
