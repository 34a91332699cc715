#pragma once
// The label-stock catalogue: the SQLite file tarvelLabelTemplates.dat of
// the application data folder (created from its seed SQL when missing),
// organised as groups holding categories holding products, each product
// with its page geometry and its label regions (outline first, then
// cut-outs). Every read and edit runs one of the named queries of
// modTemplateQueries with bound parameters; names are matched without
// regard to case through their case-folded keys.
//
// A catalogue that cannot be opened is reported once; every operation then
// answers its neutral result and the template functions stay disabled.
#include "document/infDocumentServices.h"
#include "shell/databases/clsDBSession.h"
#include "shell/databases/infProgramDatabase.h"
#include "templates/catalogue/clsCategoryInfo.h"
#include "templates/catalogue/clsGroupInfo.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class clsTemplateInfo;
class clsCollObj;

class clsTemplateDB : public infProgramDatabase, public infTemplateCatalogue {
public:
    QString className() const override { return QStringLiteral("clsTemplateDB"); }

    // The application's catalogue, or nullptr when the program has none.
    static std::shared_ptr<clsTemplateDB> getApplicationCatalogue();

    // Shares the other catalogue's session.
    void assignObject(const infProgramDatabase* other) override;
    void setZDOSession(DBSessionPtr session) { m_session = std::move(session); }
    DBSessionPtr getZDOSession() const { return m_session; }
    bool isLinked() const { return m_session != nullptr; }

    // Opens the file at the application data path, created from its seed
    // when missing; an unreadable catalogue is reported once and stays
    // unlinked (false).
    bool loadDB() override;
    // Makes the missing file at the application data path from its seed,
    // without opening it.
    void makeFile() override;
    // Opens another catalogue file (tests, tools); false when it cannot be
    // read as a catalogue.
    bool openFile(const QString& path);
    // The once-per-run report of an unreadable catalogue is given again.
    static void forgetReportedFailure();

    // infTemplateCatalogue: a fresh record of the named product, nullptr
    // when there is none or its row is no usable label stock.
    bool isProductPresent(const QString& productName) const override;
    std::shared_ptr<clsTemplateInfo> getLabelData(const QString& productName) const override;

    bool isGroupPresent(const QString& groupName) const;
    bool isCategoryPresent(const QString& categoryName) const;
    bool isProductPresentInCategory(const QString& categoryName, const QString& productName) const;
    QString getGroupNameForCategoryAndProduct(const QString& categoryName, const QString& productName) const;

    // The product's regions as clip objects, in their order (empty list for
    // an unknown product).
    std::shared_ptr<clsCollObj> getRegionObjects(const QString& productName) const;

    QStringList getAllGroups() const;
    QStringList getAllCategories() const;
    QStringList getAllProducts() const;
    QStringList getCategoriesInGroup(const QString& groupName) const;
    QStringList getProductsInGroup(const QString& groupName) const;
    QStringList getProductsInCategory(const QString& categoryName) const;
    QStringList getUnassignedProducts() const;
    QStringList getUnassignedCategories() const;

    // Find Template's criteria: words of a product or category name ("*"
    // and "?" as wildcards, every other character literal), a label width
    // and height in inches and rows and columns; an empty criterion
    // matches every product.
    struct Criteria {
        QString productName;
        QString categoryName;
        QString width;
        QString height;
        QString rows;
        QString columns;
        // How far a stored width or height may lie from the one asked for,
        // in inches; empty: less than a thousandth.
        QString widthTolerance;
        QString heightTolerance;
    };
    // (category, product) pairs of the group that meet the criteria; with
    // an empty group name, of every category, in a group or not.
    QList<QPair<QString, QString>> findProducts(const Criteria& criteria, const QString& groupName) const;
    // The products in no category that meet the criteria (whose category
    // words are not consulted).
    QStringList findUnassignedProducts(const Criteria& criteria) const;
    // A user's words as a LIKE pattern: "%" and "_" and "\" stand for
    // themselves, "*" and each blank between words for any run and "?" for
    // one character; the words may stand anywhere in the name, in the
    // order typed ("8.5 x 11" finds "8.5 in x 11 in").
    static QString likePattern(const QString& words);

    // Adds the product with its regions, in the category when one is named,
    // in one transaction; refuses a name that is present (any case).
    bool addProduct(const clsTemplateInfo& product, const QString& categoryName);
    // Removes the product, its regions and memberships in one transaction.
    bool deleteProduct(const QString& productName);
    // Replaces the product of the old name (its values, name and regions)
    // in one transaction; refuses a new name another product has.
    bool updateProduct(const clsTemplateInfo& product, const QString& oldName);
    // Files the product into the category; true when it is filed there.
    bool addProductInCategory(const QString& categoryName, const QString& productName);
    QStringList getCategoriesOfProduct(const QString& productName) const;

