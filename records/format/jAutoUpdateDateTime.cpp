#include "records/format/jAutoUpdateDateTime.h"

#include "widgets/controls/jSpinText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace {

// Formula codes by [date choice + 1][time choice + 1]; 0 where no code.
constexpr std::array<std::array<int32_t, 4>, 4> kFormulas{{
    {0, 5, 8, 9},     // date unchanged
    {4, 10, 17, 18},  // current date
    {6, 15, 11, 12},  // date plus
    {7, 16, 14, 13},  // date minus
}};

const char* const kDateUnits[] = {"d", "m", "yyyy"};
const char* const kTimeUnits[] = {"s", "n", "h"};

int32_t unitIndex(const QString& unit, const char* const units[3])
{
    // Units are compared exactly, with regard to case; anything else is the
    // first unit.
    if (unit == QLatin1String(units[2]))
        return 2;
    if (unit == QLatin1String(units[1]))
        return 1;
    return 0;
}

// The count and unit of one part ("5d"): the digits taken together, the
// rest as the unit.
std::pair<int32_t, QString> splitPart(const QString& part)
{
    QString digits, unit;
    for (const QChar c : part)
        (c >= QLatin1Char('0') && c <= QLatin1Char('9') ? digits : unit) += c;
    bool ok = false;
    const int32_t count = digits.toInt(&ok);
    return {ok ? count : 0, unit};
}

} // namespace

int32_t jAutoUpdateDateTime::formulaFor(int32_t dateChoice, int32_t timeChoice)
{
    if (dateChoice < -1 || dateChoice > 2 || timeChoice < -1 || timeChoice > 2)
        return 0;
    return kFormulas[size_t(dateChoice + 1)][size_t(timeChoice + 1)];
}

std::optional<std::pair<int32_t, int32_t>> jAutoUpdateDateTime::choicesFor(int32_t formula)
{
    for (int32_t d = -1; d <= 2; ++d)
        for (int32_t t = -1; t <= 2; ++t)
            if (formula != 0 && formulaFor(d, t) == formula)
                return std::pair{d, t};
    return std::nullopt;
}

jAutoUpdateDateTime::jAutoUpdateDateTime(QWidget* parent) : jAutoUpdateEditor(parent)
{
    setObjectName(QStringLiteral("jAutoUpdateDateTime"));
    setMinimumSize(4440 * 96 / 1440, 2520 * 96 / 1440);
    const auto row = [this](const char* frame, const char* check, const QString& caption, const char* modification,
                            const QStringList& modifications, const char* size, const char* unit,
                            const QStringList& units, QGroupBox*& box, QCheckBox*& chk, QComboBox*& mod,
                            jSpinText*& spin, QComboBox*& unitBox) {
        box = new QGroupBox(this);
        box->setObjectName(QString::fromLatin1(frame));
        auto* layout = new QVBoxLayout(box);
        chk = new QCheckBox(caption, box);
        chk->setObjectName(QString::fromLatin1(check));
        auto* line = new QHBoxLayout;
        mod = new QComboBox(box);
        mod->setObjectName(QString::fromLatin1(modification));
        mod->addItems(modifications);
        spin = new jSpinText(box);
        spin->setObjectName(QString::fromLatin1(size));
        spin->initializeValues(1, 3000, 1, false);
        unitBox = new QComboBox(box);
        unitBox->setObjectName(QString::fromLatin1(unit));
        unitBox->addItems(units);
        line->addWidget(mod);
        line->addWidget(spin);
        line->addWidget(unitBox);
        line->addStretch(1);
        layout->addWidget(chk);
        layout->addLayout(line);
        rows()->addWidget(box);
        connect(chk, &QCheckBox::toggled, this, [this] { applyRowRule(); });
        connect(mod, &QComboBox::currentIndexChanged, this, [this] { applyVisibility(); });
    };
    row("fraDate", "chkDateChange", QStringLiteral("&Date"), "cboDateModification",
        {QStringLiteral("Current Date"), QStringLiteral("Current Date Plus"), QStringLiteral("Current Date Minus")},
        "jSpinText1_DateIncrementSize", "cboDateIncrementUnit",
        {QStringLiteral("Day(s)"), QStringLiteral("Month(s)"), QStringLiteral("Year(s)")}, fraDate, chkDateChange,
        cboDateModification, jSpinText1_DateIncrementSize, cboDateIncrementUnit);
    row("fraTime", "chkTimeChange", QStringLiteral("T&ime"), "cboTimeModification",
        {QStringLiteral("Current Time"), QStringLiteral("Current Time Plus"), QStringLiteral("Current Time Minus")},
        "jSpinText1_TimeIncrementSize", "cboTimeIncrementUnit",
        {QStringLiteral("Second(s)"), QStringLiteral("Minute(s)"), QStringLiteral("Hour(s)")}, fraTime, chkTimeChange,
        cboTimeModification, jSpinText1_TimeIncrementSize, cboTimeIncrementUnit);
    applyVisibility();
    applyRowRule();
}

