#pragma once
// The welcome screen and the new-document wizard in one window: page 0 is
// the start page (create, open, recent, sample, "Show at startup"), the
// following pages lead through the document's stock, layout, sides and
// database (none, one already configured, a sample table or a new SQLite
// file with typed columns), and Finish builds the new document from the
// choices. In new-document mode (File New) the window starts on the first
// wizard page.
#include "document/clsDocument.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QVector>
#include <memory>

class clsTemplateDB;
class clsZDOSession;
class jDBOptions;
class jWizardDataSource;
class jSelectTemplate;
class jColorLabel;
class jDocumentSnapshot;
class QLineEdit;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class frmWelcome : public QDialog {
    Q_OBJECT
public:
    // Page numbers as the wizard counts them.
    enum Page {
        StartPage = 0,
        GettingStarted = 1,
        StockType = 3,
        DocumentFormat = 4,
        Sides = 5,
        DatabaseOption = 6,
        ExistingDatabase = 7,
        SampleDatabase = 8,
        SampleTable = 9,
        NewDatabase = 10,
        AddTextColumns = 11,
        AddImageColumns = 12,
        SelectTextColumns = 13,
        SelectImageColumns = 14,
        DatabaseSettings = 15,
        DatabaseOptions = 16,
        Background = 17,
        Password = 18,
        Finished = 19
    };
    // What the start page asks for (also the stored start option).
    enum Selection { CreateNew = 1, OpenExisting = 2, OpenRecent = 3, OpenSample = 4 };

    explicit frmWelcome(std::shared_ptr<clsTemplateDB> catalogue, QWidget* parent = nullptr);

    // File New: starts on the first wizard page, which Back cannot leave.
    void initializeUIForNewDocumentType();
    // Shows "Show at startup", checked as the workstation's option is.
    void showStartUpOption(bool show);
    void fillRecentFilesList(const QStringList& recentFiles);

    // True after Finish built the document or an open action was chosen.
    bool getExitStatus() const { return m_exitStatus; }
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    Selection getSelection() const;
    QString getRecentFileName() const;
    int currentPage() const;
    // Prepares the page as Next does and shows it (the history is left).
    void initializeUIForFrameType(int page);
    // The wizard's data session, which the database pages point at the
    // chosen database; the built document gets a copy of it.
    std::shared_ptr<clsZDOSession> getZDOSession() const { return m_session; }
    // The columns chosen (or created) for the text field and the images.
    QStringList getPendingTextColumns() const { return m_pendingText; }
    QStringList getPendingImageColumns() const { return m_pendingImages; }
    // The document Finish built (nullptr before).
    std::shared_ptr<clsDocument> getNewDocument() const { return m_built; }

    // Builds the document from the current choices: the chosen product's
    // page and label layout (the default stock when the catalogue has none),
    // the number of sides, the front background and the password.
    std::shared_ptr<clsDocument> buildNewDocument() const;

