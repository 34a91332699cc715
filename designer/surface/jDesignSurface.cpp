/*
 * Shows a document in a widget, placing everything in mils and painting in two stages.
 * renderDocument draws shadow, label, background, grid, layers and outline into m_buffer;
 * paintEvent copies that buffer and lays highlight, handles and drag ghost over it, so moving the
 * ghost need not redraw the document. m_dirty collects buffer pixels to render again, m_requested
 * the pixels the surface itself asked to repaint, and m_decorationsPainted what the last overlay
 * covered and must be erased. milsToPixels and pixelsToMils convert positions, both using m_zoom
 * and the margin.
 */
#include "designer/surface/jDesignSurface.h"

#include "designer/surface/clsClipboard.h"
#include "widgets/controls/clsCursorControl.h"
#include "designer/surface/modDocumentPreview.h"
#include "designer/surface/modShapeConstraints.h"
#include "designer/surface/modToolCursors.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocumentSettings.h"
#include "document/clsGridSettings.h"
#include "document/clsIDModules.h"
#include "document/clsLayer.h"
#include "document/clsPageSettings.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modColor.h"
#include "objects/text/clsTextField.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modDefaults.h"

#include <QPainter>
#include <QPaintEvent>
#include <QVarLengthArray>
#include <cmath>

