#include "document/clsTemplateInfo.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/container/modCompressedString.h"
#include "graphics/infLabelOutlines.h"
#include "graphics/modGraphicsRegions.h"
#include "graphics/modPictureBox.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <limits>

namespace {

int32_t whole(double v) { return rt::roundToInt32(v); }

// The label shapes as the page preview draws them in each cell: their
// combined region, moved cell by cell.
class ShapeOutlines : public infLabelOutlines {
public:
    explicit ShapeOutlines(QList<clsLabelShape> shapes) : m_shapes(std::move(shapes)) {}

    std::shared_ptr<infLabelOutlines> copy() const override { return std::make_shared<ShapeOutlines>(m_shapes); }
    void move(int32_t dx, int32_t dy) override
    {
        for (clsLabelShape& s : m_shapes) {
            s.x += dx;
            s.y += dy;
        }
    }
    bool fillWin32Region(clsDrawTarget* target, int32_t fillStyle, gdi::ColorRef color) override
    {
        const clsRegion r = region(target);
        return r.isValid() && modGraphics::kvqFillRegion(target, r, fillStyle, static_cast<int32_t>(color));
    }
    bool drawWin32RegionOutline(clsDrawTarget* target, int32_t fillStyle, gdi::ColorRef color) override
    {
        const clsRegion r = region(target);
        return r.isValid() && modGraphics::kvqFrameRegion(target, r, fillStyle, static_cast<int32_t>(color), 1, 1);
    }

private:
    clsRegion shapeRegion(const clsScaleSurface* target, const clsLabelShape& s) const
    {
        const int32_t x2 = s.x + s.width;
        const int32_t y2 = s.y + s.height;
        if (s.shapeType == 2)
            return modGraphics::kvqCreateEllipticRgn(target, s.x, s.y, x2, y2);
        return modGraphics::kvqCreateRoundRectRgn(target, s.x, s.y, x2, y2, s.cornerWidth, s.cornerHeight);
    }
    clsRegion region(const clsScaleSurface* target) const
    {
        if (m_shapes.isEmpty() || !target)
            return clsRegion();
        clsRegion r = shapeRegion(target, m_shapes.first());
        const clsRegion outline = r;
        for (qsizetype i = 1; i < m_shapes.size(); ++i)
            r = clsRegion::combine(r, shapeRegion(target, m_shapes[i]), m_shapes[i].combineMode);
        return clsRegion::combine(r, outline, clsRegion::rgnAnd);
    }

    QList<clsLabelShape> m_shapes;
};

} // namespace

bool clsTemplateInfo::readFromFile(const QString& path)
{
    try {
        const QString text = modCompressedString::readStringFromFile(path);
        if (text.isEmpty())
            return false;
        readObject(text);
        validateClipObjects();
        return true;
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

PicturePtr clsTemplateInfo::generatePagePreview(bool showCardNumber, int32_t highlightFirst, int32_t highlightLast,
                                                bool verticalMajor, bool backSide, int32_t maxWidth,
                                                int32_t maxHeight) const
{
    const clsLabelShape* outline = getOutlineObject();
    if (!outline)
        return nullptr;
    QList<clsLabelShape> shapes;
    for (int32_t i = 1; i <= m_clip->getNumberOfShapes(); ++i)
        shapes << *m_clip->getShape(i);
    return modPictureBox::drawPagePreview(std::make_shared<ShapeOutlines>(shapes), m_pageWidth, m_pageHeight,
                                          outline->width, outline->height, m_rowSeparation, m_columnSeparation,
                                          m_topMargin, m_leftMargin, m_rows, m_columns, showCardNumber,
                                          highlightFirst, highlightLast, verticalMajor, backSide, maxWidth, maxHeight);
}

clsTemplateInfo::clsTemplateInfo()
    : m_productName(QStringLiteral("CR80 - Credit Card Size")), m_clip(std::make_shared<clsClipShapeList>())
{
    validateClipObjects();
}

void clsTemplateInfo::setPageWidth(double v) { m_pageWidth = v > 0 ? v : 0; }
void clsTemplateInfo::setPageHeight(double v) { m_pageHeight = v > 0 ? v : 0; }
void clsTemplateInfo::setLeftMargin(double v) { m_leftMargin = v > 0 ? v : 0; }
void clsTemplateInfo::setTopMargin(double v) { m_topMargin = v > 0 ? v : 0; }

QString clsTemplateInfo::writeObject() const
{
    using namespace modBufferIO;
    QString s = m_clip->writeObject() + QStringLiteral("\r\n");
    s += writeText(u"ProductName", m_productName);
    s += writeValue(u"PageWidth", m_pageWidth);
    s += writeValue(u"PageHeight", m_pageHeight);
    s += writeValue(u"LeftMargin", m_leftMargin);
    s += writeValue(u"TopMargin", m_topMargin);
    s += writeValue(u"Rows", m_rows);
    s += writeValue(u"Columns", m_columns);
    s += writeValue(u"RowSeparation", m_rowSeparation);
    s += writeValue(u"ColumnSeparation", m_columnSeparation);
    s += writeValue(u"PageOrientation", m_pageOrientation);
    s += writeValue(u"PageType", m_pageType);
    return writeElement(getSaveTag(), s);
}

bool clsTemplateInfo::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    m_clip->readObject(buffer);
    setProductName(readText(buffer, u"ProductName"));
    setPageWidth(readValue(buffer, u"PageWidth"));
    setPageHeight(readValue(buffer, u"PageHeight"));
    setLeftMargin(readValue(buffer, u"LeftMargin"));
    setTopMargin(readValue(buffer, u"TopMargin"));
    setRows(whole(readValue(buffer, u"Rows")));
    setColumns(whole(readValue(buffer, u"Columns")));
    setRowSeparation(readValue(buffer, u"RowSeparation"));
    setColumnSeparation(readValue(buffer, u"ColumnSeparation"));
    setPageOrientation(whole(readValue(buffer, u"PageOrientation")));
    setPageType(whole(readValue(buffer, u"PageType")));
    rt::clearError();
    return true;
}

bool clsTemplateInfo::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsTemplateInfo*>(&other);
    if (!o)
        return false;
    if (o == this)
        return true;
    m_productName = o->m_productName;
    setPageWidth(o->m_pageWidth);
    setPageHeight(o->m_pageHeight);
    setColumns(o->m_columns);
    setRows(o->m_rows);
    setLeftMargin(o->m_leftMargin);
    setTopMargin(o->m_topMargin);
    m_rowSeparation = o->m_rowSeparation;
    m_columnSeparation = o->m_columnSeparation;
    m_pageOrientation = o->m_pageOrientation;
    m_pageType = o->m_pageType;
    m_clip->assignObject(*o->m_clip);
    validateClipObjects();
    return true;
}

void clsTemplateInfo::validateClipObjects()
{
    if (m_clip->getNumberOfShapes() == 0)
        m_clip->addShape(clsLabelShape());
}

clsRegion clsTemplateInfo::getClipRegion() const
{
    const clsLabelShape* outline = getOutlineObject();
    if (!outline)
        return clsRegion();
    return clsRegion::combine(m_clip->getCombinedRegion(), outline->getRegion(), clsRegion::rgnAnd);
}
