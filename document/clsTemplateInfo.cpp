/*
 * Keeps the layout of one label stock, with its page, margins, gaps, grid and clip shapes, and
 * turns it into text, files, regions and pictures. The label's size is not a value of its own but
 * comes from the outline, which is item 1 of the shape list; validateClipObjects puts one in when
 * the list is empty. Text passes through readObject and writeObject, which accept odd values,
 * while layoutFault judges them before a file is taken over or a page is previewed. Two texts kept
 * beside the shape list let unchanged shapes be written back as they were read, and they have to
 * change together with the list.
 */
#include "document/clsTemplateInfo.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/container/modCompressedString.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/infLabelOutlines.h"
#include "graphics/modGraphicsRegions.h"
#include "graphics/modPictureBox.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <QLocale>

#include <cmath>
#include <exception>

namespace {

int32_t whole(double v) { return rt::roundToInt32(v); }

// The shapes' region intersected with the outline's, in the device's
// pixels or (without a device) in mils.
clsRegion labelRegion(const clsCollObj& shapes, const clsScaleSurface* device)
{
    const ObjectPtr outline = shapes.getObjectItem(1);
    if (!outline)
        return {};
    const clsRegion combined = device ? shapes.getWin32RegionInPixels(device) : shapes.getWin32Region();
    const clsRegion own = device ? outline->getWin32RegionInPixels(device) : outline->getWin32Region();
    if (!combined.isValid() || !own.isValid())
        return {};
    // Only what both regions cover is kept, so a shape reaching past the label is cut at its edge:
    // with an outline 3000 wide, a shape that runs from 2800 to 3200 counts up to 3000.
    return clsRegion::combine(combined, own, clsRegion::rgnAnd);
}

// The label shapes as the page preview draws them in each cell: a copy of
// the template's shapes, moved cell by cell.
class ShapeOutlines : public infLabelOutlines {
public:
    // The shapes are copied because move shifts them from cell to cell; working on the template's
    // own list would displace the label itself.
    explicit ShapeOutlines(const clsCollObj& shapes) { m_shapes.assignObject(shapes); }

    std::shared_ptr<infLabelOutlines> copy() const override { return std::make_shared<ShapeOutlines>(m_shapes); }
    void move(int32_t dx, int32_t dy) override { m_shapes.move(dx, dy); }
    bool fillWin32Region(clsDrawTarget* target, int32_t fillStyle, gdi::ColorRef color) override
    {
        if (!target)
            return false;
        // The region is worked out anew at each call, since the shapes may have moved since the
        // last one.
        const clsRegion r = labelRegion(m_shapes, target);
        return r.isValid() && modGraphics::kvqFillRegion(target, r, fillStyle, static_cast<int32_t>(color));
    }
    bool drawWin32RegionOutline(clsDrawTarget* target, int32_t fillStyle, gdi::ColorRef color) override
    {
        return target && m_shapes.drawWin32RegionOutline(target, fillStyle, static_cast<int32_t>(color));
    }

private:
    clsCollObj m_shapes;
};

} // namespace

// Works all or nothing: the file is read into a scratch template, and this one changes only in the
// assignment at the end. Each refusal returns false with a short reason in refusal, which may be
// nullptr; on success refusal is not touched.
bool clsTemplateInfo::readFromFile(const QString& path, QString* refusal)
{
    auto refuse = [refusal](const QString& why) {
        if (refusal)
            *refusal = why;
        return false;
    };
    try {
        // A damaged file is told of once, by the caller, with the others it
        // could not read: the container reads it quietly.
        bool readable = false;
        const QString text = modCompressedString::readStringFromFileQuietly(path, &readable);
        if (!readable)
            return refuse(QStringLiteral("unreadable"));
        // A template file is one template record; a design, which holds its
        // stock's record among much else, is none.
        if (!QStringView(text).trimmed().startsWith(modBufferIO::getOpenTag(getSaveTag())))
            return refuse(QStringLiteral("no template file"));
        const QVariant block = modBufferIO::getElementWithTags(text, getSaveTag());
        if (!block.isValid() || block.toString().trimmed().isEmpty())
            return refuse(QStringLiteral("no template block"));
        // A file without a cut-out list keeps this record's shapes.
        clsTemplateInfo read;
        read.assignObject(*this);
        read.readObject(block.toString());
        const QString why = read.layoutFault();
        if (!why.isEmpty())
            return refuse(why);
        // A damaged shape keeps the text it could not read as it stands; when
        // that text holds the template's own tag, what the record writes
        // would open as no template at all: the file is damaged.
        const QVariant written = modBufferIO::getElementWithTags(read.writeObject(), getSaveTag());
        if (!written.isValid())
            return refuse(QStringLiteral("damaged shapes"));
        // Nor may it save as a file that no longer opens (a damaged shape
        // list can swallow the elements after it once written out again).
        clsTemplateInfo reopened;
        // Reads back what the scratch template would write and judges it again, so a template is
        // accepted only if its layout also survives one round of saving and opening.
        reopened.readObject(written.toString());
        if (!reopened.layoutFault().isEmpty())
            return refuse(QStringLiteral("damaged shapes"));
        assignObject(read);
        return true;
    } catch (const std::exception&) {
        // An exception from any step ends here, so "unreadable" can also mean that the text was
        // loaded but could not be taken apart.
        rt::clearError();
        return refuse(QStringLiteral("unreadable"));
    }
}

