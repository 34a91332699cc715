#include "barcode/twod/clsBarcode2d.h"

#include "barcode/object/modBarcodeFields.h"
#include "barcode/twod/modSymbol2dDrawing.h"
#include "core/taggedtext/modBufferIO.h"
#include "graphics/clsControlPoints.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsPoint.h"
#include "graphics/geoLong.h"
#include "graphics/modColor.h"
#include "graphics/modGraphics.h"
#include "objects/infThermalOutput.h"
#include "objects/shapes/modShapeSupport.h"
#include "platform/gdi/gdiSurface.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modServices.h"

#include <cmath>
#include <cstdint>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

int32_t whole(double v)
{
    const double r = rt::roundHalfEven(v);
    return std::isfinite(r) && r > INT32_MIN && r < INT32_MAX ? static_cast<int32_t>(r) : 0;
}

} // namespace

clsBarcode2d::clsBarcode2d()
{
    m_box.setBounds(0, 0, 2000, 90);
    setCodeType(0);
}

// Code type and size options.

void clsBarcode2d::setCodeType(int32_t codeType)
{
    m_codeType = codeType;
    if (codeType == 0)
        m_object = std::make_shared<clsBarcode2dPdf417>();
    else if (codeType == 1)
        m_object = std::make_shared<clsBarcode2dDataMatrix>();
    m_composite->setCompositeText(getDefaultData());
    if (!m_object)
        return;
    setModuleWidth(m_object->getDefaultModuleWidth());
    setNumOfDataCodewordCols(m_object->getDefaultNumOfDataCodewordCols());
    setRowHeightInModules(m_object->getDefaultRowHeightInModules());
    setQuietZoneInModules(m_object->getDefaultQuietZoneInModules());
}

void clsBarcode2d::setNumOfDataCodewordRowsOption(int32_t v)
{
    m_rowsOption = v;
    if (v == 0)
        m_rows = 0;
}

void clsBarcode2d::setNumOfDataCodewordCols(int32_t v)
{
    m_cols = m_object ? std::clamp(v, m_object->getMinimumNumOfDataCodewordCols(), m_object->getMaximumNumOfDataCodewordCols())
                      : v;
}

void clsBarcode2d::setModuleWidth(double v)
{
    const int32_t w = whole(v);
    m_moduleWidth = m_object ? std::clamp(w, m_object->getMinimumModuleWidth(), m_object->getMaximumModuleWidth()) : w;
}

void clsBarcode2d::setRowHeightInModules(int32_t v)
{
    m_rowHeightInModules =
        m_object ? std::clamp(v, m_object->getMinimumRowHeightInModules(), m_object->getMaximumRowHeightInModules()) : v;
}

void clsBarcode2d::setRowHeight(double v)
{
    const double w = whole(v);
    m_rowHeight = m_object ? std::clamp(w, double(m_object->getMinimumRowHeight()), m_object->getMaximumRowHeight()) : w;
}

void clsBarcode2d::setAngle(double v)
{
    if (!std::isfinite(v)) {
        m_angle = 0;
        return;
    }
    double a = std::fmod(v, 360.0);
    if (a < 0)
        a += 360.0;
    m_angle = a;
}

// Encoding.

bool clsBarcode2d::encodeSymbol(const QString& data)
{
    m_symbol = SymbolModules();
    if (!m_object)
        return false;
    if (m_object->encodeSymbol(m_rows, m_cols, m_colsOption, m_rowHeightInModules, data, m_errorMessage, m_symbol))
        return true;
    m_symbol = SymbolModules();
    return false;
}

QString clsBarcode2d::getErrorMessage()
{
    QString m;
    m.swap(m_errorMessage);
    return m;
}

// Sizes.

int32_t clsBarcode2d::calculateWidthInModules(bool includeQuietZone) const
{
    if (!m_object)
        return 0;
    double w = includeQuietZone ? 2.0 * m_quietZone : 0.0;
    w = whole(w + m_object->getStartCodewordLenInModules());
    w += double(m_object->getNumOfRowIndicatorCodewordCols() + m_cols) * m_object->getCodewordLenInModules();
    return whole(w + m_object->getStopCodewordLenInModules());
}

