#pragma once
// The text of a card or label: a rich text (clsText) whose "<<name>>" tags
// are filled at print time by the variable fields of its composite field.
// Geometry, drawing and properties go to the text; the variable-field
// questions to the composite field. In the design view (draw mode 0) the
// tags show; any other mode shows the values and puts the design text
// back afterwards. Stored as "TextField": the "CompositeField" block, then
// the "Text" block, each followed by one further CR LF.
#include "document/infDesignObject.h"
#include "objects/text/clsCompositeFieldObject.h"
#include "objects/text/clsText.h"

class clsTextField : public clsCompositeFieldObject {
public:
    clsTextField();
    QString className() const override { return QStringLiteral("clsTextField"); }
    QString getSaveTag() const override { return QStringLiteral("TextField"); }
    QString getObjectIdentifier() const override { return QStringLiteral("text field"); }

    clsCompositeField& getCompositeField() { return *m_composite; }
    void setCompositeField(const clsCompositeField* field);
    clsText& getTextProperties() { return *m_text; }
    void setTextProperties(const clsText* text);
    // The composite text follows the text's RTF; fields whose tags are gone
    // are dropped.
    bool synchronize();
    QStringList getFieldNames() const;
    int32_t getLeft() const;
    int32_t getTop() const;
    int32_t getWidth() const;
    int32_t getHeight() const;

    BoundingBoxPtr getUpdateArea() const override { return m_text->getUpdateArea(); }
    bool isResizable() const override { return m_text->isResizable(); }
    bool isAspectLocked() const override { return m_text->isAspectLocked(); }
    bool isCenterLocked() const override { return m_text->isCenterLocked(); }
    bool isPointOnObject(int32_t x, int32_t y) const override { return m_text->isPointOnObject(x, y); }
    bool isRectOnObject(const clsBoundingBox* r) const override { return m_text->isRectOnObject(r); }
    clsRegion getWin32Region() const override { return m_text->getWin32Region(); }

    void draw(clsDrawContext& context) override;
    void drawThumbnailPicture(clsDrawContext& context) override { m_text->drawThumbnailPicture(context); }
    void correctColors(int32_t oldMask, int32_t newMask) override { m_text->correctColors(oldMask, newMask); }

    // Every code goes to both parts; reads answer from the text.
    bool setProperty(int32_t id, const QVariant& value) override;
    bool afterJobPrinted(const clsDrawContext& job) override { return m_composite->afterJobPrinted(job); }
    QVariant getProperty(int32_t id) const override { return m_text->getProperty(id); }
    bool isPropertyEditable(int32_t id) const override { return m_text->isPropertyEditable(id); }

    bool assignObject(const infPersistent& other) override;
    bool readObject(const QString& buffer) override;
    QString writeObject() const override;

protected:
    // The box is the text's outline: a box of the same size moves the text,
    // a new size lays the text out again in it.
    clsBoundingBox shownBox() const override { return *m_text->getBoundingBox(); }
    void placeBox(int32_t x, int32_t y, int32_t width, int32_t height) override;

private:
    // The text's outline is the box: the stored box is never used.
    using clsBoxObject::setLeft;
    using clsBoxObject::setTop;
    using clsBoxObject::setWidth;
    using clsBoxObject::setHeight;
    using clsBoxObject::getPhysicalBoundingBox;
    std::shared_ptr<clsText> m_text;
    // Read from an older block that held no composite field: written back
    // the same way while the fields are still those the tags give.
    bool m_withoutComposite = false;
};