namespace {

// Empty space around the page on all four sides, in mils. milsToPixels, the buffer's user scale
// and the label transform all add it, so they have to keep using the same value.
constexpr int32_t kMarginMils = 200;
// The label's shadow lies this far right and down, in the base shade.
constexpr int32_t kShadowMils = 100;
constexpr int32_t kBaseShade = 0xB4BCC0;
QColor fromColorRef(int32_t ref)
{
    // Red sits in the lowest byte: 0xB4BCC0 gives red 0xC0, green 0xBC and blue 0xB4.
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

// Visits the selected objects of a layer in their order. The overlay asks
// for them on every mouse move and paint; the layer's getSelection builds
// (and names) a collection of its own each time.
template <class Visit>
void forEachSelected(const std::shared_ptr<clsCollObj>& objects, Visit visit)
{
    for (int32_t i = 1; objects && i <= objects->getNumberOfObjects(); ++i)
        if (ObjectPtr object = objects->getObjectItem(i); object && object->isSelected())
            visit(*object);
}

} // namespace

jDesignSurface::jDesignSurface(QWidget* parent) : QWidget(parent), m_clipboard(clsClipboard::application())
{
    setObjectName(QStringLiteral("picDoc"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // exposed area, which it does by copying the buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_cursorControl = new clsCursorControl(this);
    connect(m_cursorControl, &clsCursorControl::eveGetCursorOwner, this, [this](QWidget** owner) { *owner = this; });
}

jDesignSurface::~jDesignSurface() = default;

// Starts afresh on another document, or on none: drag, marquee, rubber band and history belong to
// the old one. The zoom is taken over from the document without a zoomChanged signal.
void jDesignSurface::setDocument(DocumentPtr document)
{
    m_document = std::move(document);
    m_highlighted.reset();
    // A new history, as deep as the one before.
    const int32_t level = m_history.getUndoLevel();
    m_history = clsEditHistory();
    m_history.setUndoLevel(level);
    m_dragState = dsIdle;
    m_marquee.reset();
    m_rubberStart.reset();
    if (m_document)
        m_zoom = m_document->getZoomValue();
    updateGeometry();
    adjustSize();
    invalidateDocument();
    emit historyChanged();
    emit selectionChanged();
}

// For a document changed in place: unlike setDocument it keeps the history and the zoom, but drops
// the highlight and an unfinished drag, which may refer to objects that are gone.
void jDesignSurface::refreshDocument()
{
    m_highlighted.reset();
    m_dragState = dsIdle;
    m_marquee.reset();
    m_rubberStart.reset();
    updateGeometry();
    resize(sizeHint());
    applyToolCursor();
    invalidateDocument();
    emit selectionChanged();
}

// The accessors from here to selectedCount build on one another and pass null on, so a surface
// without a document yields null, 0 or the front side instead of failing. Nothing is cached here;
// the answers follow the document's current design, side and layer.
std::shared_ptr<clsDesign> jDesignSurface::currentDesign() const
{
    auto designs = m_document ? clsCollDesigns::ofDocument(*m_document) : nullptr;
    return designs ? designs->getCurrentDesign() : nullptr;
}

int32_t jDesignSurface::currentDesignIndex() const
{
    auto designs = m_document ? clsCollDesigns::ofDocument(*m_document) : nullptr;
    return designs ? designs->getCurrentDesignIndex() : 0;
}

DesignSide jDesignSurface::currentSide() const
{
    auto design = currentDesign();
    return design ? design->getDesignSide() : DesignSide::front;
}

std::shared_ptr<clsCollLayers> jDesignSurface::currentLayers() const
{
    auto design = currentDesign();
    return design ? design->getLayers(currentSide()) : nullptr;
}

std::shared_ptr<clsLayer> jDesignSurface::currentLayer() const
{
    auto layers = currentLayers();
    return layers ? layers->getCurrentLayer() : nullptr;
}

int32_t jDesignSurface::currentLayerIndex() const
{
    auto layers = currentLayers();
    return layers ? layers->getCurrentLayerIndex() : 0;
}

std::shared_ptr<clsCollObj> jDesignSurface::currentObjects() const
{
    auto layer = currentLayer();
    return layer ? layer->getObjects() : nullptr;
}

std::shared_ptr<clsCollObj> jDesignSurface::selection() const
{
    auto objects = currentObjects();
    return objects ? objects->getSelection() : nullptr;
}

int32_t jDesignSurface::selectedCount() const
{
    auto selected = selection();
    return selected ? selected->getNumberOfObjects() : 0;
}

clsBoundingBox jDesignSurface::documentBounds() const
{
    auto box = m_document ? m_document->getBoundingBox() : nullptr;
    return box ? *box : clsBoundingBox(0, 0, 0, 0);
}

bool jDesignSurface::objectsLocked() const
{
    auto settings = m_document ? m_document->getDocumentSettings() : nullptr;
    return settings && settings->getLockObjects();
}

void jDesignSurface::setTool(DesignTool tool)
{
    m_rubberStart.reset();
    // Compared before m_tool is overwritten. Choosing the same tool again still refreshes cursor
    // and overlay, since the current layer may have changed, but sends no signal.
    const bool changed = m_tool != tool;
    m_tool = tool;
    if (tool != DesignTool::Pointer && tool != DesignTool::None && selectedCount() > 0)
        unselectAll();
    applyToolCursor();
    repaintDecorations();
    if (changed)
        emit toolChanged(tool);
}

void jDesignSurface::applyToolCursor()
{
    m_handleCursor = 0;
    const QString name = modToolCursors::cursorName(m_tool, isToolUsableOnCurrentLayer(m_tool));
    if (name.isEmpty())
        unsetCursor();
    else
        setCursor(modToolCursors::namedCursor(name));
}

bool jDesignSurface::isToolUsableOnCurrentLayer(DesignTool tool) const
{
    // These two need no visible layer, nor even a document; the other tools need a current layer
    // that is shown.
    if (tool == DesignTool::Zoom || tool == DesignTool::ColorPicker)
        return true;
    auto layer = currentLayer();
    return layer && layer->isVisible();
}

double jDesignSurface::zoom() const { return m_zoom; }

void jDesignSurface::setZoom(double percent)
{
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(percent > 0))
        return;
    percent = clipZoom(percent);
    // Compared after clipping, so zooming on at a limit causes no resize, no repaint and no
    // signal.
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    if (m_document)
        m_document->setZoomValue(percent);
    updateGeometry();
    resize(sizeHint());
    invalidateDocument();
    emit zoomChanged(percent);
}

void jDesignSurface::zoomIn() { setZoom(m_zoom * kZoomStep); }

void jDesignSurface::zoomOut() { setZoom(m_zoom / kZoomStep); }

namespace {
double roundToThousandths(double v) { return rt::roundHalfEven(v * 1000.0) / 1000.0; }
} // namespace

double jDesignSurface::minimumZoom() const
{
    if (!m_document)
        return kMinimumZoom;
    const clsBoundingBox page = documentBounds();
    // At this zoom the page's shorter side measures kScreenDpi / 100 pixels, about one pixel at 96
    // dpi. A side of 2125 mils gives 1000 / 2125 = 0.4706, rounded to 0.471 percent; max(1, ...)
    // keeps an empty page from dividing by zero.
    return roundToThousandths(1000.0 / std::max(1, std::min(page.getWidth(), page.getHeight())));
}

double jDesignSurface::maximumZoom() const
{
    if (!m_document)
        return kMaximumZoom;
    const clsBoundingBox page = documentBounds();
    // Caps the longer side at about 64 * kScreenDpi pixels, which bounds the size of widget and
    // buffer. A side of 3375 mils gives 6400000 / 3375 = 1896.296 percent.
    return roundToThousandths(6400000.0 / std::max(1, std::max(page.getWidth(), page.getHeight())));
}

double jDesignSurface::clipZoom(double percent) const { return std::clamp(percent, minimumZoom(), maximumZoom()); }

bool jDesignSurface::processZoomKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is masked out first, so Ctrl alone must remain; Ctrl with Shift or Alt is
    // refused. PageDown and = zoom in, PageUp and - zoom out, while + counts just on the keypad.
    // The result is true for a handled key even when the zoom is already at its limit.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    const bool keypad = modifiers & Qt::KeypadModifier;
    double percent = 0;
    if (key == Qt::Key_PageDown || key == Qt::Key_Equal || (keypad && key == Qt::Key_Plus))
        percent = m_zoom * kZoomStep;
    else if (key == Qt::Key_PageUp || key == Qt::Key_Minus)
        percent = m_zoom / kZoomStep;
    else
        return false;
    zoomAround(percent, pixelsToMils(QRectF(shownRect()).center()));
    return true;
}

QRect jDesignSurface::shownRect() const
{
    const QRect shown = visibleRegion().boundingRect();
    return shown.isEmpty() ? rect() : shown;
}

void jDesignSurface::zoomToFit(QSize available)
{
    const clsBoundingBox page = documentBounds();
    const double width = page.getWidth() + 2.0 * kMarginMils;
    const double height = page.getHeight() + 2.0 * kMarginMils;
    if (width <= 0 || height <= 0 || available.isEmpty())
        return;
    // The tighter direction decides. At 96 dpi a page of 3375 by 2125 mils takes, with margins,
    // 362.4 by 242.4 pixels at 100 percent; in 800 by 600 the ratios are 2.2075 and 2.475, so the
    // smaller one, rounded down, gives 220 percent. A fit under one percent becomes 0, which
    // setZoom ignores.
    const double perMilAt100 = kScreenDpi / 1000.0;
    const double fit = std::min(available.width() / (width * perMilAt100), available.height() / (height * perMilAt100));
    setZoom(std::floor(fit * 100.0));
}

// At 96 dpi and 200 percent this is 0.096 * 2 = 0.192. The division in pixelsToMils relies on
// m_zoom staying above zero.
double jDesignSurface::pixelsPerMil() const { return kScreenDpi / 1000.0 * m_zoom / 100.0; }

int32_t jDesignSurface::marginMils() const { return kMarginMils; }

QPointF jDesignSurface::milsToPixels(double x, double y) const
{
    // The margin is added before scaling: at 0.096 pixels per mil, mil 0 lies at pixel 19.2.
    const double ppm = pixelsPerMil();
    return {(x + kMarginMils) * ppm, (y + kMarginMils) * ppm};
}

QPoint jDesignSurface::pixelsToMils(QPointF pixel) const
{
    // Inverse of milsToPixels, rounded to whole mils with halves going to the even one: pixel 100
    // at 0.096 gives 1041.67 - 200 = 841.67, so 842.
    const double ppm = pixelsPerMil();
    return {static_cast<int>(rt::roundHalfEven(pixel.x() / ppm - kMarginMils)),
            static_cast<int>(rt::roundHalfEven(pixel.y() / ppm - kMarginMils))};
}

QSize jDesignSurface::sizeHint() const
{
    const clsBoundingBox page = documentBounds();
    // The far margin is added here and the near one by milsToPixels: 3375 + 200 + 200 = 3775 mils,
    // at 0.096 that is 362.4 pixels, rounded up to 363.
    const QPointF far = milsToPixels(page.getXMax() + kMarginMils, page.getYMax() + kMarginMils);
    return {std::max(1, static_cast<int>(std::ceil(far.x()))), std::max(1, static_cast<int>(std::ceil(far.y())))};
}

QRectF jDesignSurface::pixelRect(const clsBoundingBox& box) const
{
    const QPointF a = milsToPixels(box.getXMin(), box.getYMin());
    const QPointF b = milsToPixels(box.getXMin() + box.getWidth(), box.getYMin() + box.getHeight());
    return QRectF(a, b).normalized();
}

void jDesignSurface::invalidateDocument()
{
    m_bufferValid = false;
    update();
}

void jDesignSurface::repaintOverlay(const QRegion& area)
{
    // Noted along with the request so that paintEvent can tell the surface's own repaints from
    // outside ones; a plain update() would cost a full rendering of the document.
    m_requested += area;
    update(area);
}

QRegion jDesignSurface::decorationRegion() const { return decorationRegion(overlayRect()); }

QRegion jDesignSurface::decorationRegion(const QRect& overlay) const
{
    QRegion region(overlay);
    const int grow = kHandlePixels;
    // Handles are painted while idle, so they count only then. These squares reach kHandlePixels
    // to each side, more than paintHandles fills, and the highlight box below grows by 3 pixels to
    // hold its pen.
    if (m_dragState == dsIdle) {
        auto selected = selection();
        for (int32_t i = 1; selected && i <= selected->getNumberOfObjects(); ++i)
            if (auto object = selected->getObjectItem(i))
                for (const Handle& h : handlesOf(*object)) {
                    const QPointF c = milsToPixels(h.mils.x(), h.mils.y());
                    region += QRect(int(c.x()) - grow, int(c.y()) - grow, 2 * grow + 1, 2 * grow + 1);
                }
    }
    if (m_highlighted)
        if (auto box = m_highlighted->getBoundingBox())
            region += pixelRect(*box).toAlignedRect().adjusted(-3, -3, 3, 3);
    return region;
}

void jDesignSurface::repaintDecorations()
{
    // The area painted last time is joined in, so handles or outlines that have moved or vanished
    // are erased as well.
    repaintOverlay(m_decorationsPainted | decorationRegion());
}

void jDesignSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The old image no longer matches the widget's size, so a partial rendering into it would be
    // wrong.
    m_bufferValid = false;
}

