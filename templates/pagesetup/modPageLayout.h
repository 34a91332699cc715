#pragma once
// Layout rules of a label-stock template that the page setup applies:
// turning the whole layout a quarter turn, and the whole-mil rounding of
// label corners.
#include <cstdint>

class clsTemplateInfo;

namespace modPageLayout {

// Turns the layout to the orientation (1 portrait, 2 landscape): page
// size, rows and columns, separations and every clip object's size and
// corners change places; the margins turn with the page and the cut-outs
// keep their place on the turned label. Nothing for the orientation the
// template has.
void swapPageLayout(clsTemplateInfo& info, int32_t orientation);

// The value rounded to whole mils, halves to the even number.
int32_t toWholeMils(double mils);

} // namespace modPageLayout
