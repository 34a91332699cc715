#pragma once
// "Manage Custom Templates": the products of the custom-template category
// with a preview of the current one; add, edit, duplicate and delete them,
// export them to template files and import template files.
#include <QDialog>
#include <memory>

class clsTemplateDB;
class jTemplatePreview;
class QListWidget;
class QPushButton;

class frmCustomTemplateManager : public QDialog {
    Q_OBJECT
public:
    explicit frmCustomTemplateManager(std::shared_ptr<clsTemplateDB> catalogue, QWidget* parent = nullptr);

    // Fills the list and selects the first product.
    void initializeValues();
    // Imports the files into the custom category; the names imported.
    QStringList importTemplateFiles(const QStringList& files);
    // Exports the selected products through the Export Templates dialog.
    void exportSelectedProducts();

    QListWidget* lstProducts = nullptr;
    jTemplatePreview* jTemplatePreview1 = nullptr;
    QPushButton* cmdAddProduct = nullptr;
    QPushButton* cmdEditProduct = nullptr;
    QPushButton* cmdDeleteProduct = nullptr;
    QPushButton* cmdDuplicateProduct = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdAddProduct_Click();
    void cmdEditProduct_Click();
    void cmdDuplicateProduct_Click();
    void cmdDeleteProduct_Click();
    void cmdImport_Click();
    void cmdExport_Click();

private:
    enum class Command { Add, Edit, Duplicate };
    void runProductDialog(Command command);
    void fillBoxWithCustomProducts(const QString& selected);
    void showPreview();
    void updateButtons();
    QStringList selectedNames() const;

    std::shared_ptr<clsTemplateDB> m_catalogue;
    QString m_category;
    int m_filling = 0;
};
