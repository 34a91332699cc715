#pragma once
// The FreeImage functions the program calls, taken from the library on
// the first use (a picture adjustment, a save in a format only FreeImage
// writes), not at start-up. FreeImage only ever gets pictures already
// decoded by Qt's readers.
#include <FreeImage.h>
#include <QString>

#include "platform/runtime/modLoadableModules.h"

namespace modFreeImage {

#define QUILLORY_FREEIMAGE_FUNCTIONS(X) \
    X(FreeImage_ConvertFromRawBits)     \
    X(FreeImage_ConvertToRawBits)       \
    X(FreeImage_AdjustBrightness)       \
    X(FreeImage_AdjustContrast)         \
    X(FreeImage_AdjustGamma)            \
    X(FreeImage_ColorQuantize)          \
    X(FreeImage_OpenMemory)             \
    X(FreeImage_SaveToMemory)           \
    X(FreeImage_AcquireMemory)          \
    X(FreeImage_CloseMemory)            \
    X(FreeImage_SetDotsPerMeterX)       \
    X(FreeImage_SetDotsPerMeterY)       \
    X(FreeImage_Unload)

struct Api {
    QUILLORY_FREEIMAGE_FUNCTIONS(QUILLORY_FUNCTION_MEMBER)
};

// The functions, taken once per process; null with the reason when the
// library cannot be loaded.
const Api* api(QString* reason);

} // namespace modFreeImage
