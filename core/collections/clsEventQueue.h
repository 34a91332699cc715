#pragma once
// The event-suppression counter of one form or control: while it is above
// zero the owner's change and click handlers return at once, so code that
// fills the controls does not set off the handlers meant for the user.
// Raised and lowered only through clsEventLock.
#include "core/taggedtext/infKvqObject.h"

#include <cstdint>

class clsEventQueue : public infKvqObject {
public:
    QString className() const override { return QStringLiteral("clsEventQueue"); }

    // Both saturate at the limits of the 32-bit range.
    void lockEvents();
    void unlockEvents();
    // A count of zero or below reads as unlocked.
    bool areEventsLocked() const { return m_lockCount > 0; }
    int32_t getLockCount() const { return m_lockCount; }

private:
    int32_t m_lockCount = 0;
};
