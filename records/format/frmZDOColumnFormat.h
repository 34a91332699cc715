#pragma once
// What the field format dialogs of binary, Boolean, date/time and numeric
// columns share: they edit a working copy of one column's attributes (its
// caption and flags on the General tab, the fonts and colours of its
// caption and data on the Appearance tab, its auto-update rule on the Auto
// Update tab) and copy it into the caller's attributes only on OK. Each
// dialog adds its own type tab between Appearance and Auto Update.
#include "core/collections/clsEventQueue.h"
#include "data/attributes/clsZDOColumnAttributes.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class jAutoUpdateEditor;
class jColorLabel;

class frmZDOColumnFormat : public QDialog {
    Q_OBJECT
public:
    // Fills the dialog from a copy of the caller's attributes; OK writes the
    // copy back into them.
    void setColumnAttributes(clsZDOColumnAttributes* attributes);
    bool getOkClicked() const { return m_okClicked; }
    const clsZDOColumnAttributes& workingColumnAttributes() const { return m_working; }

    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtCaption = nullptr;
    QCheckBox* chkFieldVisible = nullptr;
    QCheckBox* chkFieldRequired = nullptr;
    QCheckBox* chkFieldReadOnly = nullptr;
    QComboBox* cboCaptionFontStyle = nullptr;
    jColorLabel* jCaptionForeColor = nullptr;
    QCheckBox* chkSetBackgroundColor = nullptr;
    jColorLabel* jCaptionBackColor = nullptr;
    QComboBox* cboDataFontStyle = nullptr;
    jColorLabel* jDataForeColor = nullptr;
    jColorLabel* jDataBackColor = nullptr;
    QCheckBox* chkEnableAutoUpdate = nullptr;
    QLabel* lblUpdate = nullptr;
    QComboBox* cboAutoUpdateActions = nullptr;
    jAutoUpdateEditor* jAutoUpdate = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    struct Shape {
        const char* objectName;
        const char* caption;
        bool hasRequired;
        bool hasDataAppearance;
    };
    frmZDOColumnFormat(const Shape& shape, QWidget* parent);
    // Tab goes from the tab bar into the shown page, then to the buttons,
    // though a type tab's controls are made before the bar.
    bool focusNextPrevChild(bool next) override;
    // Builds the tabs; a dialog calls it at the end of its constructor,
    // after it made its rule editor and, when it has one, its type tab.
    void buildFrame(jAutoUpdateEditor* editor, QWidget* typeTab, const QString& typeTabCaption);
    clsZDOColumnAttributes& working() { return m_working; }
    std::shared_ptr<clsEventQueue> eventQueue() const { return m_queue; }

    // Rows a dialog adds to the General tab under the caption.
    virtual void addGeneralRows(QFormLayout* rows) { (void)rows; }
    virtual void writeGeneralExtras() {}
    virtual void readGeneralExtras() {}
    virtual void writeTypeToUI() {}
    virtual void readTypeFromUI() {}
    virtual void updateAutoUpdateControls();
    void applyVisibleRule();

private:
    void writeColumnAttributesToUI();
    void readColumnAttributesFromUI();
    void writeGeneralToUI();
    void writeAppearanceToUI();
    void writeAutoUpdateToUI();
    void readGeneralFromUI();
    void readAppearanceFromUI();
    void readAutoUpdateFromUI();
    void showFrequencyForSelectedAction();

    Shape m_shape;
    QString m_caption;
    clsZDOColumnAttributes* m_caller = nullptr;
    clsZDOColumnAttributes m_working;
    bool m_okClicked = false;
    // A rule for an action this program does not offer (a check-in rule in
    // the card program): shown, not editable, and kept as it is on OK.
    bool m_foreignRule = false;
    std::shared_ptr<clsEventQueue> m_queue = std::make_shared<clsEventQueue>();
    QFormLayout* m_generalRows = nullptr;
};
