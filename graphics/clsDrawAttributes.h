#pragma once
// The draw attributes of a pass: opacity (0..255), the print panel, and
// whether objects are forced to that panel and drawn whatever their
// visibility.
#include <cstdint>

class clsDrawAttributes {
public:
    int32_t getOpacity() const { return m_opacity; }
    void setOpacity(int32_t v) { m_opacity = v; }
    int32_t getPrintPanel() const { return m_printPanel; }
    void setPrintPanel(int32_t v) { m_printPanel = v; }
    bool getForceToPanel() const { return m_forceToPanel; }
    void setForceToPanel(bool v) { m_forceToPanel = v; }
    bool getIgnoreVisibility() const { return m_ignoreVisibility; }
    void setIgnoreVisibility(bool v) { m_ignoreVisibility = v; }

    // Copies the four fields; no source leaves the attributes unchanged.
    void assignObject(const clsDrawAttributes* source)
    {
        if (source)
            *this = *source;
    }

private:
    int32_t m_opacity = 255;
    int32_t m_printPanel = 0;
    bool m_forceToPanel = false;
    bool m_ignoreVisibility = false;
};
