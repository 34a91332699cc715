#include "shell/help/modWebLink.h"

#include "core/files/modBasicFileOperations.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Opens the link on a left click and on Enter or Space.
class LinkKeys : public QObject {
public:
    LinkKeys(QLabel* label, std::function<void()> open) : QObject(label), m_open(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_open();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                m_open();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_open;
};

} // namespace

namespace modWebLink {

void makeLink(QLabel* label, std::function<void()> open)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setForegroundRole(QPalette::Link);
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus);
    // A label draws no focus of its own: a dotted frame shows where the keys go.
    label->setStyleSheet(QStringLiteral("QLabel { border: 1px solid transparent; }"
                                        " QLabel:focus { border: 1px dotted palette(link); }"));
    label->installEventFilter(new LinkKeys(label, std::move(open)));
}

void openAddress(QWidget* owner, const QString& address)
{
    if (address.isEmpty())
        return;
    const int64_t window = owner ? static_cast<int64_t>(owner->winId()) : 0;
    // Where the desktop has no program to start, the user is given the
    // address instead of a link that seems to do nothing.
    if (modBasicFileOperations::shellExecute(window, QString(), address, QString(), 1) <= 32)
        modCLShare::showMessage(QStringLiteral("No program could be started to open {%s}.{\\n}Open this address in your web browser."),
                                mb::OKOnly | mb::Information, QString(), true, {address});
}

} // namespace modWebLink
