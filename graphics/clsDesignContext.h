#pragma once
// Which side of a design a pass draws, whether it draws the side's
// background first, and whether the design view writes a barcode's fixed
// data over its symbol. A new context draws the front with its background,
// as a print job's context does, and writes the data as the design view
// does.
#include <cstdint>

// A side of a card or label. Documents store it as 0 (front) and 1 (back).
enum class DesignSide : int32_t { front = 0, back = 1 };

class clsDesignContext {
public:
    DesignSide getDesignSide() const { return m_designSide; }
    void setDesignSide(DesignSide side) { m_designSide = side; }
    bool getDrawBackground() const { return m_drawBackground; }
    void setDrawBackground(bool on) { m_drawBackground = on; }
    // Off for a picture of the design made to be used as the label (a
    // design saved as a picture): there the data written over the bars or
    // modules would leave the symbol unreadable.
    bool getWriteBarcodeData() const { return m_writeBarcodeData; }
    void setWriteBarcodeData(bool on) { m_writeBarcodeData = on; }

    // Copies every field; no source leaves the context unchanged.
    void assignObject(const clsDesignContext* source)
    {
        if (source)
            *this = *source;
    }

private:
    DesignSide m_designSide = DesignSide::front;
    bool m_drawBackground = true;
    bool m_writeBarcodeData = true;
};
