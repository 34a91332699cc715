#pragma once
// Context help: the one door to the help pages. Opens the help window at the
// contents, the keyword index, the search panel or the page of a context id,
// closes it at shut-down, and gives each form its context id.
#include <QString>
#include <cstdint>

class QWidget;
class frmHelpViewer;

namespace modHelp {

// The viewer's commands, numbered as callers have always passed them.
enum Command : int32_t {
    cmdDisplayTopic = 0,
    cmdDisplayToc = 1,
    cmdDisplayIndex = 2,
    cmdDisplaySearch = 3,
    cmdHelpContext = 15,
    cmdCloseAll = 18,
};

// Each shows the help-file-not-found box when the help pages are missing.
void showHelpContents();
void showHelpIndex();
void F1Search();
// Opens the page of a context id; 0, or an id without a page, shows the
// default topic.
void showHelpTopic(int32_t contextId);
void closeAllHelp();
// Help > Contact Us: starts a message to the support address in the
// user's mail program; when none can be started, says so with the address.
void contactSupport(QWidget* owner);

// Makes F1 in any window open help at that window's topic (the context id
// its localisation gave it, else that of the window it belongs to). Once
// per program; later calls do nothing.
void registerHelpKey();
// The context id F1 opens for a window: its own when it has one, else that
// of the nearest window it belongs to.
int32_t getHelpContextIDForWindow(const QWidget* window);

// The context id of a form by its object name (exact, case-sensitive); 0
// when the form has no topic of its own.
int32_t getHelpContextIDForForm(const QWidget* form);
int32_t getHelpContextIDForFormName(const QString& formName);
// The page (with its anchor) of a context id; empty when it has none.
QString getTopicPage(int32_t contextId);

// The single wrapper of the viewer: runs a command over the help folder and
// returns the help window that shows the result, or null when nothing was
// shown (or after closing). Never throws.
frmHelpViewer* showHTMLHelp(QWidget* owner, const QString& helpFolder, int32_t command, int32_t data);
// The help window open now, or null.
frmHelpViewer* openViewer();

} // namespace modHelp
