#pragma once
// The command buttons under a dialog: OK, Cancel, Apply, Help, Close and
// the window's own commands, made once for every window.
//
//   clsDialogButtons buttons(this);
//   cmdOK = buttons.ok();          // "Ok", the default button
//   cmdCancel = buttons.cancel();  // "Cancel", rejects the dialog
//   cmdHelp = buttons.help();      // "Help", opens the window's help topic
//   layout->addLayout(buttons.row());
//
// Buttons are made before the row, column or frame is taken. They are
// children of the window, named as the windows name them
// (cmdOK, cmdCancel, cmdApply, cmdHelp, cmdClose) and made in the order
// asked for. A row keeps that order, right aligned, after the buttons put
// on its left, and Tab takes it from left to right; a column keeps it top down beside the window's contents; a box
// places them by their roles as the platform's dialogs do; placed buttons
// are only made, the window setting them in its own grid or at its own
// positions.
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modPanelsKeys.h"
#include "texts/modPropertyDialogsKeys.h"
#include "texts/modTextsDialogsKeys.h"
#include "texts/modWidgetsKeys.h"

#include <QString>
#include <QStringView>

#include <initializer_list>

class QBoxLayout;
class QDialogButtonBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

class clsDialogButtons {
public:
    enum class Arrangement { Row, Box, Column, Placed };
    enum class Role { Accept, Reject, Apply, Help, Action };
    // Where Help finds the window's topic: the topic the window's
    // localisation set on it, or the topic listed for the window's name.
    enum class HelpTopic { FormName, ContextProperty };

    explicit clsDialogButtons(QWidget* window, Arrangement arrangement = Arrangement::Row);
    ~clsDialogButtons();
    clsDialogButtons(const clsDialogButtons&) = delete;
    clsDialogButtons& operator=(const clsDialogButtons&) = delete;

    // The settings below apply to the buttons made after them.
    // Captions go through the language database as the buttons are made
    // (otherwise the window's localisation translates them when shown).
    clsDialogButtons& translateCaptions(bool translate = true);
    // The buttons other than OK do not take Enter when they have the focus
    // (Enter stays with the default button).
    clsDialogButtons& plainButtons(bool plain = true);
    // Help opens the topic found this way (the topic of the window's name
    // unless told otherwise).
    clsDialogButtons& helpTopic(HelpTopic topic);
    // Cancel, Close and Help do nothing of their own: the window connects
    // them to its handlers.
    clsDialogButtons& windowHandlesButtons(bool handles = true);
    // In a row, the buttons go to the left edge instead of the right.
    clsDialogButtons& onLeft(bool left = true);
    // The buttons are children of frame (a frame of the window) instead of
    // the window itself (not in a box, which holds its own); they still act
    // on the window.
    clsDialogButtons& inFrame(QWidget* frame);
    // A sunken line across the window above the buttons, added to the
    // window's layout now (before the buttons are made).
    clsDialogButtons& separateFrom(QBoxLayout* layout, const char* name = "Line1");

    // "Ok" (or the caption given), the default button; the window decides
    // what it does.
    QPushButton* ok(QStringView caption = modCaptionsCommon::key::captionOk, const char* name = "cmdOK");
    // "Cancel", which closes the dialog as cancelled.
    QPushButton* cancel(QStringView caption = modTextsDialogs::key::cancel, const char* name = "cmdCancel");
    QPushButton* apply(QStringView caption = modPropertyDialogs::key::applyButton);
    // "Help", which opens the window's help topic.
    QPushButton* help(QStringView caption = modWidgets::key::help);
    // "Close", which closes the dialog.
    QPushButton* close(QStringView caption = modPanels::key::closeButton);
    // The usual row in one call: ok, cancel, apply (when asked for) and help.
    clsDialogButtons& okCancelHelp(QPushButton*& ok, QPushButton*& cancel, QPushButton*& help,
                                   QPushButton** apply = nullptr);
    // Any other command of the row.
    QPushButton* add(const char* name, QStringView caption, Role role = Role::Action);

    // The buttons laid out: a row for the Row arrangement (taken once: the
    // window's layout owns it), a box for Box (nullptr for the others).
    QHBoxLayout* row();
    // The row with the window's own buttons put at its left end, before
    // the ones made here (and on the left) (taken once).
    QHBoxLayout* row(std::initializer_list<QWidget*> atLeft);
    QDialogButtonBox* box();
    // The column, with the free space under the buttons (taken once).
    QVBoxLayout* column();
    // The row in a frame of its own (no margins), a child of the window.
    QWidget* frame(const char* name);
    // The buttons added to the layout (a row, or the box as a widget).
    void addTo(QBoxLayout* layout);

    // Tab takes the widgets of a row (or column) in the order they stand,
    // at the place in the window's tab order where the last of them came.
    static void tabAlong(QBoxLayout* line);

    // Opens the window's help topic as its Help button does.
    static void showHelp(const QWidget* window, HelpTopic topic = HelpTopic::FormName);

private:
    QPushButton* make(const char* name, QStringView caption, Role role, bool plain);

    QWidget* m_window;
    QWidget* m_parent;
    bool m_translate = false;
    bool m_plain = false;
    bool m_windowHandles = false;
    bool m_left = false;
    int m_leftCount = 0;
    HelpTopic m_topic = HelpTopic::FormName;
    QHBoxLayout* m_row = nullptr;
    QDialogButtonBox* m_box = nullptr;
    QVBoxLayout* m_column = nullptr;
};
