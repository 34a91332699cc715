#include "widgets/kit/modWindowKit.h"

#include "texts/modCaptionsCommon.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace modWindowKit {

QLabel* buddyLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, Enter enter, const QString& toolTip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    if (enter == Enter::LeavesToDefault)
        button->setAutoDefault(false);
    return button;
}

void setNavigationCaptions(QAction* first, QAction* previous, QAction* next, QAction* last, int view)
{
    if (view == 0) {
        first->setText(modCaptionsCommon::getCaptionFirstRecord());
        previous->setText(modCaptionsCommon::getCaptionPreviousRecord());
        next->setText(modCaptionsCommon::getCaptionNextRecord());
        last->setText(modCaptionsCommon::getCaptionLastRecord());
    } else if (view == 1) {
        first->setText(modCaptionsCommon::getCaptionFirstPage());
        previous->setText(modCaptionsCommon::getCaptionPreviousPage());
        next->setText(modCaptionsCommon::getCaptionNextPage());
        last->setText(modCaptionsCommon::getCaptionLastPage());
    }
}

} // namespace modWindowKit
