#pragma once
// Add Location / Edit Location: a location's name and description, and on
// the Permission tab the user groups that may work there. OK stores the
// location and its permission rows itself, in one transaction; a refused
// store (a name another desk stored meanwhile, a location deleted
// meanwhile) keeps the dialog open with the store's text.
#include "visitor/rules/clsAdminResLocation.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class jAdminAccFGSelector;

class frmAdminResLocation : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminResLocation(QWidget* parent = nullptr);

    // Shows the location (copied); editMode: it exists and is changed.
    void initializeHVLocation(const clsAdminResLocation* location, bool editMode);
    // The dialog's copy; after OK the stored record with its ID.
    const clsAdminResLocation& getLocation() const { return m_location; }
    bool getExitStatus() const { return m_exitStatus; }

    QTabWidget* SSTab1 = nullptr;
    QLabel* lblLocationName = nullptr;
    QLineEdit* txtLocationName = nullptr;
    QLabel* lblDescription = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QLabel* lblSelectUserGroups = nullptr;
    jAdminAccFGSelector* jAdminAccFGSelector1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeValuesToUI();
    bool isInputValid();
    bool isDuplicateLocationName(const QString& name);
    bool saveValuesFromUI();

    clsAdminResLocation m_location;
    QString m_originalName;
    bool m_editMode = false;
    bool m_exitStatus = false;
};
