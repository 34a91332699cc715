#pragma once
// Snapshots: the small picture of a document's current design kept in its
// header, and reading it back from a document file without opening the
// whole document.
#include "core/container/modPictureFile.h"

#include <QImage>
#include <QSize>
#include <QString>

class clsDocument;

namespace modSnapshot {

// Whether snapshots are drawn from the current design's front side (over
// the whole label, one pixel for 4 mils, clipped to the label outline and on
// white unless the side has its own background; the document is left as it
// was). On once the document's classes are registered; off, a written
// header keeps the snapshot it was read with (readers that only pass
// documents through).
void setDesignDrawing(bool on);
bool isDesignDrawingRegistered();

// The snapshot's pixel size for a label of width by height mils: a quarter
// of each, rounded half to even.
QSize getSnapshotSize(double width, double height);

// A new picture of the current design's front side, or nullptr. The canvas
// starts light grey (&HC0C0C0) so the page shows outside the label.
modPictureFile::Picture getSnapshotFromDocument(const clsDocument& document);
// The snapshot stored in the header of a document file (current or older
// layout); nullptr for a missing or empty file, a file without a header,
// or any failure.
modPictureFile::Picture getSnapshotFromFile(const QString& path);
// The page preview of the label-stock template stored in a template file
// (.kvr); nullptr when the file holds no template, or on any failure.
modPictureFile::Picture getSnapshotFromTemplateFile(const QString& path);

} // namespace modSnapshot
