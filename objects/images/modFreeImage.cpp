/*
 * One function-local static, built on the first call, serves every later call.
 */
#include "objects/images/modFreeImage.h"

namespace modFreeImage {

const Api* api(QString* reason)
{
    static const auto loaded =
        QUILLORY_LOAD_FUNCTIONS(Api, QStringLiteral("libfreeimage.so.3"), QUILLORY_FREEIMAGE_FUNCTIONS);
    return loaded.get(reason);
}

} // namespace modFreeImage