int32_t clsBarcode2d::calculateHeightInModules(bool includeQuietZone) const
{
    if (!m_object)
        return 0;
    // Counted wide: a damaged block may hold any number of rows.
    int64_t h = includeQuietZone ? 2 * int64_t(m_quietZone) : 0;
    h += m_object->getStartRowHeightInModules();
    h += m_dimensionsOption == 1 ? int64_t(m_rows) : int64_t(m_rows) * m_rowHeightInModules;
    h += m_object->getStopRowHeightInModules();
    return static_cast<int32_t>(std::clamp<int64_t>(h, INT32_MIN, INT32_MAX));
}

// Geometry.

int32_t clsBarcode2d::quadrant() const { return modGraphics::getTokenQuadrant(m_angle); }

bool clsBarcode2d::isPointOnObject(int32_t x, int32_t y) const
{
    return getDisplayBoundingBox()->isPointInsideBoundingBox(x, y);
}

bool clsBarcode2d::isRectOnObject(const clsBoundingBox* rectangle) const
{
    const BoundingBoxPtr page = getDisplayBoundingBox();
    return rectangle && rectangle->intersectsWith(page.get());
}


void clsBarcode2d::adjustBounds(const QString& data)
{
    encodeSymbol(data);
    fitBoundsToSymbol();
}

void clsBarcode2d::fitBoundsToSymbol()
{
    const int32_t angle = whole(m_angle);
    const auto before = getDisplayBoundingBox()->getRefPoint(angle, m_hAlign, m_vAlign);
    if (m_dimensionsOption == 1 && m_object) {
        const double widthModules = calculateWidthInModules(true);
        const double heightModules = calculateHeightInModules(true);
        const int32_t minW = whole(widthModules * m_object->getMinimumModuleWidth());
        const int32_t maxW = whole(widthModules * m_object->getMaximumModuleWidth());
        const int32_t minH = whole(heightModules * m_object->getMinimumRowHeight());
        const int32_t maxH = whole(m_object->getMaximumRowHeight() * heightModules);
        m_box.setWidth(std::clamp(m_box.getWidth(), minW, std::max(minW, maxW)));
        m_box.setHeight(std::clamp(m_box.getHeight(), minH, std::max(minH, maxH)));
        const double moduleFromBox = widthModules > 0 ? m_box.getWidth() / widthModules : 0;
        const double rowFromBox = heightModules > 0 ? m_box.getHeight() / heightModules : 0;
        setRowHeight(m_object->getBarcodeRenderType() == 1 ? moduleFromBox : rowFromBox);
        setModuleWidth(moduleFromBox);
    }
    m_box.setWidth(whole(calculateWidth()));
    m_box.setHeight(whole(calculateHeight()));
    const auto after = getDisplayBoundingBox()->getRefPoint(angle, m_hAlign, m_vAlign);
    // The reference point stays where it was; a shift past the coordinate
    // range (a damaged stored box) leaves the box where it is.
    const int64_t x = int64_t(m_box.getX()) + before->getX() - after->getX();
    const int64_t y = int64_t(m_box.getY()) + before->getY() - after->getY();
    if (x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX) {
        m_box.setX(static_cast<int32_t>(x));
        m_box.setY(static_cast<int32_t>(y));
    }
}

// Drawing.

QString clsBarcode2d::getDataForDrawing(clsDrawContext& context) const
{
    if (context.getDrawMode() == clsDrawContext::dmDesign || !modBarcodeFields::holdsFieldTag(getStaticData()))
        return getStaticData();
    return m_composite->getDataValue(context);
}

void clsBarcode2d::setCompositeField(const clsCompositeField* field)
{
    if (!field) {
        m_composite->assignObject(clsCompositeField());
        return;
    }
    if (field != m_composite.get())
        m_composite->assignObject(*field);
}

