#pragma once
// Multi-format rotated text: rich text whose characters do not share one
// format. Each line is walked by format runs (the longest stretches of one
// format, a run ending just after a tab), every run drawn with the
// single-format primitives on the line's common baseline, which lies at
// the largest ascent of its runs. Boxes are laid out paragraph by
// paragraph, a mixed paragraph character by character with word wrap. Also
// the circular pass, which sets lines of text along concentric ellipses.
#include "graphics/clsDrawTarget.h"
#include "objects/richtext/richTextTypes.h"
#include "platform/rtf/rtfDocument.h"

#include <QVector>

namespace modMTF {

struct LineMetrics {
    int32_t width = 0;
    int32_t height = 0; // the largest line height (height + external leading) of the runs
    int32_t ascent = 0; // the largest ascent
};

// A paragraph's runs cut so that each ends just after a tab.
QVector<rtf::Run> splitRunsAtTabs(const QVector<rtf::Run>& runs);
// The characters of a paragraph mix formats (font, size, style, colour,
// character set); an empty paragraph does not.
bool isParagraphMixed(const rtf::Paragraph& paragraph);

LineMetrics measureFormatRuns(clsDrawTarget* device, const QVector<rtf::Run>& runs, double spacing,
                              double widthScaling);
// The runs of one line from the left end of its baseline (x, y).
bool drawFormatRuns(clsDrawTarget* device, int32_t x, int32_t y, const QVector<rtf::Run>& runs, double angle,
                    double spacing, double widthScaling, int32_t tabOrigin);

// Width and height of the unrotated block; the height is one unit more
// than the sum of the line heights, an empty text 1 x 1.
bool measureMultiFormatText(clsDrawTarget* device, const rtf::Document& text, double spacing, double widthScaling,
                            int32_t& width, int32_t& height);
bool drawMultiFormatText(clsDrawTarget* device, int32_t x, int32_t y, const rtf::Document& text, int32_t angle,
                         double spacing, double widthScaling);
TextDrawResult drawMultiFormatTextInBox(clsDrawTarget* device, int32_t x, int32_t y, int32_t width, int32_t height,
                                        const rtf::Document& text, int32_t angle, double spacing,
                                        double widthScaling, bool wordWrap, NotFitMarker marker);
// One mixed paragraph in a box: Failed when not even its first line fits,
// DoesNotFit when later lines were left out.
TextDrawResult drawMultiFormatParagraphInBox(clsDrawTarget* device, int32_t x, int32_t y, int32_t width,
                                             int32_t height, const rtf::Paragraph& paragraph, int32_t angle,
                                             double spacing, double widthScaling, bool wordWrap);

// The circular pass: every paragraph along its own ellipse about (cx, cy),
// from the start angle (degrees, 0 at three o'clock, counter-clockwise),
// clockwise with the tops outward when direction is non-zero, otherwise
// counter-clockwise with the tops inward. A line whose ascent does not fit
// inside the radii is left out (DoesNotFit) and, unless omitted, the
// marker shows at the top-left corner of the ellipse's box.
TextDrawResult drawTextOnArc(clsDrawTarget* device, const rtf::Document& text, int32_t centreX, int32_t centreY,
                             int32_t radiusX, int32_t radiusY, int32_t startAngle, int32_t direction, double spacing,
                             NotFitMarker marker);
// The baseline ellipse of a line and the angle by which its alignment
// offset moves its start; False when the line does not fit.
bool getArcLineRadii(int32_t totalHeight, int32_t ascent, int32_t radiusX, int32_t radiusY, int32_t direction,
                     int32_t usedHeight, int32_t offset, int32_t& lineRadiusX, int32_t& lineRadiusY,
                     double& angleOffset);
// The characters of one line along the ellipse, each centred on its arc
// and turned to stand on the curve.
bool drawLineOnArc(clsDrawTarget* device, const QVector<rtf::Run>& runs, int32_t centreX, int32_t centreY,
                   int32_t lineRadiusX, int32_t lineRadiusY, double startAngle, int32_t direction, double spacing);
// Distance from the centre to the ellipse of radii a, b in the direction
// of the angle (whole degrees); 0 when a radius is 0.
double radiusOfCurvature(int32_t a, int32_t b, double angle);

} // namespace modMTF
