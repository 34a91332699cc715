#pragma once
// The company's watch list, record by record: the persons the desk warns
// about, kept in the watch-list database that Company Setup names. Users
// with the watch-list role add, change and delete them; the role is
// checked again at every action.
#include <QDialog>
#include <memory>

class clsWatchListSettings;

class QPushButton;
class clsZDOSession;
class jDBEditor;
class infRecordEditorHost;

class frmManageWatchList : public QDialog {
    Q_OBJECT
public:
    explicit frmManageWatchList(QWidget* parent = nullptr);
    ~frmManageWatchList() override;

    // Opens the watch list's table; false (the reason shown) when the
    // company names none or it cannot be read. With the settings button
    // the settings can be changed from here, and the records follow.
    bool initializeDialog(bool showSettingsButton = true);

    jDBEditor* jDBEditor1 = nullptr;
    QPushButton* cmdWatchListSettings = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    void cmdWatchListSettings_Click();

public:
    // A record being added or changed is saved or dropped after asking;
    // the window stays open when saving it failed.
    void reject() override;

private:
    bool openTable();

    std::unique_ptr<clsZDOSession> m_session;
    std::unique_ptr<infRecordEditorHost> m_host;
};

namespace modManageWatchList {

// Tools > Manage Watch List: refused without the role or an open company.
void showManageWatchListDialog(QWidget* parent, bool showSettingsButton = true);
// The company-wide watch-list settings; nullptr without an open company.
std::shared_ptr<clsWatchListSettings> companyWatchList();

} // namespace modManageWatchList
