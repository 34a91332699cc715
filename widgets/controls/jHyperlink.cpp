#include "widgets/controls/jHyperlink.h"

#include "widgets/controls/modPropertyBag.h"

#include "shell/help/modHelp.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

QString defaultToolTip()
{
    return modL10::getLocalizedString(modControls::key::helpLinkTooltip.toString());
}

} // namespace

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
    setToolTip(defaultToolTip());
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

void jHyperlink::readProperties(const QVariantMap& bag)
{
    setToolTip(modPropertyBag::read(bag, QStringLiteral("kvqToolTipText"), defaultToolTip()).toString());
    setContextId(modPropertyBag::read(bag, QStringLiteral("kvqContextID"), 0).toInt());
}

void jHyperlink::writeProperties(QVariantMap& bag) const
{
    modPropertyBag::write(bag, QStringLiteral("kvqToolTipText"), toolTip(), defaultToolTip());
    modPropertyBag::write(bag, QStringLiteral("kvqContextID"), getContextId(), 0);
}
