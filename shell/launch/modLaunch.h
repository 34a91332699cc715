#pragma once
// The protocol every launcher of a modal window follows: a fresh window per
// call, handed its data before it shows, shown modally, read back only when
// accepted, then destroyed before the launcher returns. A failure in any
// step is reported under the launcher's name and the caller gets the
// launcher's neutral result; nothing of the window remains. The launchers
// of the dialogs (dialogs/launcher) and of the window tier (windows/launcher)
// are written with these.
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <QString>
#include <exception>
#include <functional>

class QDialog;

namespace modDialogs {

// Runs one launch; an exception escaping it is reported at the location
// and the neutral result returned.
template <class Result, class Body>
Result launch(const char* location, Result neutral, Body body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QString::fromLatin1(location), &e);
        return neutral;
    }
}

// The quiet launchers fail without a word: the caller takes the neutral
// result as nothing chosen (nothing captured, nothing edited).
template <class Result, class Body>
Result quietly(Result neutral, Body body)
{
    try {
        return body();
    } catch (const std::exception&) {
        rt::clearError();
        return neutral;
    }
}

// Shows a loaded form modally and answers its exec code; every launcher
// shows its form through here.
int showModal(QDialog& dialog);
// For tests: runs just before each form shows. A throw from it stands for
// a form that fails while it is being shown.
void setBeforeShow(std::function<void(QDialog&)> hook);

} // namespace modDialogs
