#include "widgets/fields/jVFMoment.h"

#include "core/collections/clsEventLock.h"
#include "widgets/fields/jVFSpin.h"
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFTime.h"
#include "fields/kinds/modVFFormat.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modFieldsKeys.h"
#include "texts/modL10.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace {

namespace key = modFields::key;

constexpr std::array<const char*, 12> kDatePatterns = {
    "M/D/YY",     "MM/DD/YY",      "M/D/YYYY",       "MM/DD/YYYY",
    "D/M/YY",     "DD/MM/YY",      "D/M/YYYY",       "DD/MM/YYYY",
    "DD-MMM-YY", "MMMM DD, YYYY", "DDD, MMM D, YY", "DDDD, MMMM DD, YYYY",
};
constexpr std::array<const char*, 4> kTimePatterns = {"HH:MM:SS AMPM", "HH:MM AMPM", "HH:MM:SS", "HH:MM"};

QString text(QStringView k) { return k.toString(); }

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

void tag(QWidget* w, const QString& value) { w->setProperty(modL10::kTagProperty, value); }

} // namespace

jVFMoment::jVFMoment(QWidget* parent, const Texts& t) : QWidget(parent)
{
    optStandardFormat = named(new QRadioButton(text(t.standard), this), "optStandardFormat");
    tag(optStandardFormat, modL10::kTagResize);
    optStandardFormat->setChecked(true);
    fraStandardFormat = named(new QGroupBox(this), "fraStandardFormat");
    cboFormat = named(new QComboBox(fraStandardFormat), "cboFormat");
    tag(cboFormat, modL10::kTagDoNotTranslate);
    optCustomFormat = named(new QRadioButton(text(t.custom), this), "optCustomFormat");
    tag(optCustomFormat, modL10::kTagResize);
    fraCustomFormat = named(new QGroupBox(text(t.customFrame), this), "fraCustomFormat");
    lblCharactertemplate = named(new QLabel(text(key::characterTemplate), fraCustomFormat), "lblCharactertemplate");
    txtCharacterTemplate = named(new QLineEdit(text(t.designPattern), fraCustomFormat), "txtCharacterTemplate");
    tag(txtCharacterTemplate, modL10::kTagDoNotTranslate);
    lblCharactertemplate->setBuddy(txtCharacterTemplate);
    lblTemplateNotes = named(new QLabel(text(t.templateNotes), fraCustomFormat), "lblTemplateNotes");
    fraValue = named(new QGroupBox(text(t.valueFrame), this), "fraValue");
    cboFormula = named(new QComboBox(fraValue), "cboFormula");
    cboFormula->addItems({text(t.formula0), text(t.formula1), text(t.formula2)});
    cboFormula->setCurrentIndex(-1);
    jSpinText_Adjustment = named(new jVFSpin(fraValue), "jSpinText_Adjustment");
    cboAdjustmentUnit = named(new QComboBox(fraValue), "cboAdjustmentUnit");
    cboAdjustmentUnit->addItems({text(t.unit0), text(t.unit1), text(t.unit2)});
    cboAdjustmentUnit->setCurrentIndex(-1);
    chkCapitalize = named(new QCheckBox(text(key::capitalLetters), fraValue), "chkCapitalize");
    lblPreviewNote = named(new QLabel(text(t.previewNote), fraValue), "lblPreviewNote");
    lblPreview = named(new QLabel(fraValue), "lblPreview");
    tag(lblPreview, modL10::kTagDoNotTranslate);

    m_options = new QButtonGroup(this);
    m_options->addButton(optStandardFormat);
    m_options->addButton(optCustomFormat);

    auto* standard = new QHBoxLayout(fraStandardFormat);
    standard->addSpacing(40);
    standard->addWidget(cboFormat, 1);
    auto* custom = new QGridLayout(fraCustomFormat);
    custom->addWidget(lblCharactertemplate, 0, 0);
    custom->addWidget(txtCharacterTemplate, 0, 1);
    custom->addWidget(lblTemplateNotes, 1, 1);
    auto* value = new QGridLayout(fraValue);
    value->addWidget(cboFormula, 0, 0);
    value->addWidget(jSpinText_Adjustment, 0, 1);
    value->addWidget(cboAdjustmentUnit, 0, 2);
    value->addWidget(chkCapitalize, 1, 0, 1, 3);
    value->addWidget(lblPreviewNote, 2, 0);
    value->addWidget(lblPreview, 2, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(optStandardFormat);
    layout->addWidget(fraStandardFormat);
    layout->addWidget(optCustomFormat);
    layout->addWidget(fraCustomFormat);
    layout->addWidget(fraValue);
    setMinimumSize(315, 265);

    const auto quiet = [this](auto fn) {
        return [this, fn](auto&&...) {
            if (!m_queue->areEventsLocked())
                fn();
        };
    };
    connect(optStandardFormat, &QRadioButton::clicked, this,
            quiet([this] { applyFormatChoice(optCustomFormat->isChecked()); }));
    connect(optCustomFormat, &QRadioButton::clicked, this,
            quiet([this] { applyFormatChoice(optCustomFormat->isChecked()); }));
    connect(cboFormat, qOverload<int>(&QComboBox::activated), this, quiet([this] {
                if (cboFormat->currentIndex() >= 0)
                    txtCharacterTemplate->setText(getFormatPattern(cboFormat->currentData().toInt()));
            }));
    connect(txtCharacterTemplate, &QLineEdit::textChanged, this, quiet([this] { updatePreview(); }));
    connect(cboFormula, qOverload<int>(&QComboBox::activated), this, quiet([this] {
                showAdjustmentControls(cboFormula->currentIndex());
                updatePreview();
            }));
    connect(cboAdjustmentUnit, qOverload<int>(&QComboBox::activated), this, quiet([this] { updatePreview(); }));
    connect(chkCapitalize, &QCheckBox::clicked, this, quiet([this] { updatePreview(); }));
    connect(jSpinText_Adjustment, &jVFSpin::valueChanged, this, quiet([this] { updatePreview(); }));
}

void jVFMoment::initialize()
{
    const clsEventLock lock(m_queue);
    jSpinText_Adjustment->initializeValues(1, 1000, 1, false);
    fillFormatList();
    chkCapitalize->setVisible(usesCapitals());
}

void jVFMoment::fillFormatList()
{
    cboFormat->clear();
    const QStringList list = patterns();
    for (int32_t i = 0; i < list.size(); ++i)
        cboFormat->addItem(sample(list.at(i)), i);
}

QString jVFMoment::getFormatPattern(int32_t index) const
{
    const QStringList list = patterns();
    return index >= 0 && index < list.size() ? list.at(index) : list.value(0);
}

void jVFMoment::selectFormatByPattern(const QString& pattern)
{
    for (int i = 0; i < cboFormat->count(); ++i)
        if (getFormatPattern(cboFormat->itemData(i).toInt()) == pattern) {
            cboFormat->setCurrentIndex(i);
            return;
        }
    cboFormat->setCurrentIndex(cboFormat->count() > 0 ? 0 : -1);
}

void jVFMoment::applyFormatChoice(bool custom)
{
    if (!custom && cboFormat->currentIndex() >= 0)
        txtCharacterTemplate->setText(getFormatPattern(cboFormat->currentData().toInt()));
    for (QWidget* w : {static_cast<QWidget*>(fraCustomFormat), static_cast<QWidget*>(lblCharactertemplate),
                       static_cast<QWidget*>(txtCharacterTemplate), static_cast<QWidget*>(lblTemplateNotes)})
        w->setEnabled(custom);
    fraStandardFormat->setEnabled(!custom);
    cboFormat->setEnabled(!custom);
}

void jVFMoment::showAdjustmentControls(int32_t formula)
{
    jSpinText_Adjustment->setVisible(formula != 0);
    cboAdjustmentUnit->setVisible(formula != 0);
}

void jVFMoment::selectAdjustmentUnit(const QString& unit)
{
    const int at = static_cast<int>(unitCodes().indexOf(unit));
    if (at >= 0)
        cboAdjustmentUnit->setCurrentIndex(at);
}

void jVFMoment::writeValuesToUI(const Settings& s)
{
    const clsEventLock lock(m_queue);
    (s.format == 1 ? optCustomFormat : optStandardFormat)->setChecked(true);
    selectFormatByPattern(s.pattern);
    txtCharacterTemplate->setText(s.pattern);
    applyFormatChoice(optCustomFormat->isChecked());
    if (usesCapitals())
        chkCapitalize->setChecked(s.capitalize);
    if (s.formula >= 0 && s.formula < cboFormula->count())
        cboFormula->setCurrentIndex(s.formula);
    jSpinText_Adjustment->setCurrentValue(s.adjustment);
    selectAdjustmentUnit(s.unit);
    showAdjustmentControls(s.formula);
    updatePreview();
}

jVFMoment::Settings jVFMoment::readValuesFromUI(Settings s) const
{
    s.pattern = txtCharacterTemplate->text();
    s.format = optCustomFormat->isChecked() ? 1 : 0;
    if (usesCapitals())
        s.capitalize = chkCapitalize->isChecked();
    s.formula = cboFormula->currentIndex();
    s.adjustment = jSpinText_Adjustment->getCurrentValue();
    const int unit = cboAdjustmentUnit->currentIndex();
    if (unit >= 0 && unit < unitCodes().size())
        s.unit = unitCodes().at(unit);
    return s;
}

void jVFMoment::updatePreview()
{
    setFieldSettings(readValuesFromUI(fieldSettings()));
    lblPreview->setText(previewText());
}

jVFDate::jVFDate(QWidget* parent)
    : jVFMoment(parent, {key::useStandardDate, key::useCustomDate, modCaptionsCommon::key::captionCustom,
                         key::dateTemplateNotes, key::dateValue, key::currentDate, key::currentDatePlus,
                         key::currentDateMinus, key::unitDays, key::unitMonths, key::unitYears, key::datePreview,
                         u"M/D/YY"}),
      m_field(std::make_shared<clsVFDate>())
{
    setObjectName(QStringLiteral("jVFDate"));
    initialize();
}

void jVFDate::setVFDate(const clsVFDate* field)
{
    if (!field)
        return;
    m_field->assignObject(*field);
    writeValuesToUI(fieldSettings());
}

std::shared_ptr<clsVFDate> jVFDate::getVFDate()
{
    setFieldSettings(readValuesFromUI(fieldSettings()));
    return m_field;
}

QStringList jVFDate::patterns() const
{
    QStringList out;
    for (const char* p : kDatePatterns)
        out << QString::fromLatin1(p);
    return out;
}

QStringList jVFDate::unitCodes() const { return {QStringLiteral("d"), QStringLiteral("m"), QStringLiteral("yyyy")}; }

QString jVFDate::sample(const QString& pattern) const
{
    return modVFFormat::formatDateTime(QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC), pattern);
}

