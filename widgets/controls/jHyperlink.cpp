#include "widgets/controls/jHyperlink.h"

#include "shell/help/modHelp.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

jHyperlink::jHyperlink(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("lblHelpContext"));
    QPixmap face(12, 12);
    face.fill(Qt::gray);
    QPainter p(&face);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(face.rect(), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    setPixmap(face);
    setFixedSize(face.size());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(modL10::getLocalizedString(modControls::key::helpLinkTooltip.toString()));
}

void jHyperlink::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        modHelp::showHelpTopic(m_contextId);
}

void jHyperlink::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        modHelp::showHelpTopic(m_contextId);
    else
        QLabel::keyPressEvent(event);
}