void clsBarcode2d::draw(clsDrawContext& context)
{
    const QString data = getDataForDrawing(context);
    if (data.isEmpty())
        return;
    const std::shared_ptr<clsDrawTarget> device = context.getDrawDevice().getDeviceObject();
    const bool encoded = encodeSymbol(data);
    fitBoundsToSymbol();
    // Label printers get their own 2D commands, written by the thermal
    // layer, with this label's data.
    if (context.isThermalPrinter()) {
        if (auto* thermal = modServices::Service<infThermalOutput>::get("Barcode2d.draw"))
            thermal->printBarcode(context, *this);
        return;
    }
    if (!device)
        return;
    // The back colour is painted with the modules, first.
    const bool background = static_cast<gdi::ColorRef>(m_backColor) != modColor::reservedColor;
    if (background && !encoded) {
        const BoundingBoxPtr page = getDisplayBoundingBox();
        modGraphics::kvqRectangle(device.get(), page->getXMin(), page->getYMin(), page->getXMax(), page->getYMax(), 0, 0,
                                  m_backColor, 0, m_backColor);
    }
    const int32_t fore = m_foreColor;
    if (context.getDrawAttributes().getPrintPanel() == 2)
        m_foreColor = 0;
    if (encoded)
        drawEncodedSymbol(device.get(), background);
    m_foreColor = fore;
    if (context.getDrawMode() != clsDrawContext::dmDesign || modBarcodeFields::holdsFieldTag(getStaticData())
        || !context.getDesignContext().getWriteBarcodeData())
        return;
    modGraphics::kvqDrawTokenBox(device.get(), getDisplayBoundingBox().get(), m_angle, data, fore, false);
}

void clsBarcode2d::drawThumbnailPicture(clsDrawContext& context)
{
    modBarcodeFields::drawDataThumbnail(context, getStaticData());
}

void clsBarcode2d::showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin,
                                  int32_t dxMax, int32_t dyMax)
{
    modShapeSupport::showGhostBox(*getDisplayBoundingBox(), canvas, dc, dxMin, dyMin, dxMax, dyMax);
}

bool clsBarcode2d::drawSymbol(clsDrawTarget* device, const QString& data)
{
    return encodeSymbol(data) && drawEncodedSymbol(device, false);
}

namespace {

// The modules of a pattern given as run widths, bar first.
std::vector<uint8_t> modulesOfWidths(QStringView widths)
{
    std::vector<uint8_t> modules;
    uint8_t bar = 1;
    for (QChar ch : widths) {
        modules.insert(modules.end(), ch.isDigit() ? static_cast<size_t>(ch.digitValue()) : 0, bar);
        bar ^= 1;
    }
    return modules;
}

} // namespace

