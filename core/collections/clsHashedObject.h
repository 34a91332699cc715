#pragma once
// A text key joined with an object reference (never a copy of the object).
#include "core/taggedtext/infKvqObject.h"

#include <QString>

class clsHashedObject : public infKvqObject {
public:
    QString className() const override { return QStringLiteral("clsHashedObject"); }

    // Takes other's key and the same object; no other pair resets both.
    void assignObject(const clsHashedObject* other);
    void setHashKey(const QString& key) { m_key = key; }
    QString getHashKey() const { return m_key; }
    void setObject(KvqObjectPtr object) { m_object = std::move(object); }
    KvqObjectPtr getObject() const { return m_object; }

private:
    QString m_key;
    KvqObjectPtr m_object;
};
