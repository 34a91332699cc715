#include "document/clsObject.h"

#include "document/modObjectKinds.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiSurface.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <exception>

namespace {

// The drag outline's colour (0x00BBGGRR): blue.
constexpr gdi::ColorRef kGhostColor = 0xFF0000;

} // namespace

clsObject::clsObject() : m_data(modObjectKinds::createObject(otLine)) {}

clsObject::~clsObject() = default;

void clsObject::setObjectData(int32_t objectType, const infDesignObject* object)
{
    m_type = modObjectKinds::storedType(objectType);
    DesignObjectPtr made = modObjectKinds::createObject(objectType);
    if (!made)
        return;
    if (object)
        made->assignObject(*object);
    m_data = std::move(made);
}

void clsObject::setPrintability(const clsPrintability* printability)
{
    const clsPrintability fresh;
    m_printability.assignObject(printability ? *printability : fresh);
}

bool clsObject::isPointInsideBoundingBox(int32_t x, int32_t y) const
{
    const BoundingBoxPtr box = getBoundingBox();
    return box && box->isPointInsideBoundingBox(x, y);
}

void clsObject::showGhostImageOnScreen(const clsScaleSurface* canvas, gdi::Surface* overlay, int32_t dxMin,
                                       int32_t dyMin, int32_t dxMax, int32_t dyMax)
{
    if (!m_data || !overlay)
        return;
    gdi::Pen pen;
    pen.style = gdi::psSolid;
    pen.width = 1;
    pen.color = kGhostColor;
    gdi::Brush brush;
    brush.kind = gdi::Brush::Null;
    const gdi::Pen oldPen = overlay->selectPen(pen);
    const gdi::Brush oldBrush = overlay->selectBrush(brush);
    const int32_t oldRop = overlay->setRasterOp(gdi::r2NotXorPen);
    try {
        m_data->showGhostImage(canvas, overlay, dxMin, dyMin, dxMax, dyMax);
    } catch (...) {
    }
    overlay->setRasterOp(oldRop);
    overlay->selectBrush(oldBrush);
    overlay->selectPen(oldPen);
}

void clsObject::draw(clsDrawContext& context)
{
    try {
        if (context.getDrawMode() == clsDrawContext::dmLiveData &&
            !m_printability.isObjectPrintable(context.getDataSet().getRecords()))
            return;
        if (!m_data)
            return;
        if (const std::shared_ptr<clsDrawTarget> device = context.getDrawDevice().getDeviceObject()) {
            const clsBoundingBox visible(rt::cLng(device->scaleLeft()), rt::cLng(device->scaleTop()),
                                         rt::cLng(device->scaleWidth()), rt::cLng(device->scaleHeight()));
            const BoundingBoxPtr box = m_data->getBoundingBox();
            if (box && !visible.intersectsWith(box.get()))
                return;
        }
        const clsDrawAttributes& attributes = context.getDrawAttributes();
        const int32_t panel = attributes.getPrintPanel();
        if (panel != 0) {
            const bool inK = m_printability.getPrintInKPanel();
            const bool belongs = (inK && panel == 2) || (!inK && panel != 2);
            if (!belongs && !attributes.getForceToPanel() && m_type != otObjectGroup)
                return;
        }
        m_data->draw(context);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsObject.draw"), &e);
    }
}

ArrayListPtr clsObject::getObjectsOfType(int32_t objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    try {
        if (!m_data)
            return list;
        if (m_type == otObjectGroup) {
            list->append(m_data->getObjectsOfType(objectType).get());
        } else if (m_type == objectType) {
            list->add(std::const_pointer_cast<clsObject>(shared_from_this()));
        } else if (m_type == otUserImage || m_type == otTextField || m_type == otBarcode || m_type == otBarcode2d) {
            list->append(m_data->getObjectsOfType(objectType).get());
        }
    } catch (const std::exception&) {
    }
    return list;
}

bool clsObject::needsSerialUpdate(clsDrawContext& context) const
{
    // The objects whose fields can hold a serial number answer for them.
    if (!m_data || (m_type != otObjectGroup && m_type != otTextField && m_type != otBarcode && m_type != otBarcode2d))
        return false;
    return m_data->needsSerialUpdate(context);
}

bool clsObject::isLinkedWithDB(const clsZDOSession* session) const
{
    if (!m_data)
        return false;
    return m_data->isLinkedWithDB(session) || m_printability.getPrintCriteria() == 2;
}

