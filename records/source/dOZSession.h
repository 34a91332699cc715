#pragma once
// The connection set-up control: where a document's data comes from (the
// kind of source, its file, data-source name or connection string) and the
// source table. It works on its own copy of the document's data session and
// hands that copy back on request; the document's session is touched only
// by the actions that need the document (import, a new database's table).
//
// Connecting to a server runs off the window (see modConnectProbe), so a
// slow or unreachable server never freezes it.
#include <QComboBox>
#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class clsDocument;
class clsZDOAddress;
class clsZDOSession;

// A drop-down list that says when it is about to open.
class jDropDownList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
signals:
    void dropDown();

protected:
    // A step key on the closed list lists its entries first, as opening it
    // does, so the keys alone reach the first entry.
    void keyPressEvent(QKeyEvent* event) override;
};

class dOZSession : public QWidget {
    Q_OBJECT
public:
    explicit dOZSession(QWidget* parent = nullptr);
    ~dOZSession() override;

    bool getShowSampleDB() const { return m_showSampleDB; }
    // Whether "Schema..." is offered (Database Schema on the chosen source).
    bool getShowTableSetupButton() const { return m_showTableSetupButton; }

    // Copies the document's session into the control's working copy and
    // shows it. suppressLinkedMessages is kept for the schema windows.
    void intializeZDOSession(std::shared_ptr<clsDocument> document, bool suppressLinkedMessages);
    // The working copy with the controls' choice, its rows fetched.
    std::shared_ptr<clsZDOSession> readZDOSession();
    QString readLinkedTable() const;

    bool validDBSource();
    bool isUserInputValid();
    bool isInputDBPathValid();
    bool isInputTableValid();
    bool hasDatabaseChanged() const;
    bool isFlatFileDatabase() const;

    // The list's entry: the stored kind, or the SQLite entry (stored as 1).
    int32_t getSelectedEntry() const;
    int32_t getSelectedDBType() const;
    int32_t getSelectedFileType() const;
    void selectDBType(int32_t type);

    void showDBOptions();
    void showDBImport();
    void showDBNew();

    QLabel* lblDBType = nullptr;
    QComboBox* cboDBType = nullptr;
    QStackedWidget* fraSource = nullptr;
    // The location box of each file kind (1, 2, 3, 4, 5, 7, 9), by kind.
    QLineEdit* txtLocation(int32_t type) const;
    QPushButton* cmdBrowse(int32_t type) const;
    QComboBox* cboExcelFileFormat = nullptr;
    QComboBox* cboDbaseFileFormat = nullptr;
    QComboBox* cboFoxproFileFormat = nullptr;
    QPushButton* cmdDefineTextFormat = nullptr;
    QComboBox* cboODBCDataSource = nullptr;
    QPushButton* cmdDSNAdmin = nullptr;
    QLineEdit* txtConnectionString = nullptr;
    QPushButton* cmdBuild = nullptr;
    QWidget* fraAuthentication = nullptr;
    QPushButton* jlblAuthentication = nullptr;
    QWidget* fraCategory = nullptr;
    QComboBox* cboTableTypeCategory = nullptr;
    QWidget* fraSourceTable = nullptr;
    jDropDownList* cboLinkedTable = nullptr;
    QPushButton* cmdSchema = nullptr;

signals:
    void associatedTableChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Lock;
    bool locked() const { return m_lock > 0; }

    void refreshDBTypeList();
    void showDBTypeFrames(int32_t type, int32_t fileType);
    QString getConnectionSettingsFromUI() const;
    void readAddressFromUI(clsZDOAddress* address) const;
    void readSessionFromUI(clsZDOSession* session) const;
    void writeSessionToUI(clsZDOSession* session);
    void writeAddressToUI(const clsZDOAddress* address);
    bool isValidDBFile(QLineEdit* box, const QStringList& extensions);
    bool validFoxproSource();
    QString browseForDataSourceFile(const QString& current);
    // Connects the working copy to what the controls say, without fetching
    // rows; false (with the message shown) when it cannot.
    bool connectCopy();

    void setCaptionInTableBox(const QString& text);
    QString getSelectedTableName() const;
    void fillTableList(clsZDOSession* session, const QString& tableName);
    void fillTableTypeCategories();
    void clearSourceDependentState();

    void cboDBType_Click();
    void cboLinkedTable_Click();
    void cboLinkedTable_DropDown();
    void cboTableTypeCategory_Click();
    void cmdBrowse_Click(int32_t type);
    void cmdDefineTextFormat_Click();
    void cmdBuild_Click();
    void cmdDSNAdmin_Click();
    void jlblAuthentication_clicked();
    void cboFileFormat_Click();
    void cmdSchema_Click();

    std::shared_ptr<clsDocument> m_document;
    std::shared_ptr<clsZDOSession> m_session;
    std::unique_ptr<clsZDOAddress> m_initialAddress;
    QString m_initialLinkedTable;
    bool m_suppressLinkedMessages = false;
    bool m_showSampleDB = true;
    bool m_showTableSetupButton = true;
    int32_t m_shownType = 0;
    int m_lock = 0;
    struct FilePage {
        int32_t type;
        QLineEdit* location;
        QPushButton* browse;
    };
    std::vector<FilePage> m_filePages;
};
