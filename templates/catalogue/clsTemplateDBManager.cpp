/*
 * Offers the catalogue's groups, categories and products as choice lists, mixing stored names with
 * localized entries such as "all" and "unassigned", and turns a chosen entry back into the
 * matching catalogue query. The same entry words are refused as names when something is added,
 * renamed or duplicated, so that a stored name cannot be mistaken for an entry. The catalogue
 * pointer is tested before each use: without a catalogue, lists hold no stored names, lookups find
 * nothing and edits answer false. Transactions and name uniqueness are left to clsTemplateDB.
 */
#include "templates/catalogue/clsTemplateDBManager.h"

#include "document/clsTemplateInfo.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "texts/modL10.h"

namespace {

bool same(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

} // namespace

// The pointer may be null, when the program has no catalogue, so methods that use it must test it
// first.
clsTemplateDBManager::clsTemplateDBManager() : m_db(clsTemplateDB::getApplicationCatalogue()) {}

clsTemplateDBManager::clsTemplateDBManager(std::shared_ptr<clsTemplateDB> catalogue) : m_db(std::move(catalogue)) {}

QString clsTemplateDBManager::shown(const QString& entry) { return modL10::getLocalizedString(entry); }

// Accepts both the untranslated word and its localized text, so a caller may pass the constant or
// what a list displayed. Blanks around the text and letter case do not matter.
bool clsTemplateDBManager::isEntry(const QString& text, const QString& entry)
{
    return same(text, entry) || same(text, shown(entry));
}

bool clsTemplateDBManager::isReservedWord(const QString& text)
{
    // The whole set is tested whatever is being named, so a group cannot take a product entry's
    // word either.
    for (const QString& word : {kAllCategories, kAllProducts, kUnassignedCategories, kUnassignedProducts, kSelect})
        if (isEntry(text, word))
            return true;
    return false;
}

QStringList clsTemplateDBManager::groupsList(bool withAllCategories, bool withUnassignedCategories) const
{
    QStringList out;
    if (withAllCategories)
        out << shown(kAllCategories);
    if (withUnassignedCategories)
        out << shown(kUnassignedCategories);
    // Stored names follow the entries; without a catalogue the requested entries still stand alone
    // in the list.
    if (m_db)
        out << m_db->getAllGroups();
    return out;
}

QStringList clsTemplateDBManager::allCategoriesList(bool withAllProducts, bool withUnassignedProducts) const
{
    QStringList out;
    if (withAllProducts)
        out << shown(kAllProducts);
    if (withUnassignedProducts)
        out << shown(kUnassignedProducts);
    if (m_db)
        out << m_db->getAllCategories();
    return out;
}

QStringList clsTemplateDBManager::categoriesForChoice(const QString& groupChoice) const
{
    if (!m_db)
        return {};
    // The entries must be tested before the lookup by name, or their text would be searched for as
    // a group.
    if (isEntry(groupChoice, kAllCategories))
        return m_db->getAllCategories();
    if (isEntry(groupChoice, kUnassignedCategories))
        return m_db->getUnassignedCategories();
    return m_db->getCategoriesInGroup(groupChoice);
}

QStringList clsTemplateDBManager::productsForChoice(const QString& categoryChoice) const
{
    if (!m_db)
        return {};
    if (isEntry(categoryChoice, kAllProducts))
        return m_db->getAllProducts();
    if (isEntry(categoryChoice, kUnassignedProducts))
        return m_db->getUnassignedProducts();
    return m_db->getProductsInCategory(categoryChoice);
}

bool clsTemplateDBManager::isGroupPresent(const QString& name) const { return m_db && m_db->isGroupPresent(name); }
bool clsTemplateDBManager::isCategoryPresent(const QString& name) const
{
    return m_db && m_db->isCategoryPresent(name);
}
bool clsTemplateDBManager::isProductPresent(const QString& name) const { return m_db && m_db->isProductPresent(name); }

std::optional<clsGroupInfo> clsTemplateDBManager::getGroupData(const QString& name) const
{
    return m_db ? m_db->getGroupData(name) : std::nullopt;
}

std::optional<clsCategoryInfo> clsTemplateDBManager::getCategoryData(const QString& name) const
{
    return m_db ? m_db->getCategoryData(name) : std::nullopt;
}

std::shared_ptr<clsTemplateInfo> clsTemplateDBManager::getLabelData(const QString& name) const
{
    // A null result has several causes: no catalogue, no such product, or a product whose row is
    // no usable label stock.
    return m_db && m_db->isProductPresent(name) ? m_db->getLabelData(name) : nullptr;
}

bool clsTemplateDBManager::addGroup(clsGroupInfo& group)
{
    // The trimmed name goes back into the caller's record even when the edit is then refused.
    group.setName(group.getName().trimmed());
    return m_db && !isReservedWord(group.getName()) && m_db->addGroup(group);
}

bool clsTemplateDBManager::updateGroup(clsGroupInfo& group, const QString& oldName)
{
    group.setName(group.getName().trimmed());
    // Only the new name is tested against the reserved words, so a group already stored under one
    // can still be renamed away from it.
    return m_db && !isReservedWord(group.getName()) && m_db->updateGroup(group, oldName.trimmed());
}

bool clsTemplateDBManager::deleteGroup(const QString& name) { return m_db && m_db->deleteGroup(name); }

bool clsTemplateDBManager::addCategory(clsCategoryInfo& category)
{
    category.setName(category.getName().trimmed());
    return m_db && !isReservedWord(category.getName()) && m_db->addCategory(category);
}

bool clsTemplateDBManager::updateCategory(clsCategoryInfo& category, const QString& oldName)
{
    category.setName(category.getName().trimmed());
    return m_db && !isReservedWord(category.getName()) && m_db->updateCategory(category, oldName.trimmed());
}

bool clsTemplateDBManager::deleteCategory(const QString& name) { return m_db && m_db->deleteCategory(name); }

bool clsTemplateDBManager::addCategory(clsCategoryInfo& category, const QString& group)
{
    category.setName(category.getName().trimmed());
    // The group is passed on as it stands: an empty name files the category nowhere, and an
    // "unassigned" entry is not converted here as it is in the moves.
    return m_db && !isReservedWord(category.getName()) && m_db->addCategory(category, group);
}

bool clsTemplateDBManager::duplicateGroup(const QString& source, clsGroupInfo& copy)
{
    copy.setName(copy.getName().trimmed());
    return m_db && !isReservedWord(copy.getName()) && m_db->duplicateGroup(source, copy);
}

bool clsTemplateDBManager::duplicateCategory(const QString& source, clsCategoryInfo& copy, const QString& group)
{
    copy.setName(copy.getName().trimmed());
    return m_db && !isReservedWord(copy.getName()) && m_db->duplicateCategory(source, copy, group);
}

bool clsTemplateDBManager::addProduct(const clsTemplateInfo& product)
{
    // The empty category name adds the product unfiled; addProductInCategory files it afterwards.
    return m_db && !isReservedWord(product.getProductName()) && m_db->addProduct(product, QString());
}

bool clsTemplateDBManager::updateProduct(const clsTemplateInfo& product, const QString& oldName)
{
    return m_db && !isReservedWord(product.getProductName()) && m_db->updateProduct(product, oldName);
}

bool clsTemplateDBManager::deleteProduct(const QString& name) { return m_db && m_db->deleteProduct(name); }

bool clsTemplateDBManager::addCategoryInGroup(const QString& group, const QString& category)
{
    return m_db && m_db->addCategoryInGroup(group, category);
}

bool clsTemplateDBManager::addProductInCategory(const QString& category, const QString& product)
{
    return m_db && m_db->addProductInCategory(category, product);
}

bool clsTemplateDBManager::updateGroupCategoriesForGroupName(const QString& group, const QStringList& categories)
{
    // The list replaces the membership: a group holding A and B, given B and C, ends with B and C
    // if both exist.
    return m_db && m_db->updateGroupCategoriesForGroupName(group, categories);
}

bool clsTemplateDBManager::updateCategorizedProductsForCategory(const QString& category, const QStringList& products)
{
    return m_db && m_db->updateCategorizedProductsForCategory(category, products);
}

bool clsTemplateDBManager::moveSelectedCategoriesToGroup(const QString& destination, const QString& source,
                                                         const QStringList& names)
{
    // "All categories" names no single group to take members out of, and a reserved word is no
    // group to file into, so both are refused before anything is written.
    if (!m_db || isEntry(source, kAllCategories) || isReservedWord(destination))
        return false;
    // The "unassigned" entry becomes an empty source, which tells the catalogue to take nothing
    // out: moving A from it into G only files A into G. From a named source, A is also removed
    // there once filed.
    return m_db->moveCategoriesToGroup(destination, isEntry(source, kUnassignedCategories) ? QString() : source, names);
}

bool clsTemplateDBManager::moveSelectedProductsToCategory(const QString& destination, const QString& source,
                                                          const QStringList& names)
{
    if (!m_db || isEntry(source, kAllProducts) || isReservedWord(destination))
        return false;
    // Products follow the same rule: from "unassigned" they are only filed, from a named category
    // they also leave it.
    return m_db->moveProductsToCategory(destination, isEntry(source, kUnassignedProducts) ? QString() : source, names);
}
