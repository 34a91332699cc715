#pragma once
// "Watch List Settings": the company's watch-list settings control in a
// dialog of its own, opened from the watch list's records. OK gives the
// settings to the company-wide record; Cancel leaves it as it was.
#include <QDialog>

class QPushButton;
class jWatchListSettings;

class frmWatchListSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmWatchListSettings(QWidget* parent = nullptr);
    void initializeDialog();
    bool getExitStatus() const { return m_exitStatus; }

    jWatchListSettings* jWatchListSettings1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();

private:
    bool m_exitStatus = false;
};
