#pragma once
// One group of the label-stock catalogue.
#include "templates/catalogue/clsCatalogueEntryInfo.h"

class clsGroupInfo : public clsCatalogueEntryInfo {
public:
    using clsCatalogueEntryInfo::clsCatalogueEntryInfo;
};