void jDesignSurface::renderDocument(const QRegion* region)
{
    // A partial rendering needs a valid buffer of the same size to build on. Otherwise the region
    // is dropped and everything is drawn, as a newly made image holds undefined pixels.
    if (m_buffer.size() != size() || !m_bufferValid)
        region = nullptr;
    if (m_buffer.size() != size())
        m_buffer = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    const double ppm = pixelsPerMil();
    // The label and its shadow take the label's own shape.
    QTransform toPixels;
    // Qt applies the last call first: a point is moved by the margin and then scaled, which
    // matches milsToPixels.
    toPixels.scale(ppm, ppm);
    toPixels.translate(kMarginMils, kMarginMils);
    const QPainterPath label = toPixels.map(modDocumentPreview::labelShape(m_document));
    const double shadow = kShadowMils * ppm;
    {
        // The block ends this painter before the next one opens, since an image takes one active
        // painter at a time.
        QPainter painter(&m_buffer);
        if (region)
            painter.setClipRegion(*region);
        painter.fillRect(m_buffer.rect(), QColor(0x80, 0x80, 0x80));
        painter.fillPath(label.translated(shadow, shadow), fromColorRef(modColor::getUnreservedColor(kBaseShade)));
        painter.fillPath(label, Qt::white);
    }
    // The side's background, then the grid, then the layers, so the grid
    // lies behind the objects.
    auto layers = currentLayers();
    // Gives the drawing code a user scale in mils whose origin lies one margin inside the buffer,
    // so objects drawn at their own coordinates meet the pixels milsToPixels computes. Every user
    // of a target ends its painter before the buffer is painted on again.
    auto bufferTarget = [&] {
        auto target = std::make_shared<clsDrawTarget>(&m_buffer);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleLeft(-kMarginMils);
        target->setScaleTop(-kMarginMils);
        target->setScaleWidth(m_buffer.width() / ppm);
        target->setScaleHeight(m_buffer.height() / ppm);
        return target;
    };
    // Runs twice, with the grid painted in between: first the background, clipped to the label,
    // then layers and modules. Without a document or layers it does nothing, which leaves the
    // white label.
    auto pass = [&](bool background) {
        if (!m_document || !layers)
            return;
        auto target = bufferTarget();
        clsDrawContext context;
        context.setDocument(m_document);
        // Live Data draws the objects with the current record, as printed.
        if (modDefaults::getDefaultDrawMode() == 1)
            modDocumentPreview::setLiveData(context, m_document);
        else
            context.setDrawMode(clsDrawContext::dmDesign);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.getDesignContext().setDesignSide(currentSide());
        context.getDesignContext().setDrawBackground(false);
        clsClipControl clip;
        if (region)
            clip.setClipRegion(target->hdc(), clsRegion::fromQRegion(*region), clsRegion::rgnCopy);
        // The side's background colour and picture cover the label's own
        // shape only, as its white does.
        clsClipControl shape;
        if (background)
            shape.setClipRegion(target->hdc(), clsRegion(label), region ? clsRegion::rgnAnd : clsRegion::rgnCopy);
        if (background)
            layers->drawBackground(context, nullptr);
        else {
            layers->translucentDraw(context, nullptr);
            // Then the card's own modules over the objects: the magnetic
            // stripe shows on the back side.
            if (auto modules = m_document->getIDModules())
                modules->draw(context);
        }
        // The clips come off in the reverse order of setting, and before end() closes the painter
        // they were set on.
        shape.restoreClipRegion();
        clip.restoreClipRegion();
        target->hdc()->end();
    };
    pass(true);
    {
        QPainter painter(&m_buffer);
        painter.setClipPath(label);
        if (region)
            painter.setClipRegion(*region, Qt::IntersectClip);
        paintGrid(painter);
    }
    pass(false);
    // Last the label's outline, in the dark shade, over everything.
    if (auto settings = m_document ? m_document->getPageSettings() : nullptr) {
        auto target = bufferTarget();
        clsClipControl clip;
        if (region)
            clip.setClipRegion(target->hdc(), clsRegion::fromQRegion(*region), clsRegion::rgnCopy);
        settings->drawDocumentOutline(target.get(), 0,
                                     static_cast<int32_t>(modColor::getUnreservedColor(modColor::getDarkShadeColor())));
        clip.restoreClipRegion();
        target->hdc()->end();
    }
    m_bufferValid = true;
}

