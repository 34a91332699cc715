#pragma once
// Which side of a design a pass draws and whether it draws the side's
// background first. A new context draws the front with its background, as
// a print job's context does.
#include <cstdint>

// A side of a card or label. Documents store it as 0 (front) and 1 (back).
enum class DesignSide : int32_t { front = 0, back = 1 };

class clsDesignContext {
public:
    DesignSide getDesignSide() const { return m_designSide; }
    void setDesignSide(DesignSide side) { m_designSide = side; }
    bool getDrawBackground() const { return m_drawBackground; }
    void setDrawBackground(bool on) { m_drawBackground = on; }

    // Copies both fields; no source leaves the context unchanged.
    void assignObject(const clsDesignContext* source)
    {
        if (source)
            *this = *source;
    }

private:
    DesignSide m_designSide = DesignSide::front;
    bool m_drawBackground = true;
};
