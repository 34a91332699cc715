#pragma once
// One column of a table as the catalog describes it: name, data-type code
// (-1 for a type the data layer does not handle), defined size, whether the
// engine numbers it itself, and its key type (1 primary, 2 foreign).
#include "core/taggedtext/infKvqCopyable.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ado {
class Dialect;
struct ColumnInfo;
struct FieldInfo;
} // namespace ado

class clsZDOXColumn : public infKvqCopyable {
public:
    QString className() const override { return QStringLiteral("clsZDOXColumn"); }
    // assignObject from another column.
    bool copyFrom(const infKvqObject& other) override;

    void setColumnName(const QString& v) { m_name = v; }
    QString getColumnName() const { return m_name; }
    void setColumnType(int32_t v) { m_type = v; }
    int32_t getColumnType() const { return m_type; }
    void setColumnSize(int32_t v) { m_size = v; }
    int32_t getColumnSize() const { return m_size; }
    void setIsAutoNumber(bool v) { m_autoNumber = v; }
    bool getIsAutoNumber() const { return m_autoNumber; }
    void setKeyType(int32_t v) { m_keyType = v; }
    int32_t getKeyType() const { return m_keyType; }
    void setIsNullable(bool v) { m_nullable = v; }
    bool getIsNullable() const { return m_nullable; }
    // An auto-numbered column that starts at Seed and steps by Increment;
    // otherwise the engine chooses the start and the step is 1.
    void setCustomizeAutoNumber(bool v) { m_customize = v; }
    bool getCustomizeAutoNumber() const { return m_customize; }
    void setSeed(int32_t v) { m_seed = v; }
    int32_t getSeed() const { return m_seed; }
    void setIncrement(int32_t v) { m_increment = v; }
    int32_t getIncrement() const { return m_increment; }

    // Copies name, type, size, nullability, auto-number flag and key type;
    // the auto-number customisation stays as it is (it travels only on the
    // column a dialog hands to the catalog).
    void assignObject(const clsZDOXColumn& other);

    bool isPrimaryKey() const { return m_keyType == 1; }
    bool isUniqueKey() const { return m_keyType == 3; }
    bool isBinary() const;
    // A qualified name whose table part is the old table gets the new one.
    void renameTable(const QString& oldTable, const QString& newTable);
    // The column part is renamed when the name is unqualified or its table
    // part is the given table.
    void renameColumn(const QString& table, const QString& oldName, const QString& newName);
    // A copy named table "." column, with no quoting.
    std::shared_ptr<clsZDOXColumn> getColumnWithTableNamePrefixed(const QString& tableName) const;
    bool isValid() const { return !m_name.trimmed().isEmpty(); }
    // Name (without regard to case), type, size and auto-number flag.
    bool isSameAs(const clsZDOXColumn* other) const;
    // Each part of the name between "." quoted.
    QString getSQLString(const QString& prefix, const QString& suffix) const;

    // From a catalog column of the engine; a type we do not handle gives -1.
    void setFromColumnInfo(const ado::ColumnInfo& info);
    // From a result-set field.
    void setFromADOField(const ado::FieldInfo& field);

    // The column as it stands in CREATE TABLE / ALTER TABLE ADD COLUMN on
    // the engine: quoted name, type, NOT NULL where asked. Empty when the
    // engine has no column of this type.
    QString getColumnDefinitionSQL(const ado::Dialect& dialect, bool inPrimaryKey) const;

private:
    QString m_name;
    int32_t m_type = 0;
    int32_t m_size = 0;
    bool m_autoNumber = false;
    int32_t m_keyType = 0;
    bool m_nullable = true;
    bool m_customize = false;
    int32_t m_seed = 1;
    int32_t m_increment = 1;
};

using ZDOXColumnPtr = std::shared_ptr<clsZDOXColumn>;