void jDesignSurface::invalidateArea(const clsUpdateArea& area)
{
    // With an invalid buffer the next paint renders everything, so working out pixels would gain
    // nothing.
    if (!m_bufferValid) {
        update();
        return;
    }
    QRegion pixels;
    for (int32_t i = 1; i <= area.getNumberOfTiles(); ++i)
        if (auto tile = area.getTile(i))
            pixels += pixelRect(*tile).toAlignedRect().adjusted(-2, -2, 2, 2);
    pixels &= rect();
    if (pixels.isEmpty())
        return;
    // m_dirty makes paintEvent render these buffer pixels again; repaintOverlay alone would merely
    // copy the old ones to the screen.
    m_dirty += pixels;
    repaintOverlay(pixels);
}

void jDesignSurface::paintGrid(QPainter& painter)
{
    auto settings = m_document ? m_document->getDocumentSettings() : nullptr;
    auto grid = settings ? settings->getGridSettings() : nullptr;
    if (!grid || !grid->getGridVisibility())
        return;
    const int32_t size = static_cast<int32_t>(rt::roundHalfEven(grid->getGridSize()));
    // Cells narrower than 5 pixels are not drawn. At 96 dpi and 100 percent a step of 50 mils
    // gives 4.8, rounded to 5, and shows; 40 mils gives 3.84, so 4, and does not. Refusing a size
    // of 0 or less also keeps the loops below from running forever.
    if (size <= 0 || std::lround(size * pixelsPerMil()) < 5)
        return;
    const clsBoundingBox page = documentBounds();
    painter.setPen(QPen(fromColorRef(modColor::getUnreservedColor(grid->getGridColor())), 0));
    const int32_t style = grid->getGridStyle();
    if (style == 1) {
        // Points start at size - 1, so a step of 100 gives 99, 199 and so on; the columns stop one
        // step short of the right edge.
        for (int32_t y = size - 1; y <= page.getYMax(); y += size)
            for (int32_t x = size - 1; x <= page.getXMax() - size; x += size) {
                const QPointF p = milsToPixels(x, y);
                painter.drawPoint(QPoint(static_cast<int>(p.x()), static_cast<int>(p.y())));
            }
    } else if (style == 2) {
        const QPointF top = milsToPixels(0, 0);
        const QPointF bottom = milsToPixels(page.getXMax(), page.getYMax());
        for (int32_t x = size - 1; x <= page.getXMax(); x += size) {
            // The half pixel puts the thin line on the centre of a pixel column, so it does not
            // straddle two.
            const double px = std::floor(milsToPixels(x, 0).x()) + 0.5;
            painter.drawLine(QPointF(px, top.y()), QPointF(px, bottom.y()));
        }
        for (int32_t y = size - 1; y <= page.getYMax(); y += size) {
            const double py = std::floor(milsToPixels(0, y).y()) + 0.5;
            painter.drawLine(QPointF(top.x(), py), QPointF(bottom.x(), py));
        }
    }
}

