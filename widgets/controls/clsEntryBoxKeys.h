#pragma once
// Keyboard entry in the number, date and time boxes of every window. A box
// the user reaches from the keyboard (Tab, its label's access key, a window
// or message box handing the focus back) selects what it shows, so that
// typing replaces the value instead of adding to it ("3" over "1" gives
// "3", not "13"). A date or time box selects its first part (or its last,
// reached with Shift+Tab). A click places the cursor where the user
// clicked, as before.
//
// Typing over the whole text of a date or time box (after Ctrl+A, say), or
// over its first part as the box is reached from the keyboard, enters the
// value as one text: what is typed stands in the box as typed, key by key,
// and is read whole when the user presses Enter or leaves the box (Tab then
// goes on to the next control), never between keys. It is read in the
// box's own format, leading zeros and the parts at the end may be left
// out ("9" is 9:00:00, "9:30" is 9:30:00, "125000" is 12:50:00; a date
// left without its year takes the year shown). A text that is no such
// value, a part outside its range (a day the month lacks is never carried
// into the next month), or a value outside the box's range is refused with
// a message naming the form, and the box shows its value again; it never
// keeps parts of the typing. Typing into a later part fills that part as
// the box does. Shift and the other keys that only change the next key
// are no part of the text.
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
