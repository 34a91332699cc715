#pragma once
// The root of every class the object factory can make by name.
#include <QString>
#include <memory>

class infKvqObject {
public:
    virtual ~infKvqObject() = default;
    // The stored class name ("clsArrayList"): what a list writes beside an
    // item so the factory can make it again when the list is read.
    virtual QString className() const = 0;
};

using KvqObjectPtr = std::shared_ptr<infKvqObject>;
