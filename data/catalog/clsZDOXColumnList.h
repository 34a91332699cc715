#pragma once
// An ordered list of catalog columns, positions from 1. Names are unique
// without regard to case; added columns are copied (without their
// auto-number customisation), and every list handed out is a new list of
// copies. Lookups hand out the stored column itself.
#include "data/catalog/clsZDOXColumn.h"

#include <QList>
#include <QStringList>
#include <memory>

class clsZDOXColumnList {
public:
    // False for no column and for a name the list holds already.
    bool addColumn(const clsZDOXColumn* column);
    // Adds each column of the other list whose name is not here yet.
    bool appendColumns(const clsZDOXColumnList* other);
    // Appends copies of the columns whose names (without regard to case)
    // the list does not hold yet, as addColumn does one by one, in one pass
    // over the list and the columns.
    void addColumns(const QList<const clsZDOXColumn*>& columns);
    void assignObject(const clsZDOXColumnList* other);
    bool removeColumn(const QString& name);
    bool removeColumnAtIndex(int32_t index);
    void clearColumns() { m_columns.clear(); }
    int32_t getNumberOfColumns() const { return int32_t(m_columns.size()); }
    // Position from 1; the stored column itself, or nullptr.
    clsZDOXColumn* getColumnAtIndex(int32_t index) const;
    clsZDOXColumn* getColumn(const QString& name) const;
    // Position from 1 of the name, 0 when absent.
    int32_t getColumnIndex(const QString& name) const;
    bool doesColumnExist(const QString& name) const { return getColumn(name) != nullptr; }
    QStringList getColumnNames() const;
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldName, const QString& newName);

    std::shared_ptr<clsZDOXColumnList> getColumnListForKeyType(int32_t keyType) const;
    // Categories: 0 ascii, 1 binary, 2 character, 3 filter, 4 find, 5 match,
    // 6 sort, 7 text, 8 all.
    std::shared_ptr<clsZDOXColumnList> getColumnListForColumnCategory(int32_t category) const;
    // In the order of the names; unknown names skipped, repeats once.
    std::shared_ptr<clsZDOXColumnList> getColumnListForColumnNames(const QStringList& names) const;
    void setKeyTypeToColumns(int32_t keyType, const QStringList& names);
    std::shared_ptr<clsZDOXColumnList> getColumnListWithTableNamePrefixed(const QString& tableName) const;
    // Columns of key type 1.
    std::shared_ptr<clsZDOXColumnList> getPrimaryColumnList() const;
    std::shared_ptr<clsZDOXColumnList> getFilterColumnList() const { return getColumnListForColumnCategory(3); }
    std::shared_ptr<clsZDOXColumnList> getFindColumnList() const { return getColumnListForColumnCategory(4); }
    std::shared_ptr<clsZDOXColumnList> getMatchColumnList() const { return getColumnListForColumnCategory(5); }
    std::shared_ptr<clsZDOXColumnList> getSortColumnList() const { return getColumnListForColumnCategory(6); }
    // Every column that is not binary.
    std::shared_ptr<clsZDOXColumnList> getTextColumnList() const { return getColumnListForColumnCategory(7); }
    std::shared_ptr<clsZDOXColumnList> getAsciiColumnList() const { return getColumnListForColumnCategory(0); }
    std::shared_ptr<clsZDOXColumnList> getCharacterColumnList() const { return getColumnListForColumnCategory(2); }
    std::shared_ptr<clsZDOXColumnList> getBinaryColumnList() const { return getColumnListForColumnCategory(1); }
    // The character columns (which may hold a picture's path), then the
    // binary ones.
    std::shared_ptr<clsZDOXColumnList> getPictureColumnList() const;
    // A binary column exists (path columns do not count).
    bool arePictureFieldsPresent() const { return getBinaryColumnList()->getNumberOfColumns() > 0; }

    // Moves by one place; false at the end it moves to or off the list.
    bool raisePosition(int32_t index);
    bool lowerPosition(int32_t index);
    // The column ends at the new position, those between shift by one.
    bool repositionColumn(int32_t index, int32_t newIndex);

    // The same columns (name, type, size, auto-number) in any order.
    bool isSameAs(const clsZDOXColumnList* other) const;
    // The quoted names joined by ", ".
    QString getSQLString(const QString& prefix, const QString& suffix) const;

private:
    template <class Pred>
    std::shared_ptr<clsZDOXColumnList> filtered(Pred keep) const;
    QList<ZDOXColumnPtr> m_columns;
};

using ZDOXColumnListPtr = std::shared_ptr<clsZDOXColumnList>;
