/*
 * Implements an image object whose picture is an answer stored in a field. The work is split
 * between two parts: m_field holds the answers, and m_image holds the frame, the size and the
 * drawing. Saving, reading and copying pass through both parts. To draw, the answer for the
 * current sequence position is taken from m_field, lent to m_image for one draw and removed again;
 * design mode shows a box with the field name instead.
 */
#include "objects/images/clsUserImage.h"

#include "core/taggedtext/modBufferIO.h"
#include "graphics/clsDrawContext.h"
#include "graphics/modGraphics.h"
#include "objects/images/clsFieldValue.h"
#include "objects/shapes/modShapeSupport.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modServices.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr int32_t kPictureAnswer = 1;

// The variable-field layer's fill-in field; the plain one (reported) when
// that layer is not there.
FillInFieldPtr makeFillInField()
{
    const auto* maker = modServices::Service<infFillInFieldMaker>::get("clsUserImage.Class_Initialize");
    FillInFieldPtr field = maker ? maker->makeFillInField() : nullptr;
    return field ? field : std::make_shared<clsPromptedField>();
}

} // namespace

// The other methods dereference both parts without a test, so neither pointer may be null.
// makeFillInField keeps this rule by falling back to a clsPromptedField.
clsUserImage::clsUserImage() : m_field(makeFillInField()), m_image(std::make_shared<clsImage>())
{
    m_field->setDataFormat(kPictureAnswer);
    m_image->setWidth(1000);
    m_image->setHeight(1000);
}

QString clsUserImage::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_image->writeObject() + kCrLf + m_field->writeObject() + kCrLf);
}

bool clsUserImage::readObject(const QString& buffer)
{
    // Each part is found by its own save tag, so reading does not depend on the order in which
    // writeObject put them. The result tells only whether the buffer held any text.
    m_image->readObject(modBufferIO::getElementWithTags(buffer, m_image->getSaveTag()).toString());
    m_field->readObject(modBufferIO::getElementWithTags(buffer, m_field->getSaveTag()).toString());
    return !buffer.isEmpty();
}

bool clsUserImage::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsUserImage*>(&other);
    if (!source)
        return false;
    // Assigning an object to itself succeeds without copying, while an object of another type
    // gives false and leaves this one unchanged.
    if (source != this) {
        setVFFillIn(*source->m_field);
        setImageProperties(*source->m_image);
    }
    return true;
}

void clsUserImage::setImageProperties(clsImage& image)
{
    // The flag is cleared on the image passed in, before the copy, so the caller's image changes
    // as well as m_image.
    image.setSourceEditable(false);
    m_image->assignObject(image);
}

void clsUserImage::setInitialBounds(const QVariant& x, const QVariant& y, const QVariant&, const QVariant&)
{
    m_image->setLeft(rt::cLng(x));
    m_image->setTop(rt::cLng(y));
}

ArrayListPtr clsUserImage::getObjectsOfType(int32_t objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    // Any other type gives an empty list rather than null.
    if (objectType == otPromptedFields)
        list->add(m_field);
    return list;
}

PicturePtr clsUserImage::getAnswerPicture(const clsDrawContext& context) const
{
    // The answer is the picture the print-time form stored. Before it (live
    // data, Database Setup's card, a preview) and when the operator chose no
    // picture the field holds the design's "?" or nothing: no picture, the
    // frame drawn empty, and no file looked for under that text.
    clsFieldValue value;
    // The field's serialize setting selects the sequence position, and that position selects the
    // stored answer.
    value.setValue(m_field->getResponse(context.getSequencePos(clsDrawContext::serializeOnOf(m_field->getSerializeOn()))));
    return value.generatePicture();
}

void clsUserImage::draw(clsDrawContext& context)
{
    if (context.getDrawMode() == clsDrawContext::dmDesign) {
        if (const auto target = modShapeSupport::deviceOf(context)) {
            const auto box = getBoundingBox();
            modGraphics::kvqDrawTokenBox(target.get(), box.get(), m_image->getAngle(), m_field->getFieldName(), 0,
                                         true);
            m_image->drawBorder(context, *box);
        }
        return;
    }
    // m_image outlives this call, so the picture is removed after the draw; otherwise the object
    // would keep holding the last answer drawn.
    m_image->setOriginalImage(getAnswerPicture(context));
    m_image->draw(context);
    m_image->setOriginalImage(nullptr);
}

void clsUserImage::drawThumbnailPicture(clsDrawContext& context)
{
    const auto target = modShapeSupport::deviceOf(context);
    if (!target)
        return;
    target->hdc()->textOut(static_cast<int32_t>(target->currentX()), static_cast<int32_t>(target->currentY()),
                           m_field->getFieldName());
}
