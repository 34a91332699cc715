#pragma once
// The rule editor of text columns, which follows the column's data entry
// type: the text editor for text, drop-down list and image path entries,
// the numeric editor for numbers and the date/time editor for dates. One of
// the three is shown; the one shown shows and reads the rule.
#include "records/format/jAutoUpdateDateTime.h"

class QStackedWidget;

class jAutoUpdateByEntryType : public jAutoUpdateEditor {
    Q_OBJECT
public:
    explicit jAutoUpdateByEntryType(QWidget* parent = nullptr);
    // By the Data Type list position: 0 text, 1 numeric, 2 date and time,
    // 3 drop-down list, 4 image path.
    void showAutoUpdateControlForType(int32_t position);
    void writeValuesToUI(const clsZDOAutoFieldUpdate* rule) override;
    void readValuesFromUI(clsZDOAutoFieldUpdate* rule) const override;
    void setEnabled(bool enabled) override;
    void setUpdateDBFrequencyUIVisibility(bool visible) override;
    jAutoUpdateEditor* current() const;

    jAutoUpdateText* jAUText = nullptr;
    jAutoUpdateNumeric* jAUNumeric = nullptr;
    jAutoUpdateDateTime* jAUDateTime = nullptr;

protected:
    void showFormula(const clsZDOAutoFieldUpdate&) override {}
    void readFormula(clsZDOAutoFieldUpdate&) const override {}

private:
    QStackedWidget* m_stack = nullptr;
};
