#include "widgets/controls/jSpinText.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/controls/modValueKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstdlib>

namespace {

// The leading number of the text rounded half to even; nothing when it does
// not fit 32 bits.
std::optional<int32_t> readNumber(const QString& text)
{
    return rt::toInt32(rt::val(text));
}

} // namespace

jSpinText::jSpinText(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    txtSpin = new QLineEdit(QStringLiteral("0"), this);
    txtSpin->setObjectName(QStringLiteral("txtSpin"));
    txtSpin->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtSpin);
    setFocusProxy(txtSpin);
    // A label's access key gives the focus to its buddy only when the
    // buddy itself takes the focus; the box then gets it through the proxy
    // (Tab passes over this widget to the box).
    setFocusPolicy(txtSpin->focusPolicy());
    txtSpin->installEventFilter(this);
    connect(txtSpin, &QLineEdit::textChanged, this, &jSpinText::txtSpin_Change);
    connect(txtSpin, &QLineEdit::editingFinished, this, &jSpinText::validate);
}

jSpinText::~jSpinText()
{
    // The box outlives this object's own members while QWidget deletes the
    // children; with the focus it would report its focus-out (editing
    // finished, text validated) into a control that is half gone.
    txtSpin->removeEventFilter(this);
    txtSpin->disconnect(this);
}

int32_t jSpinText::clampToRange(int64_t v) const
{
    if (m_max < v)
        return m_max;
    if (v < m_min)
        return m_min;
    return static_cast<int32_t>(v);
}

void jSpinText::showClampedValue(int64_t v)
{
    const QString text = QString::number(clampToRange(v));
    if (text != txtSpin->text())
        txtSpin->setText(text);
}

int32_t jSpinText::getCurrentValue() const
{
    const auto v = readNumber(txtSpin->text());
    return v ? clampToRange(*v) : 0;
}

void jSpinText::setCurrentValue(int32_t value)
{
    clsEventLock lock(m_queue);
    showClampedValue(value);
}

void jSpinText::initializeValues(int32_t bound1, int32_t bound2, int32_t step, bool allowSpinOver)
{
    {
        clsEventLock lock(m_queue);
        m_min = std::min(bound1, bound2);
        m_max = std::max(bound1, bound2);
        const int64_t width = std::llabs(static_cast<int64_t>(bound1) - bound2);
        if (width < step)
            step = static_cast<int32_t>(width);
        setStepValue(step);
        setAllowSpinOver(allowSpinOver);
        showClampedValue(m_min);
    }
    raiseValueChanged();
}

void jSpinText::step(bool up)
{
    int64_t v = static_cast<int64_t>(getCurrentValue()) + (up ? m_step : -m_step);
    if (m_wrap && up && v > m_max)
        v -= static_cast<int64_t>(m_max) - m_min;
    if (m_wrap && !up && v < m_min)
        v += static_cast<int64_t>(m_max) - m_min;
    showClampedValue(v);
}

void jSpinText::validate()
{
    showClampedValue(getCurrentValue());
}

void jSpinText::txtSpin_Change()
{
    if (m_queue->areEventsLocked())
        return;
    const auto v = readNumber(txtSpin->text());
    if (v && *v >= m_min && *v <= m_max && !txtSpin->text().trimmed().isEmpty())
        raiseValueChanged();
}

void jSpinText::raiseValueChanged()
{
    if (!m_queue->areEventsLocked())
        emit valueChanged();
}

bool jSpinText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSpin && event->type() == QEvent::FocusIn)
        modBasicControls::selectAllTextBoxText(txtSpin);
    if (watched == txtSpin && event->type() == QEvent::KeyPress) {
        const modValueKeys::Action action = modValueKeys::classify(txtSpin, static_cast<QKeyEvent*>(event), false);
        switch (action) {
        case modValueKeys::Action::StepUp:
        case modValueKeys::Action::StepDown:
            step(action == modValueKeys::Action::StepUp);
            txtSpin->selectAll();
            return true;
        case modValueKeys::Action::Commit:
            // The typed number is taken, and Enter goes on to press the
            // dialog's default button, as from the dialog's other boxes.
            validate();
            break;
        case modValueKeys::Action::Discard:
            return true;
        case modValueKeys::Action::Pass:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void jSpinText::readProperties(const QVariantMap& bag)
{
    txtSpin->setEnabled(modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool());
    txtSpin->setToolTip(modPropertyBag::read(bag, QStringLiteral("kvqToolTipText"), QString()).toString());
    modPropertyBag::setAccessKeys(this, modPropertyBag::read(bag, QStringLiteral("kvqAccessKeys"), QString()).toString());
}

void jSpinText::writeProperties(QVariantMap& bag) const
{
    // Written from the box the flag is read into, so a disabled spin edit
    // is stored as disabled.
    modPropertyBag::write(bag, QStringLiteral("Enabled"), txtSpin->isEnabled(), true);
    modPropertyBag::write(bag, QStringLiteral("kvqToolTipText"), txtSpin->toolTip(), QString());
    modPropertyBag::write(bag, QStringLiteral("kvqAccessKeys"), modPropertyBag::accessKeys(this), QString());
}
