#pragma once
// The Choose Color dialog that every colour swatch opens. It lives with the
// object panels above this layer; the composition root installs it.
// Colours are 0x00BBGGRR.
#include <cstdint>
#include <optional>

class QWidget;

class infColorDialog {
public:
    static constexpr const char* serviceName = "infColorDialog";
    virtual ~infColorDialog() = default;
    // The chosen colour made safe for display; on Cancel the colour given,
    // made safe, or nothing when it is no colour of its own (a system
    // colour), which Cancel leaves as it is.
    virtual std::optional<int32_t> chooseColor(QWidget* parent, int32_t color) = 0;
};
