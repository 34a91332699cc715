#include "objects/text/clsText.h"

#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "core/helpers/modNumericHandler.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modColor.h"
#include "graphics/modGraphics.h"
#include "objects/richtext/modRTF.h"
#include "objects/infThermalOutput.h"
#include "objects/text/clsRtfBox.h"
#include "objects/text/modRTB.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modServices.h"
#include "shell/preferences/modDefaults.h"
#include "texts/modCLShare.h"
#include "platform/runtime/rtMessage.h"
#include "texts/modErrorTextsKeys.h"

#include <QPolygon>
#include <QRegularExpression>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int32_t kInvisiblePattern = 5;
// The error reported for a stored value outside its range.
constexpr int32_t kErrInvalidValue = 380;

int32_t roundInt(double v) { return rt::roundToInt32(v); }

// The RTF a new text starts with depends on the default font's size, name
// and colour alone, and building it (the empty text read, each attribute
// applied and the RTF written again) costs more than the rest of making
// the object: a design's open makes one per text and barcode. The last one
// built is kept for those defaults, per thread as objects are made on
// workers too.
struct NewTextRTF {
    int32_t points = 0;
    QString fontName;
    int32_t color = 0;
    QString rtf;
};
thread_local std::optional<NewTextRTF> t_newTextRTF;

} // namespace

clsText::clsText() : m_drawProperties(std::make_unique<clsDrawProperties>())
{
    m_drawProperties->setDrawPattern(kInvisiblePattern);
    m_textStyle = modDefaults::getDefaultTextStyle();
    const int32_t points = modDefaults::getDefaultFontSize();
    const QString fontName = modDefaults::getDefaultFontName();
    const int32_t color = modDefaults::getDefaultTextColor();
    const std::optional<NewTextRTF>& known = t_newTextRTF;
    if (known && known->points == points && known->color == color && known->fontName == fontName) {
        m_textRTF = known->rtf;
        return;
    }
    setFontSize(points);
    setFontName(fontName);
    setFontColor(color);
    t_newTextRTF = NewTextRTF{points, fontName, color, m_textRTF};
}

QString clsText::getTextStr() const { return modRTF::getPlainText(m_textRTF); }

void clsText::setDrawProperties(const clsDrawProperties* properties)
{
    if (properties)
        m_drawProperties->assignObject(*properties);
    else
        m_drawProperties = std::make_unique<clsDrawProperties>();
}

void clsText::setStraightTextProperties(const clsStraightTextProperties* p)
{
    if (p)
        m_straight.assignObject(*p);
}
void clsText::setCircularTextProperties(const clsCircularTextProperties* p)
{
    if (p)
        m_circular.assignObject(*p);
}
void clsText::setTextBoxProperties(const clsTextBoxProperties* p)
{
    if (p)
        m_textBox.assignObject(*p);
}

void clsText::applyToWholeText(const std::function<bool(const rtf::SelectionFormat&)>& differs,
                               const std::function<void(rtf::CharFormat&)>& change)
{
    clsRtfBox box(m_textRTF);
    modRTB::selectAll(&box);
    if (!differs(box.selFormat()))
        return;
    box.applyFormat(change);
    m_textRTF = box.textRTF();
}

void clsText::setFontSize(int32_t points)
{
    applyToWholeText([points](const rtf::SelectionFormat& f) { return !f.points || *f.points != points; },
                     [points](rtf::CharFormat& f) { f.points = points; });
}

int32_t clsText::getFontSize() const
{
    clsRtfBox box(m_textRTF);
    modRTB::selectAll(&box);
    const auto points = box.selFormat().points;
    return points ? roundInt(*points) : 0;
}

void clsText::setFontName(const QString& name)
{
    applyToWholeText([&name](const rtf::SelectionFormat& f) { return !f.fontName || *f.fontName != name; },
                     [&name](rtf::CharFormat& f) { f.fontName = name; });
}

QString clsText::getFontName() const
{
    clsRtfBox box(m_textRTF);
    modRTB::selectAll(&box);
    return box.selFormat().fontName.value_or(QString());
}

void clsText::setFontColor(int32_t color)
{
    const auto c = static_cast<rtf::Color>(color);
    applyToWholeText([c](const rtf::SelectionFormat& f) { return !f.color || *f.color != c; },
                     [c](rtf::CharFormat& f) { f.color = c; });
}

int32_t clsText::getFontColor() const
{
    clsRtfBox box(m_textRTF);
    modRTB::selectAll(&box);
    return static_cast<int32_t>(box.selFormat().color.value_or(0));
}

