#pragma once
// One column of a table as the catalog describes it: name, data-type code
// (-1 for a type the data layer does not handle), defined size, whether the
// engine numbers it itself, and its key type (1 primary, 2 foreign).
#include <QString>
#include <cstdint>
#include <memory>

namespace ado {
class Dialect;
struct ColumnInfo;
struct FieldInfo;
} // namespace ado

class clsZDOXColumn {
public:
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
    // Seed and increment of an auto-numbered column; 1 and 1 unless set.
    void setSeed(int32_t v) { m_seed = v; }
    int32_t getSeed() const { return m_seed; }
    void setIncrement(int32_t v) { m_increment = v; }
    int32_t getIncrement() const { return m_increment; }

    void assignObject(const clsZDOXColumn& other) { *this = other; }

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
    int32_t m_seed = 1;
    int32_t m_increment = 1;
};

using ZDOXColumnPtr = std::shared_ptr<clsZDOXColumn>;
