#include "widgets/kit/modWindowKit.h"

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

} // namespace modWindowKit
