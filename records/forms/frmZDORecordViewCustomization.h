#pragma once
// "Customize Layout": the record form's layout editor with its commands
// (Edit menu, toolbar and pop-up menu: align, space, same width, field
// properties; Layout menu: tab order, reset to the default layout, revert).
// The editor changes the record view at once; the dialog keeps a copy
// taken when it opened, which Cancel and Revert put back.
#include "data/session/clsZDORecordView.h"
#include "document/clsDocument.h"
#include "records/forms/modRecordFormLayout.h"

#include <QDialog>
#include <QHash>
#include <QVariant>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class jRecordCustomize;

class frmZDORecordViewCustomization : public QDialog {
    Q_OBJECT
public:
    explicit frmZDORecordViewCustomization(QWidget* parent = nullptr);
    ~frmZDORecordViewCustomization() override;

    // The record view to arrange (edited in place), the table's columns,
    // those holding pictures, the current record's values to show and the
    // design previewed beside them (none shows no preview).
    void initializeDialog(clsZDORecordView* view, const QStringList& columns, const QStringList& pictureColumns,
                          const QHash<QString, QVariant>& values, const DocumentPtr& document = nullptr);
    bool getExitStatus() const { return m_exitStatus; }
    bool isFieldsModified() const { return m_fieldsModified; }
    QAction* action(const QString& name) const;

    QToolBar* tlbProperties = nullptr;
    jRecordCustomize* jRecordCustomize1 = nullptr;
    QFrame* fraSeparator = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QMenuBar* mnuBar = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuLayout = nullptr;
    QMenu* mnuPopupMenu = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();
    void mnuLayoutDefault_Click();
    void mnuLayoutRevert_Click();
    void mnuLayoutTabOrder_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void updateCommandStates(const std::vector<int32_t>& selection);
    void rebuildEditor();

    clsZDORecordView* m_view = nullptr;
    clsZDORecordView m_saved;
    QStringList m_columns;
    QStringList m_pictureColumns;
    QHash<QString, QVariant> m_values;
    DocumentPtr m_document;
    bool m_exitStatus = false;
    bool m_fieldsModified = false;
    QHash<QString, QAction*> m_actions;
};
