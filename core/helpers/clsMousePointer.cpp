/*
 * Changes the screen pointer and remembers the one it replaced, so that it can be put back by call
 * or on destruction.
 */
#include "core/helpers/clsMousePointer.h"

#include "core/helpers/modScreenPointer.h"

clsMousePointer::~clsMousePointer()
{
    if (m_current != m_previous)
        restorePreviousState();
}

void clsMousePointer::assignObject(const clsMousePointer& other)
{
    m_previous = other.getPreviousPointer();
    m_current = other.getCurrentPointer();
}

void clsMousePointer::showWaitingState()
{
    show(modScreenPointer::pointerHourglass);
}

void clsMousePointer::showNormalState()
{
    show(modScreenPointer::pointerDefault);
}

void clsMousePointer::restorePreviousState()
{
    modScreenPointer::setScreenPointer(m_previous);
    // Equal values mean there is nothing left to restore, which the destructor checks.
    m_current = m_previous;
}

void clsMousePointer::show(int32_t pointer)
{
    // Must be read before the change.
    m_previous = modScreenPointer::getScreenPointer();
    modScreenPointer::setScreenPointer(pointer);
    m_current = pointer;
}
