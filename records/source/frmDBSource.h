#pragma once
// "Database Source": where one document's data comes from. The connection
// set-up control does the choosing; the dialog adds New, Import and
// Options, and the rule by which Ok accepts a choice and hands the session
// to the document. Cancel leaves the document to the launcher, which puts
// its saved session back.
#include <QDialog>
#include <memory>

class QPushButton;
class QToolBar;
class clsDocument;
class dOZSession;

class frmDBSource : public QDialog {
    Q_OBJECT
public:
    explicit frmDBSource(QWidget* parent = nullptr);

    void intializeZDOSession(std::shared_ptr<clsDocument> document);
    bool getExitStatus() const { return m_exitStatus; }
    bool hasAssociatedTableChanged() const { return m_associatedTableChanged; }

    QToolBar* tlbOption = nullptr;
    dOZSession* dOZSession1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void tlbOption_ButtonClick(const QString& key);

private:
    std::shared_ptr<clsDocument> m_document;
    bool m_exitStatus = false;
    bool m_associatedTableChanged = false;
};
