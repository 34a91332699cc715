#pragma once
// ZPL II command text for label printers of printer type 7. A job is a
// header built from the ZPL2 settings, then per label a format stored on
// the printer's RAM drive, recalled with the quantity and deleted again.
// The builders return the command text; the writers send it into the raw
// job whose handle the draw context's device holds. Positions and sizes
// come in mils and are sent in dots.
#include "print/thermal/clsZPL2Settings.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <cstdint>

class clsDrawContext;

namespace modZPL2 {

// Pieces of the job header, empty for values outside their range.
QByteArray getMediaTypeCommand(ThermalPrintMode printMode);
QByteArray getSpeedCode(int32_t speed);
QByteArray getDarknessCommand(int32_t darkness);
QByteArray getPrintOrientationCommand(int32_t orientation);
QByteArray getMediaTrackingCommand(int32_t pageMode, int32_t labelLengthDots);
QByteArray getPrintModeCommand(int32_t feedMode);
QByteArray getLabelTopCommand(int32_t topAdjustmentMils, int32_t dpi);
QByteArray getTearOffCommand(int32_t feedMode, int32_t tearOffMils, int32_t dpi);
QByteArray getBackfeedCommand(int32_t backfeedMode, int32_t backfeedPercentage);

QByteArray jobHeader(const clsZPL2Settings& settings, int32_t dpi, double pageWidthMils, double pageHeightMils);
QByteArray labelStart();
QByteArray getQuantityCommand(const clsZPL2Settings& settings, int32_t copies);
QByteArray labelEnd(const clsZPL2Settings& settings, int32_t copies);
// The printer makes every duplicate copy through the quantity.
int32_t getPrinterCopies(int32_t copies);

// Object commands, in dots.
QByteArray boxCommand(int32_t x, int32_t y, int32_t width, int32_t height, int32_t thickness);
// Solid dots over a bar (label dots), cut at the label's top and left
// edges; empty when nothing of it is on the label.
QByteArray barCommand(const QRect& bar);
// A straight line in mils as the dots the program strokes; empty for a
// slanted line (sent as the program's drawing) or one off the label.
QByteArray lineCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidthMils, int32_t dpi);
// An unfilled square-cornered rectangle's outline in mils, as the program
// strokes it; its sides one by one when it reaches past the label's edge.
QByteArray outlineCommand(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t lineWidthMils,
                          int32_t dpi);
// Monochrome bits (set bit white, rows of rowBytes(width)) as an ASCII-hex
// graphic field at (x, y) dots; empty for no bits.
QByteArray graphicFieldCommand(int32_t x, int32_t y, int32_t width, const QByteArray& monochromeBits);
// A picture over (x, y, width, height) mils as a graphic field.
QByteArray pictureCommand(const QImage& image, double x, double y, double width, double height, int32_t dpi);

// Writers into the context's open raw job; false when nothing could be sent.
bool writeJobHeader(clsDrawContext& context, int32_t handle);
bool beginLabelFormat(int32_t handle);
bool endLabelFormat(clsDrawContext& context);
bool writeBytes(clsDrawContext& context, const QByteArray& commands);

} // namespace modZPL2
