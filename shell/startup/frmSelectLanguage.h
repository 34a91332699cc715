#pragma once
// Lets the user pick the language of the program's texts and decide whether
// the choice is offered again at start-up. Next stores only the start-up
// flag (the local record's ShowLanguageOption); the chosen language is read
// by the caller with readLanguage. Escape closes without storing.
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class frmSelectLanguage : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectLanguage(QWidget* parent = nullptr);

    // The code of the selected row; 0 when none is selected.
    int32_t readLanguage() const;
    bool getExitStatus() const { return m_exitStatus; }

    QLabel* lblWelcome = nullptr;
    QLabel* lblLanguage = nullptr;
    QComboBox* cboLanguage = nullptr;
    QCheckBox* chkShowAtStartup = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdHelp_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_exitStatus = false;
};
