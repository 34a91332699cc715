#pragma once
// Picker of the eight fill patterns (0 solid, 1 transparent, 2 to 7 hatches).
#include "widgets/controls/jPatternPicker.h"

class jFillPattern : public jPatternPicker {
    Q_OBJECT
public:
    explicit jFillPattern(QWidget* parent = nullptr);
    void setFillPattern(int32_t pattern) { selectNumber(pattern); }
    int32_t getFillPattern();
};
