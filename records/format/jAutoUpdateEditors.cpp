#include "records/format/jAutoUpdateEditors.h"

#include "platform/runtime/rtVariant.h"
#include "widgets/controls/jFilteredText.h"
#include "widgets/controls/jSpinText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The control's minimum size from the original's twips at 96 dpi.
QSize twips(int width, int height) { return {width * 96 / 1440, height * 96 / 1440}; }

} // namespace

jAutoUpdateSerializeOn::jAutoUpdateSerializeOn(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jAutoUpdateSerializeOn"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    lblDatabaseUpdateEvery = named(new QLabel(QStringLiteral("&Update for every"), this), "lblDatabaseUpdateEvery");
    jSpinText_UpdateEvery = named(new jSpinText(this), "jSpinText_UpdateEvery");
    jSpinText_UpdateEvery->initializeValues(1, 100, 1, false);
    cboUpdateOn = named(new QComboBox(this), "cboUpdateOn");
    cboUpdateOn->addItems({QStringLiteral("record"), QStringLiteral("copy")});
    lblIsPrinted = named(new QLabel(QStringLiteral("being printed."), this), "lblIsPrinted");
    lblDatabaseUpdateEvery->setBuddy(jSpinText_UpdateEvery);
    row->addWidget(lblDatabaseUpdateEvery);
    row->addWidget(jSpinText_UpdateEvery);
    row->addWidget(cboUpdateOn);
    row->addWidget(lblIsPrinted);
    row->addStretch(1);
}

void jAutoUpdateSerializeOn::writeValuesToUI(const clsZDOAutoFieldUpdate* rule)
{
    if (!rule)
        return;
    jSpinText_UpdateEvery->setCurrentValue(rule->getUpdateEvery());
    cboUpdateOn->setCurrentIndex(rule->getUpdateOn() != 0 ? 1 : 0);
}

void jAutoUpdateSerializeOn::readValuesFromUI(clsZDOAutoFieldUpdate* rule) const
{
    if (!rule)
        return;
    rule->setUpdateEvery(jSpinText_UpdateEvery->getCurrentValue());
    rule->setUpdateOn(cboUpdateOn->currentIndex() > 0 ? 2 : 0);
}

void jAutoUpdateSerializeOn::setEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(lblDatabaseUpdateEvery), static_cast<QWidget*>(jSpinText_UpdateEvery),
                       static_cast<QWidget*>(cboUpdateOn), static_cast<QWidget*>(lblIsPrinted)})
        w->setEnabled(enabled);
}

void jAutoUpdateSerializeOn::setUpdateDBFrequencyUIVisibility(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(lblDatabaseUpdateEvery), static_cast<QWidget*>(jSpinText_UpdateEvery),
                       static_cast<QWidget*>(cboUpdateOn), static_cast<QWidget*>(lblIsPrinted)})
        w->setVisible(visible);
}

jAutoUpdateEditor::jAutoUpdateEditor(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rows = new QVBoxLayout;
    layout->addLayout(m_rows);
    layout->addStretch(1);
    jAutoUpdateSerializeOn1 = named(new jAutoUpdateSerializeOn(this), "jAutoUpdateSerializeOn1");
    layout->addWidget(jAutoUpdateSerializeOn1);
}

void jAutoUpdateEditor::writeValuesToUI(const clsZDOAutoFieldUpdate* rule)
{
    if (!rule)
        return;
    showFormula(*rule);
    jAutoUpdateSerializeOn1->writeValuesToUI(rule);
}

void jAutoUpdateEditor::readValuesFromUI(clsZDOAutoFieldUpdate* rule) const
{
    if (!rule)
        return;
    readFormula(*rule);
    // A hidden or disabled line is read all the same.
    jAutoUpdateSerializeOn1->readValuesFromUI(rule);
}

void jAutoUpdateEditor::setEnabled(bool enabled) { jAutoUpdateSerializeOn1->setEnabled(enabled); }

void jAutoUpdateEditor::setUpdateDBFrequencyUIVisibility(bool visible)
{
    jAutoUpdateSerializeOn1->setUpdateDBFrequencyUIVisibility(visible);
}

jAutoUpdateBinary::jAutoUpdateBinary(QWidget* parent) : jAutoUpdateEditor(parent)
{
    setObjectName(QStringLiteral("jAutoUpdateBinary"));
    setMinimumSize(twips(4440, 630));
    chkRemoveImage = named(new QCheckBox(QStringLiteral("Remove &Image"), this), "chkRemoveImage");
    rows()->addWidget(chkRemoveImage);
}

void jAutoUpdateBinary::showFormula(const clsZDOAutoFieldUpdate& rule)
{
    chkRemoveImage->setChecked(rule.getFormula() == clsZDOAutoFieldUpdate::RemoveImage);
}

void jAutoUpdateBinary::readFormula(clsZDOAutoFieldUpdate& rule) const
{
    rule.setFormula(chkRemoveImage->isChecked() ? clsZDOAutoFieldUpdate::RemoveImage : clsZDOAutoFieldUpdate::None);
}

