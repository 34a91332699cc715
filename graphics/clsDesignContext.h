#pragma once
// Which side of a design a pass draws (0 front, 1 back) and whether it
// draws the side's background first. A new context draws the front with
// its background, as a print job's context does.
#include <cstdint>

class clsDesignContext {
public:
    int32_t getDesignSide() const { return m_designSide; }
    void setDesignSide(int32_t side) { m_designSide = side; }
    bool getDrawBackground() const { return m_drawBackground; }
    void setDrawBackground(bool on) { m_drawBackground = on; }

    // Copies both fields; no source leaves the context unchanged.
    void assignObject(const clsDesignContext* source)
    {
        if (source)
            *this = *source;
    }

private:
    int32_t m_designSide = 0;
    bool m_drawBackground = true;
};
