#pragma once
// Find Template: the user ticks what a template must match (its name, its
// category, the label's width and height, the labels across and down),
// presses Search and looks through the matches with a preview of each
// page; OK (or a double click on a match) hands back its category and
// product. The template chooser searches its document group; the standard
// template manager searches every category (an empty group name) and lists
// the products in no category too, under "Unassigned Products".
#include <QDialog>
#include <memory>

class clsTemplateDB;
class jMeasuringUnit;
class jSpinText;
class jTemplatePreview;
class jTextbox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmFindTemplate : public QDialog {
    Q_OBJECT
public:
    frmFindTemplate(std::shared_ptr<clsTemplateDB> catalogue, const QString& groupName, QWidget* parent = nullptr);

    bool getExitStatus() const { return m_exitStatus; }
    // The match last taken (current in the list); "Unassigned Products" as
    // the category of a product in no category.
    QString getProductName() const { return m_productName; }
    void setProductName(const QString& name) { m_productName = name; }
    QString getCategoryName() const { return m_categoryName; }
    void setCategoryName(const QString& name) { m_categoryName = name; }
    // Whether a search also lists the matching products in no category;
    // off at creation.
    void listUnassigned(bool list) { m_listUnassigned = list; }

    // At least one ticked criterion with something to match.
    bool isAnyCriteriaSpecified() const;

    QCheckBox* chkProductName = nullptr;
    QLineEdit* txtProductName = nullptr;
    QCheckBox* chkCategory = nullptr;
    QLineEdit* txtCategoryName = nullptr;
    QCheckBox* chkLabelWidth = nullptr;
    jTextbox* jLabelWidth = nullptr;
    QCheckBox* chkLabelHeight = nullptr;
    jTextbox* jLabelHeight = nullptr;
    jMeasuringUnit* jLabelScale = nullptr;
    QCheckBox* chkLabelsAcross = nullptr;
    jSpinText* jLabelsAcross = nullptr;
    QCheckBox* chkLabelsDown = nullptr;
    jSpinText* jLabelsDown = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLabel* lblSearchresults = nullptr;
    QTreeWidget* lsvProductMap = nullptr;
    QLabel* lblFinalResult = nullptr;
    QGroupBox* fraPreview = nullptr;
    jTemplatePreview* jTemplatePreview1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdSearch_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void takeRow(int row);
    // The ticked width and height boxes hold lengths above 0 within their
    // range; the first that does not is told and gets the focus back.
    bool lengthsAreValid();
    void sortByColumn(int column);

    std::shared_ptr<clsTemplateDB> m_catalogue;
    QString m_group;
    bool m_listUnassigned = false;
    bool m_exitStatus = false;
    bool m_searching = false;
    QString m_productName;
    QString m_categoryName;
    QString m_previewedProduct;
};

namespace modDialogs {

// Find Template in the catalogue (the group's categories; with
// listUnassigned also the products in none): true when a product was
// chosen, its category and name then in the two arguments; false on
// Cancel or a (silent) failure.
bool showSearchTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                              QString& productName, QString& categoryName, bool listUnassigned, QWidget* owner);

} // namespace modDialogs