jVFMoment::Settings jVFDate::fieldSettings() const
{
    return {m_field->getDateFormat(),  m_field->getFormatString(), m_field->getCapitalizeWords(),
            m_field->getDateFormula(), m_field->getAdjustment(),   m_field->getAdjustmentUnit()};
}

void jVFDate::setFieldSettings(const Settings& s)
{
    m_field->setDateFormat(s.format);
    m_field->setFormatString(s.pattern);
    m_field->setCapitalizeWords(s.capitalize);
    m_field->setDateFormula(s.formula);
    m_field->setAdjustment(s.adjustment);
    m_field->setAdjustmentUnit(s.unit);
}

QString jVFDate::previewText() const { return m_field->generateDate(QDate::currentDate()); }

jVFTime::jVFTime(QWidget* parent)
    : jVFMoment(parent, {key::useStandardTime, key::useCustomTime, u"", key::timeTemplateNotes, key::timeValue,
                         key::currentTime, key::currentTimePlus, key::currentTimeMinus, key::unitSeconds,
                         key::unitMinutes, key::unitHours, key::timePreview, u"HH:MM:SS AMPM"}),
      m_field(std::make_shared<clsVFTime>())
{
    setObjectName(QStringLiteral("jVFTime"));
    initialize();
}

void jVFTime::setVFTime(const clsVFTime* field)
{
    if (!field)
        return;
    m_field->assignObject(*field);
    writeValuesToUI(fieldSettings());
}

