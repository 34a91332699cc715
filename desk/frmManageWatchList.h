#pragma once
// The company's watch list, record by record: the persons the desk warns
// about, kept in the watch-list database that Company Setup names. Users
// with the watch-list role add, change and delete them; the role is
// checked again at every action.
#include <QDialog>
#include <memory>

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
    // company names none or it cannot be read.
    bool initializeDialog();

    jDBEditor* jDBEditor1 = nullptr;
    QPushButton* cmdClose = nullptr;

    // A record being added or changed is saved or dropped after asking;
    // the window stays open when saving it failed.
    void reject() override;

private:
    std::unique_ptr<clsZDOSession> m_session;
    std::unique_ptr<infRecordEditorHost> m_host;
};

namespace modManageWatchList {

// Tools > Manage Watch List: refused without the role or an open company.
void showManageWatchListDialog(QWidget* parent);

} // namespace modManageWatchList
