/*
 * Keeps a number in a line edit between two bounds, where the text itself is the only store of the
 * value. Arrow clicks and typing both end in the text's change signal, which txtNumber_Change
 * turns into valueChanged unless m_muted is set.
 */
#include "widgets/fields/jVFSpin.h"

#include "platform/runtime/rtVariant.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

jVFSpin::jVFSpin(QWidget* parent) : QWidget(parent)
{
    txtNumber = new QLineEdit(this);
    txtNumber->setObjectName(QStringLiteral("txtNumber"));
    txtNumber->setProperty("l10Tag", QStringLiteral("DNT"));
    // Beside a long label and a list (French "enregistrements") its row
    // would squeeze the box to a digit or two: it keeps room for a number.
    txtNumber->setMinimumWidth(txtNumber->fontMetrics().averageCharWidth() * 8);
    cmdUp = new QToolButton(this);
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdUp->setArrowType(Qt::UpArrow);
    cmdDown = new QToolButton(this);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdDown->setArrowType(Qt::DownArrow);
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(cmdUp);
    arrows->addWidget(cmdDown);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(txtNumber, 1);
    layout->addLayout(arrows);
    txtNumber->installEventFilter(this);
    connect(txtNumber, &QLineEdit::textChanged, this, [this] { txtNumber_Change(); });
    connect(cmdUp, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(cmdDown, &QToolButton::clicked, this, [this] { stepBy(-1); });
    setCurrentValue(0);
}

// Takes 64 bits so that a sum beyond the 32-bit range can still be limited.
int32_t jVFSpin::clamp(int64_t v) const
{
    return static_cast<int32_t>(std::max<int64_t>(m_min, std::min<int64_t>(m_max, v)));
}

void jVFSpin::initializeValues(int32_t minimum, int32_t maximum, int32_t step, bool wrap)
{
    m_min = std::min(minimum, maximum);
    m_max = std::max(minimum, maximum);
    // A negative step counts by its size, and a step wider than the range shrinks to it: 200
    // within 1 to 99 becomes 98.
    m_step = static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t(step)), int64_t(m_max) - m_min));
    m_wrap = wrap;
    // This write is muted, hence the explicit signal after it.
    setCurrentValue(m_min);
    emit valueChanged(m_min);
}

void jVFSpin::setCurrentValue(int32_t value)
{
    // setText raises textChanged before it returns, so the flag needs to be set just around the
    // call.
    m_muted = true;
    txtNumber->setText(QString::number(clamp(value)));
    m_muted = false;
}

int32_t jVFSpin::getCurrentValue() const
{
    const double v = rt::roundHalfEven(rt::val(txtNumber->text()));
    // Tested before the cast, because converting a double too large for the integer type is
    // undefined.
    if (v >= 2147483647.0)
        return m_max;
    if (v <= -2147483648.0)
        return m_min;
    return clamp(static_cast<int64_t>(v));
}

void jVFSpin::stepBy(int32_t steps)
{
    // Wrapping jumps to the opposite bound without carrying the excess over: within 1 to 99, 98
    // plus 5 gives 1, and 99 without wrapping. The write is not muted, so a changed number is
    // reported.
    int64_t v = int64_t(getCurrentValue()) + int64_t(steps) * m_step;
    if (m_wrap && v > m_max)
        v = m_min;
    else if (m_wrap && v < m_min)
        v = m_max;
    txtNumber->setText(QString::number(clamp(v)));
}

void jVFSpin::txtNumber_Change()
{
    if (m_muted)
        return;
    bool ok = false;
    // The whole text must be a number here, while getCurrentValue accepts a leading one;
    // half-typed or outlying input stays unreported.
    const double v = txtNumber->text().trimmed().toDouble(&ok);
    if (ok && v >= m_min && v <= m_max)
        emit valueChanged(getCurrentValue());
}

bool jVFSpin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtNumber && event->type() == QEvent::FocusOut) {
        // Writing the limited number raises the change signal, which reports it. Equal text is
        // left alone.
        const QString limited = QString::number(getCurrentValue());
        if (limited != txtNumber->text())
            txtNumber->setText(limited);
    }
    return QWidget::eventFilter(watched, event);
}
