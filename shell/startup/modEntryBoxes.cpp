#include "shell/startup/modEntryBoxes.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

class clsSelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the focus event: a mouse press would clear a selection made now.
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace modEntryBoxes {

void selectTextOnFocus(QLineEdit* box)
{
    if (box)
        box->installEventFilter(new clsSelectOnFocus(box));
}

} // namespace modEntryBoxes
