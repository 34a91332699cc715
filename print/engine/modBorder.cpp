/*
 * Draws the crop marks of one label cell and, on previews, the outline of the label stock before
 * them. Control enters at drawCropMarks, which draws the outline unless the target is a printer
 * and then hands the cell to the function for its kind of mark. Coordinates arrive as doubles in
 * mils and are rounded only at the moment of drawing. One that does not fit 32 bits throws, and
 * the catch blocks turn that into a reported error and the answer false.
 */
#include "print/engine/modBorder.h"

#include "document/clsPageSettings.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modColor.h"
#include "graphics/modGraphics.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <QTransform>
#include <stdexcept>

namespace modBorder {
namespace {

constexpr double kMark = 100;
constexpr int32_t kBlack = 0;
constexpr int32_t kSquareEnds = 256;

// A coordinate in whole mils, halves to even; outside 32 bits is an error.
int32_t mils(double v)
{
    const auto r = rt::toInt32(v);
    if (!r)
        throw std::overflow_error("coordinate out of range");
    return *r;
}

void line(clsDrawTarget* target, double x1, double y1, double x2, double y2)
{
    modGraphics::kvqDrawLine(target, mils(x1), mils(y1), mils(x2), mils(y2), 0, 1, kBlack, kSquareEnds);
}

// Supplies the return value of the catch blocks. An exception that arrives with no runtime error
// pending is entered as an overflow, so that reportError has a number to show; a pending error
// keeps its own.
bool report(const char* location)
{
    if (!rt::hasError())
        rt::raise(rt::errOverflow);
    modCLShare::reportError(QString::fromLatin1(location), rt::errNumber());
    return false;
}

} // namespace

// Has no catch of its own: an x or y outside 32 bits throws to the caller, where drawCropMarks
// reports it.
bool drawTemplateOutline(clsDrawTarget* target, const clsPageSettings* pageSettings, double x, double y)
{
    if (!target || !pageSettings)
        return false;
    const clsRegion region = pageSettings->getClipWin32Region();
    if (region.isEmpty())
        return false;
    const double kx = target->widthPixels() / target->scaleWidth();
    const double ky = target->heightPixels() / target->scaleHeight();
    // QTransform applies the call made last first, so points are moved in mils and then scaled to
    // pixels. With 850 pixels across 8500 mils and scaleLeft 0, a point at 250 in a cell at x 500
    // lands on (250 + 500) * 0.1 = pixel 75.
    QTransform toPixels;
    toPixels.scale(kx, ky);
    toPixels.translate(mils(x) - target->scaleLeft(), mils(y) - target->scaleTop());
    gdi::Brush brush;
    brush.color = modColor::getLightShadeColor();
    return target->hdc()->framePath(toPixels.map(region.path()), brush, 1, 1);
}

bool displayBorders(clsDrawTarget* target, int32_t kind, double x, double y, double width, double height)
{
    try {
        target->setForeColor(kBlack);
        target->setDrawWidth(1);
        if (kind == 1) {
            // The far edges are rounded as sums, not as a rounded start plus a rounded width: x
            // 1000.4 and width 1000.4 end at 2001, the same line a cell starting at 2000.8 begins
            // on.
            modGraphics::kvqRectangle(target, mils(x), mils(y), mils(x + width), mils(y + height), 2, 1, kBlack, 1,
                                      0xFFFFFF);
        } else if (kind == 2) {
            const double r = x + width;
            const double b = y + height;
            // Each arm reaches kMark both ways from the corner: for a corner at 1000, 500 the
            // lines run from y 400 to 600 and from x 900 to 1100.
            line(target, x, y - kMark, x, y + kMark);
            line(target, x - kMark, y, x + kMark, y);
            line(target, r, y - kMark, r, y + kMark);
            line(target, r - kMark, y, r + kMark, y);
            line(target, x, b - kMark, x, b + kMark);
            line(target, x - kMark, b, x + kMark, b);
            line(target, r, b - kMark, r, b + kMark);
            line(target, r - kMark, b, r + kMark, b);
        }
        return true;
    } catch (...) {
        return report("displayBorders");
    }
}

bool displayEdgeMarkedBorder(clsDrawTarget* target, double x, double y, double width, double height, int32_t row,
                             int32_t column, double leftMargin, double rightMargin, double topMargin,
                             double bottomMargin)
{
    try {
        const double w = target->scaleWidth();
        const double h = target->scaleHeight();
        if (row == 1) {
            line(target, x, 0, x, topMargin + kMark);
            line(target, x + width, 0, x + width, topMargin + kMark);
        }
        if (column == 1) {
            line(target, 0, y, leftMargin + kMark, y);
            line(target, 0, y + height, leftMargin + kMark, y + height);
        }
        // Nothing passed in tells which row or column is the last, so these marks do not depend on
        // row or column, and cells of one column draw the same bottom marks again. With h 11000
        // and a bottom margin of 500 they run from 10400 to 11000.
        line(target, x, h - kMark - bottomMargin, x, h);
        line(target, x + width, h - kMark - bottomMargin, x + width, h);
        line(target, w, y, w - kMark - rightMargin, y);
        line(target, w, y + height, w - kMark - rightMargin, y + height);
        return true;
    } catch (...) {
        return report("displayEdgeMarkedBorder");
    }
}

bool drawCropMarks(clsDrawTarget* target, const clsPageSettings* pageSettings, int32_t kind, double leftMargin,
                   double rightMargin, double topMargin, double bottomMargin, double x, double y, double width,
                   double height, int32_t row, int32_t column)
{
    try {
        if (!target)
            return false;
        // The printer test comes first, so a printer target never reads pageSettings, which may
        // then be null.
        if (!target->isPrinter() && !drawTemplateOutline(target, pageSettings, x, y))
            return false;
        // Both mark functions report their own exceptions and return false, so the catch below
        // does not report them a second time.
        if (kind == 1 || kind == 2)
            return displayBorders(target, kind, x, y, width, height);
        if (kind == 3)
            return displayEdgeMarkedBorder(target, x, y, width, height, row, column, leftMargin, rightMargin,
                                           topMargin, bottomMargin);
        return true;
    } catch (...) {
        return report("drawCropMarks");
    }
}

} // namespace modBorder