void jAutoUpdateBinary::setEnabled(bool enabled)
{
    chkRemoveImage->setEnabled(enabled);
    jAutoUpdateEditor::setEnabled(enabled);
}

jAutoUpdateBoolean::jAutoUpdateBoolean(QWidget* parent) : jAutoUpdateEditor(parent)
{
    setObjectName(QStringLiteral("jAutoUpdateBoolean"));
    setMinimumSize(twips(4440, 1050));
    optSetTrue = named(new QRadioButton(QStringLiteral("&Set Value to True"), this), "optSetTrue");
    optSetFalse = named(new QRadioButton(QStringLiteral("Set Value to &False"), this), "optSetFalse");
    optSetTrue->setChecked(true);
    rows()->addWidget(optSetTrue);
    rows()->addWidget(optSetFalse);
}

void jAutoUpdateBoolean::showFormula(const clsZDOAutoFieldUpdate& rule)
{
    if (rule.getFormula() == clsZDOAutoFieldUpdate::SetFalse)
        optSetFalse->setChecked(true);
    else if (rule.getFormula() == clsZDOAutoFieldUpdate::SetTrue)
        optSetTrue->setChecked(true);
}

void jAutoUpdateBoolean::readFormula(clsZDOAutoFieldUpdate& rule) const
{
    if (optSetFalse->isChecked()) {
        rule.setFormula(clsZDOAutoFieldUpdate::SetFalse);
        rule.setValue(QStringLiteral("False"));
    } else if (optSetTrue->isChecked()) {
        rule.setFormula(clsZDOAutoFieldUpdate::SetTrue);
        rule.setValue(QStringLiteral("True"));
    } else {
        rule.setFormula(clsZDOAutoFieldUpdate::None);
    }
}

void jAutoUpdateBoolean::setEnabled(bool enabled)
{
    optSetTrue->setEnabled(enabled);
    optSetFalse->setEnabled(enabled);
    jAutoUpdateEditor::setEnabled(enabled);
}

jAutoUpdateNumeric::jAutoUpdateNumeric(QWidget* parent) : jAutoUpdateEditor(parent)
{
    setObjectName(QStringLiteral("jAutoUpdateNumeric"));
    setMinimumSize(twips(4440, 1395));
    auto* grid = new QGridLayout;
    optRemoveValue = named(new QRadioButton(QStringLiteral("&Clear Field Value"), this), "optRemoveValue");
    optReplaceValue = named(new QRadioButton(QStringLiteral("&Set Field Value:"), this), "optReplaceValue");
    jftSetValue = named(new jFilteredText(this), "jftSetValue");
    // A number keeps its sign and decimal point (digits alone would turn
    // -12.5 into 125).
    jftSetValue->setFilterType(0);
    jftSetValue->setFilterString(QStringLiteral("0123456789-.,"));
    optIncrementDecrement =
        named(new QRadioButton(QStringLiteral("&Increment / Decrement Field Value by:"), this), "optIncrementDecrement");
    jSpinText_incDecBy = named(new jSpinText(this), "jSpinText_incDecBy");
    jSpinText_incDecBy->initializeValues(-10000, 10000, 1, false);
    jSpinText_incDecBy->setCurrentValue(0);
    optRemoveValue->setChecked(true);
    grid->addWidget(optRemoveValue, 0, 0);
    grid->addWidget(optReplaceValue, 1, 0);
    grid->addWidget(jftSetValue, 1, 1);
    grid->addWidget(optIncrementDecrement, 2, 0);
    grid->addWidget(jSpinText_incDecBy, 2, 1);
    rows()->addLayout(grid);
    for (QRadioButton* b : {optRemoveValue, optReplaceValue, optIncrementDecrement})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                applyOptionRule();
        });
    applyOptionRule();
}

void jAutoUpdateNumeric::showFormula(const clsZDOAutoFieldUpdate& rule)
{
    switch (rule.getFormula()) {
    case clsZDOAutoFieldUpdate::ClearNumber:
        optRemoveValue->setChecked(true);
        break;
    case clsZDOAutoFieldUpdate::SetNumber:
        optReplaceValue->setChecked(true);
        jftSetValue->setText(rule.getValue());
        break;
    case clsZDOAutoFieldUpdate::AddNumber: {
        optIncrementDecrement->setChecked(true);
        bool ok = false;
        const double v = rt::textToDouble(rule.getValue().trimmed(), &ok);
        if (ok && std::isfinite(v))
            jSpinText_incDecBy->setCurrentValue(int32_t(std::clamp(rt::roundHalfEven(v), -10000.0, 10000.0)));
        break;
    }
    default:
        break;
    }
}

void jAutoUpdateNumeric::writeValuesToUI(const clsZDOAutoFieldUpdate* rule)
{
    jAutoUpdateEditor::writeValuesToUI(rule);
    if (rule)
        applyOptionRule();
}

