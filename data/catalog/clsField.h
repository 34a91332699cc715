#pragma once
// A stored definition of one table column, block "ColumnInfo": name, data
// type code, defined size and the auto-number flag. The auto-number
// customisation (seed and increment) is held but neither stored nor
// copied.
#include "core/taggedtext/infPersistent.h"

#include <cstdint>

class clsField : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsField"); }
    QString getSaveTag() const override { return QStringLiteral("ColumnInfo"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    void assignObject(const clsField* other);

    void setFieldName(const QString& v) { m_name = v; }
    QString getFieldName() const { return m_name; }
    void setFieldType(int16_t v) { m_type = v; }
    int16_t getFieldType() const { return m_type; }
    void setFieldSize(int32_t v) { m_size = v; }
    int32_t getFieldSize() const { return m_size; }
    void setIsAutoNumber(bool v) { m_autoNumber = v; }
    bool getIsAutoNumber() const { return m_autoNumber; }
    void setCustomizeAutoNumber(bool v) { m_customize = v; }
    bool getCustomizeAutoNumber() const { return m_customize; }
    void setSeed(int32_t v) { m_seed = v; }
    int32_t getSeed() const { return m_seed; }
    void setIncrement(int32_t v) { m_increment = v; }
    int32_t getIncrement() const { return m_increment; }

    // A definition named the old name (case counts) takes the new name.
    void renameField(const QString& oldName, const QString& newName);
    bool isValid() const { return !m_name.trimmed().isEmpty(); }
    // Name (case counts), type, size and auto-number flag.
    bool isSameAs(const clsField* other) const;
    // The whole name between prefix and suffix, not split at "."; a suffix
    // inside the name is written twice.
    QString getSQLString(const QString& prefix, const QString& suffix) const;

private:
    QString m_name;
    int16_t m_type = 0;
    int32_t m_size = 0;
    bool m_autoNumber = false;
    bool m_customize = false;
    int32_t m_seed = 1;
    int32_t m_increment = 1;
};
