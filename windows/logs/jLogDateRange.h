#pragma once
// The date range of a log definition: one of nine options, the custom
// start and end to the second, and Allow Override. A named option presets
// the (locked) pickers with its range; only Custom stores them.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTimeEdit>
#include <QWidget>

class clsAdminLogChoiceDate;

class jLogDateRange : public QWidget {
    Q_OBJECT
public:
    explicit jLogDateRange(QWidget* parent = nullptr);

    QComboBox* cboDateRangeOption = nullptr;
    QLabel* lblFrom = nullptr;
    QDateEdit* DTPicker_FromDate = nullptr;
    QTimeEdit* DTPicker_FromTime = nullptr;
    QLabel* lblTo = nullptr;
    QDateEdit* DTPicker_ToDate = nullptr;
    QTimeEdit* DTPicker_ToTime = nullptr;
    QCheckBox* chkAllowOverride = nullptr;

    void writeValuesToUI(const clsAdminLogChoiceDate& choice);
    void readValuesFromUI(clsAdminLogChoiceDate& choice) const;

private:
    void applyOption();
    bool m_applying = false;
};