// Returns the first fault found, or an empty string for a usable layout. The page size is tested
// before the margins and gaps because it serves as their limit.
QString clsTemplateInfo::layoutFault() const
{
    // Wider than any sheet or roll a printer takes (1,000 inches).
    constexpr double kLargest = 1.0e6;
    constexpr int32_t kMostCells = 10000;
    // The finite test refuses NaN and infinity as well as values outside the bounds; both bounds
    // themselves are allowed.
    auto inRange = [](double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; };
    if (m_productName.trimmed().isEmpty())
        return QStringLiteral("no product name");
    if (!inRange(m_pageWidth, 1, kLargest) || !inRange(m_pageHeight, 1, kLargest))
        return QStringLiteral("page size");
    if (!inRange(m_leftMargin, 0, m_pageWidth) || !inRange(m_topMargin, 0, m_pageHeight))
        return QStringLiteral("margins");
    // Gaps may be negative, which makes neighbouring labels overlap, but not by more than the
    // page's own size.
    if (!inRange(m_rowSeparation, -m_pageHeight, m_pageHeight)
        || !inRange(m_columnSeparation, -m_pageWidth, m_pageWidth))
        return QStringLiteral("gaps");
    // The total is limited as well as each count: 200 rows by 50 columns make 10,000 cells and
    // pass, 200 by 51 make 10,200 and do not. The product is taken in 64 bits so that it cannot
    // wrap round to a small number.
    if (m_rows > kMostCells || m_columns > kMostCells || qint64(m_rows) * m_columns > kMostCells)
        return QStringLiteral("rows and columns");
    const ObjectPtr outline = getOutlineObject();
    if (!outline || !inRange(outline->getLabelWidth(), 1, kLargest) || !inRange(outline->getLabelHeight(), 1, kLargest))
        return QStringLiteral("label size");
    return QString();
}

// The step from one label's left edge to the next one's: a label 2500 wide with a gap of 125 gives
// 2625. Without an outline only the gap is left.
double clsTemplateInfo::getHorizontalPitch() const
{
    const ObjectPtr outline = getOutlineObject();
    return (outline ? outline->getLabelWidth() : 0) + m_columnSeparation;
}

double clsTemplateInfo::getVerticalPitch() const
{
    const ObjectPtr outline = getOutlineObject();
    return (outline ? outline->getLabelHeight() : 0) + m_rowSeparation;
}

// What remains to the right of the last column. There is one gap fewer than there are columns: a
// page of 8500 with a left margin of 250 and 3 columns of 2500, 125 apart, leaves 8500 - 250 -
// 7500 - 250 = 500. The result is negative when the labels do not fit.
double clsTemplateInfo::getRightMargin() const
{
    const ObjectPtr outline = getOutlineObject();
    if (!outline)
        return 0;
    return m_pageWidth - m_leftMargin - m_columns * outline->getLabelWidth() - (m_columns - 1) * m_columnSeparation;
}

// The same sum down the page: a height of 11000, a top margin of 500 and 4 rows of 2000, 500
// apart, leave 11000 - 500 - 8000 - 1500 = 1000.
double clsTemplateInfo::getBottomMargin() const
{
    const ObjectPtr outline = getOutlineObject();
    if (!outline)
        return 0;
    return m_pageHeight - m_topMargin - m_rows * outline->getLabelHeight() - (m_rows - 1) * m_rowSeparation;
}

