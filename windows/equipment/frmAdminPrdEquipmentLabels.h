#pragma once
// "Equipment Labels": the company's equipment label designs by name, with
// Add, Edit and Delete. Adding or editing names a label and takes its
// design by importing a design file or editing it in the ID-card program
// (a new label reads the company's equipment table); Save or Cancel ends
// that. Close writes a changed list into the company's settings.
#include "core/collections/clsItemDescList.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QGroupBox;
class clsDocument;
class jDocumentSnapshot;

class frmAdminPrdEquipmentLabels : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminPrdEquipmentLabels(QWidget* parent = nullptr);

    // Shows the company's list and selects the name.
    void initializeDialog(const QString& nameToSelect);
    bool wasListModified() const { return m_modified; }
    const clsItemDescList& getLabelList() const { return m_list; }
    bool isEditing() const { return m_editing; }
    std::shared_ptr<clsDocument> currentDesign() const { return m_design; }
    // Takes the design as the label's design (Import).
    void useDesign(const std::shared_ptr<clsDocument>& design);

    QListWidget* lstLabels = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QGroupBox* fraLabelFrame = nullptr;
    QLineEdit* txtName = nullptr;
    jDocumentSnapshot* jDocumentSnapshot1 = nullptr;
    QPushButton* cmdLabelDesign = nullptr;
    QMenu* mnuDesignSelection = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    void mnuDesignSelectionImport_Click();
    void mnuDesignSelectionEdit_Click();
    void mnuDesignSelectionExport_Click();

private:
    void fillList(const QString& select);
    void showLabel();
    void setEditMode(bool on);
    bool isLabelNameValid(const QString& name);

    clsItemDescList m_list;
    std::shared_ptr<clsDocument> m_design;
    bool m_modified = false;
    bool m_editing = false;
    bool m_adding = false;
    int32_t m_editedPosition = 0;
    QString m_nameAtEditStart;
};
