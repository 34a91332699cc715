#pragma once
// The special condition of a log definition: none, or a state the person
// or item must be in (checked in, company equipment out or overdue).
#include <QComboBox>
#include <QWidget>

class clsAdminLogChoiceFlag;

class jLogFlags : public QWidget {
    Q_OBJECT
public:
    explicit jLogFlags(QWidget* parent = nullptr);
    QComboBox* cboLogFlags = nullptr;

    // Lists the entries of the choice's log type and selects its option
    // ("None" when the type has no such entry).
    void initializeUI(const clsAdminLogChoiceFlag* choice);
    void readValuesFromUI(clsAdminLogChoiceFlag* choice) const;

private:
    int32_t m_logType = 0;
};
