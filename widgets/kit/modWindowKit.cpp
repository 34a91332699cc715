#include "widgets/kit/modWindowKit.h"

#include "texts/modL10.h"
#include "texts/modOperatorTextsKeys.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QScrollBar>
#include <QIcon>
#include <QStandardPaths>
#include <QStringList>
#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QShortcutEvent>
#include <QToolBar>

namespace modWindowKit {
namespace {

// Presses a button, check box or option button on its access key at once,
// as a click does, instead of after the pressed look Qt shows for a while
// (its animated click): a key pressed straight after (Enter, a letter, Tab,
// the next access key) would otherwise reach the window before the click,
// and act on what the window held before it.
class ClickAtOnce : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every key press is offered to the focus as a shortcut override
        // before it is tried as a shortcut: whether the key is held down
        // (repeating) is known only there.
        if (event->type() == QEvent::ShortcutOverride)
            m_repeating = static_cast<QKeyEvent*>(event)->isAutoRepeat();
        if (event->type() == QEvent::Shortcut)
            return accessKey(watched, static_cast<QShortcutEvent*>(event), m_repeating);
        if (event->type() == QEvent::KeyPress)
            return messageBoxLetter(watched, static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    static void press(QAbstractButton* button)
    {
        // What Qt's animated click does first: a check box or option
        // button takes the focus, a push button leaves it where it is
        // (Enter then still goes to the window's default button).
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }

    static bool accessKey(QObject* watched, const QShortcutEvent* event, bool repeating)
    {
        // Only the button's own key; one two controls share only moves the
        // focus between them, as Qt does.
        auto* button = watched->isWidgetType() ? qobject_cast<QAbstractButton*>(watched) : nullptr;
        if (!button || event->isAmbiguous() || event->key() != button->shortcut())
            return false;
        // A key held down presses the button once, not at the keyboard's
        // repeat rate (a wizard's Next would run through its pages).
        if (button->isEnabled() && !repeating)
            press(button);
        return true;
    }

    // A message box takes a button's letter without Alt too; Qt answers it
    // with the same animated click, so Enter straight after N chose the
    // default button instead of No.
    static bool messageBoxLetter(QObject* watched, const QKeyEvent* event)
    {
        auto* box = watched->isWidgetType() ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (!box || (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        for (QAbstractButton* button : box->buttons()) {
            const QKeySequence key = button->shortcut();
            if (!key.isEmpty() && key[0].key() == event->key()) {
                if (button->isEnabled() && !event->isAutoRepeat())
                    press(button);
                return true;
            }
        }
        return false;
    }

    bool m_repeating = false;
};

} // namespace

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
    // Menu items, each with an access key of its own beside the view items
    // of the menu they share.
    namespace key = modOperatorTexts::key;
    const auto set = [](QAction* item, QStringView caption) {
        item->setText(modL10::getLocalizedString(caption.toString()));
    };
    if (view == 0) {
        set(first, key::menuFirstRecord);
        set(previous, key::menuPreviousRecord);
        set(next, key::menuNextRecord);
        set(last, key::menuLastRecord);
    } else if (view == 1) {
        set(first, key::menuFirstPage);
        set(previous, key::menuPreviousPage);
        set(next, key::menuNextPage);
        set(last, key::menuLastPage);
    }
}

void prepareIconTheme()
{
    static const bool ready = [] {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                            QStandardPaths::LocateDirectory))
            if (!paths.contains(dir))
                paths << dir;
        QIcon::setThemeSearchPaths(paths);
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    (void)ready;
}

bool focusNextInTabbedDialog(QWidget* dialog, QWidget* tabBar, const QList<QWidget*>& buttons, bool next)
{
    // The controls that take the focus now, each itself (not through a proxy).
    const auto takesTab = [](const QWidget* w) {
        return w && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
    };
    QList<QWidget*> stops;
    if (takesTab(tabBar))
        stops << tabBar;
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain())
        if (w != tabBar && !buttons.contains(w) && w->window() == dialog && takesTab(w))
            stops << w;
    for (QWidget* b : buttons)
        if (takesTab(b))
            stops << b;
    // The stop the focus is at: the control itself, or the one whose part
    // (a combo box's line, a spin box's) has it.
    const QWidget* at = dialog->focusWidget();
    qsizetype i = stops.size();
    while (at && --i >= 0 && stops[i] != at && !stops[i]->isAncestorOf(at) && !at->isAncestorOf(stops[i])) {
    }
    if (!at || i < 0)
        return false;
    const qsizetype to = (i + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QAction* addKeyedToolButton(QToolBar* bar, const QIcon& icon, const QString& caption)
{
    QAction* action = bar->addAction(icon, caption);
    // The button shows the picture's text, which Qt gives without the "&"
    // unless it is set whole: set so, the button underlines its key and
    // takes Alt with it.
    action->setIconText(caption);
    // A tool bar's buttons take no focus of their own.
    if (QWidget* button = bar->widgetForAction(action))
        button->setFocusPolicy(Qt::TabFocus);
    return action;
}

void stopForTabWhileScrollable(QAbstractScrollArea* area)
{
    area->setFocusPolicy(Qt::NoFocus);
    const auto follow = [area] {
        const bool more = area->verticalScrollBar()->maximum() > 0 || area->horizontalScrollBar()->maximum() > 0;
        area->setFocusPolicy(more ? Qt::StrongFocus : Qt::NoFocus);
    };
    QObject::connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, area, follow);
    QObject::connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, area, follow);
}

void clickOnAccessKeysAtOnce(QCoreApplication* application)
{
    // The filter goes with the application it was installed on.
    static QPointer<ClickAtOnce> installed;
    if (!application || installed)
        return;
    installed = new ClickAtOnce(application);
    application->installEventFilter(installed);
}

} // namespace modWindowKit
