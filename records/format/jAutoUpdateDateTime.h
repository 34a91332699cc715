#pragma once
// The auto-update rule editor of date/time columns: the date, the time or
// both become the current one, or the current one shifted by N units
// forward or back (formula codes 4 to 18). N and the unit are packed into
// the rule's value: "5d", "12n", "1yyyy", and "5d$3h" when both shift.
#include "records/format/jAutoUpdateEditors.h"

class QGroupBox;

class jAutoUpdateDateTime : public jAutoUpdateEditor {
    Q_OBJECT
public:
    explicit jAutoUpdateDateTime(QWidget* parent = nullptr);
    void writeValuesToUI(const clsZDOAutoFieldUpdate* rule) override;
    void readValuesFromUI(clsZDOAutoFieldUpdate* rule) const override;
    void setEnabled(bool enabled) override;

    // The formula of a row state: row choice -1 (unchecked), 0 current,
    // 1 plus, 2 minus; and back (nothing for a code outside 4 to 18).
    static int32_t formulaFor(int32_t dateChoice, int32_t timeChoice);
    static std::optional<std::pair<int32_t, int32_t>> choicesFor(int32_t formula);

    QGroupBox* fraDate = nullptr;
    QCheckBox* chkDateChange = nullptr;
    QComboBox* cboDateModification = nullptr;
    jSpinText* jSpinText1_DateIncrementSize = nullptr;
    QComboBox* cboDateIncrementUnit = nullptr;
    QGroupBox* fraTime = nullptr;
    QCheckBox* chkTimeChange = nullptr;
    QComboBox* cboTimeModification = nullptr;
    jSpinText* jSpinText1_TimeIncrementSize = nullptr;
    QComboBox* cboTimeIncrementUnit = nullptr;

protected:
    void showFormula(const clsZDOAutoFieldUpdate& rule) override;
    void readFormula(clsZDOAutoFieldUpdate& rule) const override;

private:
    void applyRowRule();
    void applyVisibility();
};
