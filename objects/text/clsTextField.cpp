#include "objects/text/clsTextField.h"

#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "graphics/clsDrawContext.h"
#include "graphics/geoLong.h"
#include "objects/text/clsOldCompositeField.h"
#include "objects/text/modCompositeText.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int32_t kErrInvalidUseOfNull = 94;

// The composite field an older block gives for a text.
QString derivedCompositeBlock(const QString& textRTF)
{
    clsCompositeField derived;
    clsOldCompositeField old(derived);
    old.setCompositeText(textRTF);
    for (const QString& name : modCompositeText::getVFNames(textRTF))
        old.addDatabaseField(name);
    return derived.writeObject();
}

} // namespace

clsTextField::clsTextField()
    : m_text(std::make_shared<clsText>())
{
}

void clsTextField::setCompositeField(const clsCompositeField* field)
{
    if (field)
        m_composite->assignObject(*field);
}

void clsTextField::setTextProperties(const clsText* text)
{
    if (text)
        m_text->assignObject(*text);
}

bool clsTextField::synchronize()
{
    try {
        m_composite->setCompositeText(m_text->getTextRTF());
    } catch (...) {
        rt::clearError();
    }
    return true;
}

QStringList clsTextField::getFieldNames() const { return modCompositeText::getVFNames(m_text->getTextRTF()); }

int32_t clsTextField::getLeft() const { return rt::roundToInt32(m_text->getLeft()); }
int32_t clsTextField::getTop() const { return rt::roundToInt32(m_text->getTop()); }
int32_t clsTextField::getWidth() const { return rt::roundToInt32(m_text->getWidth()); }
int32_t clsTextField::getHeight() const { return rt::roundToInt32(m_text->getHeight()); }

void clsTextField::placeBox(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const clsBoundingBox box = shownBox();
    if (box.getWidth() == width && box.getHeight() == height) {
        const auto dx = geoLong::sub(x, box.getX());
        const auto dy = geoLong::sub(y, box.getY());
        if (dx && dy)
            m_text->move(*dx, *dy);
        return;
    }
    m_text->recalculateBounds();
    m_text->reshape(x, y, width, height);
}

void clsTextField::draw(clsDrawContext& context)
{
    synchronize();
    if (context.getDrawMode() == clsDrawContext::dmDesign) {
        m_text->draw(context);
        return;
    }
    const QString design = m_text->getTextRTF();
    try {
        // The values' document comes with their RTF where the composite
        // builds it, so the text is not read back to be drawn.
        std::optional<rtf::Document> printed;
        const QString value = m_composite->getFieldValue(context, printed);
        m_text->substituteTextRTF(value, std::move(printed));
        m_text->draw(context);
        m_text->setTextRTF(design);
    } catch (...) {
        // The design text is never left replaced by values.
        m_text->setTextRTF(design);
        const int32_t number = rt::errNumber();
        if (number != kErrInvalidUseOfNull)
            modCLShare::reportError(QStringLiteral("DBField.draw"), number);
        rt::clearError();
    }
}

bool clsTextField::setProperty(int32_t id, const QVariant& value)
{
    const bool text = m_text->setProperty(id, value);
    const bool fields = m_composite->setProperty(id, value);
    return text || fields;
}

bool clsTextField::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsTextField*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    setCompositeField(source->m_composite.get());
    setTextProperties(source->m_text.get());
    m_withoutComposite = source->m_withoutComposite;
    return true;
}

bool clsTextField::readObject(const QString& buffer)
{
    // The items are read where they lie in the block, from one walk over
    // its tags: no copy of the field's own element, nor of its text's.
    const clsBlockWalk walk(buffer);
    const auto own = walk.items().part(getSaveTag());
    const clsBlockItems items = own ? *own : walk.items();
    const QStringView content = items.block();
    const QString compositeTag = m_composite->getSaveTag();
    const auto composite = items.inner(compositeTag);
    m_withoutComposite = !composite;
    // The composite reads its element rebuilt around its inner text as the
    // element search gives it ("<tag>" CR LF inner CR LF "</tag>"); an
    // empty one reads as nothing.
    if (composite) {
        QString element;
        if (!composite->isEmpty()) {
            element.reserve(2 * compositeTag.size() + composite->size() + 9);
            element.append(u'<').append(compositeTag).append(u">\r\n").append(*composite);
            element.append(u"\r\n</").append(compositeTag).append(u'>');
        }
        m_composite->readObject(element);
    }
    // The text's items read from its inner text as from the element
    // rebuilt around it. An empty element reads the whole field, as a
    // missing one.
    const auto text = items.part(m_text->getSaveTag());
    if (text && !text->block().isEmpty())
        m_text->readInnerFrom(*text);
    else
        m_text->readObjectFrom(content);
    if (m_withoutComposite) {
        clsCompositeField fresh;
        m_composite->assignObject(fresh);
        clsOldCompositeField old(*m_composite);
        modBufferIO::readOldTextRTF(content, old);
    }
    return true;
}

QString clsTextField::writeObject() const
{
    QString content;
    const QString composite = m_composite->writeObject();
    if (!m_withoutComposite || composite != derivedCompositeBlock(m_composite->getCompositeText()))
        content += composite + kCrLf;
    content += m_text->writeObject() + kCrLf;
    return modBufferIO::writeElement(getSaveTag(), content);
}
