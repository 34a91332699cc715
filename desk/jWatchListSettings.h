#pragma once
// The company's watch-list settings as a control: whether the list is
// consulted, the SQLite database and table that hold it, and the columns
// of the listed persons' first and last names. Hosted by Company Setup and
// by the Watch List Settings dialog; the host gives the settings in and
// takes them back.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsWatchListSettings;

class jWatchListSettings : public QWidget {
    Q_OBJECT
public:
    explicit jWatchListSettings(QWidget* parent = nullptr);

    // Shows the settings; none leaves the control disabled.
    void intializeControl(const clsWatchListSettings* settings);
    // Writes what the control shows into the settings.
    void getWatchListSettings(clsWatchListSettings& settings) const;
    void setManageButtonVisibility(bool visible);

    QCheckBox* chkEnableWatchList = nullptr;
    QLineEdit* txtWatchDatabase = nullptr;
    QPushButton* cmdWatchBrowse = nullptr;
    QComboBox* cboWatchTable = nullptr;
    QComboBox* cboWatchFirstName = nullptr;
    QComboBox* cboWatchLastName = nullptr;
    QPushButton* cmdManageWatchList = nullptr;

public slots:
    void cmdWatchBrowse_Click();
    // The company-wide settings take what the control shows, then the
    // watch list's records open for editing.
    void cmdManageWatchList_Click();
    // Unticked: the database and the columns stay as chosen but cannot be
    // changed.
    void enableWatchListUI();

private:
    void refreshTables();
    void refreshColumns();

    bool m_editable = false;
};