infTextLayout* clsText::currentLayout()
{
    switch (m_textStyle) {
    case tsStraight:
        return &m_straight;
    case tsCircular:
        return &m_circular;
    case tsTextBox:
        return &m_textBox;
    default:
        return nullptr;
    }
}

const infTextLayout* clsText::currentLayout() const { return const_cast<clsText*>(this)->currentLayout(); }

void clsText::setAngle(double angle)
{
    if (infTextLayout* layout = currentLayout())
        layout->setAngle(angle);
}

double clsText::getAngle() const
{
    const infTextLayout* layout = currentLayout();
    return layout ? layout->getAngle() : 0.0;
}

void clsText::setOutlineBounds(double left, double top, double width, double height)
{
    m_outline.setBounds(left, top, width, height);
}

void clsText::setCoordinates(double left, double top, double width, double height)
{
    setOutlineBounds(left, top, width, height);
    if (m_textStyle == tsCircular) {
        clsBoundingBox box(roundInt(left), roundInt(top), roundInt(width), roundInt(height));
        m_circular.computeCoordinates(m_textRTF, box);
    }
}

BoundingBoxPtr clsText::getBoundingBox() const
{
    return std::make_shared<clsBoundingBox>(roundInt(m_outline.getLeft()), roundInt(m_outline.getTop()),
                                            roundInt(m_outline.getWidth()), roundInt(m_outline.getHeight()));
}

ControlPointsPtr clsText::getControlPoints() const { return getBoundingBox()->getControlPoints(); }

void clsText::move(int32_t dx, int32_t dy)
{
    m_outline.setBounds(m_outline.getLeft() + dx, m_outline.getTop() + dy, m_outline.getWidth(),
                        m_outline.getHeight());
}

void clsText::modifyOutline(int32_t dl, int32_t dt, int32_t dr, int32_t db)
{
    const BoundingBoxPtr box = getBoundingBox();
    box->modifyBox(dl, dt, dr, db);
    infTextLayout* layout = currentLayout();
    if (!layout)
        return;
    layout->modify(dl, dt, dr, db, m_textRTF);
    const BoundingBoxPtr size = layout->getBoundingBox();
    if (size)
        setOutlineBounds(box->getX(), box->getY(), size->getWidth(), size->getHeight());
}

void clsText::modify(int32_t dxMin, int32_t dyMin, int32_t dxMax, int32_t dyMax)
{
    modifyOutline(dxMin, dyMin, dxMax, dyMax);
}

void clsText::reshape(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const double right = m_outline.getLeft() + m_outline.getWidth() - 1.0;
    const double bottom = m_outline.getTop() + m_outline.getHeight() - 1.0;
    modifyOutline(roundInt(x - m_outline.getLeft()), roundInt(y - m_outline.getTop()),
                  roundInt((x + width - 1.0) - right), roundInt((y + height - 1.0) - bottom));
}

void clsText::resize(int32_t width, int32_t height)
{
    reshape(roundInt(m_outline.getLeft()), roundInt(m_outline.getTop()), width, height);
}

void clsText::rescale(double xScale, double yScale)
{
    const int32_t left = modNumericHandler::getLongFromDouble(m_outline.getLeft() * xScale);
    const int32_t top = modNumericHandler::getLongFromDouble(m_outline.getTop() * yScale);
    const int32_t width = modNumericHandler::getLongFromDouble(m_outline.getWidth() * xScale);
    const int32_t height = modNumericHandler::getLongFromDouble(m_outline.getHeight() * yScale);
    recalculateBounds();
    reshape(left, top, width, height);
}

bool clsText::isAspectLocked() const
{
    if (m_textStyle == tsStraight)
        return !m_straight.isWidthScalingAllowed();
    if (m_textStyle == tsCircular)
        return m_circular.getSymmetric();
    return false;
}

QPainterPath clsText::shapePath() const
{
    const BoundingBoxPtr box = getBoundingBox();
    QPainterPath path;
    const QRectF r(box->getX(), box->getY(), box->getWidth(), box->getHeight());
    if (usesCircleShape())
        path.addEllipse(r);
    else
        path.addRect(r);
    return path;
}

bool clsText::isPointOnObject(int32_t x, int32_t y) const
{
    if (usesCircleShape())
        return shapePath().contains(QPointF(x + 0.5, y + 0.5));
    return getBoundingBox()->isPointInsideBoundingBox(x, y);
}

