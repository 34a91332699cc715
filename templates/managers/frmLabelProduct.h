#pragma once
// "Label Product": the name and the page and label layout of one product
// of the catalogue, in one of four modes the caller chooses: add a new
// product, edit one, duplicate one under a new name, or customise a
// template (stored only when "Add To Custom Templates" is ticked). The
// mode is kept as it was chosen, whatever language the buttons show.
#include <QDialog>
#include <memory>

class clsTemplateDB;
class clsTemplateInfo;
class jPageSetup;
class QCheckBox;
class QLineEdit;
class QPushButton;

class frmLabelProduct : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Edit, Duplicate, Customize };

    explicit frmLabelProduct(std::shared_ptr<clsTemplateDB> catalogue, QWidget* parent = nullptr);

    // Call before a mode is chosen: the layout is shown in it.
    void setMeasuringUnit(int32_t unit);
    int32_t getMeasuringUnit() const;
    void initializeValuesForAdd(const QString& categoryName);
    // Nothing changes when the catalogue has no such product.
    void initializeValuesForEdit(const QString& productName);
    void initializeValuesForDuplication(const QString& productName, const QString& categoryName);
    void initializeValuesForCustomize(const clsTemplateInfo* templateInfo);

    Mode getMode() const { return m_mode; }
    bool getExitStatus() const { return m_exitStatus; }
    bool isAddToCustomChecked() const;
    QString getProductName() const;
    // A copy of the edited layout under the name in the box.
    std::shared_ptr<clsTemplateInfo> getProductInfo() const;
    // The printer the continuous-feed wizard opens on, and the one it chose
    // for the strip it built.
    void setPrinterName(const QString& name);
    QString getPrinterName() const;

    QLineEdit* txtName = nullptr;
    jPageSetup* jPageSetup1 = nullptr;
    QCheckBox* chkAddToCustom = nullptr;
    QPushButton* cmdCopyDataFrom = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    // Fills the name and layout from another product of the catalogue.
    void cmdCopyDataFrom_Click();

private:
    void setDialogMode(Mode mode);
    void showProductData(const clsTemplateInfo* templateInfo);
    bool addNewProduct();
    bool updateExistingProduct();
    bool refuse();

    std::shared_ptr<clsTemplateDB> m_catalogue;
    Mode m_mode = Mode::Add;
    QString m_oldName;
    QString m_category;
    bool m_exitStatus = false;
};
