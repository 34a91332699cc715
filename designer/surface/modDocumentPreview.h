#pragma once
// A picture of one side of a document, no larger than a given size, for
// thumbnails, the open dialogs and exports: the label in white on the
// background colour with its objects drawn as printed (live data).
#include "document/clsDocument.h"
#include "graphics/clsDesignContext.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>

class clsDrawContext;

namespace modDocumentPreview {

// The label's shape in document mils: its template's outline cut by the
// clip shapes (a round label is a circle); the page rectangle when the
// template gives no region.
QPainterPath labelShape(const DocumentPtr& document);

// Draws with live data: the objects take the values of the current record
// of the document's own records (none when it is bound to no database).
void setLiveData(clsDrawContext& context, const DocumentPtr& document);

// The side (0 front, 1 back) of the current design in at most maxWidth by
// maxHeight pixels. keepNaturalSize keeps a label that fits at one pixel a
// mil; otherwise the label is scaled to fill the box on one axis. The
// document's shown side is left as it was. A null image on failure.
QImage generateDocumentPreview(const DocumentPtr& document, DesignSide designSide, int32_t maxWidth, int32_t maxHeight,
                               QColor background, bool keepNaturalSize);

// The side of the current design drawn into exactly size pixels (the label
// stretched to it), as generateDocumentPreview draws it once it has fitted
// the label to its box. A null image on failure.
QImage drawDocumentPreview(const DocumentPtr& document, DesignSide designSide, QSize size, QColor background);

} // namespace modDocumentPreview
