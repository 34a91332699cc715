#pragma once
// A document member whose own class is not built yet: it keeps the exact
// text of its block and writes it back unchanged, so a document round-trips
// byte for byte. A new one (or one that read an empty text) writes the empty
// element of its save tag.
#include "core/taggedtext/infPersistent.h"

#include <QString>

class clsOpaqueBlock : public infPersistent {
public:
    clsOpaqueBlock() = default;
    explicit clsOpaqueBlock(QString saveTag) : m_saveTag(std::move(saveTag)) {}

    QString className() const override { return QStringLiteral("clsOpaqueBlock"); }
    QString getSaveTag() const override { return m_saveTag; }
    QString writeObject() const override;
    // Keeps the text as it is; an empty text returns to the default.
    bool readObject(const QString& buffer) override;
    // Takes another block's text (any persistent object's written text).
    bool assignObject(const infPersistent& other) override;

    // The text kept, "" for a default block.
    const QString& getText() const { return m_text; }

private:
    QString m_saveTag;
    QString m_text;
};
