#pragma once
// The label stock of a document (block "TemplateInfo"): the page size and
// orientation, the rows and columns of labels, margins and gaps (mils), and
// the shapes of one label (outline first, then cut-outs). The shapes are
// object wrappers of the rectangle and ellipse kinds in an object
// collection, so their regions, outlines and stored items are the design
// objects' own; the kinds are registered at start-up.
#include "graphics/clsStdPicture.h"
#include "core/taggedtext/infPersistent.h"
#include "document/clsCollObj.h"

#include <cstdint>
#include <memory>

class clsTemplateInfo : public infPersistent {
public:
    // A letter page holding one default outline of 3500 by 2000 mils.
    clsTemplateInfo();

    QString className() const override { return QStringLiteral("clsTemplateInfo"); }
    QString getSaveTag() const override { return QStringLiteral("TemplateInfo"); }
    QString writeObject() const override;
    // The shapes come from the "CollObj" block (a text without one keeps the
    // shapes as they are, a list read empty gets the default outline; a
    // count that disagrees with the items keeps the items read and is
    // reported); every other key reads 0 when missing, which the setters
    // turn into their lower bounds. The block is written back as it was
    // read for as long as the shapes write the same as just after reading.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    QString getProductName() const { return m_productName; }
    void setProductName(const QString& v) { m_productName = v; }
    // Page width and height, left and top margin: negative values store 0.
    double getPageWidth() const { return m_pageWidth; }
    void setPageWidth(double v);
    double getPageHeight() const { return m_pageHeight; }
    void setPageHeight(double v);
    double getLeftMargin() const { return m_leftMargin; }
    void setLeftMargin(double v);
    double getTopMargin() const { return m_topMargin; }
    void setTopMargin(double v);
    double getRowSeparation() const { return m_rowSeparation; }
    void setRowSeparation(double v) { m_rowSeparation = v; }
    double getColumnSeparation() const { return m_columnSeparation; }
    void setColumnSeparation(double v) { m_columnSeparation = v; }
    // Rows and columns below 1 store 1.
    int32_t getRows() const { return m_rows; }
    void setRows(int32_t v) { m_rows = v < 1 ? 1 : v; }
    int32_t getColumns() const { return m_columns; }
    void setColumns(int32_t v) { m_columns = v < 1 ? 1 : v; }
    int32_t getPageOrientation() const { return m_pageOrientation; }
    void setPageOrientation(int32_t v) { m_pageOrientation = v; }
    int32_t getPageType() const { return m_pageType; }
    void setPageType(int32_t v) { m_pageType = v; }

    // Derived measures in mils (label width and height are the outline's):
    // the distance from one label to the next across and down, and the
    // page's edge left beside the last column and below the last row (0
    // without an outline).
    double getHorizontalPitch() const;
    double getVerticalPitch() const;
    double getRightMargin() const;
    double getBottomMargin() const;
    // Seven lines, each ended by CR LF: rows x columns, then the gaps,
    // margins and page size in the unit (a measuring unit code), three
    // decimals and the unit's abbreviation.
    QString getDescription(int32_t unit) const;

    // The template's own collection of shapes (not a copy).
    CollObjPtr getClipObjects() const { return m_clip; }
    // The outline (shape 1), or nullptr without shapes.
    ObjectPtr getOutlineObject() const { return m_clip->getObjectItem(1); }
    // Adds the default outline (a rectangle of 3500 by 2000 mils at (0, 0),
    // combine mode 5) when there is no shape.
    void validateClipObjects();
    // The label's region: the shapes combined, intersected with the
    // outline; in mils, or in the device's pixels. No region without shapes.
    clsRegion getClipWin32Region() const;
    clsRegion getClipWin32RegionInPixels(const clsScaleSurface* device) const;
    // Frames the label's region on the device (style 1 draws nothing).
    bool drawDocumentOutline(clsDrawTarget* device, int32_t fillStyle, int32_t color) const;
    // Draws the outline of every shape, or of the outline shape alone,
    // through unfilled copies in the pattern and colour; the shapes stay
    // as they are.
    bool drawCutoutsOutline(clsDrawContext& context, int32_t outlinePattern, int32_t lineColor) const;
    bool drawLabelOutline(clsDrawContext& context, int32_t outlinePattern, int32_t lineColor) const;

    // Reads a template file (.kvr) through the compressed container. A file
    // is a template only when its text is a "TemplateInfo" block (a design
    // holding one among its other blocks is none) with a product name and a
    // page and label layout in range; anything else is refused (false, the
    // record unchanged, the reason in *refusal). A damaged container is not
    // reported: the caller names the file it could not read.
    bool readFromFile(const QString& path, QString* refusal = nullptr);
    // Writes the template file; the file is replaced only once the new one
    // is complete, so a failed write leaves the old file as it was.
    bool writeToFile(const QString& path) const;
    // Why the record is no usable template (empty when it is one): no
    // product name, a page or label size out of range, margins or gaps
    // beyond the page, or more than 10,000 labels a page.
    QString layoutFault() const;
    // A picture of the page with its labels (the label shapes in every
    // cell), fitted into the maximum size; without one (0), an eighth of
    // the page in mils.
    // No picture for a record that is no usable template.
    PicturePtr generatePagePreview(bool showCardNumber, int32_t highlightFirst, int32_t highlightLast,
                                   bool verticalMajor, bool backSide, int32_t maxWidth, int32_t maxHeight) const;

private:
    QString m_productName;
    double m_pageWidth = 8500;
    double m_pageHeight = 11000;
    double m_leftMargin = 0;
    double m_topMargin = 0;
    double m_rowSeparation = 0;
    double m_columnSeparation = 0;
    int32_t m_rows = 1;
    int32_t m_columns = 1;
    int32_t m_pageOrientation = 1;
    int32_t m_pageType = 0;
    CollObjPtr m_clip;
    // The "CollObj" element as read and what the shapes wrote just after
    // reading it: while they still write the same, the element read is
    // written back, so items this build does not keep survive unchanged.
    QString m_readBlock;
    QString m_readWritten;
};
