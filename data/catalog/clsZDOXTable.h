#pragma once
// One table source of a data source as the catalog lists it: table (0),
// view (1), stored query (2), procedure (3) or other (4), its name and,
// for a stored query, its parameters. Its columns come from the catalog of
// a schema, so every descriptor of a table shares the catalog's cached list.
#include "core/taggedtext/infKvqCopyable.h"
#include "data/catalog/clsZDOParameterList.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsZDOSchema;
class clsZDOXColumnList;

class clsZDOXTable : public infKvqCopyable {
public:
    QString className() const override { return QStringLiteral("clsZDOXTable"); }
    // assignObject from another table.
    bool copyFrom(const infKvqObject& other) override;

    clsZDOXTable() : m_parameters(std::make_shared<clsZDOParameterList>()) {}
    clsZDOXTable(const clsZDOXTable& other) : clsZDOXTable() { assignObject(&other); }
    clsZDOXTable& operator=(const clsZDOXTable& other)
    {
        assignObject(&other);
        return *this;
    }

    void assignObject(const clsZDOXTable* other);
    void setTableType(int32_t v) { m_type = v; }
    int32_t getTableType() const { return m_type; }
    void setTableName(const QString& v) { m_name = v; }
    QString getTableName() const { return m_name; }
    // Copies the list in; nothing given empties the own list.
    void setParametersList(const clsZDOParameterList* list);
    // The own list itself.
    clsZDOParameterList* getParameterList() const { return m_parameters.get(); }

    // The catalog's columns of this table (shared), or with the table name
    // before each column name a new list of copies.
    std::shared_ptr<clsZDOXColumnList> getZDOXColumnList(clsZDOSchema* schema, bool prefixTableName) const;
    bool isSameAs(const clsZDOXTable* other) const;
    // The name quoted part by part.
    QString getSQLString(const QString& prefix, const QString& suffix) const;

private:
    int32_t m_type = 0;
    QString m_name;
    std::shared_ptr<clsZDOParameterList> m_parameters;
};

using ZDOXTablePtr = std::shared_ptr<clsZDOXTable>;
