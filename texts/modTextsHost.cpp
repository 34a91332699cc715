/*
 * Passes each question about the running program to the installed service and turns a missing one
 * into a neutral answer. Every call looks the service up afresh, so one installed later is used
 * from the next call on. Without its service releaseCursorControl does nothing.
 */
#include "texts/modTextsHost.h"

#include "texts/infProgramIdentity.h"
#include "texts/infTextsSession.h"
#include "texts/modServices.h"

using modServices::Service;

namespace modTextsHost {

QString programName()
{
    const auto* identity = Service<infProgramIdentity>::get("modTextsHost.programName");
    return identity ? identity->programName() : QString();
}

bool isOperatorInterface()
{
    const auto* identity = Service<infProgramIdentity>::get("modTextsHost.isOperatorInterface");
    return identity && identity->isOperatorInterface();
}

bool isApplicationReady()
{
    const auto* session = Service<infTextsSession>::get("modTextsHost.isApplicationReady");
    return session && session->isApplicationReady();
}

void releaseCursorControl()
{
    if (auto* session = Service<infTextsSession>::get("modTextsHost.releaseCursorControl"))
        session->releaseCursorControl();
}

} // namespace modTextsHost
