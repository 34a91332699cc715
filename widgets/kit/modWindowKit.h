#pragma once
// The controls every window makes the same way.
#include <QList>
#include <QString>

class QAbstractScrollArea;
class QAction;
class QCoreApplication;
class QIcon;
class QLabel;
class QPushButton;
class QToolBar;
class QWidget;

namespace modWindowKit {

// Whether a button takes Enter while it has the focus (as a dialog's
// buttons do) or leaves Enter to the window's default button.
enum class Enter { Takes, LeavesToDefault };

// A label named name (unnamed when name is nullptr) whose caption's "&"
// key moves the focus to its buddy.
QLabel* buddyLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy = nullptr);
// A push button named name with its caption and, when given, its tooltip.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, Enter enter = Enter::Takes,
                    const QString& toolTip = QString());
// The four record-navigation commands of a record window, named for what
// its view moves through: records in the single-record view (view 0),
// pages in the list (view 1); any other view leaves them as they are.
void setNavigationCaptions(QAction* first, QAction* previous, QAction* next, QAction* last, int view);
// Lets the windows' pictures come from the installed icon theme where the
// desktop names none (a session without a desktop, or its generic
// "hicolor" theme, which holds hardly any of them): the shared icon folders
// are searched and the installed theme is taken. Once per run; a theme the
// desktop names is kept.
void prepareIconTheme();
// Moves the focus of a tabbed dialog one control on (or back) in the order
// tab bar, the shown controls between it and the buttons (the page's, and
// any shown outside the tabs) in the order of the focus chain, then the
// buttons, and round, whatever order the controls were made in (a page
// made before the tab bar would otherwise come before it, and Tab from the
// bar would miss its page). False when the focus is on none of them, for
// the dialog's own focusNextPrevChild.
bool focusNextInTabbedDialog(QWidget* dialog, QWidget* tabBar, const QList<QWidget*>& buttons, bool next);
// Makes a scroll area a stop for Tab only while it has more than it shows
// (its arrow keys scroll it then): with everything in view it would take
// the focus and show nothing of it.
void stopForTabWhileScrollable(QAbstractScrollArea* area);
// A button of a dialog's tool bar showing its caption (already in the
// user's language) beside its picture with the caption's access key
// underlined, so that Alt and the letter presses it; Tab reaches it as it
// reaches the dialog's other controls.
QAction* addKeyedToolButton(QToolBar* bar, const QIcon& icon, const QString& caption);
// Makes every button, check box and option button of every window act on
// its access key at once, as a click does, instead of after the pressed
// look Qt shows for a while; a message box's buttons the same on their bare
// letters. Keys pressed straight after one another act in their order: a
// box whose choice enables the controls a user goes on to (by the next
// access key or Tab) has them ready, and Enter straight after a key reads
// the window as that key left it. One filter on the application; a second
// call changes nothing.
void clickOnAccessKeysAtOnce(QCoreApplication* application);

} // namespace modWindowKit
