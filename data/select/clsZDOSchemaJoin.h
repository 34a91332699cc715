#pragma once
// Custom joins: two tables read as one table source, named with a leading
// "$", the join condition held in a filter. clsZDOSchemaJoinList is the
// schema's named list of them (block "SchemaJoinList", descriptors holding
// "SchemaJoin" blocks).
//
// A join whose tables the catalog does not show now (a source opened
// without them, a table renamed elsewhere) is kept and marked invalid: the
// user's definition is never thrown away by a synchronisation.
#include "core/collections/clsItemDescList.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/catalog/infZDOSchemaJoinList.h"
#include "data/select/infZDOFilter.h"

class clsZDOSchema;

class clsZDOSchemaJoin : public infPersistent {
public:
    clsZDOSchemaJoin();
    QString className() const override { return QStringLiteral("clsZDOSchemaJoin"); }
    QString getSaveTag() const override { return QStringLiteral("SchemaJoin"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setJoinType(int32_t v) { m_type = v; }
    int32_t getJoinType() const { return m_type; }
    void setLHSTableName(const QString& v) { m_left = v; }
    QString getLHSTableName() const { return m_left; }
    void setRHSTableName(const QString& v) { m_right = v; }
    QString getRHSTableName() const { return m_right; }
    void setFilter(const infZDOCondition* filter);
    infZDOCondition* getFilter() const { return m_filter.get(); }

    // Both table names set.
    bool isValid() const { return !m_left.trimmed().isEmpty() && !m_right.trimmed().isEmpty(); }
    bool isSameAs(const clsZDOSchemaJoin* other) const;
    void renameTable(const QString& oldName, const QString& newName);
    void renameColumn(const QString& table, const QString& oldName, const QString& newName);
    ZDOXTableListPtr getZDOXTableList(clsZDOSchema* schema) const;
    ZDOXColumnListPtr getZDOXColumnList(clsZDOSchema* schema) const;
    // Whether the join still fits the catalog; the filter is put back to
    // its criteria when they no longer fit.
    bool synchronize(clsZDOSchema* schema);
    // A trial query with no rows that the database must accept; the
    // database's text is shown unless suppressed, and kept for
    // peekErrorMessage.
    bool isJoinValid(clsZDOSchema* schema, bool suppressMessages);
    QString peekErrorMessage() const { return m_error; }

private:
    int32_t m_type = 0;
    QString m_left;
    QString m_right;
    ZDOConditionPtr m_filter;
    QString m_error;
};

using ZDOSchemaJoinPtr = std::shared_ptr<clsZDOSchemaJoin>;

class clsZDOSchemaJoinList : public infZDOSchemaJoinList {
public:
    QString className() const override { return QStringLiteral("clsZDOSchemaJoinList"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    bool addJoin(const QString& name, const clsZDOSchemaJoin* join);
    bool addJoinItemDesc(const clsItemDesc* desc);
    bool removeJoinByName(const QString& name) { return m_list->removeItemDescByName(name); }
    bool removeJoinAtIndex(int32_t position) { return m_list->removeItemDescAtPosition(position); }
    ItemDescPtr getJoinItemDescByName(const QString& name) const { return m_list->getItemDescByName(name); }
    ItemDescPtr getJoinItemDescAtIndex(int32_t position) const { return m_list->getItemDescAtPosition(position); }
    clsZDOSchemaJoin* getJoinByName(const QString& name) const;
    clsZDOSchemaJoin* getJoinAtIndex(int32_t position) const;
    clsItemDescList* getItemDescList() const { return m_list.get(); }
    int32_t getNumberOfJoins() const { return m_list->getNumberOfItemDescs(); }
    void clearList() { m_list->clearList(); }
    bool appendList(const clsZDOSchemaJoinList* other);
    // The names of the joins the last synchronisation found unusable.
    QStringList getInvalidJoinNames() const { return m_invalid; }
    bool isJoinMarkedInvalid(const QString& name) const { return m_invalid.contains(name, Qt::CaseInsensitive); }
    // The conditions of all joins: ((A) and (B)) and (C).
    QString getSQLString(const QString& prefix, const QString& suffix) const;

    bool doesJoinExist(const QString& name) const override { return getJoinByName(name) != nullptr; }
    bool containsJoins() const override { return getNumberOfJoins() > 0; }
    ZDOXTableListPtr getZDOXTableList(const QString& joinName, clsZDOSchema* schema) const override;
    void renameTable(const QString& oldName, const QString& newName) override;
    void renameColumn(const QString& table, const QString& oldName, const QString& newName) override;
    bool synchronize(clsZDOSchema* schema) override;
    bool isSameAs(const infZDOSchemaJoinList* other) const override;
    void appendBoxWithJoinList(clsBoxList& box, const QString& selected, bool withCaptions) const override;

private:
    ItemDescListPtr m_list = std::make_shared<clsItemDescList>();
    QStringList m_invalid;
};
