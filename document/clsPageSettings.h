#pragma once
// What stock a document prints on and the size of one label (block
// "PageSettings"): the label-stock template and the document group. The
// document's width and height are the label outline's, not the page's.
// Two older layouts are read as well.
#include "core/taggedtext/infPersistent.h"
#include "document/clsTemplateInfo.h"
#include "graphics/clsBoundingBox.h"

#include <memory>

class clsPageSettings : public infPersistent {
public:
    clsPageSettings();

    QString className() const override { return QStringLiteral("clsPageSettings"); }
    QString getSaveTag() const override { return QStringLiteral("PageSettings"); }
    QString writeObject() const override;
    // The current layout when the text holds a "TemplateInfo" element with
    // content, else the release-5 layout. A missing group reads empty.
    bool readObject(const QString& buffer) override;
    // Copies the template, then the group.
    bool assignObject(const infPersistent& other) override;
    void readObjectVerR5(const QString& buffer);
    // The oldest layout: "DOCSIZE" (height|width|unit|dpi) and "DOCType".
    void readOldDOCSettings(const QString& buffer);

    // Copies the template in; nullptr makes a new one, hands it back and
    // copies it in.
    void setTemplateInfo(std::shared_ptr<clsTemplateInfo>& templateInfo);
    std::shared_ptr<clsTemplateInfo> getTemplateInfo() const { return m_template; }
    QString getDocumentGroup() const { return m_group; }
    void setDocumentGroup(const QString& group) { m_group = group; }

    // The outline's size; 0 without an outline.
    double getDocumentWidth() const;
    double getDocumentHeight() const;
    // Sets the outline's width, then its height (whole mils, half to even).
    void setDocumentDimensions(double width, double height);
    // A new box at (0, 0) of the document size, rounded half to even.
    std::shared_ptr<clsBoundingBox> getBoundingBox() const;
    double getPageWidth() const { return m_template->getPageWidth(); }
    double getPageHeight() const { return m_template->getPageHeight(); }
    int32_t getPageOrientation() const { return m_template->getPageOrientation(); }
    // Rows times columns; 0 when the product leaves 32 bits.
    int32_t getLabelsPerPage() const;
    // The label's clip region in mils.
    clsRegion getClipRegion() const { return m_template->getClipRegion(); }
    // Takes the catalogue's template of the same product name; nothing when
    // the catalogue does not hold it.
    void resetDefaults();

private:
    void readClipRegionVerR5(const QString& buffer, double dpi);
    std::shared_ptr<clsTemplateInfo> m_template;
    QString m_group;
};
