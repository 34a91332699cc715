#pragma once
// The one message-box service. Every box of both programs is shown through
// the service installed here: the Qt box in the programs, a recording box
// (the default) in tests and headless runs.
#include <QString>
#include <cstdint>
#include <memory>

// Style flags and results, with the values of the Windows message box that
// stored data and callers rely on.
namespace mb {
enum : int32_t {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
    SetForeground = 65536,
};
enum Result : int32_t {
    None = 0,
    OK = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};
// The result of pressing the default button of a style.
int32_t defaultResult(int32_t style);
} // namespace mb

class infMessageBox {
public:
    virtual ~infMessageBox() = default;
    // Shows the box modally and returns the result of the button chosen
    // (mb::None when no box could be shown).
    virtual int32_t show(const QString& text, int32_t style, const QString& title) = 0;
};

namespace modMessageBox {
// Installs a service; nullptr puts the recording default back.
void setService(std::shared_ptr<infMessageBox> service);
infMessageBox& service();
// Installs the interactive Qt box (called by the programs at start-up).
void useInteractiveBoxes();

// While one lives on this thread, the boxes this thread would show are
// counted and not shown, each answered by its default button: a reader
// that may read a text twice reads it the first time so, and reads it
// again for the user when a box was asked for. Scopes nest.
class clsHeldBackBoxes {
public:
    clsHeldBackBoxes();
    ~clsHeldBackBoxes();
    clsHeldBackBoxes(const clsHeldBackBoxes&) = delete;
    clsHeldBackBoxes& operator=(const clsHeldBackBoxes&) = delete;
    // The boxes held back on this thread while this scope lived.
    int count() const;

private:
    int m_before;
};
} // namespace modMessageBox
