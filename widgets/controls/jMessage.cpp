#include "widgets/controls/jMessage.h"

#include "texts/modL10.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/controls/modTwips.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

jMessage::jMessage(QWidget* parent) : QWidget(parent)
{
    fraMessage = new QFrame(this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    lblTitle = new QLabel(modL10::getLocalizedString(modWidgets::key::setupInstructions.toString()), fraMessage);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblMsg = new QLabel(QStringLiteral("M"), fraMessage);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    cmdButton = new QPushButton(modL10::getLocalizedString(modWidgets::key::databaseSetup.toString()), fraMessage);
    cmdButton->setObjectName(QStringLiteral("cmdButton"));
    // Enter presses it in a main window too, not only in a dialog: it is
    // the one thing the banner offers.
    cmdButton->setAutoDefault(true);
    connect(cmdButton, &QPushButton::clicked, this, &jMessage::buttonClicked);
    setMinimumWidth(modTwips::toPixels(kMinimumWidthTwips));
    resize(modTwips::toPixels(kMinimumWidthTwips), modTwips::toPixels(2000));
    arrangeWhenShown();
}

void jMessage::setKvqShowButton(bool show)
{
    m_showButton = show;
    cmdButton->setVisible(show);
    arrangeWhenShown();
    m_changed = true;
}

QList<QWidget*> jMessage::getControls() const
{
    return {fraMessage, lblTitle, lblMsg, cmdButton};
}

void jMessage::setMessage(const QString& title, const QString& message)
{
    // A title is shown bold. An empty one draws nothing and is measured in
    // the plain font: it then takes the plain font's line height, and the
    // bold face is not loaded for a banner that shows no title (the
    // company check's, at every start).
    QFont font = lblTitle->font();
    font.setBold(!title.isEmpty());
    lblTitle->setFont(font);
    lblTitle->setText(title);
    lblMsg->setText(message);
    arrangeWhenShown();
}

QString jMessage::getMessage() const
{
    return lblMsg->text();
}

bool jMessage::containsMessage() const
{
    return !lblMsg->text().isEmpty();
}

void jMessage::setButtonCaption(const QString& caption)
{
    cmdButton->setText(caption);
    m_sizeButton = true;
    arrangeWhenShown();
}

QString jMessage::getButtonCaption() const
{
    return cmdButton->text();
}

void jMessage::enableButton(bool enabled)
{
    cmdButton->setEnabled(enabled);
}

void jMessage::writeProperties(QVariantMap& bag) const
{
    bag.insert(QStringLiteral("kvqShowButton"), m_showButton);
}

// The texts are measured when the banner is first shown or asked for its
// size, not each time one of them changes while it is hidden: a window
// makes its banner (bold title included) at every start, and most starts
// never show it or show it with other texts.
void jMessage::arrangeWhenShown()
{
    if (isVisible())
        arrangeControls();
    else
        m_pending = true;
}

QSize jMessage::contentSize()
{
    if (m_pending)
        arrangeControls();
    return fraMessage->size();
}

jMessage::Measured jMessage::measuredNow() const
{
    return {width(), lblTitle->text(), lblMsg->text(), lblTitle->font(), lblMsg->font(), lblTitle->size(), lblMsg->size()};
}

void jMessage::arrangeControls()
{
    m_pending = false;
    if (m_sizeButton) {
        m_sizeButton = false;
        cmdButton->adjustSize();
    }
    const int gap = modTwips::toPixels(kGapTwips);
    if (width() < minimumWidth())
        resize(minimumWidth(), height());
    // Each measuring lays a text out again: with the texts, their fonts and
    // the room as last measured, the labels keep their sizes.
    if (!m_measured || *m_measured != measuredNow()) {
        // A title or message wider than the control wraps onto more lines
        // instead of running past its edge.
        const int room = width();
        for (QLabel* label : {lblTitle, lblMsg}) {
            // Its natural size is its unwrapped one (a change of wrapping
            // measures the text again).
            if (label->wordWrap())
                label->setWordWrap(false);
            const QSize natural = label->sizeHint();
            if (natural.width() <= room) {
                label->resize(natural);
                continue;
            }
            label->setWordWrap(true);
            label->resize(room, label->heightForWidth(room));
        }
        m_measured = measuredNow();
    }
    lblTitle->move(0, 0);
    lblMsg->move(0, lblTitle->y() + lblTitle->height() + gap);
    int frameWidth = std::max(lblTitle->width(), lblMsg->width());
    int frameHeight = 0;
    if (m_showButton) {
        frameWidth = std::max(frameWidth, cmdButton->width());
        cmdButton->move((frameWidth - cmdButton->width()) / 2, lblMsg->y() + lblMsg->height() + gap);
        frameHeight = cmdButton->y() + cmdButton->height();
    } else {
        frameHeight = lblMsg->y() + lblMsg->height();
    }
    const int left = frameWidth > width() ? 0 : (width() - frameWidth) / 2;
    const int top = frameHeight > height() ? 0 : (height() - frameHeight) / 2;
    fraMessage->setGeometry(left, top, frameWidth, frameHeight);
    // A layout holding the banner leaves it the height of its frame.
    if (const QSize needs(minimumWidth(), frameHeight); needs != m_needs) {
        m_needs = needs;
        updateGeometry();
    }
}

QSize jMessage::sizeHint() const
{
    if (m_pending)
        const_cast<jMessage*>(this)->arrangeControls();
    return m_needs;
}

QSize jMessage::minimumSizeHint() const { return sizeHint(); }

void jMessage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeWhenShown();
}

void jMessage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pending)
        arrangeControls();
}