    // Groups and categories. Each edit is one transaction; names are
    // trimmed (the trimmed name is written back into the record), kept
    // unique without regard to case, and an empty description is stored as
    // Null. A refused edit writes nothing and answers false.
    std::optional<clsGroupInfo> getGroupData(const QString& groupName) const;
    std::optional<clsCategoryInfo> getCategoryData(const QString& categoryName) const;
    bool addGroup(clsGroupInfo& group);
    // Renames and describes the group of the old name; a change of letter
    // case alone is allowed. Its categories stay with it.
    bool updateGroup(clsGroupInfo& group, const QString& oldName);
    // Deletes the group; its categories stay in the catalogue.
    bool deleteGroup(const QString& groupName);
    bool addCategory(clsCategoryInfo& category);
    // Adds the category filed into the group (none when the name is empty),
    // all or nothing.
    bool addCategory(clsCategoryInfo& category, const QString& groupName);
    // A new group (category) holding the source's categories (products),
    // and for a category filed into the group named; all or nothing.
    bool duplicateGroup(const QString& source, clsGroupInfo& copy);
    bool duplicateCategory(const QString& source, clsCategoryInfo& copy, const QString& groupName);
    bool updateCategory(clsCategoryInfo& category, const QString& oldName);
    // Deletes the category; its products stay in the catalogue.
    bool deleteCategory(const QString& categoryName);
    bool isCategoryPresentInGroup(const QString& groupName, const QString& categoryName) const;
    // Files the category into the group; false when either is missing or
    // the category is there already.
    bool addCategoryInGroup(const QString& groupName, const QString& categoryName);
    // The group (category) then holds exactly the named categories
    // (products) that exist; names of no entry are passed over. All or
    // nothing: a failure keeps the old members.
    bool updateGroupCategoriesForGroupName(const QString& groupName, const QStringList& categoryNames);
    bool updateCategorizedProductsForCategory(const QString& categoryName, const QStringList& productNames);
    // Adds the named entries that exist and are not members yet, or takes
    // out those that are members; other names are passed over.
    bool addSelectedCategoriesInGroup(const QString& groupName, const QStringList& categoryNames);
    bool deleteSelectedCategoriesFromGroup(const QString& groupName, const QStringList& categoryNames);
    bool addSelectedProductsInCategory(const QString& categoryName, const QStringList& productNames);
    bool deleteSelectedProductsFromCategory(const QString& categoryName, const QStringList& productNames);
    // Moves the named categories (products) from the source into the
    // destination: each is filed into the destination first and taken out
    // of the source only once it is there, all in one transaction. An empty
    // source (the unassigned entries) takes nothing out. A destination that
    // does not exist moves nothing.
    bool moveCategoriesToGroup(const QString& destination, const QString& source, const QStringList& categoryNames);
    bool moveProductsToCategory(const QString& destination, const QString& source, const QStringList& productNames);
    // A product of the catalogue that is filed only into the custom
    // categories; any other present product is standard stock, which
    // imports and customising never replace.
    bool isCustomProduct(const QString& productName) const;
    static QStringList customCategories();

    // The default custom template: the build's custom category, the
    // product "Custom Template1" (one label on a letter page, 8.5 by 11
    // inches), its outline of 3.5 by 2 inches and the rows that file the
    // category into a group and the product into the category. Each
    // operation adds its row straight into its table; the first two answer
    // the new row's key, 0 when none was added.
    int32_t addCustomCategory();
    int32_t addCustomProduct();
    bool addCustomRegion(int32_t productId);
    bool addCustomGroupedCategory(int32_t groupId, int32_t categoryId);
    bool addCustomCategorizedProduct(int32_t categoryId, int32_t productId);
    // Where the custom category holds no product yet: the default custom
    // template, the category filed into the group, in one transaction, so
    // that a user choosing their own stock has one to start from. True when
    // the category then holds a product.
    bool ensureCustomTemplate(const QString& groupName);

    using Parameters = QList<QPair<QString, QVariant>>;
    // Runs one named query: its declared parameters taken from the list by
    // name (without regard to case; a declared one missing fails), a failure
    // shown with its data-layer text. Rows go to out for row queries.
    bool runQuery(const QString& name, const Parameters& parameters, ado::QueryResult* out) const;

private:
    bool inTransaction(const std::function<bool()>& work);
    // The key a row query answers in its first column, 0 when none.
    int32_t idOf(const QString& query, const QString& parameter, const QString& name) const;
    bool addRegions(const clsCollObj& regions, const QString& productName);
    // Groups (kind 0) and categories (kind 1) share their edits.
    bool addEntry(int kind, QString& name, const QString& description);
    bool updateEntry(int kind, QString& name, const QString& description, const QString& oldName);
    bool deleteEntry(int kind, const QString& name);
    bool isEntryPresent(int kind, const QString& name) const;
    bool isMember(int kind, const QString& owner, const QString& member) const;
    bool replaceMembers(int kind, const QString& owner, const QStringList& members);
    bool changeMembers(int kind, const QString& owner, const QStringList& members, bool add);
    bool moveMembers(int kind, const QString& destination, const QString& source, const QStringList& members);
    QStringList names(const QString& query, const Parameters& parameters) const;

    DBSessionPtr m_session;
    // A transaction inside another joins it.
    int m_transactionDepth = 0;
};
