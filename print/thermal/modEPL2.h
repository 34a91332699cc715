#pragma once
// EPL2 command text for label printers of printer type 6: the job header
// from the page size and the EPL2 settings, the page's opening and print
// commands, lines, unfilled boxes and direct graphic writes. Lengths come in
// mils and are sent in dots; every command is one line ending in CR LF.
#include "print/thermal/clsEPL2Settings.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <cstdint>

class clsDrawContext;

namespace modEPL2 {

// Header lines without their line end; empty when left out or unknown.
QByteArray getOptionsCommand(const clsEPL2Settings& settings);
QByteArray getLabelLengthCommand(int32_t pageMode, int32_t labelHeight, int32_t gapHeight, int32_t gapOffset,
                                 int32_t markHeight, int32_t markOffset, int32_t extraFeed);
QByteArray getSpeedCommand(int32_t speed);
QByteArray getDensityCommand(int32_t darkness);
QByteArray getDirectionCommand(int32_t orientation);
QByteArray getCutPositionCommand(const clsEPL2Settings& settings, int32_t dpi);

QByteArray jobHeader(const clsEPL2Settings& settings, int32_t dpi, double pageWidthMils, double pageHeightMils);
// Clears the image buffer. Graphics stored in the printer's memory (forms,
// logos) are kept.
QByteArray pageStart();
QByteArray pageEnd(int32_t copies);

// Solid dots over a bar (label dots), cut at the label's top and left
// edges; empty when nothing of it is on the label.
QByteArray barCommand(const QRect& bar);
// A straight line in mils as the dots the program strokes ("LO"); empty
// for a slanted line (sent as the program's drawing) or one off the label.
QByteArray lineCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidthMils, int32_t dpi);
// An unfilled square-cornered outline as the program strokes it ("X"); its
// sides one by one when it reaches past the label's edge.
QByteArray boxCommand(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t lineWidthMils,
                      int32_t dpi);
// Monochrome bits (set bit white, rows of whole 32-bit words) sent as they
// are; empty for no bits.
QByteArray graphicCommand(int32_t x, int32_t y, int32_t width, int32_t height, const QByteArray& monochromeBits);
QByteArray pictureCommand(const QImage& image, double x, double y, double width, double height, int32_t dpi);

bool writeJobHeader(clsDrawContext& context, int32_t handle);
bool writePageStart(int32_t handle);
bool writePageEnd(clsDrawContext& context);

} // namespace modEPL2
