#pragma once
// One category of the label-stock catalogue.
#include "core/taggedtext/infKvqCopyable.h"
#include "templates/catalogue/clsCatalogueEntryInfo.h"

class clsCategoryInfo : public clsCatalogueEntryInfo, public infKvqCopyable {
public:
    using clsCatalogueEntryInfo::clsCatalogueEntryInfo;
    QString className() const override { return QStringLiteral("clsCategoryInfo"); }
    // Copies the name, then the description; nothing given changes nothing.
    void assignObject(const clsCategoryInfo* other)
    {
        if (!other)
            return;
        setName(other->getName());
        setDescription(other->getDescription());
    }
    bool copyFrom(const infKvqObject& other) override
    {
        const auto* category = dynamic_cast<const clsCategoryInfo*>(&other);
        if (!category)
            return false;
        assignObject(category);
        return true;
    }
};
