#pragma once
// Whether the document window shows its rulers (block "RulerSettings").
#include "core/taggedtext/infPersistent.h"

class clsRulerSettings : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsRulerSettings"); }
    QString getSaveTag() const override { return QStringLiteral("RulerSettings"); }
    QString writeObject() const override;
    // Reads "RulerVisibility" from anywhere in the text; true when missing.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    bool getRulerVisibility() const { return m_visible; }
    void setRulerVisibility(bool visible) { m_visible = visible; }

private:
    bool m_visible = true;
};
