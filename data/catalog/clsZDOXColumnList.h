#pragma once
// An ordered list of catalog columns. Names are unique without regard to
// case; added columns are copied.
#include "data/catalog/clsZDOXColumn.h"

#include <QList>
#include <QStringList>
#include <memory>

class clsZDOXColumnList {
public:
    // False for no column and for a name the list holds already.
    bool addColumn(const clsZDOXColumn* column);
    void assignObject(const clsZDOXColumnList* other);
    void clearColumns() { m_columns.clear(); }
    int32_t getNumberOfColumns() const { return int32_t(m_columns.size()); }
    // Position from 1; the stored column itself, or nullptr.
    clsZDOXColumn* getColumnAtIndex(int32_t index) const;
    clsZDOXColumn* getColumn(const QString& name) const;
    bool doesColumnExist(const QString& name) const { return getColumn(name) != nullptr; }
    QStringList getColumnNames() const;
    std::shared_ptr<clsZDOXColumnList> getColumnListForColumnNames(const QStringList& names) const;
    void setKeyTypeToColumns(int32_t keyType, const QStringList& names);
    std::shared_ptr<clsZDOXColumnList> getColumnListWithTableNamePrefixed(const QString& tableName) const;
    // Columns of key type 1.
    std::shared_ptr<clsZDOXColumnList> getPrimaryColumnList() const;
    // Text columns; binary columns; every column that is not binary.
    std::shared_ptr<clsZDOXColumnList> getCharacterColumnList() const;
    std::shared_ptr<clsZDOXColumnList> getBinaryColumnList() const;
    std::shared_ptr<clsZDOXColumnList> getTextColumnList() const;
    // The character columns, then the binary ones.
    std::shared_ptr<clsZDOXColumnList> getPictureColumnList() const;

private:
    template <class Pred>
    std::shared_ptr<clsZDOXColumnList> filtered(Pred keep) const;
    QList<ZDOXColumnPtr> m_columns;
};

using ZDOXColumnListPtr = std::shared_ptr<clsZDOXColumnList>;
