#include "document/clsTemplateInfo.h"

#include "core/modBufferIO.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <limits>

namespace {

int32_t whole(double v) { return rt::roundToInt32(v); }

} // namespace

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