bool clsBarcode2d::drawEncodedSymbol(clsDrawTarget* device, bool withBackground) const
{
    if (!m_object || m_symbol.modules.empty()) {
        if (withBackground) {
            const BoundingBoxPtr page = getDisplayBoundingBox();
            modGraphics::kvqRectangle(device, page->getXMin(), page->getYMin(), page->getXMax(), page->getYMax(), 0, 0,
                                      m_backColor, 0, m_backColor);
        }
        return false;
    }
    using modSymbol2dDrawing::Band;
    const int32_t codewordLength = m_object->getCodewordLenInModules();
    const int32_t columns = m_cols + m_object->getNumOfRowIndicatorCodewordCols();
    const int32_t symbolHeight = whole(calculateSymbolHeight());
    int32_t x = whole(m_moduleWidth * m_quietZone);
    const int32_t y = whole(getRowHeight() * m_quietZone);
    const int32_t rowHeight =
        m_dimensionsOption == 1 ? whole(getRowHeight()) : whole(getRowHeight() * m_rowHeightInModules);
    std::vector<Band> bands;
    std::vector<uint8_t> start, stop;
    const int32_t startLength = m_object->getStartCodewordLenInModules();
    if (m_object->isStartCharDrawnSeparately() && startLength > 0) {
        start = modulesOfWidths(m_object->getStartCodeword());
        bands.push_back({x, y, symbolHeight, start.data(), static_cast<int32_t>(start.size())});
        x = whole(startLength * m_moduleWidth + x);
    }
    // The rows and columns the symbology reported, within what it encoded.
    const int32_t rows = std::min(m_rows, m_symbol.rows);
    const int32_t width = std::min<int64_t>(int64_t(columns) * codewordLength, m_symbol.width);
    for (int32_t r = 0; r < rows; ++r)
        bands.push_back({x, static_cast<int32_t>(std::clamp<int64_t>(y + int64_t(r) * rowHeight, INT32_MIN, INT32_MAX)),
                         rowHeight, m_symbol.row(r), width});
    const int32_t xStop = whole(double(columns) * codewordLength * m_moduleWidth + x);
    if (m_object->isStopCharDrawnSeparately() && m_object->getStopCodewordLenInModules() > 0) {
        stop = modulesOfWidths(m_object->getStopCodeword());
        bands.push_back({xStop, y, symbolHeight, stop.data(), static_cast<int32_t>(stop.size())});
    }
    modSymbol2dDrawing::Placement placement;
    placement.left = m_box.getX();
    placement.top = m_box.getY();
    placement.width = m_box.getWidth();
    placement.height = m_box.getHeight();
    placement.quadrant = quadrant();
    placement.moduleWidth = whole(m_moduleWidth);
    placement.colour = m_foreColor;
    placement.singleModules = m_object->getBarcodeRenderType() == 1;
    if (withBackground) {
        const BoundingBoxPtr page = getDisplayBoundingBox();
        placement.background = true;
        placement.backColour = m_backColor;
        placement.backLeft = page->getXMin();
        placement.backTop = page->getYMin();
        placement.backRight = page->getXMax();
        placement.backBottom = page->getYMax();
        // A quiet zone that is not negative keeps the symbol within the box.
        placement.backUnderBands = m_quietZone >= 0;
    }
    return modSymbol2dDrawing::drawBands(device, placement, bands);
}

void clsBarcode2d::correctColors(int32_t oldMask, int32_t newMask)
{
    if (m_backColor == oldMask)
        m_backColor = newMask;
    else
        m_backColor = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(m_backColor)));
    m_foreColor = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(m_foreColor)));
}

// Properties by number.

bool clsBarcode2d::setProperty(int32_t id, const QVariant& value)
{
    switch (id) {
    case pidPenColor:
        if (value.toInt() == m_foreColor)
            return false;
        m_foreColor = value.toInt();
        return true;
    case pidFillColor:
        if (value.toInt() == m_backColor)
            return false;
        m_backColor = value.toInt();
        return true;
    case pidAngle:
        if (value.toDouble() == m_angle)
            return false;
        setAngle(value.toDouble());
        return true;
    case pidRefresh:
        adjustBounds(getStaticData());
        return true;
    default:
        return false;
    }
}

QVariant clsBarcode2d::getProperty(int32_t id) const
{
    switch (id) {
    case pidPenColor: return m_foreColor;
    case pidFillColor: return m_backColor;
    case pidAngle: return m_angle;
    case pidTextStyle: return 0;
    default: return false;
    }
}

bool clsBarcode2d::isPropertyEditable(int32_t id) const
{
    if (id == pidVariableField)
        return m_composite->isPropertyEditable(id);
    return id == pidPenColor || id == pidFillColor || id == pidAngle;
}

// Persistence.

