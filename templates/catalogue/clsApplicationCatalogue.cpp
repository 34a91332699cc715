/*
 * Passes the document layer's product questions on to the shared label catalogue, which is fetched
 * anew at each call; a missing or unlinked catalogue gives false or a null pointer.
 */
#include "templates/catalogue/clsApplicationCatalogue.h"

#include "document/clsTemplateInfo.h"
#include "templates/catalogue/clsTemplateDB.h"

bool clsApplicationCatalogue::isProductPresent(const QString& productName) const
{
    const auto catalogue = clsTemplateDB::getApplicationCatalogue();
    return catalogue && catalogue->isLinked() && catalogue->isProductPresent(productName);
}

std::shared_ptr<clsTemplateInfo> clsApplicationCatalogue::getLabelData(const QString& productName) const
{
    const auto catalogue = clsTemplateDB::getApplicationCatalogue();
    return catalogue && catalogue->isLinked() ? catalogue->getLabelData(productName) : nullptr;
}
