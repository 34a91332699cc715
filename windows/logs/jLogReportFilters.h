#pragma once
// Conditions on the report fields: row i for report field i (column RFi),
// each with "use", a compare method and the text to match. The rows of
// fields the company has not named are hidden.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QWidget>

class clsAdminLogChoiceRFFilters;
class clsZDOFilterCriteria;

class jReportFilter : public QWidget {
    Q_OBJECT
public:
    explicit jReportFilter(QWidget* parent = nullptr);
    QCheckBox* chkUseReportFieldFilter = nullptr;
    QComboBox* cboCompareMethod = nullptr;
    QLineEdit* txtMatchString = nullptr;

    // Ticked when the criterion names this row's column; without one the
    // row is unticked with "Not Starts With".
    void writeValuesToUI(const QString& fieldName, const QString& columnName, const clsZDOFilterCriteria* criteria);
    // Compare method and text as typed; returns whether the row is used.
    bool readValuesFromUI(clsZDOFilterCriteria& criteria) const;
    // A used row needs a text that is not only blanks.
    bool isInputValid() const;

private:
    void enableInputs();
};

class jLogReportFilters : public QWidget {
    Q_OBJECT
public:
    explicit jLogReportFilters(QWidget* parent = nullptr);
    QList<jReportFilter*> jReportFilter1;

    void writeValuesToUI(const clsAdminLogChoiceRFFilters& choice, const QStringList& reportFieldNames);
    // The choice gets eight criteria in field order; those of unused rows
    // name no column.
    void readValuesFromUI(clsAdminLogChoiceRFFilters& choice) const;
    bool isInputValid() const;
};