bool clsText::isRectOnObject(const clsBoundingBox* rectangle) const
{
    if (!rectangle)
        return false;
    if (usesCircleShape())
        return shapePath().intersects(
            QRectF(rectangle->getX(), rectangle->getY(), rectangle->getWidth(), rectangle->getHeight()));
    const BoundingBoxPtr box = getBoundingBox();
    return rectangle->intersectsWith(box.get());
}

clsRegion clsText::getWin32Region() const
{
    const BoundingBoxPtr box = getBoundingBox();
    if (!usesCircleShape())
        return box->getWin32Region();
    return clsRegion(shapePath());
}

bool clsText::recalculateBounds()
{
    infTextLayout* layout = currentLayout();
    if (!layout)
        return false;
    try {
        if (m_textStyle == tsStraight || m_textStyle == tsTextBox) {
            const int32_t a = modRTF::alignmentOf(document());
            // The text's codes (0 left, 1 centre, 2 right) in the layout's.
            layout->setHAlign(a);
        }
        const BoundingBoxPtr box = getBoundingBox();
        const auto p0 = layout->getRefPoint();
        if (!layout->computeCoordinates(m_textRTF, *box))
            return false;
        const auto p1 = layout->getRefPoint();
        const auto size = layout->getBoundingBox();
        if (!p0 || !p1 || !size)
            return false;
        const int64_t left = int64_t(box->getX()) + p0->getX() - p1->getX();
        const int64_t top = int64_t(box->getY()) + p0->getY() - p1->getY();
        if (left < INT32_MIN || left > INT32_MAX || top < INT32_MIN || top > INT32_MAX)
            return false;
        setOutlineBounds(double(left), double(top), size->getWidth(), size->getHeight());
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool clsText::drawBackground(clsDrawContext& context)
{
    const int32_t pattern = m_drawProperties->getDrawPattern();
    if (pattern == kInvisiblePattern && !m_useBackColor)
        return true;
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    if (!target)
        return false;
    const bool black = context.getDrawAttributes().getPrintPanel() == 2;
    const BoundingBoxPtr b = getBoundingBox();
    const int32_t pen = black ? 0 : m_drawProperties->getDrawColor();
    const int32_t fill = black ? 0 : m_backColor;
    const int32_t fillStyle = m_useBackColor ? clsDrawTarget::fsSolid : clsDrawTarget::fsTransparent;
    const int32_t width = roundInt(m_drawProperties->getDrawWidth());
    if (usesCircleShape())
        return modGraphics::kvqDrawEllipse(target.get(), b->getXMin(), b->getYMin(), b->getXMax(), b->getYMax(),
                                           pattern, width, pen, fillStyle, fill, 0, 360, 0);
    return modGraphics::kvqRectangle(target.get(), b->getXMin(), b->getYMin(), b->getXMax(), b->getYMax(), pattern,
                                     width, pen, fillStyle, fill);
}

void clsText::draw(clsDrawContext& context)
{
    recalculateBounds();
    // A label printer gets the text drawn at its resolution as a graphic.
    if (context.isThermalPrinter()) {
        if (auto* thermal = modServices::Service<infThermalOutput>::get("Text.draw"))
            thermal->printText(context, *this);
        return;
    }
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    if (!target)
        return;
    drawBackground(context);
    infTextLayout* layout = currentLayout();
    if (!layout)
        return;
    if (context.getDrawAttributes().getPrintPanel() == 2) {
        clsRtfBox box(m_textRTF);
        modRTB::selectAll(&box);
        box.applyFormat([](rtf::CharFormat& f) { f.color = 0; });
        layout->draw(context, box.textRTF(), roundInt(m_outline.getLeft()), roundInt(m_outline.getTop()));
        return;
    }
    layout->drawDocument(context, document(), roundInt(m_outline.getLeft()), roundInt(m_outline.getTop()));
}

const rtf::Document& clsText::document()
{
    // A text that is not RTF reads in the user's current default format,
    // so only an RTF text's reading is kept.
    if (!m_read || !m_read->kept || m_read->source != m_textRTF)
        m_read = ReadText{m_textRTF, modRTF::loadRichText(m_textRTF), modRTF::isRTF(m_textRTF)};
    return m_read->document;
}

void clsText::drawThumbnailPicture(clsDrawContext& context)
{
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    if (!target)
        return;
    target->setFontName(getFontName());
    target->setForeColor(static_cast<gdi::ColorRef>(getFontColor()));
    modGraphics::kvqDrawTokenStr(target.get(), roundInt(target->currentX()), roundInt(target->currentY()), 0.0,
                                 getTextStr(), getFontColor());
}

void clsText::correctColors(int32_t oldMask, int32_t newMask)
{
    if (m_backColor == oldMask)
        m_backColor = newMask;
    else if (m_backColor != newMask)
        m_backColor = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(m_backColor)));
    modRTF::correctRTFColors(m_textRTF);
    m_drawProperties->correctColors(oldMask, newMask);
}

