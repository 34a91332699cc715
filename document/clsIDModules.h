#pragma once
// The modules of the card itself rather than drawn objects (block
// "IDModules"): the magnetic stripe. The queries, drawing and property
// access of the document reach the stripe through here; every answer is
// the neutral one when the stripe fails.
#include "document/infDocumentMember.h"

class clsIDModules : public infDocumentMember {
public:
    clsIDModules();

    QString className() const override { return QStringLiteral("clsIDModules"); }
    QString getSaveTag() const override { return QStringLiteral("IDModules"); }
    // <IDModules><MagStripe>stripe block</MagStripe> CR LF CR LF </IDModules> CR LF
    QString writeObject() const override;
    // The stripe reads the inner text of the first "MagStripe" element (an
    // empty text when there is none).
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // The held stripe itself.
    MagStripePtr getMagStripe() const { return m_stripe; }
    // Copies the stripe in; nothing for no stripe.
    void assignMagStripe(const infMagStripe* stripe);

    bool isSerialized() const override;
    bool needsSerialUpdate(clsDrawContext& context) override;
    bool isLinkedWithDB(const clsZDOSession* session) const override;
    bool containsDBField(const QString& fieldName) const override;
    bool containsAnyDBField() const override;
    bool requiresPrompting() const override;
    std::shared_ptr<clsArrayList> getObjectsOfType(int32_t objectType) const override;
    bool draw(clsDrawContext& context) override;
    bool setProperty(int32_t property, const QVariant& value) override;
    bool afterJobPrinted(const clsDrawContext& job) override;
    bool isPropertyEditable(int32_t property) const override;
    QVariant getProperty(int32_t property) const override;

private:
    MagStripePtr m_stripe;
};
