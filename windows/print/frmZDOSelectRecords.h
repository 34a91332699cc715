#pragma once
// "Select Database Record(s)": the records of a document's table that its
// filter keeps; the user picks them by click, Ctrl+click, Shift+click, the
// keyboard or their check boxes. OK makes the picked records the
// document's print selection (in the table's order), Cancel changes
// nothing.
#include <QDialog>
#include <memory>

class QPushButton;
class clsKeyedTable;
class clsZDOSession;
class jRecordSelector;

class frmZDOSelectRecords : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOSelectRecords(QWidget* parent = nullptr);
    ~frmZDOSelectRecords() override;
    // Opens the session's table with the print selection picked; with
    // allowMultipleSelection false only one record can be picked. False
    // (with the reason shown) when the table cannot be read.
    bool initializeDialog(clsZDOSession* session, bool allowMultipleSelection = true);

    jRecordSelector* jRecordSelector1 = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdSelectAll_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    clsZDOSession* m_session = nullptr;
    bool m_activated = false;
    std::shared_ptr<clsKeyedTable> m_table;
};