std::vector<jDesignSurface::Handle> jDesignSurface::handlesOf(const clsObject& object) const
{
    std::vector<Handle> handles;
    if (object.getObjectType() == infDesignObject::otLine) {
        handles.push_back({1, QPoint(object.getX1(), object.getY1())});
        handles.push_back({2, QPoint(object.getX2(), object.getY2())});
        return handles;
    }
    auto box = object.getBoundingBox();
    if (!box)
        return handles;
    const int32_t l = box->getXMin();
    const int32_t t = box->getYMin();
    const int32_t r = l + box->getWidth();
    const int32_t b = t + box->getHeight();
    const int32_t cx = (l + r) / 2;
    const int32_t cy = (t + b) / 2;
    // Numbered clockwise from the top left corner, 1 to 8: 3 is top right, 5 bottom right, 8 the
    // middle of the left side. handleAt returns these numbers and 0 for none, so changing the
    // order here changes what a number means to its users.
    const QPoint points[8] = {{l, t}, {cx, t}, {r, t}, {r, cy}, {r, b}, {cx, b}, {l, b}, {l, cy}};
    for (int32_t i = 0; i < 8; ++i)
        handles.push_back({i + 1, points[i]});
    return handles;
}

std::vector<QPoint> jDesignSurface::selectionHandles(const clsObject& object) const
{
    std::vector<QPoint> points;
    for (const Handle& h : handlesOf(object))
        points.push_back(h.mils);
    return points;
}

