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
    // The label's clip region in mils, or in the device's pixels; the
    // caller owns it.
    clsRegion getClipWin32Region() const { return m_template->getClipWin32Region(); }
    clsRegion getClipWin32RegionInPixels(const clsScaleSurface* device) const
    {
        return m_template->getClipWin32RegionInPixels(device);
    }
    // The template's page picture (see clsTemplateInfo).
    PicturePtr generatePagePreview(bool showCardNumber, int32_t highlightFirst, int32_t highlightLast,
                                   bool verticalMajor, bool backSide, int32_t maxWidth, int32_t maxHeight) const;
    // Frames the label's clip region on the device.
    bool drawDocumentOutline(clsDrawTarget* device, int32_t fillStyle, int32_t color) const;
    // The outlines of every clip shape, or of the outline shape alone.
    bool drawCutoutsOutline(clsDrawContext& context, int32_t outlinePattern, int32_t lineColor) const;
    bool drawLabelOutline(clsDrawContext& context, int32_t outlinePattern, int32_t lineColor) const;
    // Takes the catalogue's template of the same product name; nothing when
    // the catalogue does not hold it.
    void resetDefaults();

private:
    void readClipRegionVerR5(const QString& buffer, double dpi);
    std::shared_ptr<clsTemplateInfo> m_template;
    QString m_group;
};
