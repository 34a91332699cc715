/*
 * Creates an empty wrapper and lets setObjectData fill it for the requested type.
 */
#include "document/clsObjectWithDataMaker.h"

#include "document/clsObject.h"

KvqObjectPtr clsObjectWithDataMaker::makeObjectWithData(int32_t objectType) const
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(objectType, nullptr);
    return object;
}
