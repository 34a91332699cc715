#pragma once
// Opens the image editor on a picture: the edited picture, or none when the
// user cancelled. The settings chosen are copied into the attributes given
// (when given).
#include "graphics/clsStdPicture.h"

class QWidget;
class clsImageAttributes;

namespace modImageDialogs {

PicturePtr showImageEditorDialog(PicturePtr picture, bool enableCrop, clsImageAttributes* attributes, QWidget* parent);

} // namespace modImageDialogs
