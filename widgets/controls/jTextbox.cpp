#include "widgets/controls/jTextbox.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modMeasurements.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/controls/modValueKeys.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <cmath>

jTextbox::jTextbox(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    txtNumber = new QLineEdit(this);
    txtNumber->setObjectName(QStringLiteral("txtNumber"));
    txtNumber->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    lblUnit = new QLabel(this);
    lblUnit->setObjectName(QStringLiteral("lblUnit"));
    lblUnit->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    // The label keeps its width when the unit is hidden, so the box does not jump.
    lblUnit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("mmmm")));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtNumber, 1);
    layout->addWidget(lblUnit);
    txtNumber->installEventFilter(this);
    connect(txtNumber, &QLineEdit::textChanged, this, &jTextbox::txtNumber_Change);
    setFocusProxy(txtNumber);
    // A label's access key gives the focus to its buddy only when the
    // buddy itself takes the focus; the box then gets it through the proxy
    // (Tab passes over this widget to the box).
    setFocusPolicy(txtNumber->focusPolicy());
    setDisplayUnit(0);
    setShowDisplayUnit(true);
}

jTextbox::~jTextbox() = default;

QString jTextbox::formatNumber(double value)
{
    QString text = QLocale().toString(rt::roundHalfEven(value * 1000.0) / 1000.0, 'f', 3);
    text.remove(QLocale().groupSeparator());
    const QString point = QLocale().decimalPoint();
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(point + QLatin1Char('0')))
        text.chop(1);
    if (text == QStringLiteral("-0") + point + QLatin1Char('0'))
        text.remove(0, 1);
    return text;
}

void jTextbox::setValues(double minimum, double maximum, double step, int32_t unit, bool showUnit)
{
    clsEventLock lock(m_queue);
    const auto a = rt::toInt32(minimum);
    const auto b = rt::toInt32(maximum);
    if (a && b) {
        m_min = std::min(*a, *b);
        m_max = std::max(*a, *b);
    } else {
        if (a)
            m_min = *a;
        if (b)
            m_max = *b;
    }
    setStepValue(step);
    setDisplayUnit(unit);
    setShowDisplayUnit(showUnit);
    setValue(m_min);
}

void jTextbox::setShowDisplayUnit(bool show)
{
    m_showUnit = show;
    lblUnit->setText(show ? modMeasurements::getUnitAbbreviation(m_unit) : QString());
}

void jTextbox::setDisplayUnit(int32_t unit)
{
    m_unit = unit;
    setShowDisplayUnit(m_showUnit);
    setValue(m_value);
}

void jTextbox::setStepValue(double step)
{
    m_step = step > 0 ? step : 1;
}

void jTextbox::setValue(double mils)
{
    clsEventLock lock(m_queue);
    const double v = getValueInRange(mils);
    txtNumber->setText(formatNumber(modMeasurements::convertFromMils(v, m_unit)));
    m_value = v;
}

void jTextbox::setToolTipText(const QString& text)
{
    txtNumber->setToolTip(text);
    lblUnit->setToolTip(text);
}

double jTextbox::getValueInRange(double v) const
{
    if (v > m_max)
        return m_max;
    return v >= m_min ? v : m_min;
}

double jTextbox::readTextValue() const
{
    bool ok = false;
    const double number = modBasicControls::readDecimal(txtNumber->text(), &ok);
    return ok ? modMeasurements::convertToMils(m_unit, number) : 0.0;
}

void jTextbox::raiseChange()
{
    if (!m_queue->areEventsLocked())
        emit change();
}

void jTextbox::txtNumber_Change()
{
    const double v = readTextValue();
    if (!isValueInRange(v))
        return;
    m_value = v;
    raiseChange();
}

void jTextbox::commitText()
{
    // Text outside the range is corrected, and the host hears of the
    // corrected value once.
    const double v = readTextValue();
    setValue(v);
    if (m_value != v)
        raiseChange();
}

void jTextbox::stepValue(bool up)
{
    {
        clsEventLock lock(m_queue);
        const double next = m_value + (up ? m_step : -m_step);
        if (std::isfinite(next))
            setValue(next);
    }
    raiseChange();
}

void jTextbox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        lblUnit->setEnabled(isEnabled());
    QWidget::changeEvent(event);
}

bool jTextbox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtNumber)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        modBasicControls::selectAllTextBoxText(txtNumber);
        break;
    case QEvent::FocusOut:
        txtNumber->deselect();
        commitText();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const modValueKeys::Action action = modValueKeys::classify(txtNumber, key, true);
        switch (action) {
        case modValueKeys::Action::StepUp:
        case modValueKeys::Action::StepDown:
            stepValue(action == modValueKeys::Action::StepUp);
            txtNumber->selectAll();
            return true;
        case modValueKeys::Action::Commit:
            // The typed number is taken as leaving the box takes it (into
            // the range), and Enter goes on to press the dialog's default
            // button, as it does from the dialog's other boxes.
            commitText();
            break;
        case modValueKeys::Action::Discard:
            return true;
        case modValueKeys::Action::Pass:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void jTextbox::readProperties(const QVariantMap& bag)
{
    txtNumber->setEnabled(modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool());
    lblUnit->setEnabled(txtNumber->isEnabled());
    txtNumber->setToolTip(modPropertyBag::read(bag, QStringLiteral("kvqToolTipText"), QString()).toString());
    lblUnit->setToolTip(txtNumber->toolTip());
}

void jTextbox::writeProperties(QVariantMap& bag) const
{
    modPropertyBag::write(bag, QStringLiteral("Enabled"), txtNumber->isEnabled(), true);
    modPropertyBag::write(bag, QStringLiteral("kvqToolTipText"), txtNumber->toolTip(), QString());
}
