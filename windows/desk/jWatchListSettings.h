#pragma once
// The company's watch-list settings as a control: whether the list is
// consulted, the database that holds it (chosen through a Database Source
// of its own), and the columns of the listed persons' ID, first and last
// names. Hosted by Company Setup and by the Watch List Settings dialog; the
// host gives the settings in and takes them back.
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsWatchListSettings;

class jWatchListSettings : public QWidget {
    Q_OBJECT
public:
    explicit jWatchListSettings(QWidget* parent = nullptr);
    ~jWatchListSettings() override;

    // Copies the settings into the control's own and shows them without
    // guessing; a host that gives none receives a new settings object.
    void intializeControl(std::shared_ptr<clsWatchListSettings>& settings);
    // Reads the controls into the control's own settings and returns them
    // (not a copy).
    clsWatchListSettings* getWatchListSettings();
    void setManageButtonVisibility(bool visible);

    QCheckBox* chkEnableWatchList = nullptr;
    QLabel* lblWatchListDB = nullptr;
    // The file name of the watch list's database, for display.
    QLineEdit* txtWatchListFile = nullptr;
    QPushButton* cmdWatchListSource = nullptr;
    QGroupBox* fraKeyFields = nullptr;
    QLabel* lblMapWatchListFields = nullptr;
    QLabel* lblIDField = nullptr;
    QLabel* lblFirstNameField = nullptr;
    QLabel* lblLastNameField = nullptr;
    QComboBox* cboIDField = nullptr;
    QComboBox* cboFirstNameField = nullptr;
    QComboBox* cboLastNameField = nullptr;
    QPushButton* cmdManageWatchList = nullptr;

public slots:
    void cmdWatchListSource_Click();
    // The company-wide settings take what the control shows, then the
    // watch list's records open for editing.
    void cmdManageWatchList_Click();
    // Unticked: the database and the columns stay as chosen but cannot be
    // changed.
    void enableWatchListUI(bool enable);

private:
    // guess proposes the name columns by their captions when none is stored.
    void writeSettingsToUI(bool guess);
    void writeValuesToKeyFieldsUI(bool guess);
    void readSettingsFromUI();
    // Gives the file box the room of the name it shows.
    void fitFileBox();

    std::unique_ptr<clsWatchListSettings> m_settings;
};
