#include "widgets/controls/jColorLabel.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "graphics/modColor.h"
#include "platform/gdi/gdiColor.h"
#include "texts/modL10.h"
#include "texts/modServices.h"
#include "widgets/controls/infColorDialog.h"
#include "widgets/controls/modTwips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace {

// The colour itself. Without a border of its own it is edged by a thin
// line of the style's mid tone, so that a swatch of the colour it stands on
// (white on a white page) still shows where it is.
class SwatchLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (frameShape() != QFrame::NoFrame)
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

jColorLabel::jColorLabel(QWidget* parent) : QWidget(parent), m_eventQueue(std::make_shared<clsEventQueue>())
{
    lblColor = new SwatchLabel(this);
    lblColor->setObjectName(QStringLiteral("lblColor"));
    lblColor->setAutoFillBackground(true);
    // The swatch fills with its own colour wherever the label stands: on a
    // toolbar, which gives its widgets its buttons' background role, too.
    lblColor->setBackgroundRole(QPalette::Window);
    // Reached with Tab (and its caption's access key); Space opens the
    // colour dialog.
    setFocusPolicy(Qt::StrongFocus);
    const int minimum = modTwips::toPixels(kMinimumTwips);
    setMinimumSize(minimum, minimum);
    resize(modTwips::toPixels(480), modTwips::toPixels(240));
    paintSwatch();
}

jColorLabel::~jColorLabel() = default;

void jColorLabel::setKvqToolTipText(const QString& text)
{
    lblColor->setToolTip(text);
    m_changed = true;
}

QString jColorLabel::getKvqToolTipText() const
{
    return lblColor->toolTip();
}

void jColorLabel::setEnabledState(bool enabled)
{
    lblColor->setEnabled(enabled);
    setEnabled(enabled);
    m_changed = true;
}

void jColorLabel::setBackColor(int32_t color)
{
    m_color = color;
    paintSwatch();
    m_changed = true;
}

void jColorLabel::setKvqAccessKeys(const QString& keys)
{
    m_accessKeys = keys;
    m_changed = true;
}

void jColorLabel::setKvqFixedSingleBorder(bool border)
{
    lblColor->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    m_changed = true;
}

bool jColorLabel::getKvqFixedSingleBorder() const
{
    return lblColor->frameShape() == QFrame::Box;
}

void jColorLabel::readProperties(const QVariantMap& bag)
{
    setEnabledState(bag.value(QStringLiteral("Enabled"), true).toBool());
    setBackColor(bag.value(QStringLiteral("BackColor"), kDefaultBackColor).toInt());
    setKvqToolTipText(bag.value(QStringLiteral("kvqToolTipText")).toString());
    setKvqAccessKeys(bag.value(QStringLiteral("kvqAccessKeys")).toString());
    setKvqFixedSingleBorder(bag.value(QStringLiteral("kvqFixedSingleBorder"), 0).toInt() == 1);
    m_changed = false;
}

void jColorLabel::writeProperties(QVariantMap& bag) const
{
    bag.insert(QStringLiteral("Enabled"), getEnabledState());
    bag.insert(QStringLiteral("BackColor"), m_color);
    bag.insert(QStringLiteral("kvqToolTipText"), getKvqToolTipText());
    bag.insert(QStringLiteral("kvqAccessKeys"), m_accessKeys);
    bag.insert(QStringLiteral("kvqFixedSingleBorder"), static_cast<int16_t>(getKvqFixedSingleBorder() ? 1 : 0));
}

std::optional<int32_t> jColorLabel::showColorDialog(QWidget* parent, int32_t color)
{
    auto* dialog = modServices::Service<infColorDialog>::get("jColorLabel.showColorDialog");
    if (!dialog)
        return std::nullopt;
    // The dialog itself starts a system colour at blue; handed the colour
    // itself, it can leave that colour alone on Cancel.
    const std::optional<int32_t> chosen = dialog->chooseColor(parent, color);
    if (!chosen)
        return std::nullopt;
    return static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(*chosen)));
}

void jColorLabel::lblColor_Click()
{
    if (!isEnabled())
        return;
    const std::optional<int32_t> chosen = showColorDialog(this, m_color);
    // Cancel keeps the swatch's colour; so does choosing the same colour.
    if (!chosen || *chosen == m_color)
        return;
    setBackColor(*chosen);
    emit colorChanged(*chosen);
}

void jColorLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        lblColor_Click();
}

// A swatch its host lets take the focus opens its dialog from the keyboard
// too: Space or Enter, as a button would.
void jColorLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        lblColor_Click();
    else
        QWidget::keyPressEvent(event);
}

// A swatch with the focus shows it: a highlight-coloured frame round the
// colour, which steps inside it.
void jColorLabel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    placeSwatch();
    update();
}

void jColorLabel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    placeSwatch();
    update();
}

void jColorLabel::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void jColorLabel::placeSwatch()
{
    lblColor->setGeometry(hasFocus() ? rect().adjusted(3, 3, -3, -3) : rect());
}

void jColorLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_eventQueue->areEventsLocked())
        return;
    clsEventLock lock(m_eventQueue);
    placeSwatch();
}

void jColorLabel::paintSwatch()
{
    const QColor color = gdi::toQColor(modColor::translateOleColor(static_cast<uint32_t>(m_color), 0));
    QPalette palette = lblColor->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, color);
    lblColor->setPalette(palette);
}
