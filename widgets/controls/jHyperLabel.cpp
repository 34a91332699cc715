#include "widgets/controls/jHyperLabel.h"

#include "graphics/modColor.h"
#include "platform/gdi/gdiColor.h"
#include "texts/modL10.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/controls/clsCursorControl.h"

#include <QFrame>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

jHyperLabel::jHyperLabel(QWidget* parent) : QWidget(parent)
{
    fraHyperLabel = new QFrame(this);
    fraHyperLabel->setObjectName(QStringLiteral("fraHyperLabel"));
    fraHyperLabel->setCursor(Qt::PointingHandCursor);
    fraHyperLabel->setMouseTracking(true);
    fraHyperLabel->installEventFilter(this);
    lblHyperText = new QLabel(modL10::getLocalizedString(modWidgets::key::hyperLabel.toString()), fraHyperLabel);
    lblHyperText->setObjectName(QStringLiteral("lblHyperText"));
    lblHyperText->setAutoFillBackground(true);
    // Mouse events on the text go to the frame, which judges the click.
    lblHyperText->setAttribute(Qt::WA_TransparentForMouseEvents);
    cmdAccessor = new QPushButton(this);
    cmdAccessor->setObjectName(QStringLiteral("cmdAccessor"));
    cmdAccessor->setGeometry(0, 0, 0, 0);
    // Never the dialog's button for Enter: Enter typed in a text box of the
    // dialog must not follow a link the user has not chosen.
    cmdAccessor->setAutoDefault(false);
    connect(cmdAccessor, &QPushButton::clicked, this, &jHyperLabel::labelClicked);
    // The text's access key reaches the link: it moves the focus to the
    // accessor, which Space or Enter then presses.
    lblHyperText->setBuddy(cmdAccessor);
    // The accessor has no size to draw its focus on: while it has the
    // focus the link is underlined, as under the mouse.
    cmdAccessor->installEventFilter(this);
    // Held by the frame it acts on, so it ends while the frame still stands.
    m_cursorControl = new clsCursorControl(fraHyperLabel);
    connect(m_cursorControl, &clsCursorControl::eveGetCursorOwner, fraHyperLabel,
            [frame = fraHyperLabel](QWidget** owner) { *owner = frame; });
    setKvqBackColor(kDefaultBackColor);
    m_changed = false;
    fitToLabel();
}

void jHyperLabel::setKvqText(const QString& text)
{
    lblHyperText->setText(text);
    m_changed = true;
    fitToLabel();
}

QString jHyperLabel::getKvqText() const
{
    return lblHyperText->text();
}

void jHyperLabel::setKvqBackColor(int32_t color)
{
    m_backColor = color;
    QPalette palette = lblHyperText->palette();
    palette.setColor(QPalette::Window, gdi::toQColor(modColor::translateOleColor(static_cast<uint32_t>(color), 0)));
    // In the link's colour while it can be followed; greyed as any text in
    // a window or frame that is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, palette.color(group, QPalette::Link));
    lblHyperText->setPalette(palette);
    m_changed = true;
}

QList<QWidget*> jHyperLabel::getControls() const
{
    return {fraHyperLabel, lblHyperText, cmdAccessor};
}

void jHyperLabel::setMouseCursor(const QPixmap& picture)
{
    lblHyperText->setCursor(QCursor(picture));
}

void jHyperLabel::enableUI(bool enabled)
{
    lblHyperText->setEnabled(enabled);
    cmdAccessor->setEnabled(enabled);
    fraHyperLabel->setEnabled(enabled);
    setEnabled(enabled);
}

bool jHyperLabel::isUnderlined() const
{
    return lblHyperText->font().underline();
}

bool jHyperLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdAccessor) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            setUnderline(event->type() == QEvent::FocusIn);
        // Enter on the link with the focus follows it, as Space does.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cmdAccessor->isEnabled()) {
                cmdAccessor->click();
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched != fraHyperLabel)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        // A link disabled under the mouse lets it go.
        if (!fraHyperLabel->isEnabled() && m_cursorControl->getIsCaptured())
            m_cursorControl->restoreToNormal();
        break;
    case QEvent::Enter:
        setUnderline(true);
        if (fraHyperLabel->isEnabled() && !m_cursorControl->getIsCaptured())
            m_cursorControl->captureCursorEvents();
        break;
    case QEvent::Leave:
        if (!m_pressed)
            setUnderline(cmdAccessor->hasFocus());
        break;
    case QEvent::MouseMove: {
        const bool inside = isInsideFrame(static_cast<QMouseEvent*>(event)->position());
        setUnderline(inside || cmdAccessor->hasFocus());
        // The frame holds the mouse while it is over the link; leaving the
        // link lets it go, unless the button pressed on the link is down.
        if (inside && fraHyperLabel->isEnabled() && !m_cursorControl->getIsCaptured())
            m_cursorControl->captureCursorEvents();
        else if (!inside && !m_pressed && m_cursorControl->getIsCaptured())
            m_cursorControl->restoreToNormal();
        break;
    }
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressed = true;
        return true;
    case QEvent::MouseButtonRelease: {
        const bool inside = isInsideFrame(static_cast<QMouseEvent*>(event)->position());
        const bool wasPressed = m_pressed && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        m_pressed = false;
        m_cursorControl->restoreToNormal();
        setUnderline(cmdAccessor->hasFocus());
        if (inside && wasPressed)
            emit labelClicked();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void jHyperLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitToLabel();
}

void jHyperLabel::hideEvent(QHideEvent* event)
{
    // A link taken away under the mouse (its page or dialog closed by the
    // click) lets the mouse go.
    m_pressed = false;
    if (m_cursorControl->getIsCaptured())
        m_cursorControl->restoreToNormal();
    setUnderline(cmdAccessor->hasFocus());
    QWidget::hideEvent(event);
}

void jHyperLabel::setUnderline(bool on)
{
    QFont font = lblHyperText->font();
    if (font.underline() == on)
        return;
    font.setUnderline(on);
    lblHyperText->setFont(font);
}

// Edges count as inside: the box runs from 0 to the frame's width and height.
bool jHyperLabel::isInsideFrame(const QPointF& point) const
{
    const long x = std::lround(point.x());
    const long y = std::lround(point.y());
    return x >= 0 && y >= 0 && x <= fraHyperLabel->width() && y <= fraHyperLabel->height();
}

// The underline lies where the font each letter is drawn with puts it. A
// script the label's own font lacks (Devanagari) is drawn with another font
// whose underline falls below the line the label is sized to, so the link
// with the focus, shown only by its underline, looked like any other. The
// label keeps room below its line for the deepest underline of its text.
int jHyperLabel::roomForUnderline() const
{
    QFont font = lblHyperText->font();
    font.setUnderline(true);
    QTextLayout layout(lblHyperText->text(), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return 0;
    qreal deepest = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont drawnWith = run.rawFont();
        deepest = std::max(deepest, drawnWith.underlinePosition() + drawnWith.lineThickness());
    }
    return std::max(0, static_cast<int>(std::ceil(deepest - line.descent())));
}

void jHyperLabel::fitToLabel()
{
    lblHyperText->setContentsMargins(0, 0, 0, roomForUnderline());
    lblHyperText->adjustSize();
    fraHyperLabel->setGeometry(0, 0, lblHyperText->width(), lblHyperText->height());
    if (size() != fraHyperLabel->size()) {
        setFixedSize(fraHyperLabel->size());
    }
}
