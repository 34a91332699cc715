#pragma once
// What the texts layer needs to know of the running program. The shell and
// the programs register these at start-up; until then the defaults answer
// (program name "Quillory", not the operator interface, application not ready).
#include <QString>
#include <functional>

namespace modTextsHost {

void setProgramNameProvider(std::function<QString()> provider);
void setOperatorInterfaceProvider(std::function<bool()> provider);
void setApplicationReadyProvider(std::function<bool()> provider);
// Called before an error box is shown, so the designer can end a drag or
// rubber band in progress on its active document window.
void setReleaseCursorControlHook(std::function<void()> hook);

QString programName();
bool isOperatorInterface();
bool isApplicationReady();
void releaseCursorControl();

// Puts every provider back to its default (used by tests).
void reset();

} // namespace modTextsHost
