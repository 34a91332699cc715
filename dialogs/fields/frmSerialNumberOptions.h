#pragma once
// The "Serial Number Options" dialog: the options panel over a working
// copy of the field; OK writes the panel's options into the copy.
#include <QDialog>

#include <memory>

class QPushButton;
class clsVFSerialNumber;
class jSerialNumberOptions;

class frmSerialNumberOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmSerialNumberOptions(QWidget* parent = nullptr);
    void initializeUI(const clsVFSerialNumber* field, bool showSubsequentTermOptions);
    std::shared_ptr<clsVFSerialNumber> getVFSerialNumber() const { return m_field; }
    bool getExitStatus() const { return m_exitStatus; }

    jSerialNumberOptions* jSerialNumberOptions1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    std::shared_ptr<clsVFSerialNumber> m_field;
    bool m_exitStatus = false;
};