std::shared_ptr<clsVFTime> jVFTime::getVFTime()
{
    setFieldSettings(readValuesFromUI(fieldSettings()));
    return m_field;
}

QStringList jVFTime::patterns() const
{
    QStringList out;
    for (const char* p : kTimePatterns)
        out << QString::fromLatin1(p);
    return out;
}

QStringList jVFTime::unitCodes() const { return {QStringLiteral("s"), QStringLiteral("n"), QStringLiteral("h")}; }

QString jVFTime::sample(const QString& pattern) const
{
    return modVFFormat::formatDateTime(QDateTime(QDate(1899, 12, 30), QTime::currentTime(), Qt::UTC), pattern);
}

jVFMoment::Settings jVFTime::fieldSettings() const
{
    return {m_field->getTimeFormat(),  m_field->getFormatString(), false,
            m_field->getTimeFormula(), m_field->getAdjustment(),   m_field->getAdjustmentUnit()};
}

void jVFTime::setFieldSettings(const Settings& s)
{
    m_field->setTimeFormat(s.format);
    m_field->setFormatString(s.pattern);
    m_field->setTimeFormula(s.formula);
    m_field->setAdjustment(s.adjustment);
    m_field->setAdjustmentUnit(s.unit);
}

QString jVFTime::previewText() const { return m_field->generateTime(QTime::currentTime()); }
