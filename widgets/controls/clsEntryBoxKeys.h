#pragma once
// Keyboard entry in the number, date and time boxes of every window. A box
// the user reaches from the keyboard (Tab, its label's access key, a window
// or message box handing the focus back) selects what it shows, so that
// typing replaces the value instead of adding to it ("3" over "1" gives
// "3", not "13"). A date or time box selects its first part (or its last,
// reached with Shift+Tab), so typed digits fill the parts one after the
// other. A click places the cursor where the user clicked, as before.
#include <QObject>

class QCoreApplication;

class clsEntryBoxKeys : public QObject {
public:
    // Installs one filter on the application; a second call changes nothing.
    static void install(QCoreApplication* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
