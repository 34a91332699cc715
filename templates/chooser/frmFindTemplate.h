#pragma once
// Find Template: the products of the document group whose name, category,
// label size, rows or columns meet what the user types; the list follows
// every keystroke. OK hands back the chosen product.
#include <QDialog>

class clsTemplateDB;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmFindTemplate : public QDialog {
    Q_OBJECT
public:
    frmFindTemplate(std::shared_ptr<clsTemplateDB> catalogue, const QString& groupName, QWidget* parent = nullptr);

    // The chosen product and its category; empty when none is selected.
    QString selectedProduct() const;
    QString selectedCategory() const;
    // Runs the search with what the boxes hold.
    void refreshResults();
    // The search also lists the matching products of no category, under
    // "Unassigned Products".
    void listUnassigned(bool on);

    QLineEdit* txtProductName = nullptr;
    QLineEdit* txtCategoryName = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLineEdit* txtRows = nullptr;
    QLineEdit* txtColumns = nullptr;
    QTreeWidget* lvwResults = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    std::shared_ptr<clsTemplateDB> m_catalogue;
    QString m_group;
    bool m_listUnassigned = false;
};
