/*
 * Both pairs then share ownership of one object, while their keys stay independent.
 */
#include "core/collections/clsHashedObject.h"

void clsHashedObject::assignObject(const clsHashedObject* other)
{
    m_key = other ? other->m_key : QString();
    m_object = other ? other->m_object : nullptr;
}
