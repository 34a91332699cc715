#pragma once
// The designer's save dialogs: Save (a new or read-only design: the design
// format only) and Save As (the design or a picture of it) are two of the
// family of save dialogs both programs share.
#include "data/session/modSaveDialogs.h"

namespace modFileSave {

using modSaveDialogs::SaveDialogType;
using modSaveDialogs::sdtDesign;
using modSaveDialogs::sdtDesignOrPicture;
using modSaveDialogs::getSaveDialogFilter;
using modSaveDialogs::prepareSaveDialog;
using modSaveDialogs::addSaveTypeExtension;

} // namespace modFileSave