void clsObject::rescale(double xScale, double yScale)
{
    if (xScale == 1.0 && yScale == 1.0)
        return;
    if (m_data)
        m_data->rescale(xScale, yScale);
}

QString clsObject::getObjectIdentifier() const
{
    return m_data ? m_data->getObjectIdentifier() : QStringLiteral("object");
}

// Plain forwarding: the neutral answer without a concrete object.
#define FORWARD(call, neutral)                                                                                         \
    try {                                                                                                              \
        return m_data ? m_data->call : neutral;                                                                        \
    } catch (const std::exception&) {                                                                                  \
        return neutral;                                                                                                \
    }
#define FORWARD_VOID(call)                                                                                             \
    try {                                                                                                              \
        if (m_data)                                                                                                    \
            m_data->call;                                                                                              \
    } catch (const std::exception&) {                                                                                  \
    }

BoundingBoxPtr clsObject::getBoundingBox() const { FORWARD(getBoundingBox(), nullptr) }
BoundingBoxPtr clsObject::getUpdateArea() const { FORWARD(getUpdateArea(), nullptr) }
ControlPointsPtr clsObject::getControlPoints() const { FORWARD(getControlPoints(), nullptr) }
void clsObject::move(int32_t dx, int32_t dy) { FORWARD_VOID(move(dx, dy)) }
void clsObject::modify(int32_t a, int32_t b, int32_t c, int32_t d) { FORWARD_VOID(modify(a, b, c, d)) }
void clsObject::resize(int32_t width, int32_t height) { FORWARD_VOID(resize(width, height)) }
void clsObject::reshape(int32_t x, int32_t y, int32_t w, int32_t h) { FORWARD_VOID(reshape(x, y, w, h)) }
bool clsObject::isResizable() const { FORWARD(isResizable(), false) }
bool clsObject::isAspectLocked() const { FORWARD(isAspectLocked(), false) }
bool clsObject::isCenterLocked() const { FORWARD(isCenterLocked(), false) }
int32_t clsObject::getX1() const { FORWARD(getX1(), 0) }
int32_t clsObject::getY1() const { FORWARD(getY1(), 0) }
int32_t clsObject::getX2() const { FORWARD(getX2(), 0) }
int32_t clsObject::getY2() const { FORWARD(getY2(), 0) }
void clsObject::setRDW(int32_t width) { FORWARD_VOID(setRDW(width)) }
int32_t clsObject::getRDW() const { FORWARD(getRDW(), 0) }
void clsObject::setRDH(int32_t height) { FORWARD_VOID(setRDH(height)) }
int32_t clsObject::getRDH() const { FORWARD(getRDH(), 0) }
bool clsObject::isPointOnObject(int32_t x, int32_t y) const { FORWARD(isPointOnObject(x, y), false) }
bool clsObject::isRectOnObject(const clsBoundingBox* r) const { FORWARD(isRectOnObject(r), false) }
clsRegion clsObject::getWin32Region() const { FORWARD(getWin32Region(), clsRegion()) }
clsRegion clsObject::getWin32RegionInPixels(const clsScaleSurface* d) const
{
    FORWARD(getWin32RegionInPixels(d), clsRegion())
}
void clsObject::drawThumbnailPicture(clsDrawContext& context) { FORWARD_VOID(drawThumbnailPicture(context)) }
void clsObject::showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t a, int32_t b, int32_t c,
                               int32_t d)
{
    FORWARD_VOID(showGhostImage(canvas, dc, a, b, c, d))
}
void clsObject::correctColors(int32_t oldMask, int32_t newMask) { FORWARD_VOID(correctColors(oldMask, newMask)) }
bool clsObject::isSerialized() const { FORWARD(isSerialized(), false) }
bool clsObject::containsDBField(const QString& name) const { FORWARD(containsDBField(name), false) }
bool clsObject::containsAnyDBField() const { FORWARD(containsAnyDBField(), false) }
bool clsObject::requiresPrompting() const { FORWARD(requiresPrompting(), false) }
bool clsObject::isAutoGenerated() const { FORWARD(isAutoGenerated(), false) }
bool clsObject::setProperty(int32_t id, const QVariant& value) { FORWARD(setProperty(id, value), false) }
bool clsObject::afterJobPrinted(const clsDrawContext& job) { FORWARD(afterJobPrinted(job), false) }
QVariant clsObject::getProperty(int32_t id) const { FORWARD(getProperty(id), QVariant()) }
bool clsObject::isPropertyEditable(int32_t id) const { FORWARD(isPropertyEditable(id), false) }

#undef FORWARD
#undef FORWARD_VOID
