#include "records/editor/jDBNavigator.h"

#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <algorithm>

namespace {

enum class Move { First, Previous, Next, Last };

// The moves' pictures are drawn solid in the button text's colour, with the
// disabled text's colour for a move that cannot be made: the style's media
// pictures are pale outlines that look the same either way.
QIcon navPicture(const QPalette& palette, Move move)
{
    QIcon icon;
    const bool back = move == Move::First || move == Move::Previous;
    const bool toEnd = move == Move::First || move == Move::Last;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        const QColor colour =
            palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        for (const qreal ratio : {1.0, 2.0}) {
            QPixmap pixmap(QSize(16, 16) * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            // Drawn pointing right, mirrored for the backward moves.
            if (back)
                painter.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
            const qreal tip = toEnd ? 10.5 : 12.0;
            const QPointF arrow[] = {{tip - 7.0, 3.0}, {tip, 8.0}, {tip - 7.0, 13.0}};
            painter.drawPolygon(arrow, 3);
            if (toEnd)
                painter.drawRect(QRectF(11.5, 3.0, 2.0, 10.0));
            painter.end();
            icon.addPixmap(pixmap, mode);
        }
    }
    return icon;
}

QToolButton* navButton(QWidget* parent, const char* name, Move move, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(navPicture(parent->palette(), move));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}

} // namespace

jDBNavigator::jDBNavigator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDBNavigator1"));
    cmdFirst = navButton(this, "cmdFirst", Move::First, modCaptionsCommon::getCaptionFirstPage());
    cmdPrevious = navButton(this, "cmdPrevious", Move::Previous, modCaptionsCommon::getCaptionPreviousPage());
    cmdNext = navButton(this, "cmdNext", Move::Next, modCaptionsCommon::getCaptionNextPage());
    cmdLast = navButton(this, "cmdLast", Move::Last, modCaptionsCommon::getCaptionLastPage());
    txtCurrent = new QLineEdit(this);
    txtCurrent->setObjectName(QStringLiteral("txtCurrent"));
    // Filled with the position and the translated "of".
    txtCurrent->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    txtCurrent->setAlignment(Qt::AlignCenter);
    // A row shared with other controls (the record editor's toolbar) never
    // squeezes the position below a few letters (refresh).
    txtCurrent->installEventFilter(this);
    setRecordMode(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(cmdFirst);
    row->addWidget(cmdPrevious);
    row->addWidget(txtCurrent, 1);
    row->addWidget(cmdNext);
    row->addWidget(cmdLast);
    // Tab goes along the row as it is seen: the position box is made after
    // the buttons and would otherwise come after Last.
    QWidget::setTabOrder(cmdPrevious, txtCurrent);
    QWidget::setTabOrder(txtCurrent, cmdNext);
    connect(cmdFirst, &QToolButton::clicked, this, &jDBNavigator::moveToFirst);
    connect(cmdPrevious, &QToolButton::clicked, this, &jDBNavigator::moveToPrevious);
    connect(cmdNext, &QToolButton::clicked, this, &jDBNavigator::moveToNext);
    connect(cmdLast, &QToolButton::clicked, this, &jDBNavigator::moveToLast);
    refresh();
}

void jDBNavigator::setValues(int32_t total, int32_t current)
{
    m_total = std::max(0, total);
    m_current = m_total == 0 ? 0 : std::clamp(current, 1, m_total);
    refresh();
}

void jDBNavigator::moveTo(int32_t item)
{
    if (m_total == 0)
        return;
    item = std::clamp(item, 1, m_total);
    if (item == m_current) {
        refresh();
        return;
    }
    m_current = item;
    refresh();
    emit currentItemChanged(m_current, m_total);
}

void jDBNavigator::setRecordMode(bool records)
{
    m_records = records;
    cmdFirst->setToolTip(records ? modCaptionsCommon::getCaptionFirstRecordTooltip()
                                 : modCaptionsCommon::getCaptionFirstPageTooltip());
    cmdPrevious->setToolTip(records ? modCaptionsCommon::getCaptionPreviousRecordTooltip()
                                    : modCaptionsCommon::getCaptionPreviousPageTooltip());
    txtCurrent->setToolTip(records ? modCaptionsCommon::getCaptionCurrentRecordTooltip()
                                   : modCaptionsCommon::getCaptionCurrentPageTooltip());
    cmdNext->setToolTip(records ? modCaptionsCommon::getCaptionNextRecordTooltip()
                                : modCaptionsCommon::getCaptionNextPageTooltip());
    cmdLast->setToolTip(records ? modCaptionsCommon::getCaptionLastRecordTooltip()
                                : modCaptionsCommon::getCaptionLastPageTooltip());
    refresh();
}

QString jDBNavigator::positionText() const
{
    return QStringLiteral("%1 %2 %3").arg(m_current).arg(modCaptionsCommon::getCaptionOf()).arg(m_total);
}

void jDBNavigator::refresh()
{
    const QString position = positionText();
    // The box is at least as wide as the widest position of the total
    // ("300 of 300", "4500 de 4500"), so that it keeps its width while the
    // user moves: a row short of room squeezed it to six letters, which
    // cut the first number off a position of hundreds of records.
    const QString widest =
        QStringLiteral("%1 %2 %1").arg(std::max(m_total, m_current)).arg(modCaptionsCommon::getCaptionOf());
    QStyleOptionFrame frame;
    frame.initFrom(txtCurrent);
    frame.lineWidth = txtCurrent->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, txtCurrent);
    const QFontMetrics metrics = txtCurrent->fontMetrics();
    const QMargins margins = txtCurrent->textMargins();
    const QSize text(metrics.horizontalAdvance(widest) + metrics.averageCharWidth() + margins.left() + margins.right()
                         + 4,
                     metrics.height());
    const int fits = txtCurrent->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, txtCurrent).width();
    txtCurrent->setMinimumWidth(std::max(metrics.averageCharWidth() * 6 + 6, fits));
    txtCurrent->setText(position);
    txtCurrent->setEnabled(m_total > 0);
    cmdFirst->setEnabled(m_current > 1);
    cmdPrevious->setEnabled(m_current > 1);
    cmdNext->setEnabled(m_current < m_total);
    cmdLast->setEnabled(m_current < m_total);
    emit valuesChanged(m_current, m_total);
}

void jDBNavigator::validateCurrent()
{
    // The whole number the text starts with; 0 when it starts with none.
    const QString text = txtCurrent->text().trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && digits < 9 && text.at(digits).isDigit())
        ++digits;
    const int32_t n = digits == 0 ? 0 : text.left(digits).toInt();
    if (n != m_current) {
        moveTo(n);
        return;
    }
    if (txtCurrent->text() != positionText()) {
        txtCurrent->setText(positionText());
        txtCurrent->setCursorPosition(0);
    }
}

bool jDBNavigator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtCurrent) {
        switch (event->type()) {
        case QEvent::FocusIn:
            QMetaObject::invokeMethod(txtCurrent, &QLineEdit::selectAll, Qt::QueuedConnection);
            emit focusChanged(true);
            break;
        case QEvent::FocusOut:
            validateCurrent();
            emit focusChanged(false);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter moves to the typed position; in a dialog of choosing
            // it goes on to press the dialog's default button, as from the
            // dialog's other boxes.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                validateCurrent();
                if (!m_enterGoesOn)
                    return true;
            }
            break;
        }
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void jDBNavigator::changeEvent(QEvent* event)
{
    // Enabled again after an entry: the buttons follow the position.
    if (event->type() == QEvent::EnabledChange && isEnabled())
        refresh();
    QWidget::changeEvent(event);
}
