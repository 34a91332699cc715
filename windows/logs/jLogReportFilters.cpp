/*
 * Edits up to eight conditions on report fields, one row per field, and checks that those in use
 * have a text. The container passes each visible row its field name, column name and stored
 * criterion, and later collects one criterion per row. A criterion's place in the list says which
 * field it belongs to, while its column name says whether it is in use.
 */
#include "windows/logs/jLogReportFilters.h"

#include "data/filter/clsZDOFilter.h"
#include "data/filter/modZDOMatch.h"
#include "texts/modL10.h"
#include "visitor/logs/clsAdminLogChoiceRFFilters.h"
#include "widgets/controls/modTwips.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

jReportFilter::jReportFilter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jReportFilter"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    chkUseReportFieldFilter = new QCheckBox(this);
    chkUseReportFieldFilter->setObjectName(QStringLiteral("chkUseReportFieldFilter"));
    chkUseReportFieldFilter->setMinimumWidth(modTwips::toPixels(1785));
    // The caption is the company's name of the field.
    modL10::setDoNotTranslate(chkUseReportFieldFilter);
    cboCompareMethod = new QComboBox(this);
    cboCompareMethod->setObjectName(QStringLiteral("cboCompareMethod"));
    // Each entry carries its method code as data, and that code, not the position, is what
    // readValuesFromUI stores.
    for (int32_t method : clsAdminLogChoiceRFFilters::compareMethods())
        cboCompareMethod->addItem(modL10::getLocalizedString(modZDO::getCompareMethodName(method)), method);
    cboCompareMethod->setCurrentIndex(-1);
    cboCompareMethod->setMinimumWidth(modTwips::toPixels(1545));
    txtMatchString = new QLineEdit(this);
    txtMatchString->setObjectName(QStringLiteral("txtMatchString"));
    txtMatchString->setMinimumWidth(modTwips::toPixels(2700));
    row->addWidget(chkUseReportFieldFilter);
    row->addWidget(cboCompareMethod);
    row->addWidget(txtMatchString, 1);
    setMinimumSize(modTwips::toPixels(6345), modTwips::toPixels(315));
    connect(chkUseReportFieldFilter, &QCheckBox::toggled, this, [this] { enableInputs(); });
}

void jReportFilter::enableInputs()
{
    cboCompareMethod->setEnabled(chkUseReportFieldFilter->isChecked());
    txtMatchString->setEnabled(chkUseReportFieldFilter->isChecked());
}

void jReportFilter::writeValuesToUI(const QString& fieldName, const QString& columnName,
                                    const clsZDOFilterCriteria* criteria)
{
    chkUseReportFieldFilter->setText(fieldName);
    if (!criteria) {
        chkUseReportFieldFilter->setChecked(false);
        // A position in the box, not a method code, so it depends on the order of
        // compareMethods().
        cboCompareMethod->setCurrentIndex(1);
        txtMatchString->clear();
    } else {
        // A criterion saved from an unused row names no column, so the row comes back unticked,
        // but with its method and text still filled in.
        chkUseReportFieldFilter->setChecked(criteria->getColumnName() == columnName);
        // A method the box does not list shows as the first entry.
        cboCompareMethod->setCurrentIndex(qMax(0, cboCompareMethod->findData(criteria->getCompareMethod())));
        txtMatchString->setText(criteria->getColumnValue()->getValue());
    }
    // The toggled signal comes only when the tick changes, so the inputs are brought in step here
    // in any case.
    enableInputs();
}

bool jReportFilter::readValuesFromUI(clsZDOFilterCriteria& criteria) const
{
    // Method and text are handed over even for an unticked row; the caller learns from the result
    // whether to name the column.
    criteria.setCompareMethod(cboCompareMethod->currentIndex() < 0 ? 0 : cboCompareMethod->currentData().toInt());
    criteria.getColumnValue()->setValue(txtMatchString->text());
    return chkUseReportFieldFilter->isChecked();
}

bool jReportFilter::isInputValid() const
{
    // Blanks are trimmed only for this test; the text is stored as typed.
    return !chkUseReportFieldFilter->isChecked() || !txtMatchString->text().trimmed().isEmpty();
}

jLogReportFilters::jLogReportFilters(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jLogReportFilters"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 8; ++i) {
        auto* row = new jReportFilter(this);
        row->setObjectName(QStringLiteral("jReportFilter1_%1").arg(i));
        jReportFilter1.append(row);
        layout->addWidget(row);
    }
    layout->addStretch(1);
    setMinimumSize(modTwips::toPixels(6375), modTwips::toPixels(2805));
}

void jLogReportFilters::writeValuesToUI(const clsAdminLogChoiceRFFilters& choice, const QStringList& reportFieldNames)
{
    // Filter i stands for report field i (the column RFi) and shows while
    // the company has named that field; its criterion is the i-th.
    for (int i = 1; i <= 8; ++i) {
        jReportFilter* row = jReportFilter1[i - 1];
        // A list with fewer than eight names gives an empty string for the rest, which hides those
        // rows.
        const QString name = reportFieldNames.value(i - 1).trimmed();
        row->setVisible(!name.isEmpty());
        if (!name.isEmpty())
            row->writeValuesToUI(name, QStringLiteral("logPerson.RF%1").arg(i), choice.getFieldFilterCriteriaByIndex(i));
    }
}

void jLogReportFilters::readValuesFromUI(clsAdminLogChoiceRFFilters& choice) const
{
    // Emptied first, so that the choice ends up with exactly the eight criteria added below.
    choice.clearReportFieldFilters();
    for (int i = 1; i <= 8; ++i) {
        clsZDOFilterCriteria criteria;
        if (jReportFilter1[i - 1]->readValuesFromUI(criteria))
            criteria.setColumnName(QStringLiteral("logPerson.RF%1").arg(i));
        // Added for unused rows too, to hold their place. If only row 3 is ticked, the first two
        // criteria name no column and the third names logPerson.RF3, where writeValuesToUI looks
        // for field 3.
        choice.addFieldFilterCriteria(criteria);
    }
}

bool jLogReportFilters::isInputValid() const
{
    // Unticked rows pass, so only a ticked row with a blank text makes the whole set invalid.
    for (const jReportFilter* row : jReportFilter1)
        if (!row->isInputValid())
            return false;
    return true;
}
