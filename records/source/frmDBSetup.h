#pragma once
// "Database Setup": the records behind one document's data session in the
// record editor, a menu bar that mirrors the editor's commands, and the
// Database Source command. When the session cannot serve records, a banner
// says why in place of the editor, and its button leads to Database Source.
#include <QDialog>
#include <memory>

class QAction;
class QMenuBar;
class QPushButton;
class clsDocument;
class jDBEditor;
class jMessage;

class frmDBSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmDBSetup(QWidget* parent = nullptr);

    // Binds the window to the document; allowDataManagement shows the
    // Database Source command.
    void initializeEditor(std::shared_ptr<clsDocument> document, bool allowDataManagement);
    // A new source was accepted through Database Source.
    bool isSourceChanged() const { return m_sourceChanged; }
    bool isRecordViewChanged() const;

    QMenuBar* mnuBar = nullptr;
    QAction* mnuDataSource = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuFirst = nullptr;
    QAction* mnuPrevious = nullptr;
    QAction* mnuNext = nullptr;
    QAction* mnuLast = nullptr;
    QAction* mnuFindPrevious = nullptr;
    QAction* mnuFindNext = nullptr;
    QAction* mnuModifyRecord = nullptr;
    QAction* mnuDeleteRecords = nullptr;
    QAction* mnuNewRecord = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuCancel = nullptr;
    jDBEditor* jDBEditor1 = nullptr;
    jMessage* jMessage1 = nullptr;
    QPushButton* cmdDataSource = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdDataSource_Click();
    void cmdHelp_Click();

protected:
    void reject() override;

private:
    void configureEditorUI();
    void showTableMessage(const QString& title, const QString& text);
    void enableRecordMenus(bool enable);
    void reconfigureActionMenu(int32_t action);

    std::shared_ptr<clsDocument> m_document;
    bool m_allowDataManagement = false;
    bool m_sourceChanged = false;
    bool m_viewChanged = false;
};
