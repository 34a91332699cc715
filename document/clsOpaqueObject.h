#pragma once
// A design object of a kind this build does not draw. It keeps the inner
// text of its stored element exactly as read and writes it back unchanged,
// so a document round-trips byte for byte. It has no geometry: every other
// operation gives the neutral answer.
#include "core/taggedtext/modBufferIOView.h"
#include "document/infDesignObject.h"
#include "document/modObjectKindsTable.h"

class clsOpaqueObject : public infDesignObject, public infPersistentView {
public:
    explicit clsOpaqueObject(const modObjectKinds::KindInfo& kind) : m_kind(kind) {}

    QString className() const override { return QString::fromLatin1(m_kind.className); }
    QString getSaveTag() const override { return QString::fromLatin1(m_kind.saveTag); }
    QString getObjectIdentifier() const override { return QString::fromLatin1(m_kind.identifier); }

    // The element of the save tag, tags included; a buffer without it (an
    // older layout) is kept whole.
    bool readObject(const QString& buffer) override { return readObjectView(buffer); }
    bool readObjectView(QStringView buffer) override;
    // The kept text is the element's inner text as handed in, line ends
    // around it included: it is never read in place of a rebuilt element.
    bool readsElementInPlace() const override { return false; }
    QString writeObject() const override;
    void appendObject(QString& out) const override;
    // Copies another opaque object of the same save tag.
    bool assignObject(const infPersistent& other) override;

    const QString& storedText() const { return m_content; }

private:
    modObjectKinds::KindInfo m_kind;
    QString m_content;
};
