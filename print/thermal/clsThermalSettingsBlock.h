#pragma once
// What the label-printer settings blocks (clsEPL2, clsZPL2) share: reading
// the keys from whatever text holds them, copying, and writing a block back
// exactly as it was read while its values are unchanged (a block with keys
// outside it, or none at all, is written anew). Derived supplies
// readFields(text) and writeBlock().
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

namespace modThermalSettingsIO {
// The first element of that tag exactly as it stands in the buffer, with
// the line break after it; empty when there is none.
QString blockAsRead(const QString& buffer, QStringView tag);
} // namespace modThermalSettingsIO

template <class Derived, class Values>
class clsThermalSettingsBlock : public infPersistent, public Values {
public:
    QString writeObject() const override
    {
        if (isUnchangedSinceRead())
            return m_read->first;
        return self().writeBlock();
    }

    bool readObject(const QString& buffer) override
    {
        self().readFields(buffer);
        const QString block = modThermalSettingsIO::blockAsRead(buffer, this->getSaveTag());
        Derived probe;
        probe.readFields(block);
        if (static_cast<const Values&>(probe) == values())
            m_read.emplace(block, values());
        else
            m_read.reset();
        return true;
    }

    bool assignObject(const infPersistent& other) override
    {
        const auto* o = dynamic_cast<const Derived*>(&other);
        if (!o)
            return false;
        static_cast<Values&>(*this) = *o;
        m_read = o->m_read;
        return true;
    }

    // True when the values are those last read and the block as read is
    // what writeObject gives.
    bool isUnchangedSinceRead() const { return m_read && m_read->second == values(); }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
    const Values& values() const { return static_cast<const Values&>(*this); }
    // The block exactly as read (empty when the text held none) and the
    // values read from it.
    std::optional<std::pair<QString, Values>> m_read;
};
