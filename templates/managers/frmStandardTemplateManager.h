#pragma once
// "Manage Standard Templates": the groups, categories and products of the
// label-stock catalogue and the memberships between them, on three tabs.
// Every command writes to the catalogue at once (there is no OK); the
// lists are refilled from the catalogue afterwards. The selectors above
// the category and product lists choose a group or category, all entries,
// or those filed nowhere; "Move To >" files the selected entries into
// another group or category and takes them out of the one shown.
#include "templates/catalogue/clsTemplateDBManager.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

class frmStandardTemplateManager : public QDialog {
    Q_OBJECT
public:
    explicit frmStandardTemplateManager(std::shared_ptr<clsTemplateDB> catalogue, QWidget* parent = nullptr);

    // Fills the three tabs; the dialog opens on the Groups tab.
    void initializeValues();
    // Reads the files into the catalogue (asking before a product is
    // replaced) and files them under the category shown; the names read.
    QStringList importTemplateFiles(const QStringList& files);

    QTabWidget* sstMasterTable = nullptr;
    QWidget* fraGroups = nullptr;
    QWidget* fraCategories = nullptr;
    QWidget* fraProducts = nullptr;
    QListWidget* lstGroups = nullptr;
    QPushButton* cmdAddGroup = nullptr;
    QPushButton* cmdRenameGroup = nullptr;
    QPushButton* cmdDeleteGroup = nullptr;
    QPushButton* cmdDuplicateGroup = nullptr;
    QComboBox* cboGroups = nullptr;
    QListWidget* lstCategories = nullptr;
    QPushButton* cmdAddCategory = nullptr;
    QPushButton* cmdRenameCategory = nullptr;
    QPushButton* cmdDeleteCategory = nullptr;
    QPushButton* cmdDuplicateCategory = nullptr;
    QPushButton* cmdMoveToGroup = nullptr;
    QComboBox* cboMoveToGroup = nullptr;
    QComboBox* cboCategories = nullptr;
    QListWidget* lstProducts = nullptr;
    QPushButton* cmdAddProduct = nullptr;
    QPushButton* cmdEditProduct = nullptr;
    QPushButton* cmdDeleteProduct = nullptr;
    QPushButton* cmdDuplicateProduct = nullptr;
    QPushButton* cmdMoveToCategory = nullptr;
    QComboBox* cboMoveToCategory = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    void cmdAddGroup_Click();
    void cmdRenameGroup_Click();
    void cmdDuplicateGroup_Click();
    void cmdDeleteGroup_Click();
    void cmdAddCategory_Click();
    void cmdRenameCategory_Click();
    void cmdDuplicateCategory_Click();
    void cmdDeleteCategory_Click();
    void cmdMoveToGroup_Click();
    void cmdAddProduct_Click();
    void cmdEditProduct_Click();
    void cmdDuplicateProduct_Click();
    void cmdDeleteProduct_Click();
    void cmdMoveToCategory_Click();
    void cmdSearch_Click();
    void cmdImport_Click();
    void cmdExport_Click();

private:
    enum class ProductCommand { Add, Edit, Duplicate };
    void fillBox(QListWidget* box, const QStringList& names, const QString& select);
    void fillBox(QComboBox* box, const QStringList& names, const QString& select);
    void fillGroups(const QString& select);
    void fillCategories(const QString& select);
    void fillProducts(const QString& select);
    void fillCategorySelector(const QString& select);
    void fillMoveToCombo(const QComboBox* source, QComboBox* target);
    void refreshUIForTabs();
    void applyGroupSelector();
    void applyCategorySelector();
    // The selector of the next tab follows the current entry unless told not to.
    void refreshGroupUIButtons(bool followInSelector = true);
    void refreshCategoryUIButtons(bool followInSelector = true);
    void refreshProductUIButtons();
    void refreshGroupButtons();
    void refreshCategoryButtons();
    void enableCategoryMoveToControls();
    void enableProductMoveToControls();
    void refreshCategoryMoveToControls();
    void refreshProductMoveToControls();
    QString askName(const QString& prompt, const QString& title, const QString& proposed, const QString& current = {});
    QString getUniqueCategoryName() const;
    bool checkName(bool group, const QString& oldName, const QString& newName);
    void deleteSelected(QListWidget* list, bool (*confirm)(), bool (clsTemplateDBManager::*remove)(const QString&));
    void runProductDialog(ProductCommand command);
    void moveSelected(bool products);
    bool isShowingGroup() const;
    bool isShowingCategory() const;

    clsTemplateDBManager m_manager;
    int m_filling = 0;
    QString m_appliedGroupChoice;
    QString m_appliedCategoryChoice;
};