void clsText::substituteTextRTF(const QString& textRTF, std::optional<rtf::Document> document)
{
    QString text = textRTF;
    if (m_textStyle == tsTextBox && m_textBox.getFitToBox() && m_textBox.fitToBox(text))
        document.reset();
    m_textRTF = text;
    if (document)
        m_read = ReadText{m_textRTF, std::move(*document), true};
}

void clsText::substituteText(const QString& plainText)
{
    substituteTextRTF(modRTF::replaceRTFText(m_textRTF, plainText));
}

void clsText::replaceText(const QString& plainText) { m_textRTF = modRTF::replaceRTFText(m_textRTF, plainText); }

bool clsText::setProperty(int32_t id, const QVariant& value)
{
    bool changed = false;
    switch (id) {
    case pidPenColor:
        setFontColor(value.toInt());
        m_drawProperties->setDrawColor(value.toInt());
        changed = true;
        break;
    case pidFillColor:
        m_backColor = value.toInt();
        changed = true;
        break;
    case pidOutlinePattern:
        if (value.toInt() != m_drawProperties->getDrawPattern()) {
            m_drawProperties->setDrawPattern(value.toInt());
            changed = true;
        }
        break;
    case pidAngle:
        setAngle(value.toDouble());
        changed = true;
        break;
    case pidFontSize:
        setFontSize(value.toInt());
        changed = true;
        break;
    case pidFontName:
        setFontName(value.toString());
        changed = true;
        break;
    case pidOutlineWidth:
        if (value.toDouble() != m_drawProperties->getDrawWidth()) {
            m_drawProperties->setDrawWidth(value.toDouble());
            changed = true;
        }
        break;
    case pidRefresh:
        if (!m_dialogAccepted && m_textStyle != tsStraight && m_outline.getWidth() <= 1.0 &&
            m_outline.getHeight() <= 1.0) {
            setOutlineBounds(m_outline.getLeft(), m_outline.getTop(), 500, 500);
            m_dialogAccepted = true;
        }
        changed = true;
        break;
    default:
        return false;
    }
    if (changed)
        recalculateBounds();
    return changed;
}

QVariant clsText::getProperty(int32_t id) const
{
    switch (id) {
    case pidPenColor:
        return getFontColor();
    case pidFillColor:
        return m_backColor;
    case pidOutlinePattern:
        return m_drawProperties->getDrawPattern();
    case pidAngle:
        return getAngle();
    case pidFontSize:
        return getFontSize();
    case pidFontName:
        return getFontName();
    case pidTextStyle:
        return m_textStyle == tsTextBox ? 0 : 1;
    case pidOutlineWidth:
        return m_drawProperties->getDrawWidth();
    case pidTextStyle2:
        return m_textStyle == tsStraight;
    default:
        return QVariant();
    }
}

bool clsText::isPropertyEditable(int32_t id) const
{
    return id == pidPenColor || id == pidOutlinePattern || id == pidAngle || id == pidFontSize || id == pidFontName ||
           id == pidOutlineWidth;
}

bool clsText::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsText*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    m_outline.assignObject(&source->m_outline);
    m_textRTF = source->m_textRTF;
    m_textStyle = source->m_textStyle;
    setStraightTextProperties(&source->m_straight);
    setCircularTextProperties(&source->m_circular);
    setTextBoxProperties(&source->m_textBox);
    setDrawProperties(source->m_drawProperties.get());
    m_isEditable = source->m_isEditable;
    m_isTransformable = source->m_isTransformable;
    m_useBackColor = source->m_useBackColor;
    m_backColor = source->m_backColor;
    return true;
}

bool clsText::readObject(const QString& input) { return readObjectFrom(input); }

bool clsText::readObjectFrom(QStringView input) { return readStored(input, modBufferIO::isElementPresent(input, getSaveTag())); }

bool clsText::readElementFrom(QStringView element) { return readStored(element, true); }

// No item the text reads is named as its own element: its items read from
// its inner text as from the whole element.
bool clsText::readInnerFrom(const clsBlockItems& inner) { return readItems(inner, true); }

