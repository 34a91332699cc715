#pragma once
// Shows the hourglass (or the default pointer) around a lengthy operation and
// puts back the pointer that was there before. Each procedure uses its own
// object, so nested procedures restore in the reverse order of setting; an
// object destroyed while its pointer is still shown restores the previous.
#include <cstdint>

class clsMousePointer {
public:
    clsMousePointer() = default;
    ~clsMousePointer();
    clsMousePointer(const clsMousePointer&) = delete;
    clsMousePointer& operator=(const clsMousePointer&) = delete;

    // Copies both saved values; the screen pointer is not touched.
    void assignObject(const clsMousePointer& other);
    int32_t getPreviousPointer() const { return m_previous; }
    int32_t getCurrentPointer() const { return m_current; }

    void showWaitingState();
    void showNormalState();
    void restorePreviousState();

private:
    void show(int32_t pointer);

    int32_t m_previous = 0;
    int32_t m_current = 0;
};
