#pragma once
// One category of the label-stock catalogue.
#include "templates/catalogue/clsCatalogueEntryInfo.h"

class clsCategoryInfo : public clsCatalogueEntryInfo {
public:
    using clsCatalogueEntryInfo::clsCatalogueEntryInfo;
};
