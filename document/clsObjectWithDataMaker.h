#pragma once
// Makes a design-object wrapper holding a new design object of a type, for
// the object factory's createObjectWithData.
#include "core/taggedtext/modClasses.h"

class clsObjectWithDataMaker : public infObjectWithDataMaker {
public:
    KvqObjectPtr makeObjectWithData(int32_t objectType) const override;
};