QString clsTemplateInfo::getDescription(int32_t unit) const
{
    const QString abbreviation = modMeasurements::getUnitAbbreviation(unit);
    // The user's decimal separator, and no thousands separator: 11000.000.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const auto length = [&](double mils) {
        // Three decimals, halves to even, in the user's number format.
        const double scaled = modMeasurements::convertFromMils(mils, unit) * 1000.0;
        // Rounding happens before formatting so that the half-to-even rule decides the last digit:
        // 2.0625 scales to 2062.5, rounds to 2062 and shows as 2.062.
        const double rounded = std::nearbyint(scaled) / 1000.0;
        return locale.toString(rounded, 'f', 3) + u' ' + abbreviation + u' ';
    };
    const QString end = QStringLiteral("\r\n");
    QString s;
    s += QStringLiteral("rows x cols     : ") + QString::number(m_rows) + QStringLiteral(" x ") +
         QString::number(m_columns) + end;
    s += QStringLiteral("row separation  : ") + length(m_rowSeparation) + end;
    s += QStringLiteral("col separation  : ") + length(m_columnSeparation) + end;
    s += QStringLiteral("top margin      : ") + length(m_topMargin) + end;
    s += QStringLiteral("left margin     : ") + length(m_leftMargin) + end;
    s += QStringLiteral("page width      : ") + length(m_pageWidth) + end;
    s += QStringLiteral("page height     : ") + length(m_pageHeight) + end;
    return s;
}