QString clsBarcode2d::writeObject() const
{
    using namespace modBufferIO;
    QString content = m_box.writeObject() + kCrLf;
    content += writeValue(u"CodeType", m_codeType);
    content += writeValue(u"NumOfDataCodewordRows", m_rows);
    content += writeValue(u"NumOfDataCodewordRowsOption", m_rowsOption);
    content += writeValue(u"NumOfDataCodewordCols", m_cols);
    content += writeValue(u"NumOfDataCodewordColsOption", m_colsOption);
    content += writeValue(u"ModuleWidth", m_moduleWidth);
    content += writeValue(u"DimensionsSpecificationOption", m_dimensionsOption);
    content += writeValue(u"RowHeightInModules", m_rowHeightInModules);
    content += writeValue(u"QuietZoneInModules", m_quietZone);
    content += writeValue(u"BackColor", m_backColor);
    content += writeValue(u"ForeColor", m_foreColor);
    content += writeValue(u"Angle", m_angle);
    content += writeValue(u"HAlign", m_hAlign);
    content += writeValue(u"VAlign", m_vAlign);
    content += m_composite->writeObject() + kCrLf;
    if (m_object)
        content += m_object->writeObject() + kCrLf;
    return writeElement(getSaveTag(), content);
}

bool clsBarcode2d::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    if (const QVariant box = readElement(buffer, u"BoundingBox"); box.isValid())
        m_box.readObject(box.toString());
    setCodeType(whole(readValue(buffer, u"CodeType")));
    // A missing item keeps the value the code type gave it (the symbology's
    // defaults, a white background and black modules).
    auto number = [&](QStringView name, double current) { return readValue(buffer, name, current); };
    // The option first: setting it to 0 clears the rows, and the saved rows
    // (those of the last encoding) must come back as they were written.
    const int32_t savedRows = whole(number(u"NumOfDataCodewordRows", m_rows));
    setNumOfDataCodewordRowsOption(whole(number(u"NumOfDataCodewordRowsOption", m_rowsOption)));
    m_rows = savedRows;
    setNumOfDataCodewordCols(whole(number(u"NumOfDataCodewordCols", m_cols)));
    setNumOfDataCodewordColsOption(whole(number(u"NumOfDataCodewordColsOption", m_colsOption)));
    setModuleWidth(number(u"ModuleWidth", m_moduleWidth));
    setDimensionsSpecificationOption(whole(number(u"DimensionsSpecificationOption", m_dimensionsOption)));
    setRowHeightInModules(whole(number(u"RowHeightInModules", m_rowHeightInModules)));
    setQuietZoneInModules(whole(number(u"QuietZoneInModules", m_quietZone)));
    setBackColor(whole(number(u"BackColor", m_backColor)));
    setForeColor(whole(number(u"ForeColor", m_foreColor)));
    setAngle(number(u"Angle", m_angle));
    setHAlign(whole(number(u"HAlign", m_hAlign)));
    setVAlign(whole(number(u"VAlign", m_vAlign)));
    if (const QVariant data = readElement(buffer, u"CompositeField"); data.isValid())
        m_composite->readObject(data.toString());
    else
        modBarcodeFields::readOldData(buffer, *m_composite);
    if (m_object) {
        const QVariant own = getElementWithTags(buffer, m_object->getSaveTag());
        if (own.isValid())
            m_object->readObject(own.toString());
    }
    return true;
}

bool clsBarcode2d::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsBarcode2d*>(&other);
    if (!o)
        return false;
    m_box = o->m_box;
    setCodeType(o->m_codeType);
    m_rows = o->m_rows;
    setNumOfDataCodewordRowsOption(o->m_rowsOption);
    m_rows = o->m_rows;
    setNumOfDataCodewordCols(o->m_cols);
    setNumOfDataCodewordColsOption(o->m_colsOption);
    setModuleWidth(o->m_moduleWidth);
    setDimensionsSpecificationOption(o->m_dimensionsOption);
    setRowHeightInModules(o->m_rowHeightInModules);
    setQuietZoneInModules(o->m_quietZone);
    setBackColor(o->m_backColor);
    setForeColor(o->m_foreColor);
    setAngle(o->m_angle);
    setHAlign(o->m_hAlign);
    setVAlign(o->m_vAlign);
    if (m_object && o->m_object)
        m_object->assignBarcodeObject(*o->m_object);
    setCompositeField(o->m_composite.get());
    return true;
}
