#pragma once
// Stand-ins for the designs and the magnetic stripe until their own classes
// are registered: they keep the text of their block and write it back
// unchanged, and answer every query like an empty container.
#include "document/clsOpaqueBlock.h"
#include "document/infDocumentMember.h"

template <class Role>
class clsOpaqueMember : public Role {
public:
    explicit clsOpaqueMember(const QString& saveTag) : m_block(saveTag) {}

    QString className() const override { return QStringLiteral("clsOpaqueBlock"); }
    QString getSaveTag() const override { return m_block.getSaveTag(); }
    QString writeObject() const override { return m_block.writeObject(); }
    bool readObject(const QString& buffer) override { return m_block.readObject(buffer); }
    bool assignObject(const infPersistent& other) override
    {
        if (const auto* o = dynamic_cast<const clsOpaqueMember*>(&other))
            return m_block.assignObject(o->m_block);
        return m_block.assignObject(other);
    }
    const QString& getText() const { return m_block.getText(); }

private:
    clsOpaqueBlock m_block;
};

using clsOpaqueDesigns = clsOpaqueMember<infDocumentDesigns>;
using clsOpaqueMagStripe = clsOpaqueMember<infMagStripe>;
