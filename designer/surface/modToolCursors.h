#pragma once
// The canvas cursors of the drawing tools, by the program's cursor names.
#include "designer/surface/modDesignTools.h"
#include "widgets/controls/modNamedCursors.h"

#include <QCursor>
#include <QPoint>
#include <QString>

namespace modToolCursors {

// The named cursors themselves live with the controls that show them.
using modNamedCursors::hotspot;
using modNamedCursors::kCursors;
using modNamedCursors::namedCursor;

// The cursor name of a tool; empty for the standard arrow (the pointer, the
// magnetic stripe and numbers without a tool). A tool refused on the
// current layer shows "PROHIBIT".
QString cursorName(DesignTool tool, bool usable);

} // namespace modToolCursors
