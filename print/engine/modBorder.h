#pragma once
// Crop marks around each printed label cell, and the outline of the label
// stock on previews. Kinds: 0 no marks, 1 a dotted rectangle around the
// cell, 2 crosses on its four corners, 3 marks at the sheet's edges in line
// with the cell's edges. Lengths are in mils, the target's user scale; the
// marks are 100 mils long, solid black lines of 1 mil (at least a pixel).
#include <cstdint>

class clsDrawTarget;
class clsPageSettings;
class clsRegion;

namespace modBorder {

// On a target that is not the printer the label outline comes first; when
// the template has no outline there, no marks are drawn and the answer is
// false. An error is reported and answers false.
bool drawCropMarks(clsDrawTarget* target, const clsPageSettings* pageSettings, int32_t kind, double leftMargin,
                   double rightMargin, double topMargin, double bottomMargin, double x, double y, double width,
                   double height, int32_t row, int32_t column);
bool drawTemplateOutline(clsDrawTarget* target, const clsPageSettings* pageSettings, double x, double y);
bool displayBorders(clsDrawTarget* target, int32_t kind, double x, double y, double width, double height);
bool displayEdgeMarkedBorder(clsDrawTarget* target, double x, double y, double width, double height, int32_t row,
                             int32_t column, double leftMargin, double rightMargin, double topMargin,
                             double bottomMargin);


} // namespace modBorder
