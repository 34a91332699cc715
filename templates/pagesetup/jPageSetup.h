#pragma once
// The page setup control: edits a label-stock template of its own (the
// page, the label outline and the label's cut-outs) in a display unit and
// redraws the layout preview after every change. Each field is held to
// its own range only; the control accepts labels that do not fit the page.
// A host hands in a template, the unit and the printer name, calls
// resetUI, and reads the template back when the user accepts.
#include <QWidget>
#include <cstdint>
#include <memory>

class clsObject;
class clsTemplateInfo;
class jHyperLabel;
class jMeasuringUnit;
class jSpinText;
class jTextbox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

class jPageSetup : public QWidget {
    Q_OBJECT
public:
    explicit jPageSetup(QWidget* parent = nullptr);
    ~jPageSetup() override;

    // A deep copy of the template becomes the control's own; nothing for
    // none (the control keeps a default template). Fields are not reloaded.
    void setTemplateInfo(const clsTemplateInfo* templateInfo);
    // The template being edited (not a copy).
    std::shared_ptr<clsTemplateInfo> getTemplateInfo() const { return m_template; }
    void setDisplayUnit(int32_t unit) { m_unit = unit; }
    int32_t getDisplayUnit() const { return m_unit; }
    void setTemplateGroup(const QString& group) { m_group = group; }
    QString getTemplateGroup() const { return m_group; }
    void setPrinterName(const QString& name) { m_printer = name; }
    QString getPrinterName() const { return m_printer; }
    // Loads every field from the template in the display unit.
    void resetUI();
    // Redraws the layout preview from the template.
    void refreshPreview();

    jMeasuringUnit* jMeasuringUnit1 = nullptr;
    QLabel* jTemplatePreview1 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QComboBox* cboPageOrientation = nullptr;
    jTextbox* txt_pagewidth = nullptr;
    jTextbox* txt_pageheight = nullptr;
    jTextbox* txt_leftmargin = nullptr;
    jTextbox* txt_topmargin = nullptr;
    jSpinText* jstRows = nullptr;
    jSpinText* jstCols = nullptr;
    jTextbox* txt_rowSeparation = nullptr;
    jTextbox* txt_colSeparation = nullptr;
    jHyperLabel* jHyperLabel_ContinuousFeed = nullptr;
    QComboBox* cboLabelShape = nullptr;
    jTextbox* txt_labelwidth = nullptr;
    jTextbox* txt_labelheight = nullptr;
    jTextbox* txt_LabelRDW = nullptr;
    jTextbox* txt_LabelRDH = nullptr;
    QLabel* lblLabelRDW = nullptr;
    QLabel* lblLabelRDH = nullptr;
    QListWidget* lstCutouts = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdClone = nullptr;
    QComboBox* cboCutoutShape = nullptr;
    jTextbox* txt_cutoutXpos = nullptr;
    jTextbox* txt_cutoutYpos = nullptr;
    jTextbox* txt_cutoutwidth = nullptr;
    jTextbox* txt_cutoutheight = nullptr;
    jTextbox* txt_CutoutRDW = nullptr;
    jTextbox* txt_CutoutRDH = nullptr;
    QLabel* lblCutoutRDW = nullptr;
    QLabel* lblCutoutRDH = nullptr;
    QComboBox* cboCombineMode = nullptr;

public slots:
    // Runs the Continuous Feed wizard on the control's template; when it
    // finishes, the template, the display unit and the printer name are
    // the wizard's and every field is reloaded.
    void jHyperLabel_ContinuousFeed_Clicked();
    void cmdAdd_Click();
    void cmdClone_Click();
    // Adds a copy of the selected cutout under a new name, selected.
    void cloneCurrentCutout();
    void cmdRemove_Click();
    void cmdUp_Click();
    void cmdDown_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPageTab();
    QWidget* buildLabelTab();
    QWidget* buildCutoutTab();
    jTextbox* valueField(QWidget* parent, const char* name, double minimum);
    void orientationChanged();
    void labelShapeChanged();
    // Cut-outs: list row r is clip object r + 2.
    void writeCutoutValuesToUI();
    void refreshCutoutValues();
    void refreshCutoutButtons();
    void clearCutoutValues();
    void setCutoutEditorsEnabled(bool enabled);
    void cutoutShapeChanged();
    int getSelectedCutoutIndex() const;
    std::shared_ptr<clsObject> selectedCutout() const;
    void addCutout(const clsObject* copyOf);
    void moveSelectedCutout(bool up);

    std::shared_ptr<clsTemplateInfo> m_template;
    int32_t m_unit = 0;
    QString m_group;
    QString m_printer;
    // While the fields are filled, their change handlers do nothing.
    int m_loading = 0;
};