bool clsText::readStored(QStringView input, bool current)
{
    if (current) {
        const clsBlockWalk walk(input);
        return readItems(walk.items(), true);
    }
    // An older layout is read from a copy with its items renamed.
    QString older = input.toString();
    try {
        older = modBufferIO::convertPoundTags(older, u"COORDI", u"BoundingBox");
        older = modBufferIO::convertPoundTags(older, u"RTFext", u"TextRTF");
        older = modBufferIO::convertPoundTags(older, u"RTFIE", u"IsEditable");
        older.replace(QStringLiteral("TextOrientation"), QStringLiteral("TextStyle"), Qt::CaseInsensitive);
        const modBufferIO::OldBounds b = modBufferIO::ReadR5BoundsBetween(older, u"BoundingBox");
        setOutlineBounds(b.x, b.y, b.width, b.height);
    } catch (...) {
        rt::clearError();
    }
    const clsBlockWalk walk(older);
    return readItems(walk.items(), false);
}

bool clsText::readItems(const clsBlockItems& items, bool current)
{
    const QStringView buffer = items.block();
    if (current) {
        try {
            // The box's inner text, read as its element rebuilt around it.
            clsBoundingBox box;
            if (const auto inner = items.part(u"BoundingBox"); inner && !inner->block().isEmpty())
                box.readFrom(*inner);
            setOutlineBounds(box.getX(), box.getY(), box.getWidth(), box.getHeight());
        } catch (...) {
            rt::clearError();
        }
    }

    const QString style = items.text(u"TextStyle").trimmed();
    bool ok = false;
    const double code = rt::textToDouble(style, &ok);
    if (ok && !style.isEmpty()) {
        const int32_t s = roundInt(code);
        if (s >= tsStraight && s <= tsTextBox) {
            m_textStyle = s;
        } else {
            // A style this program cannot lay out is damage: say so and
            // lay the text out in the default style.
            modCLShare::reportDamage(modCLShare::localizedDescription(
                rt::Message::of(modErrorTexts::key::errTextStyleUnknown, {QString::number(s)})));
            m_textStyle = modDefaults::getDefaultTextStyle();
        }
    }
    m_textRTF = items.text(u"TextRTF");
    m_isEditable = items.boolean(u"IsEditable", true);
    m_isTransformable = items.boolean(u"IsTransformable", true);

    // Each layout's element read as its own inner text alone.
    if (const auto straight = items.part(u"StraightTextProperties"); straight && !straight->block().isEmpty()) {
        m_straight.readFrom(*straight);
    } else {
        const QString old = modBufferIO::convertPoundTags(buffer, u"RTFAngle", u"Angle");
        m_straight.setAngle(modBufferIO::readValue(old, u"Angle"));
        m_straight.setWidthScaling(items.value(u"WidthScaling"));
    }
    if (const auto circular = items.part(u"CircularTextProperties"); circular && !circular->block().isEmpty()) {
        m_circular.readFrom(*circular);
    } else {
        m_circular.setDirection(roundInt(items.value(u"ArcDirection")));
        m_circular.setAngle(items.value(u"ArcStartAngle"));
    }
    if (const auto box = items.part(m_textBox.getSaveTag()))
        m_textBox.readFrom(*box);
    else
        m_textBox.readObject(QString());

    m_useBackColor = items.boolean(u"UseBackColor", false);
    if (const QStringView back = items.element(u"BackColor"); !back.isNull())
        m_backColor = roundInt(modBufferIO::readValue(back, u"BackColor"));
    // The frame pen is kept only by files that have a visible frame.
    if (const auto pen = items.inner(m_drawProperties->getSaveTag()))
        m_drawProperties->readObject(pen->toString());
    return true;
}

QString clsText::writeObject() const
{
    const BoundingBoxPtr box = getBoundingBox();
    QString content = box->writeObject() + kCrLf;
    content += modBufferIO::writeText(u"TextRTF", m_textRTF);
    content += modBufferIO::writeValue(u"TextStyle", m_textStyle);
    content += m_straight.writeObject() + kCrLf;
    content += m_circular.writeObject() + kCrLf;
    content += m_textBox.writeObject() + kCrLf;
    content += modBufferIO::writeBoolean(u"IsEditable", m_isEditable);
    content += modBufferIO::writeBoolean(u"IsTransformable", m_isTransformable);
    content += modBufferIO::writeBoolean(u"UseBackColor", m_useBackColor);
    content += modBufferIO::writeValue(u"BackColor", m_backColor);
    // A visible frame is written after the items the original wrote, so
    // texts without one keep their stored text to the byte.
    if (m_drawProperties->getDrawPattern() != kInvisiblePattern)
        content += m_drawProperties->writeObject() + kCrLf;
    return modBufferIO::writeElement(getSaveTag(), content);
}
