#pragma once
// The texts layer's view of the running program, answered by the installed
// infProgramIdentity and infTextsSession services. A call made while a
// service is missing is reported once and answers the neutral value (empty
// name, not the operator interface, application not ready).
#include <QString>

namespace modTextsHost {

QString programName();
bool isOperatorInterface();
bool isApplicationReady();
void releaseCursorControl();

} // namespace modTextsHost