// Saves the text of writeObject, the form readFromFile expects. An exception while building or
// saving it becomes false, with the runtime error cleared.
bool clsTemplateInfo::writeToFile(const QString& path) const
{
    try {
        return modCompressedString::writeStringToFile(path, writeObject());
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

PicturePtr clsTemplateInfo::generatePagePreview(bool showCardNumber, int32_t highlightFirst, int32_t highlightLast,
                                                bool verticalMajor, bool backSide, int32_t maxWidth,
                                                int32_t maxHeight) const
{
    const ObjectPtr outline = getOutlineObject();
    // A page of a billion labels would never be drawn.
    if (!outline || !layoutFault().isEmpty())
        return nullptr;
    // The preview gets its own copy of the shapes, so moving them over the page leaves this const
    // template as it was.
    return modPictureBox::drawPagePreview(std::make_shared<ShapeOutlines>(*m_clip), m_pageWidth, m_pageHeight,
                                          outline->getLabelWidth(), outline->getLabelHeight(), m_rowSeparation,
                                          m_columnSeparation, m_topMargin, m_leftMargin, m_rows, m_columns,
                                          showCardNumber, highlightFirst, highlightLast, verticalMajor, backSide,
                                          maxWidth, maxHeight);
}

clsTemplateInfo::clsTemplateInfo()
    : m_productName(QStringLiteral("CR80 - Credit Card Size")), m_clip(std::make_shared<clsCollObj>())
{
    // Needs the shape list made in the initialiser above, and gives a new template its outline
    // from the start.
    validateClipObjects();
}

// Each of these four setters turns a negative value into 0, and NaN too, because a comparison with
// NaN is false.
void clsTemplateInfo::setPageWidth(double v) { m_pageWidth = v > 0 ? v : 0; }
void clsTemplateInfo::setPageHeight(double v) { m_pageHeight = v > 0 ? v : 0; }
void clsTemplateInfo::setLeftMargin(double v) { m_leftMargin = v > 0 ? v : 0; }
void clsTemplateInfo::setTopMargin(double v) { m_topMargin = v > 0 ? v : 0; }

QString clsTemplateInfo::writeObject() const
{
    using namespace modBufferIO;
    QString shapes = m_clip->writeObject();
    // If the list still writes exactly what it wrote right after reading, no shape has changed and
    // the text as read goes out instead. The first changed shape makes the two differ, and the
    // list's own new text is used.
    if (!m_readBlock.isEmpty() && shapes == m_readWritten)
        shapes = m_readBlock;
    QString s = shapes + QStringLiteral("\r\n");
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
    const QVariant inner = readElement(buffer, m_clip->getSaveTag());
    // A text without a shape list leaves the present shapes and their kept texts alone;
    // readFromFile relies on this when it reads over a copy of this template.
    if (inner.isValid()) {
        m_clip->clearAllObjects();
        m_readBlock.clear();
        m_readWritten.clear();
        const QString block = writeElement(m_clip->getSaveTag(), inner.toString());
        // A damaged list keeps the shapes it could read; the list reports it.
        m_clip->readObject(block);
        m_readBlock = block;
        // Taken before validateClipObjects runs below: an outline added to an empty list then
        // counts as a change and is written out, not hidden behind the text as read.
        m_readWritten = m_clip->writeObject();
    }
    // The template's own items are read around its shape list: items of
    // the same names inside a damaged list must not stand in for them (the
    // list is written back as it was read, and the template read again
    // would take other values).
    QString own = buffer;
    const QString shapesTag = m_clip->getSaveTag();
    if (const auto shapes = elementView(buffer, shapesTag)) {
        // The view points into the buffer, so subtracting the pointers gives the content's offset,
        // and the tag lengths widen the range to the whole element. With content of 100 characters
        // at offset 40 and tags of 12 and 13, the cut runs from 28 to 153.
        const qsizetype from = (shapes->data() - buffer.constData()) - getOpenTag(shapesTag).size();
        const qsizetype to = (shapes->data() - buffer.constData()) + shapes->size() + getCloseTag(shapesTag).size();
        // Should the range not lie within the buffer, nothing is cut and the items are read from
        // the whole text.
        if (from >= 0 && to <= buffer.size())
            own = buffer.left(from) + buffer.mid(to);
    }
    setProductName(readText(own, u"ProductName"));
    setPageWidth(readValue(own, u"PageWidth"));
    setPageHeight(readValue(own, u"PageHeight"));
    setLeftMargin(readValue(own, u"LeftMargin"));
    setTopMargin(readValue(own, u"TopMargin"));
    setRows(whole(readValue(own, u"Rows")));
    setColumns(whole(readValue(own, u"Columns")));
    setRowSeparation(readValue(own, u"RowSeparation"));
    setColumnSeparation(readValue(own, u"ColumnSeparation"));
    setPageOrientation(whole(readValue(own, u"PageOrientation")));
    setPageType(whole(readValue(own, u"PageType")));
    validateClipObjects();
    // Missing or odd values do not make reading fail, so true says nothing about the layout; a
    // caller that needs a usable page asks layoutFault afterwards, as readFromFile does.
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
    // The list is filled from the other one instead of sharing its pointer, so each template keeps
    // a list of its own.
    m_clip->assignObject(*o->m_clip);
    // Both kept texts belong to the shapes just copied. With only one of them, writeObject would
    // compare against the wrong list and could lose the text as read or bring back old shapes.
    m_readBlock = o->m_readBlock;
    m_readWritten = o->m_readWritten;
    validateClipObjects();
    return true;
}

// Acts only on an empty list and never alters shapes already there. It runs after construction,
// reading and copying, the three places where the list may end up empty.
void clsTemplateInfo::validateClipObjects()
{
    if (m_clip->getNumberOfObjects() > 0)
        return;
    ObjectPtr outline = std::make_shared<clsObject>();
    outline->initializeForOutline(0);
    m_clip->addObject(outline);
}

// An exception is reported and answered with a default region, so callers have to check the region
// before using it.
clsRegion clsTemplateInfo::getClipWin32Region() const
{
    try {
        return labelRegion(*m_clip, nullptr);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("TemplateInfo.getClipWin32Region"), &e);
        return {};
    }
}

clsRegion clsTemplateInfo::getClipWin32RegionInPixels(const clsScaleSurface* device) const
{
    try {
        // A null device has to be caught here, because labelRegion takes one to mean mils and
        // would return a region in the wrong unit.
        return device ? labelRegion(*m_clip, device) : clsRegion();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("TemplateInfo.getClipWin32RegionInPixels"), &e);
        return {};
    }
}

bool clsTemplateInfo::drawDocumentOutline(clsDrawTarget* device, int32_t fillStyle, int32_t color) const
{
    return m_clip->drawWin32RegionOutline(device, fillStyle, color);
}

bool clsTemplateInfo::drawCutoutsOutline(clsDrawContext& context, int32_t outlinePattern, int32_t lineColor) const
{
    return m_clip->drawObjectsOutline(context, outlinePattern, lineColor);
}

bool clsTemplateInfo::drawLabelOutline(clsDrawContext& context, int32_t outlinePattern, int32_t lineColor) const
{
    const ObjectPtr outline = getOutlineObject();
    if (!outline)
        return false;
    // A temporary list holding just a copy of the outline lets the routine that draws all cut-outs
    // draw the label's edge alone. The copy keeps the template's own outline from being put into a
    // second list.
    clsCollObj alone;
    ObjectPtr copy = std::make_shared<clsObject>();
    copy->assignObject(*outline);
    alone.addObject(copy);
    return alone.drawObjectsOutline(context, outlinePattern, lineColor);
}
