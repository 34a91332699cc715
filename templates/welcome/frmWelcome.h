#pragma once
// The welcome screen and the new-document wizard in one window: page 0 is
// the start page (create, open, recent, sample, "Show at startup"), the
// following pages lead through the document's stock, layout and sides,
// and Finish builds the new document from the choices. In new-document
// mode (File New) the window starts on the first wizard page.
#include "document/clsDocument.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QVector>
#include <memory>

class clsTemplateDB;
class jSelectTemplate;
class jColorLabel;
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
    enum Page { StartPage = 0, GettingStarted = 1, DocumentFormat = 4, Sides = 5, Background = 17, Password = 18, Finished = 19 };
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
    Selection getSelection() const;
    QString getRecentFileName() const;
    int currentPage() const;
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
    QRadioButton* optSample = nullptr;
    QCheckBox* chkShowAtStartup = nullptr;
    QRadioButton* optUsingWizard = nullptr;
    QRadioButton* optUsingBlankFormat = nullptr;
    jSelectTemplate* jSelectTemplate1 = nullptr;
    QRadioButton* optDSYes = nullptr;
    QRadioButton* optDSNo = nullptr;
    QCheckBox* chkBackgroundColor = nullptr;
    jColorLabel* jBackgroundColor = nullptr;
    QCheckBox* chkBackGroundImage = nullptr;
    QLabel* imgBackground = nullptr;
    QPushButton* cmdBrowseImage = nullptr;
    QCheckBox* chkUsePassword = nullptr;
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

private:
    QWidget* addPage(Page page);
    void showPage(int page);
    int nextPage(int page) const;
    void refreshStartPageControls();
    void saveStartOptions();
    void finishWithOpenAction();
    void refreshOptionControls();

    std::shared_ptr<clsTemplateDB> m_catalogue;
    QHash<int, QWidget*> m_pages;
    QVector<int> m_history;
    QStringList m_recentFiles;
    bool m_showStartOption = false;
    bool m_exitStatus = false;
    std::shared_ptr<clsDocument> m_built;
    QImage m_background;
};
