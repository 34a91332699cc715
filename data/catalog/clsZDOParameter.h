#pragma once
// One parameter of a stored query or command: name, data-type code,
// direction, attributes, precision, scale, size and value. Block
// "Parameter"; the precision is stored under the key "Precesion", the form
// the stored documents carry.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace ado {
class Command;
}

class clsZDOParameter : public infPersistent {
public:
    enum class Same { Different, Same, Undecided };

    QString className() const override { return QStringLiteral("clsZDOParameter"); }
    QString getSaveTag() const override { return QStringLiteral("Parameter"); }
    QString writeObject() const override;
    // The block's content or the block; empty changes nothing.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    QString getParameterName() const { return m_name; }
    void setParameterName(const QString& v) { m_name = v; }
    int32_t getType() const { return m_type; }
    void setType(int32_t v) { m_type = v; }
    int32_t getDirection() const { return m_direction; }
    void setDirection(int32_t v) { m_direction = v; }
    int32_t getAttributes() const { return m_attributes; }
    void setAttributes(int32_t v) { m_attributes = v; }
    uint8_t getPrecision() const { return m_precision; }
    void setPrecision(uint8_t v) { m_precision = v; }
    uint8_t getNumericScale() const { return m_scale; }
    void setNumericScale(uint8_t v) { m_scale = v; }
    int32_t getSize() const { return m_size; }
    void setSize(int32_t v) { m_size = v; }
    bool setParameterValue(const QVariant& value);
    QVariant getParameterValue() const { return m_value; }

    // Binds the value to the command (named when the parameter has a name
    // and the command text uses ":name", else positionally).
    bool applyAttributesToADOCommand(ado::Command* command) const;
    Same isSameAs(const clsZDOParameter* other) const;

    // 0 for what is not a number, else rounded and clamped to 0..255.
    static uint8_t getValidByteValue(const QVariant& value);

private:
    QString m_name;
    int32_t m_type = 0;
    int32_t m_direction = 0;
    int32_t m_attributes = 0;
    uint8_t m_precision = 0;
    uint8_t m_scale = 0;
    int32_t m_size = 0;
    QVariant m_value;
};

using ZDOParameterPtr = std::shared_ptr<clsZDOParameter>;
