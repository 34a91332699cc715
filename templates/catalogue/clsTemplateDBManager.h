#pragma once
// What the template windows ask of the label-stock catalogue: the lists
// they show with their fixed entries ("All Categories", "Unassigned
// Products", ...) above the stored names, and the edits with the checks
// that come first (names trimmed, the fixed entries refused as names in any
// letter case). Without an application catalogue every list is empty and
// every edit is refused. No message is shown here: a refused edit answers
// false and the window says why.
#include "templates/catalogue/clsCategoryInfo.h"
#include "templates/catalogue/clsGroupInfo.h"

#include <QStringList>
#include <memory>
#include <optional>

class clsTemplateDB;
class clsTemplateInfo;

class clsTemplateDBManager {
public:
    static inline const QString kAllCategories = QStringLiteral("All Categories");
    static inline const QString kUnassignedCategories = QStringLiteral("Unassigned Categories");
    static inline const QString kAllProducts = QStringLiteral("All Products");
    static inline const QString kUnassignedProducts = QStringLiteral("Unassigned Products");
    static inline const QString kSelect = QStringLiteral("Select...");

    // The application's catalogue.
    clsTemplateDBManager();
    explicit clsTemplateDBManager(std::shared_ptr<clsTemplateDB> catalogue);

    const std::shared_ptr<clsTemplateDB>& getTemplateDB() const { return m_db; }
    static bool isReservedWord(const QString& text);
    // One of the lists' own entries (kAllProducts, ...) as the lists show
    // it, in the user's language.
    static QString shown(const QString& entry);
    // Whether a text chosen from a list is that entry, as shown or in
    // English.
    static bool isEntry(const QString& text, const QString& entry);

    // The groups, after "All Categories" and "Unassigned Categories" when
    // asked for.
    QStringList groupsList(bool withAllCategories, bool withUnassignedCategories) const;
    // Every category, after "All Products" and "Unassigned Products" when
    // asked for.
    QStringList allCategoriesList(bool withAllProducts, bool withUnassignedProducts) const;
    // The categories a group choice stands for: all, the unassigned ones,
    // or those of the group.
    QStringList categoriesForChoice(const QString& groupChoice) const;
    QStringList productsForChoice(const QString& categoryChoice) const;

    bool isGroupPresent(const QString& name) const;
    bool isCategoryPresent(const QString& name) const;
    bool isProductPresent(const QString& name) const;
    std::optional<clsGroupInfo> getGroupData(const QString& name) const;
    std::optional<clsCategoryInfo> getCategoryData(const QString& name) const;
    std::shared_ptr<clsTemplateInfo> getLabelData(const QString& name) const;

    // Adds and renames refuse a reserved word and a name that another
    // entry of the kind has (any case); the trimmed name is written back.
    bool addGroup(clsGroupInfo& group);
    bool updateGroup(clsGroupInfo& group, const QString& oldName);
    bool deleteGroup(const QString& name);
    bool addCategory(clsCategoryInfo& category);
    bool updateCategory(clsCategoryInfo& category, const QString& oldName);
    bool deleteCategory(const QString& name);
    // The category filed into the group (none for an empty name), and
    // copies holding the source's members; each all or nothing.
    bool addCategory(clsCategoryInfo& category, const QString& group);
    bool duplicateGroup(const QString& source, clsGroupInfo& copy);
    bool duplicateCategory(const QString& source, clsCategoryInfo& copy, const QString& group);
    bool addProduct(const clsTemplateInfo& product);
    bool updateProduct(const clsTemplateInfo& product, const QString& oldName);
    bool deleteProduct(const QString& name);

    bool addCategoryInGroup(const QString& group, const QString& category);
    bool addProductInCategory(const QString& category, const QString& product);
    bool updateGroupCategoriesForGroupName(const QString& group, const QStringList& categories);
    bool updateCategorizedProductsForCategory(const QString& category, const QStringList& products);
    // The source is a group (category) choice: "Unassigned ..." takes
    // nothing out; "All ..." moves nothing.
    bool moveSelectedCategoriesToGroup(const QString& destination, const QString& source, const QStringList& names);
    bool moveSelectedProductsToCategory(const QString& destination, const QString& source, const QStringList& names);

private:
    std::shared_ptr<clsTemplateDB> m_db;
};
