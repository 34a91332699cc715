#pragma once
// The five lists that say which entries a log report covers and which
// columns it shows, each editing one choice of a log definition: actions
// with their result, cardholder groups, locations, operators and columns.
#include "windows/logs/jLogFilterList.h"

#include <QCheckBox>

class clsAdminLogChoiceAction;
class clsAdminLogChoiceCardSource;
class clsAdminLogChoiceColumn;
class clsAdminLogChoiceLocation;
class clsAdminLogChoiceUser;

class jLogActions : public jLogFilterList {
    Q_OBJECT
public:
    explicit jLogActions(QWidget* parent = nullptr);
    QCheckBox* chkActionResultSuccess = nullptr;
    QCheckBox* chkActionResultFailed = nullptr;

    void writeValuesToUI(const clsAdminLogChoiceAction& choice, int32_t logType);
    void readValuesFromUI(clsAdminLogChoiceAction& choice) const;
    bool isAnyActionSelected() const { return isAnyTicked(); }
    bool isAnyResultChecked() const { return chkActionResultSuccess->isChecked() || chkActionResultFailed->isChecked(); }
};

class jLogCardholderGroups : public jLogFilterList {
    Q_OBJECT
public:
    explicit jLogCardholderGroups(QWidget* parent = nullptr);
    QCheckBox* chkAllowOverride = nullptr;

    void writeValuesToUI(const clsAdminLogChoiceCardSource& choice, int32_t currentGroupID);
    void readValuesFromUI(clsAdminLogChoiceCardSource& choice) const;
    bool isAnyCardholderGroupSelected() const { return isAnyTicked(); }
};

class jLogLocations : public jLogFilterList {
    Q_OBJECT
public:
    explicit jLogLocations(QWidget* parent = nullptr);
    QCheckBox* chkAllowOverride = nullptr;

    // currentLocationID -1: no current location. Without showAllLocations
    // only the current location is offered (a local-log viewer).
    void writeValuesToUI(clsAdminLogChoiceLocation& choice, int32_t currentLocationID, bool showAllLocations);
    void readValuesFromUI(clsAdminLogChoiceLocation& choice) const;
    bool isAnyLocationSelected() const { return isAnyTicked(); }
    void showHideAllowOverride(bool visible) { chkAllowOverride->setVisible(visible); }
};

class jLogUsers : public jLogFilterList {
    Q_OBJECT
public:
    explicit jLogUsers(QWidget* parent = nullptr);
    void writeValuesToUI(const clsAdminLogChoiceUser& choice);
    void readValuesFromUI(clsAdminLogChoiceUser& choice) const;
    bool isAnyUserSelected() const { return isAnyTicked(); }
};

class jLogDisplayColumns : public jLogFilterList {
    Q_OBJECT
public:
    explicit jLogDisplayColumns(QWidget* parent = nullptr);
    void writeValuesToUI(const clsAdminLogChoiceColumn& choice, int32_t logType);
    void readValuesFromUI(clsAdminLogChoiceColumn& choice) const;
    bool isAnyDisplayColumnSelected() const { return isAnyTicked(); }
};
