#pragma once
// Our own SVG pictures as icons. Each file is parsed once for the
// program's life and its pixmaps drawn from that one parse, at each size
// and mode when first asked for (Qt's own SVG icon engine parses the file
// again for every size and mode, and once more when it is added).
#include <QIcon>
#include <QString>

namespace modSvgIcons {

// The icon of the SVG file; a null icon when the file does not parse.
QIcon icon(const QString& path);

} // namespace modSvgIcons
