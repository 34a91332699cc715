#pragma once
// Picker of the eight fill patterns (0 solid, 1 transparent, 2 to 7 hatches).
#include "widgets/controls/jPatternPicker.h"

class jFillPattern : public jPatternPicker {
    Q_OBJECT
public:
    explicit jFillPattern(QWidget* parent = nullptr);
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag);
    void setFillPattern(int32_t pattern) { selectNumber(pattern); }
    int32_t getFillPattern();
};
