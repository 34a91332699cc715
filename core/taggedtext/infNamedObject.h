#pragma once
// The naming protocol of objects that live in a named list (designs, layers
// and design objects): the list reads every item's name to find positions
// and to make up unique names, and names an item added without one.
#include <QString>

class infNamedObject {
public:
    virtual ~infNamedObject() = default;
    virtual QString getObjectName() const = 0;
    virtual void setObjectName(const QString& name) = 0;
};
