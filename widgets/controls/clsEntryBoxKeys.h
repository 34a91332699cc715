#pragma once
// Keyboard entry in the number, date and time boxes of every window. A box
// the user reaches from the keyboard (Tab, its label's access key, a window
// or message box handing the focus back) selects what it shows, so that
// typing replaces the value instead of adding to it ("3" over "1" gives
// "3", not "13"). A date or time box selects its first part (or its last,
// reached with Shift+Tab), so typed digits fill the parts one after the
// other. A click places the cursor where the user clicked, as before.
//
// Typing over the whole text of a date or time box (after Ctrl+A, say)
// enters the value as one text: what is typed stands in the box as typed
// and is read whole when the user presses Enter or leaves the box, in the
// box's own format (leading zeros may be left out). A text that is no such
// value, or lies outside the box's range, is refused with a message and
// the box shows its value again; it never keeps parts of the typing.
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QValidator>

class QCoreApplication;
class QDateTimeEdit;
class QKeyEvent;
class QValidator;

class clsEntryBoxKeys : public QObject {
public:
    // Installs one filter on the application; a second call changes nothing.
    static void install(QCoreApplication* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;

    // A key in a date or time box; true when it was taken here.
    bool typeKey(QDateTimeEdit* box, QKeyEvent* key);
    // Reads what was typed into the box; false when it was refused.
    bool finishTyping();
    void stopTyping();

    // The box being typed into as one text, and its value before.
    QPointer<QDateTimeEdit> m_typing;
    QDateTime m_before;
    // The box's check of each key, set aside while the text is typed.
    QPointer<const QValidator> m_validator;
};
