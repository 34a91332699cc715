#pragma once
// Picker of the eleven gradient directions (0 horizontal to 10 bottom
// right), always with captions.
#include "widgets/controls/jPatternPicker.h"

class jGradientPattern : public jPatternPicker {
    Q_OBJECT
public:
    explicit jGradientPattern(QWidget* parent = nullptr);
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag);
    void setGradientType(int32_t type) { selectNumber(type); }
    int32_t getGradientType() { return selectedNumber(0); }
};
