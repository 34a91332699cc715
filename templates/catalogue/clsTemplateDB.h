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

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <memory>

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
    };
    // (category, product) pairs of the group that meet the criteria.
    QList<QPair<QString, QString>> findProducts(const Criteria& criteria, const QString& groupName) const;
    // A user's words as a LIKE pattern: "%" and "_" and "\" stand for
    // themselves, "*" for any run and "?" for one character; the words may
    // stand anywhere in the name.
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
    // A product of the catalogue that is filed only into the custom
    // categories; any other present product is standard stock, which
    // imports and customising never replace.
    bool isCustomProduct(const QString& productName) const;
    static QStringList customCategories();

    using Parameters = QList<QPair<QString, QVariant>>;
    // Runs one named query: its declared parameters taken from the list by
    // name (without regard to case; a declared one missing fails), a failure
    // shown with its data-layer text. Rows go to out for row queries.
    bool runQuery(const QString& name, const Parameters& parameters, ado::QueryResult* out) const;

private:
    bool inTransaction(const std::function<bool()>& work);
    bool addRegions(const clsCollObj& regions, const QString& productName);
    QStringList names(const QString& query, const Parameters& parameters) const;

    DBSessionPtr m_session;
};
