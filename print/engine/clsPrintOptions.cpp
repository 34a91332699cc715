/*
 * Turns the print options block into fields and back, and moves the start cell on after a job.
 * Reading runs each number through its setter, then keeps the source text with a snapshot of the
 * resulting fields. Writing compares the current fields with that snapshot to choose between the
 * kept text and a newly built element.
 */
#include "print/engine/clsPrintOptions.h"

#include "core/taggedtext/modBufferIO.h"
#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "platform/runtime/rtVariant.h"

namespace {

// The element's leading number rounded half to even; 0 when missing; no
// value when it leaves 32 bits.
std::optional<int32_t> readLong(const QString& buffer, QStringView key)
{
    return rt::toInt32(modBufferIO::readValue(buffer, key));
}

} // namespace

std::shared_ptr<clsPrintOptions> clsPrintOptions::ofDocument(const clsDocument& document)
{
    return std::dynamic_pointer_cast<clsPrintOptions>(document.getPrintOptions());
}

QString clsPrintOptions::writeObject() const
{
    // Compares values, not edits: a field changed and then set back yields the kept text again.
    if (m_readFields && *m_readFields == m_f)
        return m_readText;
    using namespace modBufferIO;
    return writeElement(getSaveTag(), writeValue(u"Copies", m_f.copies) + writeValue(u"PrintDirection", m_f.direction)
                                          + writeValue(u"StartPrintingAt", m_f.startAt)
                                          + writeBoolean(u"UpdateStart", m_f.updateStart));
}

bool clsPrintOptions::readObject(const QString& buffer)
{
    // A number beyond 32 bits leaves the field as it was; a missing one reads as 0, which
    // setCopies raises to 1.
    if (const auto v = readLong(buffer, u"Copies"))
        setCopies(*v);
    if (const auto v = readLong(buffer, u"PrintDirection"))
        setPrintDirection(*v);
    if (const auto v = readLong(buffer, u"StartPrintingAt"))
        setStartPrintingAt(*v);
    const QString update = modBufferIO::readText(buffer, u"UpdateStart").trimmed().toLower();
    setUpdateStart(update == u"true");
    if (modBufferIO::isElementPresent(buffer, getSaveTag())) {
        m_readText = buffer;
        // Taken after the setters, so a block with Copies 0 matches at 1 and still goes out saying
        // 0.
        m_readFields = m_f;
    } else {
        m_readText.clear();
        m_readFields.reset();
    }
    return true;
}

bool clsPrintOptions::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsPrintOptions*>(&other);
    if (!o)
        return false;
    setCopies(o->m_f.copies);
    setPrintDirection(o->m_f.direction);
    setStartPrintingAt(o->m_f.startAt);
    setUpdateStart(o->m_f.updateStart);
    // Text and snapshot travel together, so the copy writes what its source would.
    m_readText = o->m_readText;
    m_readFields = o->m_readFields;
    return true;
}

bool clsPrintOptions::updateStartPrintingAt(const clsDrawContext& context)
{
    if (!m_f.updateStart)
        return false;
    const int32_t lastCell = context.getPrintContext().getCellCounter().getNowPrinting();
    const auto document = context.getDocument();
    const int32_t perPage = document ? document->getPageSettings()->getLabelsPerPage() : 0;
    // Also keeps the remainder below from dividing by zero.
    if (perPage == 0)
        return false;
    // With 10 labels per page, last cell 13 gives 4, and 20 wraps to 1.
    setStartPrintingAt(lastCell % perPage + 1);
    return true;
}