    QLabel* lblTitle = nullptr;
    QLabel* lblForNotes = nullptr;
    QStackedWidget* fraWizard = nullptr;
    QRadioButton* optCreate = nullptr;
    QRadioButton* optOpen = nullptr;
    QRadioButton* optOpenRecentDocument = nullptr;
    QListWidget* lstRecentFileList = nullptr;
    jDocumentSnapshot* jDocumentSnapshot1 = nullptr;
    QRadioButton* optSample = nullptr;
    QCheckBox* chkShowAtStartup = nullptr;
    QRadioButton* optUsingWizard = nullptr;
    QRadioButton* optUsingBlankFormat = nullptr;
    QWidget* fraSelectCard = nullptr;
    QRadioButton* optPlasticCard = nullptr;
    QRadioButton* optPaper = nullptr;
    QRadioButton* optCustomBadges = nullptr;
    QRadioButton* optReportSheets = nullptr;
    QWidget* fraSelectLabel = nullptr;
    QRadioButton* optSelectLabel = nullptr;
    QRadioButton* optSelectCustomLabel = nullptr;
    jSelectTemplate* jSelectTemplate1 = nullptr;
    QCheckBox* chkDoubleSided = nullptr;
    QRadioButton* optDSYes = nullptr;
    QRadioButton* optDSNo = nullptr;
    QRadioButton* optDBYes = nullptr;
    QRadioButton* optDBNo = nullptr;
    QRadioButton* optExistYes = nullptr;
    QRadioButton* optExistNo = nullptr;
    QRadioButton* optSampleYes = nullptr;
    QRadioButton* optSampleNo = nullptr;
    QListWidget* lstSampleTables = nullptr;
    QLineEdit* txtAccessFile = nullptr;
    QPushButton* cmdNewDatabase = nullptr;
    QLineEdit* txtAddFields = nullptr;
    QLineEdit* txtAddImageFields = nullptr;
    QListWidget* lstTextFields = nullptr;
    QLabel* lblTextFieldNote = nullptr;
    QLabel* lblTextFieldsErrorMessage = nullptr;
    QListWidget* lstImageFields = nullptr;
    QLabel* lblImageFieldNote = nullptr;
    QLabel* lblImageFieldsErrorMessage = nullptr;
    jWizardDataSource* dOZSession1 = nullptr;
    jDBOptions* jDBOptions1 = nullptr;
    QCheckBox* chkBackgroundColor = nullptr;
    jColorLabel* jBackgroundColor = nullptr;
    QCheckBox* chkBackGroundImage = nullptr;
    QLabel* imgBackground = nullptr;
    QPushButton* cmdBrowseImage = nullptr;
    QCheckBox* chkUsePassword = nullptr;
    QLabel* lblPassword1 = nullptr;
    QLabel* lblPassword2 = nullptr;
    QLineEdit* txtPassword1 = nullptr;
    QLineEdit* txtPassword2 = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdFinish = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdBack_Click();
    void cmdNext_Click();
    void cmdFinish_Click();
    void cmdCancel_Click();
    void cmdNewDatabase_Click();

private:
    QWidget* addPage(Page page);
    void addStockTypePage();
    void addDatabasePages();
    bool isGuided() const;
    bool isDoubleSidedChosen() const;
    void prepareTemplatePage();
    bool isValidDataInFrameType(int page);
    // Prepares a page as Next does, without showing it.
    void prepareFrameType(int page);
    // Runs the preparations of the pages Next would lead through from the
    // current one to the end, as far as each page it leaves is complete.
    void prepareRemainingPages();
    // Whether Next could leave the page as it stands (no message).
    bool isPageComplete(int page) const;
    // The password page's check, with its messages.
    bool isValidPassword();
    void applyStartOption();
    void focusStartChoice();
    // Clears the background picture's box when it holds no picture.
    void validateBackgroundImage();
    void prepareDatabasePage(int page);
    void initializeSampleDatabaseUI();
    void initializeExistingDatabaseUI();
    bool isValidNewDatabase();
    // Lets go of the databases New... made and removes their files.
    void removeMadeDatabases();
    // Removes the databases New... made that the built design does not read.
    void removeUnusedMadeDatabases();
    static bool hasNewDatabaseExtension(const QString& path);
    QStringList createColumns(const QString& typed, int32_t type, int32_t size);
    bool addFieldToTable(const QString& table, const QString& column, int32_t type, int32_t size);
    std::shared_ptr<clsZDOSession> columnSession() const;
    bool linkTableAndFillColumnList(clsZDOSession* session, const QString& table, int page);
    void fillListBoxWithColumns(clsZDOSession* session, const QString& table, bool images);
    void showColumnList(bool images, bool visible, const QString& error = QString());
    static QStringList selectedNames(const QListWidget* list);
    void applyDatabaseChoiceToSession(clsZDOSession& session) const;
    void loadWizardOptions();
    void saveWizardOptions(bool documentBuilt);
    void showPage(int page);
    int nextPage(int page) const;
    void refreshStartPageControls();
    void finishWithOpenAction();
    void refreshOptionControls();

    std::shared_ptr<clsTemplateDB> m_catalogue;
    std::shared_ptr<clsZDOSession> m_session;
    QStringList m_pendingText;
    QStringList m_pendingImages;
    bool m_existingPrepared = false;
    // The options page was filled for the configured database.
    bool m_optionsPrepared = false;
    QHash<int, QWidget*> m_pages;
    QVector<int> m_history;
    QStringList m_recentFiles;
    bool m_showStartOption = false;
    // The stored start option (1 create .. 4 sample).
    int m_startOption = CreateNew;
    bool m_exitStatus = false;
    // The database files New... made: a cancelled wizard takes them away.
    QStringList m_madeDatabases;
    std::shared_ptr<clsDocument> m_built;
    QImage m_background;
};
