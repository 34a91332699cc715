#include "texts/modTitleRoom.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace modTitleRoom {

namespace {

// At 96 dpi the common desktops' default themes leave a title: the window's
// width less 50 px (a bold title beside a close button, 6 px of padding a
// side and 6 px between), less 40 px and 28 px a button (the title as it
// stands beside a 24-px icon, 8-px margins at both ends, each button 24 px
// and its spacing). An X window manager decides the buttons of a bar
// itself, and some draw the icon and the minimise, maximise and close
// buttons on every window, dialogs too (even a box of a fixed size that
// cannot be maximised, and whatever buttons the window asks for), beside a
// bold title: about 90 px at 96 dpi in one common default theme. Room for
// a bold title beside an icon and three buttons covers all of them.
constexpr int kIconAndMargins = 8 + 24 + 8;
constexpr int kButtonRoom = 28;
constexpr int kButtons = 3;

// Marks a window whose minimum width is its title's.
constexpr char kTitleWidth[] = "titleRoomWidth";

// Fits each dialog to its title as it shows, and again when the title
// changes while it shows. A window given its title's width as its minimum
// no longer takes its layout's minimum width when that grows (a wizard's
// Back button shown on a later step was squeezed, its caption cut), so it
// is widened to its layout's as the layout asks for more room.
class DialogTitles : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowTitleChange && type != QEvent::LayoutRequest)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        if (type == QEvent::LayoutRequest) {
            if (dialog->property(kTitleWidth).isValid() && dialog->layout()) {
                const int laidOut = dialog->layout()->totalMinimumSize().width();
                if (laidOut > dialog->minimumWidth())
                    dialog->setMinimumWidth(laidOut);
            }
        } else if (type == QEvent::Show || dialog->isVisible()) {
            fit(*dialog);
        }
        return false;
    }
};

} // namespace

int widthFor(const QWidget& window)
{
    return widthFor(window, window.windowTitle());
}

int widthFor(const QWidget& window, QString title)
{
    title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
    if (title.isEmpty() || window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return 0;
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kIconAndMargins + kButtonRoom * kButtons;
}

void fit(QWidget& window)
{
    const int needs = widthFor(window);
    const int laidOut = window.layout() ? window.layout()->totalMinimumSize().width() : 0;
    if (needs > std::max(laidOut, window.minimumWidth())) {
        window.setMinimumWidth(needs);
        window.setProperty(kTitleWidth, needs);
    }
}

void fitEveryDialog(QCoreApplication* application)
{
    static const QString kName = QStringLiteral("modTitleRoom");
    if (!application || application->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new DialogTitles(application);
    filter->setObjectName(kName);
    application->installEventFilter(filter);
}

} // namespace modTitleRoom