int32_t jDesignSurface::handleAt(QPointF pixel) const
{
    auto selected = selection();
    // With several objects selected no handle is reported, although paintHandles still draws them.
    if (!selected || selected->getNumberOfObjects() != 1)
        return 0;
    auto object = selected->getObjectItem(1);
    if (!object || !object->isResizable())
        return 0;
    // Half a handle plus one pixel of tolerance. Where the handles of a small object overlap, the
    // lowest number wins, as the loop returns the first hit.
    const double half = kHandlePixels / 2.0 + 1;
    for (const Handle& h : handlesOf(*object)) {
        const QPointF c = milsToPixels(h.mils.x(), h.mils.y());
        if (std::abs(c.x() - pixel.x()) <= half && std::abs(c.y() - pixel.y()) <= half)
            return h.number;
    }
    return 0;
}

bool jDesignSurface::isOnSelectionHandle(QPointF pixel) const
{
    const double half = kHandlePixels / 2.0 + 1;
    bool on = false;
    // Unlike handleAt this covers several selected objects and does not ask whether they can be
    // resized.
    forEachSelected(currentObjects(), [&](const clsObject& object) {
        for (const Handle& h : handlesOf(object)) {
            const QPointF c = milsToPixels(h.mils.x(), h.mils.y());
            on = on || (std::abs(c.x() - pixel.x()) <= half && std::abs(c.y() - pixel.y()) <= half);
        }
    });
    return on;
}

void jDesignSurface::paintHandles(QPainter& painter)
{
    if (m_dragState != dsIdle)
        return;
    auto selected = selection();
    if (!selected)
        return;
    auto active = selected->getActiveObject();
    const QColor outer = fromColorRef(kHandleOuterColor);
    for (int32_t i = 1; i <= selected->getNumberOfObjects(); ++i) {
        auto object = selected->getObjectItem(i);
        if (!object)
            continue;
        const QColor inner = fromColorRef(object == active ? kHandleActiveColor : kHandleInnerColor);
        for (const Handle& h : handlesOf(*object)) {
            const QPointF c = milsToPixels(h.mils.x(), h.mils.y());
            // The side is one less than kHandlePixels because the one-pixel pen adds the missing
            // one.
            const QRectF r(std::floor(c.x()) - kHandlePixels / 2, std::floor(c.y()) - kHandlePixels / 2,
                           kHandlePixels - 1, kHandlePixels - 1);
            painter.setPen(QPen(outer, 1));
            painter.setBrush(inner);
            painter.drawRect(r);
        }
    }
}

