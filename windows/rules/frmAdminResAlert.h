#pragma once
// "Alert Setup": adds one alert to the company file or changes one: shown
// on screen before an action (optionally guarded by a clearance code) or
// mailed, at all or selected locations, for a group or one cardholder, and
// optionally only for the records that match a cardholder filter. OK writes
// the alert and all its scope rows in one transaction; a failure keeps the
// dialog open with the store's text.
//
// The clearance code is typed masked and kept only as a hash: the box
// starts empty; left empty while "Require clearance code" stays ticked it
// keeps the code the alert has.
#include "core/collections/clsItemDescList.h"
#include "visitor/rules/clsAdminResAlert.h"

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class clsZDOSession;
class jRuleLocations;

class frmAdminResAlert : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminResAlert(QWidget* parent = nullptr);

    void initializeDialog(const clsAdminResAlert& alert, bool editing, int32_t alertStyle, int32_t cardSourceID,
                          const QString& cardHolderID, const clsItemDescList* alerts, clsZDOSession* session);
    const clsAdminResAlert& getAlert() const { return m_alert; }
    bool getIsOKClicked() const { return m_ok; }

    QLineEdit* txtAlertName = nullptr;
    jRuleLocations* jLogLocations1 = nullptr;
    QPushButton* cmdCardHolderFilter = nullptr;
    QLabel* lblTitle = nullptr;
    QLineEdit* txtTitle = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    QRadioButton* optDisplayOnscreen = nullptr;
    QRadioButton* optSendEmail = nullptr;
    QLabel* lblAction = nullptr;
    QComboBox* cboAction = nullptr;
    QGroupBox* fraEmailAddress = nullptr;
    QLineEdit* txtEmailAddress = nullptr;
    QGroupBox* fraClearance = nullptr;
    QCheckBox* chkClearanceRequired = nullptr;
    QLineEdit* txtClearanceCode = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCardHolderFilter_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyNotificationType();
    bool validateInput();
    bool saveValuesFromUI();

    clsAdminResAlert m_alert;
    bool m_editing = false;
    bool m_ok = false;
    // The stored scope rows of the edited alert could not be read.
    bool m_locationsUnread = false;
    bool m_filling = false;
    int32_t m_style = 0;
    int32_t m_cardSourceID = 0;
    QString m_cardHolderID;
    clsItemDescList m_alerts;
    clsZDOSession* m_session = nullptr;
};
