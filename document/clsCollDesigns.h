#pragma once
// The designs of one document, in order, one of them current. Stored as
// the block "Designs" around its named list (base name "Design "); answers
// the container half of the design-object protocol for the document:
// queries, move, rescale and colour correction over every design, drawing
// and properties through the current design only.
#include "core/collections/clsNamedList.h"
#include "core/taggedtext/modBufferIOView.h"
#include "document/clsDesign.h"
#include "document/infDocumentMember.h"

#include <functional>

class clsDocument;
class clsZDOSession;

class clsCollDesigns : public infDocumentDesigns, public infPersistentView {
public:
    // The document's designs; nullptr while the document keeps them as
    // their stored block (this class not registered).
    static std::shared_ptr<clsCollDesigns> ofDocument(const clsDocument& document);

    // One design, "Design 1", current.
    clsCollDesigns();

    QString className() const override { return QStringLiteral("clsCollDesigns"); }
    QString getSaveTag() const override { return QStringLiteral("Designs"); }
    QString writeObject() const override;
    void appendObject(QString& out) const override;
    // Replaces the designs by those read. Afterwards the current design is
    // always one of the list: the stored one, else the first; a text
    // without designs leaves one new design.
    bool readObject(const QString& buffer) override { return readObjectView(buffer); }
    bool readObjectView(QStringView buffer) override;
    // Deep copies of the designs and the current position; the base name
    // stays.
    bool assignObject(const infPersistent& other) override;

    int32_t getCurrentDesignIndex() const { return m_designs.getCurrentItemIndex(); }
    void setCurrentDesignIndex(int32_t position) { m_designs.setCurrentItemIndex(position); }
    DesignPtr getCurrentDesign() const { return std::dynamic_pointer_cast<clsDesign>(m_designs.getCurrentItem()); }
    void setCurrentDesign(DesignPtr design) { m_designs.setCurrentItem(std::move(design)); }
    void setCurrentDesignToNext() { m_designs.setCurrentItemToNext(); }
    void setCurrentDesignToPrevious() { m_designs.setCurrentItemToPrevious(); }
    bool isCurrentDesignAtFront() const { return m_designs.isCurrentItemAtFront(); }
    bool isCurrentDesignAtBack() const { return m_designs.isCurrentItemAtBack(); }
    bool addDesign(DesignPtr design);
    bool addDesignAtPosition(int32_t position, DesignPtr design);
    DesignPtr getDesign(int32_t position) const { return m_designs.getItemAs<clsDesign>(position); }
    int32_t getNumberOfDesigns() const { return m_designs.getNumberOfItems(); }
    clsNamedList& getDesignList() { return m_designs; }
    const clsNamedList& getDesignList() const { return m_designs; }
    // False, keeping it, for the only design.
    bool removeDesign(int32_t position);
    int32_t getDesignPosition(const DesignPtr& design) const { return m_designs.getItemPosition(design); }

    // The container operations.
    bool move(int32_t dx, int32_t dy) override;
    bool rescale(double xRatio, double yRatio);
    bool isSerialized() const override;
    bool needsSerialUpdate(clsDrawContext& context) override;
    bool isLinkedWithDB(const clsZDOSession* session) const override;
    bool containsDBField(const QString& fieldName) const override;
    bool containsAnyDBField() const override;
    bool requiresPrompting() const override;
    std::shared_ptr<clsArrayList> getObjectsOfType(int32_t objectType) const override;
    // Last design to first.
    bool correctColors(int32_t oldMask, int32_t newMask) override;
    bool isTranslucent() const override;
    bool draw(clsDrawContext& context) override;
    bool translucentDraw(clsDrawContext& context, clsUpdateArea* area) override;
    bool setProperty(int32_t id, const QVariant& value) override;
    bool afterJobPrinted(const clsDrawContext& job) override;
    bool isPropertyEditable(int32_t id) const override;
    QVariant getProperty(int32_t id) const override;
    bool isPropertyTrue(int32_t id) const override;

private:
    template <class Test>
    bool anyDesign(Test test) const;
    // The very object, not only one of the same name.
    bool isInList(const clsNamedList::Item& item) const;

    clsNamedList m_designs;
};

using CollDesignsPtr = std::shared_ptr<clsCollDesigns>;