// Draws at most one kind of overlay: a drag comes before a marquee, a marquee before a rubber
// band. The drag branch returns the pixels it covered, which spares paintEvent a second walk over
// the selection; nullopt tells it to call overlayRect instead.
std::optional<QRect> jDesignSurface::paintGhost(QPainter& painter)
{
    QPen pen(Qt::blue, 1, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (m_dragState == dsMoving || m_dragState == dsResizing) {
        const int32_t dx = m_cursorEnd.x() - m_cursorStart.x();
        const int32_t dy = m_cursorEnd.y() - m_cursorStart.y();
        // The outlines and lines are gathered and drawn by one call each:
        // every one is stroked on its own, as by a call of its own.
        QVarLengthArray<QRectF, 32> rects;
        QVarLengthArray<QLineF, 8> lines;
        // The pixels the ghost covers, as overlayRect works them out.
        QRectF area;
        forEachSelected(currentObjects(), [&](const clsObject& object) {
            const bool line = object.getObjectType() == infDesignObject::otLine;
            auto box = object.getBoundingBox();
            if (box) {
                const QRectF covered = ghostArea(object, *box, dx, dy);
                area = area.isNull() ? covered : area.united(covered);
            }
            if (m_dragState == dsMoving) {
                if (line)
                    lines.append(QLineF(milsToPixels(object.getX1() + dx, object.getY1() + dy),
                                        milsToPixels(object.getX2() + dx, object.getY2() + dy)));
                else if (box) {
                    clsBoundingBox moved(*box);
                    moved.setX(box->getX() + dx);
                    moved.setY(box->getY() + dy);
                    rects.append(pixelRect(moved));
                }
            } else if (line) {
                // Handle 1 moves the first end, any other the second. A line from (100,100) to
                // (500,100) dragged at handle 2 by (50,20) shows as (100,100) to (550,120).
                const bool first = m_dragHandle == 1;
                lines.append(QLineF(milsToPixels(object.getX1() + (first ? dx : 0), object.getY1() + (first ? dy : 0)),
                                    milsToPixels(object.getX2() + (first ? 0 : dx), object.getY2() + (first ? 0 : dy))));
            } else {
                rects.append(pixelRect(ghostBox(object, m_dragShiftMask)));
            }
        });
        painter.drawRects(rects.constData(), static_cast<int>(rects.size()));
        painter.drawLines(lines.constData(), static_cast<int>(lines.size()));
        return overlayArea(area);
    }
    if (m_marquee) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        clsBoundingBox box =
            modShapeConstraints::createBoxConsideringShiftMask(m_marquee->x(), m_marquee->y(), m_rubberEnd.x(),
                                                               m_rubberEnd.y(), 0);
        painter.drawRect(pixelRect(box));
        return std::nullopt;
    }
    if (m_rubberStart) {
        painter.setPen(QPen(Qt::black, 1));
        if (m_tool == DesignTool::Line) {
            const QPoint end = modShapeConstraints::constrainLineConsideringShiftMask(
                m_rubberStart->x(), m_rubberStart->y(), m_rubberEnd.x(), m_rubberEnd.y(), m_rubberMask);
            painter.drawLine(milsToPixels(m_rubberStart->x(), m_rubberStart->y()), milsToPixels(end.x(), end.y()));
            return std::nullopt;
        }
        const int32_t mask = m_tool == DesignTool::Zoom ? 0 : m_rubberMask;
        const clsBoundingBox box = modShapeConstraints::createBoxConsideringShiftMask(
            m_rubberStart->x(), m_rubberStart->y(), m_rubberEnd.x(), m_rubberEnd.y(), mask);
        if (m_tool == DesignTool::Ellipse)
            painter.drawEllipse(pixelRect(box));
        else
            painter.drawRect(pixelRect(box));
    }
    return std::nullopt;
}

QRectF jDesignSurface::ghostArea(const clsObject& object, const clsBoundingBox& box, int32_t dx, int32_t dy) const
{
    // Has to agree with what paintGhost draws, because this area decides which pixels are erased
    // on the next move. For a resized line it spans the old and the shifted box: x from 100 to 500
    // with dx = -50 gives 50 to 500.
    clsBoundingBox ghost = box;
    if (m_dragState == dsMoving) {
        ghost.setX(box.getX() + dx);
        ghost.setY(box.getY() + dy);
    } else if (object.getObjectType() != infDesignObject::otLine) {
        ghost = ghostBox(object, m_dragShiftMask);
    } else {
        // A line's dragged end may go anywhere the pointer goes.
        ghost.setBounds(std::min(box.getX(), box.getX() + dx), std::min(box.getY(), box.getY() + dy),
                        box.getWidth() + std::abs(dx), box.getHeight() + std::abs(dy));
    }
    return pixelRect(ghost);
}

QRect jDesignSurface::overlayArea(const QRectF& area)
{
    // A null area becomes an empty rectangle, so nothing is repainted for it; otherwise rounding
    // outwards and 3 extra pixels make room for the pen.
    return area.isNull() ? QRect() : area.toAlignedRect().adjusted(-3, -3, 3, 3);
}

QRect jDesignSurface::overlayRect() const
{
    QRectF area;
    auto add = [&area](const QRectF& r) { area = area.isNull() ? r : area.united(r); };
    if (m_dragState == dsMoving || m_dragState == dsResizing) {
        const int32_t dx = m_cursorEnd.x() - m_cursorStart.x();
        const int32_t dy = m_cursorEnd.y() - m_cursorStart.y();
        forEachSelected(currentObjects(), [&](const clsObject& object) {
            if (auto box = object.getBoundingBox())
                add(ghostArea(object, *box, dx, dy));
        });
    } else if (m_marquee || m_rubberStart) {
        const QPoint start = m_marquee ? *m_marquee : *m_rubberStart;
        // The box centred on the press point holds every constrained shape.
        const clsBoundingBox box = modShapeConstraints::createBoxConsideringShiftMask(
            start.x(), start.y(), m_rubberEnd.x(), m_rubberEnd.y(), 2);
        add(pixelRect(box));
    }
    return overlayArea(area);
}

void jDesignSurface::updateOverlay(const QRect& before)
{
    // The argument is the overlay area taken ahead of the change; repainting both erases the old
    // ghost and draws the new one.
    repaintOverlay(QRegion(before) | overlayRect());
}

