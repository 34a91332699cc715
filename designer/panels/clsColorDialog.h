#pragma once
// Opens Choose Color for a colour swatch: one fresh dialog per call.
#include "widgets/controls/infColorDialog.h"

class clsColorDialog : public infColorDialog {
public:
    std::optional<int32_t> chooseColor(QWidget* parent, int32_t color) override;
};
