#pragma once
// The container half of the design-object operations, as the document asks
// them of its designs and as the ID modules ask them of the magnetic stripe.
// Every answer defaults to the neutral one (false, an empty value, an empty
// list), so a stand-in that only keeps its text answers like an empty
// container.
#include "core/collections/clsArrayList.h"
#include "core/taggedtext/infPersistent.h"

#include <QVariant>
#include <cstdint>
#include <memory>

class clsDrawContext;
class clsZDOSession;
class clsUpdateArea;

class infDocumentMember : public infPersistent {
public:
    virtual bool isSerialized() const { return false; }
    virtual bool needsSerialUpdate(clsDrawContext&) { return false; }
    // session: the document's data session.
    virtual bool isLinkedWithDB(const clsZDOSession*) const { return false; }
    virtual bool containsDBField(const QString&) const { return false; }
    virtual bool containsAnyDBField() const { return false; }
    virtual bool requiresPrompting() const { return false; }
    // A new list, never nullptr.
    virtual std::shared_ptr<clsArrayList> getObjectsOfType(int32_t) const
    {
        return std::make_shared<clsArrayList>();
    }
    virtual bool translucentDraw(clsDrawContext&, clsUpdateArea*) { return false; }
    virtual bool draw(clsDrawContext&) { return false; }
    virtual bool move(int32_t, int32_t) { return false; }
    virtual bool correctColors(int32_t, int32_t) { return false; }
    virtual bool isTranslucent() const { return false; }
    virtual bool setProperty(int32_t, const QVariant&) { return false; }
    // After a print job the printer took (see infDesignObject).
    virtual bool afterJobPrinted(const clsDrawContext&) { return false; }
    virtual bool isPropertyEditable(int32_t) const { return false; }
    virtual QVariant getProperty(int32_t) const { return QVariant(); }
    virtual bool isPropertyTrue(int32_t) const { return false; }
};

// The designs of a document (save tag "Designs").
class infDocumentDesigns : public infDocumentMember {};

// The magnetic stripe of the ID modules (save tag "MagStripe").
class infMagStripe : public infDocumentMember {};

using DocumentDesignsPtr = std::shared_ptr<infDocumentDesigns>;
using MagStripePtr = std::shared_ptr<infMagStripe>;
