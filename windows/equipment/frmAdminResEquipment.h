#pragma once
// "Add Equipment" / "Edit Equipment - [name]": one item's name,
// description, location, ID tag (proposed by the company's generator
// behind "Get Next Tag") and kind with that kind's settings. OK checks the
// input, refuses a tag another item carries and stores the item itself;
// the dialog closes only when the store took it. An automatic tag is
// allocated in the company file when it is stored, so two desks never
// store the same one.
#include "visitor/rules/clsAdminResEquipment.h"
#include "visitor/settings/clsSerialAssetTag.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class frmAdminResEquipment : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminResEquipment(QWidget* parent = nullptr);

    void initializeEquipmentUI(const clsAdminResEquipment& item, bool edit, const QString& proposedTag);
    const clsAdminResEquipment& getEquipment() const { return m_equipment; }
    bool getExitStatus() const { return m_exitStatus; }
    // The dialog's own copy of the company's generator.
    const clsSerialAssetTag& getTagGenerator() const { return m_generator; }

    QLineEdit* txtEquipmentName = nullptr;
    QLineEdit* txtDescription = nullptr;
    QComboBox* cboLocation = nullptr;
    QLineEdit* txtAssetID = nullptr;
    QPushButton* cmdNextTag = nullptr;
    QComboBox* cboEquipmentType = nullptr;
    QGroupBox* fraInternal = nullptr;
    QSpinBox* jSpinLoanPeriod = nullptr;
    QCheckBox* chkAllowCheckOut = nullptr;
    QGroupBox* fraExternal = nullptr;
    QLineEdit* txtOwner = nullptr;
    QCheckBox* chkDeleteOnCheckOut = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cboEquipmentType_Click();
    void cmdNextTag_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void txtDescription_GotFocus();
    void txtDescription_LostFocus();

private:
    void writeValuesToUI(const clsAdminResEquipment& item, const QString& proposedTag);
    clsAdminResEquipment readValuesFromUI() const;
    bool saveValuesFromUI();
    bool isInputValid();
    bool isDuplicateAssetID();
    void fillBoxWithLocations(int32_t keepLocationID);
    int32_t getLocationIDFromCombo() const;
    void setTagControls();

    clsAdminResEquipment m_equipment;
    clsSerialAssetTag m_generator;
    bool m_edit = false;
    bool m_exitStatus = false;
    QString m_initialAssetID;
};