void jAutoUpdateNumeric::readFormula(clsZDOAutoFieldUpdate& rule) const
{
    if (optRemoveValue->isChecked()) {
        rule.setFormula(clsZDOAutoFieldUpdate::ClearNumber);
        rule.setValue(QStringLiteral("1"));
    } else if (optReplaceValue->isChecked()) {
        rule.setFormula(clsZDOAutoFieldUpdate::SetNumber);
        rule.setValue(jftSetValue->getText());
    } else if (optIncrementDecrement->isChecked()) {
        rule.setFormula(clsZDOAutoFieldUpdate::AddNumber);
        rule.setValue(QString::number(jSpinText_incDecBy->getCurrentValue()));
    } else {
        rule.setFormula(clsZDOAutoFieldUpdate::None);
    }
}

void jAutoUpdateNumeric::setEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(optRemoveValue), static_cast<QWidget*>(optReplaceValue),
                       static_cast<QWidget*>(jftSetValue), static_cast<QWidget*>(optIncrementDecrement),
                       static_cast<QWidget*>(jSpinText_incDecBy)})
        w->setEnabled(enabled);
    if (enabled)
        applyOptionRule();
    jAutoUpdateEditor::setEnabled(enabled);
}

void jAutoUpdateNumeric::applyOptionRule()
{
    jftSetValue->setEnabled(optReplaceValue->isChecked() && optReplaceValue->isEnabled());
    jSpinText_incDecBy->setEnabled(optIncrementDecrement->isChecked() && optIncrementDecrement->isEnabled());
}

jAutoUpdateText::jAutoUpdateText(QWidget* parent) : jAutoUpdateEditor(parent)
{
    setObjectName(QStringLiteral("jAutoUpdateText"));
    setMinimumSize(twips(4440, 1425));
    auto* grid = new QGridLayout;
    optRemoveText = named(new QRadioButton(QStringLiteral("&Clear Text Field"), this), "optRemoveText");
    optReplaceText = named(new QRadioButton(QStringLiteral("&Set Text:"), this), "optReplaceText");
    txtReplacementText = named(new QLineEdit(this), "txtReplacementText");
    optAppendText = named(new QRadioButton(QStringLiteral("Appen&d Text:"), this), "optAppendText");
    txtAppendedText = named(new QLineEdit(this), "txtAppendedText");
    optRemoveText->setChecked(true);
    grid->addWidget(optRemoveText, 0, 0);
    grid->addWidget(optReplaceText, 1, 0);
    grid->addWidget(txtReplacementText, 1, 1);
    grid->addWidget(optAppendText, 2, 0);
    grid->addWidget(txtAppendedText, 2, 1);
    rows()->addLayout(grid);
    for (QRadioButton* b : {optRemoveText, optReplaceText, optAppendText})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                applyOptionRule();
        });
    applyOptionRule();
}

void jAutoUpdateText::showFormula(const clsZDOAutoFieldUpdate& rule)
{
    switch (rule.getFormula()) {
    case clsZDOAutoFieldUpdate::ClearText:
        optRemoveText->setChecked(true);
        break;
    case clsZDOAutoFieldUpdate::SetText:
        optReplaceText->setChecked(true);
        txtReplacementText->setText(rule.getValue());
        break;
    case clsZDOAutoFieldUpdate::AppendText:
        optAppendText->setChecked(true);
        txtAppendedText->setText(rule.getValue());
        break;
    default:
        break;
    }
}

void jAutoUpdateText::writeValuesToUI(const clsZDOAutoFieldUpdate* rule)
{
    jAutoUpdateEditor::writeValuesToUI(rule);
    if (rule)
        applyOptionRule();
}

void jAutoUpdateText::readFormula(clsZDOAutoFieldUpdate& rule) const
{
    if (optRemoveText->isChecked()) {
        rule.setFormula(clsZDOAutoFieldUpdate::ClearText);
    } else if (optReplaceText->isChecked()) {
        rule.setFormula(clsZDOAutoFieldUpdate::SetText);
        rule.setValue(txtReplacementText->text());
    } else if (optAppendText->isChecked()) {
        rule.setFormula(clsZDOAutoFieldUpdate::AppendText);
        rule.setValue(txtAppendedText->text());
    } else {
        rule.setFormula(clsZDOAutoFieldUpdate::None);
    }
}

void jAutoUpdateText::setEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(optRemoveText), static_cast<QWidget*>(optReplaceText),
                       static_cast<QWidget*>(txtReplacementText), static_cast<QWidget*>(optAppendText),
                       static_cast<QWidget*>(txtAppendedText)})
        w->setEnabled(enabled);
    if (enabled)
        applyOptionRule();
    jAutoUpdateEditor::setEnabled(enabled);
}

void jAutoUpdateText::applyOptionRule()
{
    txtReplacementText->setEnabled(optReplaceText->isChecked() && optReplaceText->isEnabled());
    txtAppendedText->setEnabled(optAppendText->isChecked() && optAppendText->isEnabled());
}
