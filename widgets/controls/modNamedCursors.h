#pragma once
// The program's named cursors: our own pictures (SVG in the resources'
// "cursors" folder), each with its hotspot.
#include <QCursor>
#include <QPoint>
#include <QString>

namespace modNamedCursors {

struct CursorRow {
    const char* name;
    int x;
    int y;
};

inline constexpr CursorRow kCursors[] = {
    {"LINE", 9, 17},         {"RECTANGLE", 9, 17}, {"ELLIPSE", 9, 17}, {"ZOOMP", 13, 14}, {"ZOOMM", 13, 14},
    {"ZOOM", 13, 14},        {"COLORPICKER", 9, 18}, {"IMAGE", 10, 20}, {"TEXT", 15, 16}, {"BARCODE", 11, 21},
    {"BARCODE2D", 10, 20},   {"PROHIBIT", 12, 7},  {"LOCK", 1, 1},
};

// The named cursor; the standard arrow when its picture cannot be read.
QCursor namedCursor(const QString& name);
// The hotspot of a named cursor; (0, 0) for an unknown name.
QPoint hotspot(const QString& name);

} // namespace modNamedCursors
