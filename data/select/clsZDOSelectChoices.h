#pragma once
// The four choices of a SELECT statement: the tables (FROM), the columns
// (select list), the filter (WHERE) and the sort (ORDER BY). Each is stored
// as a block of its own inside the statement's block and follows table and
// column renames. None keeps a reference to its statement or the schema:
// what needs the schema is given the statement, which asks its command.
#include "core/collections/clsItemDescList.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/catalog/clsZDOXTableList.h"
#include "data/select/infZDOFilter.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class clsZDOSelectStatement;

class clsZDOSelectTableChoice {
public:
    QString getSaveTag() const { return QStringLiteral("SelectTableChoice"); }
    void assignObject(const clsZDOSelectTableChoice* other);
    // 0 the tables of the list, 1 a custom join named by the table text,
    // 2 one table named by the table text.
    void setTableChoice(int32_t code) { m_code = code; }
    int32_t getTableChoice() const { return m_code; }
    void setTableList(const QStringList* names);
    QStringList& getTableList() { return m_tables; }
    const QStringList& getTableList() const { return m_tables; }
    void setTableString(const QString& text) { m_text = text; }
    QString getTableString() const { return m_text; }
    void renameTable(const QString& oldName, const QString& newName);
    bool readObject(const QString& buffer);
    QString writeObject() const;
    bool isSameAs(const clsZDOSelectTableChoice* other) const;

    QString getSQLString(const clsZDOSelectStatement& statement) const;
    ZDOXTableListPtr getZDOXTableList(const clsZDOSelectStatement& statement) const;
    ZDOXColumnListPtr getZDOXColumnList(const clsZDOSelectStatement& statement) const;
    // The columns of a table given by text, read from a query that returns
    // no rows.
    ZDOXColumnListPtr getProbedColumnList(const clsZDOSelectStatement& statement) const;

private:
    int32_t m_code = 0;
    QStringList m_tables;
    QString m_text;
};

class clsZDOSelectColumnChoice {
public:
    QString getSaveTag() const { return QStringLiteral("SelectColumnChoice"); }
    void assignObject(const clsZDOSelectColumnChoice* other);
    // 0 all columns, 1 the text columns, 2 the binary columns, any other
    // the columns named in the list.
    void setColumnChoice(int32_t code) { m_code = code; }
    int32_t getColumnChoice() const { return m_code; }
    void setColumnList(const QStringList* names);
    QStringList& getColumnList() { return m_columns; }
    const QStringList& getColumnList() const { return m_columns; }
    void renameTable(const QString& oldName, const QString& newName);
    void renameColumn(const QString& table, const QString& oldName, const QString& newName);
    bool readObject(const QString& buffer);
    QString writeObject() const;
    bool isSameAs(const clsZDOSelectColumnChoice* other) const;

    QString getSQLString(const clsZDOSelectStatement& statement) const;
    ZDOXColumnListPtr getZDOXColumnList(const clsZDOSelectStatement& statement) const;

private:
    int32_t m_code = 0;
    QStringList m_columns;
};

// The filter and sort choices are twins: none (0), the statement's own
// filter or sort (1), a saved one picked by name (2); the filter choice's
// code 3 matches no row.
class clsZDOSelectConditionChoice {
public:
    enum class Kind { Filter, Sort };
    explicit clsZDOSelectConditionChoice(Kind kind);
    clsZDOSelectConditionChoice(const clsZDOSelectConditionChoice&) = delete;
    clsZDOSelectConditionChoice& operator=(const clsZDOSelectConditionChoice&) = delete;

    QString getSaveTag() const;
    void assignObject(const clsZDOSelectConditionChoice* other);
    void setChoice(int32_t code) { m_code = code; }
    int32_t getChoice() const { return m_code; }
    // Copies in; nothing resets the held object to a new one's state.
    void setObject(const infZDOCondition* object);
    infZDOCondition* getObject() const { return m_object.get(); }
    void setStoredName(const QString& name) { m_stored = name; }
    QString getStoredName() const { return m_stored; }
    void setList(const clsItemDescList* list);
    clsItemDescList* getList() const { return m_list.get(); }
    void renameTable(const QString& oldName, const QString& newName);
    void renameColumn(const QString& table, const QString& oldName, const QString& newName);
    bool readObject(const QString& buffer);
    QString writeObject() const;
    bool isSameAs(const clsZDOSelectConditionChoice* other) const;
    QString getSQLString(const clsZDOSelectStatement& statement) const;

private:
    QString key(const char* filterKey, const char* sortKey) const;
    ZDOConditionPtr newObject() const;

    Kind m_kind;
    int32_t m_code = 0;
    ZDOConditionPtr m_object;
    QString m_stored;
    ItemDescListPtr m_list = std::make_shared<clsItemDescList>();
};

class clsZDOSelectFilterChoice : public clsZDOSelectConditionChoice {
public:
    clsZDOSelectFilterChoice() : clsZDOSelectConditionChoice(Kind::Filter) {}
    void setFilterChoice(int32_t code) { setChoice(code); }
    int32_t getFilterChoice() const { return getChoice(); }
    infZDOCondition* getFilterObject() const { return getObject(); }
    void setStoredFilter(const QString& name) { setStoredName(name); }
    QString getStoredFilter() const { return getStoredName(); }
    clsItemDescList* getFilterList() const { return getList(); }
};

class clsZDOSelectSortChoice : public clsZDOSelectConditionChoice {
public:
    clsZDOSelectSortChoice() : clsZDOSelectConditionChoice(Kind::Sort) {}
    void setSortChoice(int32_t code) { setChoice(code); }
    int32_t getSortChoice() const { return getChoice(); }
    infZDOCondition* getSortObject() const { return getObject(); }
    void setStoredSort(const QString& name) { setStoredName(name); }
    QString getStoredSort() const { return getStoredName(); }
    clsItemDescList* getSortList() const { return getList(); }
};
