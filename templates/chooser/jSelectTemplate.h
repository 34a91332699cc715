#pragma once
// The template chooser: the categories of the document group ("All
// Products" first), the products of the chosen category, the page and label
// size and a preview of the chosen product's page; Find searches the group.
// It hands out a fresh template record of the product.
#include <QWidget>
#include <memory>

class clsTemplateDB;
class clsTemplateInfo;
class QComboBox;
class QLabel;
class jTemplatePreview;
class QPushButton;

class jSelectTemplate : public QWidget {
    Q_OBJECT
public:
    explicit jSelectTemplate(QWidget* parent = nullptr);
    // Never smaller than its lists, buttons, summary and preview need in
    // the language it shows, and at least 6315 by 3510 twips.
    QSize minimumSizeHint() const override;

    // Fills the lists from the catalogue's group and selects the product
    // when it is there (else the first one).
    void initializeUI(std::shared_ptr<clsTemplateDB> catalogue, const QString& groupName,
                      const QString& productName = QString());
    QString getSelectedProduct() const;
    // The chosen category; empty for "All Products".
    QString getSelectedCategory() const;
    // Shows the category's products, keeping the chosen product when the
    // category holds it; false (nothing changes) when the group has no
    // such category.
    bool selectCategory(const QString& categoryName);
    // Selects the product, switching to "All Products" when the chosen
    // category does not hold it; false when the group has no such product.
    bool selectProduct(const QString& productName);
    // A fresh record of the selected product, or of the layout the user
    // customised from it and did not store; nullptr without one.
    std::shared_ptr<clsTemplateInfo> getTemplateInfo() const;
    // Shows or hides the category label and list together: a host that
    // chose the category itself lets the user choose only among its
    // products.
    void showCategoryBox(bool show);
    // The unit of the size summary (a measuring unit code: 0 mils, 1
    // inches, 2 centimetres ...); the user's stored unit at first, then what
    // the label product dialog was left in.
    int32_t getMeasuringUnit() const { return m_unit; }
    void setMeasuringUnit(int32_t unit);
    // The printer the host prints the stock on: the continuous-feed wizard
    // of the label product dialog opens on it.
    void setPrinterName(const QString& name) { m_hostPrinter = name; }
    // The printer chosen in the label product dialog (its continuous-feed
    // wizard) for the layout now chosen; empty when none was, or once
    // another product is chosen.
    QString getPrinterName() const { return m_chosenPrinter; }
    // Opens Find Template and selects what the user chose there.
    void findTemplate();
    // Opens the selected product in the Label Product dialog: its layout,
    // changed there, is used as it stands or stored as a custom product.
    void customizeTemplate();

    // Fixed first entry of the category list, shown in English.
    static QString allProducts();

    QLabel* lblCategory = nullptr;
    QComboBox* cboCategory = nullptr;
    QComboBox* cboProduct = nullptr;
    QLabel* lblPageSizeAll = nullptr;
    QLabel* lblLabelSizeAll = nullptr;
    jTemplatePreview* jTemplatePreview1 = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdPageSetup = nullptr;

signals:
    void productChanged(const QString& productName);

private:
    // The category box's row of a stored category name (any letter case);
    // -1 when it has none.
    int categoryIndex(const QString& categoryName) const;
    void fillProducts();
    void refreshPreview();

    std::shared_ptr<clsTemplateDB> m_catalogue;
    QString m_group;
    // A customised layout not stored in the catalogue, until another
    // product is chosen.
    std::shared_ptr<clsTemplateInfo> m_customized;
    QString m_hostPrinter;
    QString m_chosenPrinter;
    // The unit of the size summary, handed to and taken back from the
    // label product dialog; inches at first.
    int32_t m_unit = 1;
};
