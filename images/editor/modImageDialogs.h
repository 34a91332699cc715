#pragma once
// Opens the image editor on a picture: the edited picture, or none when the
// user cancelled. The settings chosen are copied into the attributes given
// (when given).
#include "graphics/clsStdPicture.h"

#include <QString>

class QWidget;
class clsImageAttributes;

namespace modImageDialogs {

PicturePtr showImageEditorDialog(PicturePtr picture, bool enableCrop, clsImageAttributes* attributes, QWidget* parent);

// Takes a picture from a device: from the named one at once when it is
// listed and the dialog need not be shown, else through the Capture Image
// dialog; then, when asked, through the image editor with its crop box on.
// None when cancelled or when nothing readable came.
PicturePtr showCaptureImageDialog(const QString& device, bool showDialog, bool edit, QWidget* parent);

// Captures (and edits, when asked) a picture and saves it: to the path
// given, or where the user chooses when none is; never through a link at
// that name (refused, told). The path written, or empty when cancelled or
// when the file could not be written (told).
QString captureImageToFile(const QString& path, const QString& device, bool showDevices, bool edit, QWidget* parent);

// The "Save Image as..." dialog of a picture, proposing the name given: it
// starts on the picture format chosen last and remembers the one chosen
// now, the chosen folder becomes the working directory, and the name gets
// the chosen format's extension in place of its own. Empty when cancelled.
QString askPictureSavePath(const QString& proposedName, QWidget* parent);

} // namespace modImageDialogs
