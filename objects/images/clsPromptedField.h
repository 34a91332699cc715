#pragma once
// The fill-in field a prompted image asks its picture through: its name
// (the placeholder text and the prompt), the last answer, how often to ask
// (FillEvery, SerializeOn) and the kind of answer (DataFormat 1: a
// picture). Stored as the block "VFFillIn". A picture answered at print
// time lives only in memory: the block keeps the last text value.
#include "core/infPersistent.h"

#include <QVariant>
#include <cstdint>

class clsPromptedField : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsPromptedField"); }
    QString getSaveTag() const override { return QStringLiteral("VFFillIn"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setFieldName(const QString& name) { m_name = name; }
    QString getFieldName() const { return m_name; }
    // A text answer is also what the block keeps; a picture (bytes) is not.
    void setFilledInValue(const QVariant& value);
    QVariant getFilledInValue() const { return m_value; }
    // Below 1 stores 1.
    void setFillEvery(int32_t n) { m_fillEvery = n < 1 ? 1 : n; }
    int32_t getFillEvery() const { return m_fillEvery; }
    void setSerializeOn(int32_t v) { m_serializeOn = v; }
    int32_t getSerializeOn() const { return m_serializeOn; }
    void setDataFormat(int32_t v) { m_dataFormat = v; }
    int32_t getDataFormat() const { return m_dataFormat; }
    // The one answer, whatever the position.
    QVariant getResponse(int32_t /*sequencePosition*/) const { return m_value; }

private:
    QString m_name = QStringLiteral("Field1");
    QVariant m_value = QStringLiteral("?");
    QString m_storedText = QStringLiteral("?");
    int32_t m_fillEvery = 1;
    int32_t m_serializeOn = 0;
    int32_t m_dataFormat = 0;
};
