#pragma once
// The field values of the record being drawn, as a print condition tests
// them. The data layer fills one from its recordset's current record.
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>

class clsCurrentRecord {
public:
    struct Field {
        QString name;
        QVariant value;
    };

    void addField(const QString& name, const QVariant& value) { m_fields.append({name, value}); }
    int32_t count() const { return static_cast<int32_t>(m_fields.size()); }
    // The field of that name, compared without regard to case; a name
    // qualified by its table ("Visitors.LastName") also finds the plain
    // column. nullptr when there is none.
    const QVariant* findField(const QString& name) const;

private:
    QVector<Field> m_fields;
};
