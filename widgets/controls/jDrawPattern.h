#pragma once
// Picker of the line patterns: Invisible (5) first, then Solid (0, and 6,
// inside solid, which shows and reads back as Solid), Dash, Dot, Dash Dot
// and Dash Dot Dot (1 to 4).
#include "widgets/controls/jPatternPicker.h"

class jDrawPattern : public jPatternPicker {
    Q_OBJECT
public:
    static constexpr int32_t kInvisible = 5;
    static constexpr int32_t kInsideSolid = 6;

    explicit jDrawPattern(QWidget* parent = nullptr);
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag);
    void setDrawPattern(int32_t pattern) { selectNumber(pattern); }
    int32_t getDrawPattern();

protected:
    int32_t entryFor(int32_t number) const override;
};
