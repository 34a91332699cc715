#pragma once
// The custom joins of a schema (names beginning with "$"), as the schema
// uses them. The class that models the joins registers with the object
// factory under "clsZDOSchemaJoinList"; until it does, clsZDOSchemaJoinBlock
// keeps a stored list's block unchanged and offers no joins.
#include "core/taggedtext/infPersistent.h"
#include "data/catalog/clsZDOXTableList.h"

class clsBoxList;
class clsZDOSchema;

class infZDOSchemaJoinList : public infPersistent {
public:
    QString getSaveTag() const override { return QStringLiteral("SchemaJoinList"); }
    virtual bool doesJoinExist(const QString& name) const = 0;
    virtual bool containsJoins() const = 0;
    // The tables the join combines; an empty list for an unknown join.
    virtual ZDOXTableListPtr getZDOXTableList(const QString& joinName, clsZDOSchema* schema) const = 0;
    virtual void renameTable(const QString& oldName, const QString& newName) = 0;
    virtual void renameColumn(const QString& table, const QString& oldName, const QString& newName) = 0;
    virtual bool synchronize(clsZDOSchema* schema) = 0;
    virtual bool isSameAs(const infZDOSchemaJoinList* other) const = 0;
    virtual void appendBoxWithJoinList(clsBoxList& box, const QString& selected, bool withCaptions) const = 0;
};

// The stand-in: the stored block, unchanged, and no joins.
class clsZDOSchemaJoinBlock : public infZDOSchemaJoinList {
public:
    QString className() const override { return QStringLiteral("clsZDOSchemaJoinBlock"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    bool doesJoinExist(const QString&) const override { return false; }
    bool containsJoins() const override { return false; }
    ZDOXTableListPtr getZDOXTableList(const QString&, clsZDOSchema*) const override
    {
        return std::make_shared<clsZDOXTableList>();
    }
    void renameTable(const QString&, const QString&) override {}
    void renameColumn(const QString&, const QString&, const QString&) override {}
    bool synchronize(clsZDOSchema*) override { return true; }
    bool isSameAs(const infZDOSchemaJoinList* other) const override;
    void appendBoxWithJoinList(clsBoxList&, const QString&, bool) const override {}

private:
    QString m_block;
};
