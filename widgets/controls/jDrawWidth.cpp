#include "widgets/controls/jDrawWidth.h"

#include "widgets/controls/modBasicControls.h"
#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modLocale.h"
#include "core/helpers/modMeasurements.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"
#include "texts/modCaptionsCommon.h"
#include "shell/preferences/modDefaults.h"
#include "widgets/controls/modValueKeys.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace {

const double kWidths[] = {0.25, 0.5, 0.75, 1, 2, 4, 8, 16};

} // namespace

jDrawWidth::jDrawWidth(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    cboDrawWidth = new QComboBox(this);
    cboDrawWidth->setObjectName(QStringLiteral("cboDrawWidth"));
    cboDrawWidth->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cboDrawWidth->setEditable(true);
    cboDrawWidth->setInsertPolicy(QComboBox::NoInsert);
    // A typed width stays as typed: 0 is not completed to the listed 0.25 pt.
    cboDrawWidth->setCompleter(nullptr);
    cboDrawWidth->addItem(modL10::getLocalizedString(modControls::key::hairline.toString()));
    for (double width : kWidths)
        cboDrawWidth->addItem(formatWidthText(width));
    cboDrawWidth->setToolTip(modL10::getLocalizedString(modControls::key::lineWidth.toString()));
    cboDrawWidth->setCurrentIndex(0);
    // The keys reach the box, which hands them to its line itself (no
    // filter of the line sees them); a test may type into the line.
    cboDrawWidth->installEventFilter(this);
    cboDrawWidth->lineEdit()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboDrawWidth);
    setFocusProxy(cboDrawWidth);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(cboDrawWidth->focusPolicy());
    connect(cboDrawWidth, &QComboBox::activated, this, [this] { validate(); });
}

jDrawWidth::~jDrawWidth() = default;

QString jDrawWidth::formatWidthText(double points)
{
    if (points <= 0)
        return modL10::getLocalizedString(modControls::key::hairline.toString());
    // Written as the language writes numbers ("0,5 pt" in French), as the
    // position and size boxes beside it write theirs.
    return modLocale::plainNumber(QLocale(), rt::roundHalfEven(points * 100.0) / 100.0, 15) + QStringLiteral(" pt");
}

double jDrawWidth::parseWidthText(const QString& text)
{
    // Either decimal sign is taken, as the keys let either through.
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.startsWith(QLatin1Char('-')) ? -rt::val(t.mid(1)) : rt::val(t);
}

void jDrawWidth::setDrawWidth(double mils)
{
    clsEventLock lock(m_queue);
    const double points = modMeasurements::convertFromMils(mils, modMeasurements::unitPoints);
    if (rt::roundHalfEven(points * 100.0) / 100.0 > kMaximumPoints)
        return;
    cboDrawWidth->setEditText(formatWidthText(points));
    // Remember the exact value behind the shown text: reading back a width
    // nobody edited must not lose what the rounding to hundredths dropped.
    m_setMils = mils < 0 ? 0 : mils;
    m_setText = cboDrawWidth->currentText();
    m_applied = m_setMils;
}

double jDrawWidth::getDrawWidth() const
{
    if (!m_setText.isNull() && cboDrawWidth->currentText() == m_setText)
        return m_setMils;
    return modMeasurements::convertToMils(modMeasurements::unitPoints, parseWidthText(cboDrawWidth->currentText()));
}

bool jDrawWidth::validate()
{
    const double points = parseWidthText(cboDrawWidth->currentText());
    if (points < 0 || points > kMaximumPoints)
        return false;
    const QString text = formatWidthText(points);
    if (text != cboDrawWidth->currentText())
        cboDrawWidth->setEditText(text);
    if (!m_queue->areEventsLocked() && getDrawWidth() != m_applied) {
        m_applied = getDrawWidth();
        emit drawWidthChanged(m_applied);
    }
    return true;
}

void jDrawWidth::stepToListedWidth(bool up)
{
    const int target = modBasicControls::nextListedEntry(cboDrawWidth, parseWidthText(cboDrawWidth->currentText()), up,
                                                         &jDrawWidth::parseWidthText);
    if (target < 0)
        return;
    {
        clsEventLock lock(m_queue);
        cboDrawWidth->setCurrentIndex(target);
        cboDrawWidth->setEditText(cboDrawWidth->itemText(target));
    }
    validate();
    cboDrawWidth->lineEdit()->selectAll();
}

bool jDrawWidth::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboDrawWidth || watched == cboDrawWidth->lineEdit()) {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            clsEventLock lock(m_queue);
            validate();
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // A width is taken and Enter goes on (a dialog's default button,
            // the designer's design); a wrong one keeps the keys here.
            // The box's own stepping starts from the last entry picked,
            // not from the width shown (set by the host or typed).
            // Page Up and Page Down step one entry there too.
            const bool up = key->key() == Qt::Key_Up || key->key() == Qt::Key_PageUp;
            if ((up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) &&
                !(key->modifiers() & Qt::AltModifier)) {
                stepToListedWidth(up);
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (validate())
                    return false;
                modCaptionsCommon::showInvalidWidthMessage();
                return true;
            }
            const QString text = key->text();
            if (!text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier) &&
                !modValueKeys::isNumberCharacter(text.at(0), true))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void jDrawWidth::readProperties(const QVariantMap& bag)
{
    const bool enabled = modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool();
    setEnabled(enabled);
    cboDrawWidth->setEnabled(enabled);
    setDrawWidth(modPropertyBag::read(bag, QStringLiteral("kvqDrawWidth"), modDefaults::getDefaultDrawWidth()).toDouble());
    modPropertyBag::setAccessKeys(this, modPropertyBag::read(bag, QStringLiteral("kvqAccessKeys"), QString()).toString());
}

void jDrawWidth::writeProperties(QVariantMap& bag) const
{
    modPropertyBag::write(bag, QStringLiteral("Enabled"), isEnabled(), true);
    modPropertyBag::write(bag, QStringLiteral("kvqDrawWidth"), getDrawWidth(), modDefaults::getDefaultDrawWidth());
    modPropertyBag::write(bag, QStringLiteral("kvqAccessKeys"), modPropertyBag::accessKeys(this), QString());
}