void jAutoUpdateDateTime::showFormula(const clsZDOAutoFieldUpdate& rule)
{
    const auto choices = choicesFor(rule.getFormula());
    if (!choices)
        return;
    const auto [date, time] = *choices;
    if (date >= 0) {
        chkDateChange->setChecked(true);
        cboDateModification->setCurrentIndex(date);
    }
    if (time >= 0) {
        chkTimeChange->setChecked(true);
        cboTimeModification->setCurrentIndex(time);
    }
    QString datePart, timePart;
    const bool dateShift = date > 0, timeShift = time > 0;
    if (dateShift && timeShift) {
        const QString v = rule.getValue();
        const qsizetype dollar = v.indexOf(QLatin1Char('$'));
        if (dollar >= 0) {
            datePart = v.left(dollar);
            timePart = v.mid(dollar + 1);
        }
    } else if (dateShift) {
        datePart = rule.getValue();
    } else if (timeShift) {
        timePart = rule.getValue();
    }
    if (dateShift) {
        const auto [count, unit] = splitPart(datePart);
        jSpinText1_DateIncrementSize->setCurrentValue(count);
        cboDateIncrementUnit->setCurrentIndex(unitIndex(unit, kDateUnits));
    }
    if (timeShift) {
        const auto [count, unit] = splitPart(timePart);
        jSpinText1_TimeIncrementSize->setCurrentValue(count);
        cboTimeIncrementUnit->setCurrentIndex(unitIndex(unit, kTimeUnits));
    }
}

void jAutoUpdateDateTime::writeValuesToUI(const clsZDOAutoFieldUpdate* rule)
{
    jAutoUpdateEditor::writeValuesToUI(rule);
    if (rule)
        applyRowRule();
}

void jAutoUpdateDateTime::readFormula(clsZDOAutoFieldUpdate& rule) const
{
    const int32_t date = chkDateChange->isChecked() ? cboDateModification->currentIndex() : -1;
    const int32_t time = chkTimeChange->isChecked() ? cboTimeModification->currentIndex() : -1;
    rule.setFormula(formulaFor(date, time));
    const QString datePart = QString::number(jSpinText1_DateIncrementSize->getCurrentValue())
        + QLatin1String(kDateUnits[std::clamp(cboDateIncrementUnit->currentIndex(), 0, 2)]);
    const QString timePart = QString::number(jSpinText1_TimeIncrementSize->getCurrentValue())
        + QLatin1String(kTimeUnits[std::clamp(cboTimeIncrementUnit->currentIndex(), 0, 2)]);
    if (date > 0 && time > 0)
        rule.setValue(datePart + QLatin1Char('$') + timePart);
    else if (date > 0)
        rule.setValue(datePart);
    else if (time > 0)
        rule.setValue(timePart);
}

void jAutoUpdateDateTime::readValuesFromUI(clsZDOAutoFieldUpdate* rule) const { jAutoUpdateEditor::readValuesFromUI(rule); }

void jAutoUpdateDateTime::setEnabled(bool enabled)
{
    chkDateChange->setEnabled(enabled);
    chkTimeChange->setEnabled(enabled);
    jAutoUpdateEditor::setEnabled(enabled);
    // Disabling the editor discards the choice of rows.
    if (!enabled) {
        chkDateChange->setChecked(false);
        chkTimeChange->setChecked(false);
    }
    applyRowRule();
}

void jAutoUpdateDateTime::applyRowRule()
{
    for (auto [check, mod, spin, unit] :
         {std::tuple{chkDateChange, cboDateModification, jSpinText1_DateIncrementSize, cboDateIncrementUnit},
          std::tuple{chkTimeChange, cboTimeModification, jSpinText1_TimeIncrementSize, cboTimeIncrementUnit}}) {
        if (!check)
            continue;
        const bool on = check->isChecked();
        mod->setEnabled(on);
        spin->setEnabled(on);
        unit->setEnabled(on);
    }
}

void jAutoUpdateDateTime::applyVisibility()
{
    for (auto [mod, spin, unit] : {std::tuple{cboDateModification, jSpinText1_DateIncrementSize, cboDateIncrementUnit},
                                   std::tuple{cboTimeModification, jSpinText1_TimeIncrementSize, cboTimeIncrementUnit}}) {
        if (!mod || !spin || !unit)
            continue;
        const bool shift = mod->currentIndex() > 0;
        spin->setVisible(shift);
        unit->setVisible(shift);
    }
}
