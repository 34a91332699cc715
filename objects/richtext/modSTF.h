#pragma once
// Single-format rotated text: a text whose characters share one format,
// drawn and measured at any angle on a drawing target in its user units
// (mils of the document). Also the primitives the multi-format and the
// circular renderers build on: a line's width with tab stops every 500
// units, metrics in units, the extent of a piece, alignment offsets and the
// drawing of one tab-free piece.
//
// Angles are degrees counter-clockwise; with y growing downward a point at
// distance d along a line turned by the angle lies at (d cos t, d sin t)
// with t = -angle. Two measuring modes: with the user's WYSIWYG preference
// widths and line heights are those of the card printers' resolution on
// every device, and the screen and other printers reproduce them character
// by character; without it text is measured on the target.
#include "graphics/clsDrawTarget.h"
#include "objects/richtext/richTextTypes.h"
#include "platform/gdi/gdiTypes.h"
#include "platform/rtf/rtfDocument.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace modSTF {

struct TextMetricsInUnits {
    int32_t height = 0;
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t internalLeading = 0;
    int32_t externalLeading = 0;
    int32_t aveCharWidth = 0;
    int32_t maxCharWidth = 0;
    int32_t overhang = 0;

    int32_t lineHeight() const { return height + externalLeading; }
};

// The current user's WYSIWYG preference (off without a user).
bool useWysiwyg();
// Overrides the preference for this thread (benchmarks and tests); unset
// reads the preference again.
void setWysiwygOverride(std::optional<bool> on);

QStringList splitAtTabs(const QString& text);
gdi::Size measureTextExtentOnDevice(clsDrawTarget* device, const gdi::LogFont& font, double spacing,
                                    double widthScaling, const QString& text);
gdi::Size measureTextExtent(clsDrawTarget* device, const gdi::LogFont& font, double spacing, double widthScaling,
                            const QString& text);
// Width of a line with tab stops counted from startOffset.
int32_t getLineWidth(clsDrawTarget* device, const gdi::LogFont& font, int32_t startOffset, double spacing,
                     double widthScaling, const QString& text);
int32_t getExtentHeight(clsDrawTarget* device, const gdi::LogFont& font, const QString& text);
TextMetricsInUnits getTextMetricsInUnits(clsDrawTarget* device, const gdi::LogFont& font);
// 1 right: the difference; 2 centre: half of it, toward zero; else 0.
int32_t getAlignmentOffset(int32_t blockWidth, int32_t lineWidth, int32_t alignment);
// Pixel advances (element 0 for the first character) that make a printed
// piece end where the screen layout ends.
QVector<int32_t> getCharacterAdvances(clsDrawTarget* device, const gdi::LogFont& font, const QString& text,
                                      double spacing, double widthScaling);
// One tab-free piece at the reference point (x, y) named by the alignment
// flags. A blank piece draws nothing and succeeds.
bool drawTextPiece(clsDrawTarget* device, const gdi::LogFont& font, int32_t x, int32_t y, int32_t horizontalAlign,
                   int32_t verticalAlign, gdi::ColorRef color, const QString& text, double angle, double spacing,
                   double widthScaling);
// One line with tabs from the left end of its baseline (x, y); tab stops
// are counted from tabOrigin.
bool drawSingleFormatLine(clsDrawTarget* device, int32_t x, int32_t y, const rtf::CharFormat& format,
                          const QString& text, double angle, double spacing, double widthScaling, int32_t tabOrigin);

// The whole text with the top-left corner of its block at (x, y).
bool drawSingleFormatText(clsDrawTarget* device, int32_t x, int32_t y, const rtf::Document& text, int32_t angle,
                          double spacing, double widthScaling);
bool measureSingleFormatText(clsDrawTarget* device, const rtf::Document& text, double spacing, double widthScaling,
                             int32_t& width, int32_t& height);
// The text wrapped into a box of width x height whose top-left corner is
// (x, y), turned about it. Lines that find no room are left out
// (DoesNotFit); when not even the first fits, the marker shows at (x, y)
// unless the marker is omitted.
TextDrawResult drawSingleFormatTextInBox(clsDrawTarget* device, int32_t x, int32_t y, int32_t width, int32_t height,
                                         const rtf::Document& text, int32_t angle, double spacing,
                                         double widthScaling, bool wordWrap, NotFitMarker marker);

// The lines of a paragraph wrapped to width (+20): with word wrap a line
// ends before its last blank or tab, otherwise at the first character that
// does not fit; at least one character per line.
QStringList getWrappedLines(clsDrawTarget* device, const gdi::LogFont& font, const QString& paragraph,
                            int32_t width, bool wordWrap);

// "Error:" and "Text doesn't fit" on two lines, red, 8-point Arial.
void drawNotFitMarker(clsDrawTarget* device, int32_t x, int32_t y, double angle);

} // namespace modSTF
