#pragma once
// The SELECT model of a command: four choices, one per clause, and the
// three texts built from them: the query that runs, its validation form
// (extra condition "1 = 0", no rows) and its comparison form (database
// constants left as written, so it does not change with the clock). Block
// "SelectStatement" inside the command's block.
//
// The statement reaches the schema through its owner, the command, which
// it asks every time (a statement without owner reaches none).
#include "data/select/clsZDOSelectChoices.h"

#include <QString>

class clsZDOCommand;
class clsZDOSchema;

class clsZDOSelectStatement {
public:
    clsZDOSelectStatement() = default;
    clsZDOSelectStatement(const clsZDOSelectStatement&) = delete;
    clsZDOSelectStatement& operator=(const clsZDOSelectStatement&) = delete;

    QString getSaveTag() const { return QStringLiteral("SelectStatement"); }
    void assignObject(const clsZDOSelectStatement* other);

    void setSelectColumnChoice(const clsZDOSelectColumnChoice* choice);
    clsZDOSelectColumnChoice* getSelectColumnChoice() { return &m_columns; }
    const clsZDOSelectColumnChoice* getSelectColumnChoice() const { return &m_columns; }
    void setSelectTableChoice(const clsZDOSelectTableChoice* choice);
    clsZDOSelectTableChoice* getSelectTableChoice() { return &m_tables; }
    const clsZDOSelectTableChoice* getSelectTableChoice() const { return &m_tables; }
    void setSelectFilterChoice(const clsZDOSelectFilterChoice* choice);
    clsZDOSelectFilterChoice* getSelectFilterChoice() { return &m_filter; }
    const clsZDOSelectFilterChoice* getSelectFilterChoice() const { return &m_filter; }
    void setSelectSortChoice(const clsZDOSelectSortChoice* choice);
    clsZDOSelectSortChoice* getSelectSortChoice() { return &m_sort; }
    const clsZDOSelectSortChoice* getSelectSortChoice() const { return &m_sort; }

    // The owner answers for the command; set by the command that holds it.
    void setOwner(clsZDOCommand* command) { m_owner = command; }
    clsZDOCommand* getActiveCommand() const { return m_owner; }
    // The owner's schema, or nullptr.
    clsZDOSchema* getActiveSchema() const;
    // The schema's identifier quotes; empty without a schema.
    QString identifierPrefix() const;
    QString identifierSuffix() const;

    void renameTable(const QString& oldName, const QString& newName);
    void renameColumn(const QString& table, const QString& oldName, const QString& newName);
    bool synchronize(const clsZDOSchema* schema) const { return schema != nullptr; }
    bool readObject(const QString& buffer);
    QString writeObject() const;
    // A filter or a sort is chosen.
    // Whether the rows read are filtered: a filter is chosen and has a
    // condition (a sort, or a chosen filter without conditions, keeps
    // every row).
    bool isFilterOn() const;
    bool isSameAs(const clsZDOSelectStatement* other) const;

    QString getSQLQuery(const QString& prefix, const QString& suffix) const;
    QString getSQLQueryForValidation(const QString& prefix, const QString& suffix) const;
    QString getSQLQueryForComparison(const QString& prefix, const QString& suffix) const;
    // The SELECT a copy of the statement would give with its own filter set
    // to the condition text filter: the trial of a filter, without a copy.
    QString getSQLQueryWithFilter(const QString& prefix, const QString& suffix, const QString& filter) const;
    // Likewise with no row chosen and its own sort set to the ORDER BY text
    // order: the trial of a sort.
    QString getSQLQueryWithSort(const QString& prefix, const QString& suffix, const QString& order) const;
    // The condition of the custom join the statement reads, when it reads
    // one; empty otherwise.
    QString joinCondition(const QString& prefix, const QString& suffix) const;
    QString peekErrorMessage() const { return QString(); }
    QString readErrorMessage() { return QString(); }

private:
    // The condition or sort text with the source's dotted column names
    // quoted as one identifier each.
    QString withDottedColumnNames(const QString& text, const QString& prefix, const QString& suffix) const;
    // filter and sort, when given, stand for the texts of the statement's
    // own filter and sort.
    QString buildSQLQuery(const QString& prefix, const QString& suffix, const QString& extra, bool replaceConstants,
                          const QString* filter = nullptr, const QString* sort = nullptr) const;

    clsZDOSelectColumnChoice m_columns;
    clsZDOSelectTableChoice m_tables;
    clsZDOSelectFilterChoice m_filter;
    clsZDOSelectSortChoice m_sort;
    clsZDOCommand* m_owner = nullptr;
};