ObjectPtr jDesignSurface::highlightObjectAt(QPoint mils)
{
    auto objects = currentObjects();
    ObjectPtr candidate;
    for (int32_t i = 1; objects && i <= objects->getNumberOfObjects(); ++i) {
        auto object = objects->getObjectItem(i);
        // The first object hit ends the search. If it is selected nothing is highlighted, not even
        // another object further on in the list at the same point.
        if (object && object->isPointOnObject(mils.x(), mils.y())) {
            if (!object->isSelected())
                candidate = object;
            break;
        }
    }
    // Same object, or still none: returning here avoids a repaint while the pointer moves within
    // one object.
    if (candidate == m_highlighted)
        return m_highlighted;
    unHighlightObject();
    if (candidate) {
        candidate->setHightlighted(true);
        m_highlighted = candidate;
        repaintDecorations();
    }
    return m_highlighted;
}

void jDesignSurface::unHighlightObject()
{
    if (!m_highlighted)
        return;
    m_highlighted->setHightlighted(false);
    // Cleared before the repaint, so the new region leaves the outline out; m_decorationsPainted
    // still holds its pixels and has them erased.
    m_highlighted.reset();
    repaintDecorations();
}

void jDesignSurface::paintHighlight(QPainter& painter)
{
    if (!m_highlighted || m_dragState != dsIdle)
        return;
    painter.setPen(QPen(QColor(0xFF, 0x80, 0x00), 1));
    painter.setBrush(Qt::NoBrush);
    if (m_highlighted->getObjectType() == infDesignObject::otLine) {
        painter.drawLine(milsToPixels(m_highlighted->getX1(), m_highlighted->getY1()),
                         milsToPixels(m_highlighted->getX2(), m_highlighted->getY2()));
        return;
    }
    // An ellipse and a text set on a circle are outlined by an oval, every
    // other object by its box.
    bool oval = m_highlighted->getObjectType() == infDesignObject::otEllipse;
    if (m_highlighted->getObjectType() == infDesignObject::otTextField)
        if (const auto text = std::dynamic_pointer_cast<clsTextField>(m_highlighted->getObjectData()))
            oval = text->getTextProperties().getTextStyle() == clsText::tsCircular;
    if (auto box = m_highlighted->getBoundingBox()) {
        if (oval)
            painter.drawEllipse(pixelRect(*box));
        else
            painter.drawRect(pixelRect(*box));
    }
}

void jDesignSurface::zoomAround(double percent, QPoint mils)
{
    // The point's pixel is measured at the old zoom and made relative to the visible corner:
    // (300,200) with the corner at (100,50) gives the offset (200,150). After setZoom the same
    // mils have a new pixel; the signal carries both, so a receiver can scroll the point back to
    // the same spot.
    const QPointF before = milsToPixels(mils.x(), mils.y());
    const QPointF offset = before - QPointF(visibleRegion().boundingRect().topLeft());
    setZoom(percent);
    emit centreRequested(milsToPixels(mils.x(), mils.y()), offset);
}

std::optional<QRect> jDesignSurface::paintOverlay(QPainter& painter)
{
    paintHighlight(painter);
    paintHandles(painter);
    return paintGhost(painter);
}

void jDesignSurface::paintEvent(QPaintEvent* event)
{
    // A paint the surface did not ask for itself (the window uncovered, a
    // caller that changed the document's settings, a grab) draws the
    // document anew; the surface's own requests redraw only their pixels.
    const bool ownRequest = (event->region() - m_requested).isEmpty();
    // A foreign paint or an unusable buffer renders everything, dirty pixels render just their
    // region, and a pure overlay change renders nothing.
    if (!ownRequest || !m_bufferValid || m_buffer.size() != size())
        renderDocument();
    else if (!m_dirty.isEmpty())
        renderDocument(&m_dirty);
    // Both are emptied after use; requests left over could make a later outside paint look like
    // the surface's own.
    m_dirty = QRegion();
    m_requested = QRegion();
    QPainter painter(this);
    painter.drawImage(event->rect(), m_buffer, event->rect());
    // The painted area again as the painter's own clip: the raster engine
    // then cuts the overlay's lines to it before drawing them, instead of
    // testing every pixel of the dashes against the widget's clip.
    painter.setClipRegion(event->region());
    // A dragged ghost's pixels were worked out as it was drawn.
    const std::optional<QRect> ghost = paintOverlay(painter);
    // Kept for repaintDecorations, which erases this area next time.
    m_decorationsPainted = decorationRegion(ghost ? *ghost : overlayRect());
}

QImage jDesignSurface::renderCanvas()
{
    // Renders in full whatever the buffer holds, then draws the overlay on a copy: drawn into
    // m_buffer itself, handles and ghosts would show up again in later paints.
    renderDocument();
    QImage image = m_buffer.copy();
    QPainter painter(&image);
    paintOverlay(painter);
    return image;
}
